/*
 * Defines the table of 25 display items and reads tPicInfo rows into PhotoRow values by it.
 * ReadRow always fills the fixed fields. Through ItemText it then fills each wanted, valid item
 * from its column, from a comma-joined note table, or by the special file-name and date rules. The
 * folder, single-photo and list readers feed statements to ReadAll or ReadRow. The two sort
 * functions take an ORDER BY from SortOrder: one selects rows by pickout flags inside a
 * rolled-back transaction, the other through a temporary id table. The viewflag helpers cycle
 * check states and add or swap the list suffixes.
 */
#include "viewer/db/display_items.h"

#include "common/dates.h"

namespace rv::db {

const std::array<DisplayItem, kDisplayItemCount>& DisplayItems() {
  // The array position is the item number, so index 1 is kFileNameItem; each entry with an empty
  // field names a note table instead.
  static const std::array<DisplayItem, kDisplayItemCount> items{{
      {"シリアル番号", "SerialNo", "", false},
      {"写真ファイル名", "PicFileName", "", true},
      {"写真ファイル日本語名", "PicFileNameJP", "", true},
      {"メディア番号", "MediaNo", "", false},
      {"写真-大分類", "Folder1", "", false},
      {"写真区分", "Folder2", "", true},
      {"工種", "Folder3", "", true},
      {"種別", "Folder4", "", true},
      {"細別", "Folder5", "", true},
      {"写真タイトル", "PicFileTitle", "", true},
      {"工種区分予備", "", "tPicInfoFolderNote", false},
      {"撮影箇所", "Place", "", true},
      {"撮影年月日", "ShootDate", "", false},
      {"代表写真", "KeyFlags", "", true},
      {"施工管理値", "ManagedVal", "", true},
      {"請負者説明文", "ContractorNote", "", false},
      {"写真MINE", "PicFileMIME", "", false},
      {"写真ファイル情報予備", "PicFileNote", "", false},
      {"撮影情報予備", "", "tPicInfoShootNote", false},
      {"施工管理値予備", "", "tPicInfoManageNote", false},
      {"状況説明予備", "StateNote", "", false},
      {"写真情報予備", "", "tPicInfoNote", false},
      {"写真整理フラグ", "OldFlag", "", false},
      {"フィルム番号", "OldFilmNo", "", false},
      {"発注者説明文", "OldOrderNote", "", false},
  }};
  return items;
}

bool IsDisplayItem(int item) { return item >= 0 && item < kDisplayItemCount; }

// An IndexC of 12 or 13 switches both the file-name item's text and its sort column to PicFileOrg.
PhotoRowFormat RowFormatFor(const detection::VersionCodes& codes, std::vector<int> items) {
  // Building-photo deliveries store a made-up file name; the user knows the original one.
  return {std::move(items), codes.IndexC == 12 || codes.IndexC == 13};
}

// The cycle runs 0 → 1 → 2 → 0; rejected and any unknown value both go back to unchecked.
int NextCheckState(int viewflag) {
  if (viewflag == kUnchecked) return kChecked;
  if (viewflag == kChecked) return kRejected;
  return kUnchecked;
}

// Unchecked and any unknown state both give empty text.
std::string_view CheckWord(int viewflag) {
  if (viewflag == kChecked) return "チェック済";
  if (viewflag == kRejected) return "不合格";
  return {};
}

std::string_view CheckSuffix(int viewflag) {
  if (viewflag == kChecked) return "(済)";
  if (viewflag == kRejected) return "(不)";
  return {};
}

std::string FileNameWithMark(std::string_view name, int viewflag) {
  return std::string(name) + std::string(CheckSuffix(viewflag));
}

// Only the first matching suffix is stripped. For example, "a.jpg(済)" with kRejected loses "(済)"
// and becomes "a.jpg(不)", and with kUnchecked it becomes "a.jpg".
std::string ChangeCheckSuffix(std::string_view text, int viewflag) {
  for (int marked : {kChecked, kRejected}) {
    if (text.ends_with(CheckSuffix(marked))) {
      text.remove_suffix(CheckSuffix(marked).size());
      break;
    }
  }
  return FileNameWithMark(text, viewflag);
}

namespace {

// The table name is joined into the SQL text, so only noteTable values from DisplayItems reach it,
// and each table gets its own cached statement. Notes "A" and "B" in viewno order give "A,B"; no
// notes give empty text.
std::string JoinedNotes(sql::Database& database, std::string_view table, int picinfoId) {
  sql::Statement& notes = database.Cached("SELECT Note FROM " + std::string(table) +
                                          " WHERE picinfoid = ? ORDER BY viewno;");
  notes.Bind(1, picinfoId);
  std::string joined;
  bool first = true;
  while (notes.Next()) {
    if (!first) joined += ",";
    joined += notes.Text(0);
    first = false;
  }
  notes.Reset();
  return joined;
}

std::string ItemText(sql::Database& database, const sql::Statement& row, int item, int picinfoId,
                     const PhotoRowFormat& format) {
  // The caller checks item with IsDisplayItem first, so the index is in range.
  const DisplayItem& definition = DisplayItems()[static_cast<std::size_t>(item)];
  // The checks run in this order: note tables first, then the file-name item, then a plain column.
  if (!definition.noteTable.empty()) return JoinedNotes(database, definition.noteTable, picinfoId);
  if (item == kFileNameItem) {
    std::string name = row.Text(format.originalFileNames ? "PicFileOrg" : "PicFileName");
    // The mark comes from the row's stored viewflag, so the suffix matches the state in the
    // database.
    return FileNameWithMark(name, static_cast<int>(row.Int("viewflag")));
  }
  std::string text = row.Text(definition.field);
  if (definition.field == "ShootDate") {
    // A date that does not parse shows as empty text, not as the raw stored text.
    auto date = ParseDate(ChangeDate(text));
    return date ? FormatSlashed(*date) : "";
  }
  return text;
}

PhotoRow ReadRow(sql::Database& database, const sql::Statement& row, const PhotoRowFormat& format) {
  PhotoRow photo;
  // These fixed fields are read for every photo, whatever items the format asks for.
  photo.picinfoId = static_cast<int>(row.Int("picinfoid"));
  photo.picFileName = row.Text("PicFileName");
  photo.title = row.Text("PicFileTitle");
  photo.mediaNo = row.Text("MediaNo");
  photo.viewflag = static_cast<int>(row.Int("viewflag"));
  for (int item : format.items) {
    // Item numbers outside 0 to 24 in format.items are skipped, and their slots stay empty.
    if (IsDisplayItem(item))
      photo.items[static_cast<std::size_t>(item)] = ItemText(database, row, item, photo.picinfoId, format);
  }
  return photo;
}

std::vector<PhotoRow> ReadAll(sql::Database& database, sql::Statement& rows,
                              const PhotoRowFormat& format) {
  std::vector<PhotoRow> photos;
  sql::Result step;
  while ((step = rows.Step()) == sql::Result::kRow) photos.push_back(ReadRow(database, rows, format));
  // Rows already read are discarded, so a caller never gets a partial list.
  if (step != sql::Result::kDone) photos.clear();  // a failed query leaves the view empty
  return photos;
}

std::string RepresentativeCondition(bool representativeOnly) {
  // Fixed text appended to the WHERE clause; no caller value enters it.
  return representativeOnly ? " AND KeyFlags = '1'" : "";
}

}  // namespace

std::vector<PhotoRow> ReadFolderPhotos(sql::Database& database, int folderId,
                                       bool representativeOnly, const PhotoRowFormat& format) {
  // Ties in viewno are ordered by picinfoid, so the folder order is stable between reads.
  sql::Statement rows = database.Prepare("SELECT * FROM tPicInfo WHERE folderid = ?" +
                                         RepresentativeCondition(representativeOnly) +
                                         " ORDER BY viewno, picinfoid;");
  rows.Bind(1, folderId);
  return ReadAll(database, rows, format);
}

std::vector<PhotoRow> ReadPhoto(sql::Database& database, int picinfoId, const PhotoRowFormat& format) {
  sql::Statement rows = database.Prepare("SELECT * FROM tPicInfo WHERE picinfoid = ?;");
  rows.Bind(1, picinfoId);
  return ReadAll(database, rows, format);
}

std::vector<PhotoRow> ReadPhotos(sql::Database& database, const std::vector<int>& picinfoIds,
                                 const PhotoRowFormat& format) {
  std::vector<PhotoRow> photos;
  photos.reserve(picinfoIds.size());
  // One cached statement serves every id: bind it, take at most one row, reset it. Ids without a
  // photo are skipped silently, and a repeated id gives a repeated row.
  sql::Statement& photo = database.Cached("SELECT * FROM tPicInfo WHERE picinfoid = ?;");
  for (int id : picinfoIds) {
    photo.Bind(1, id);
    if (photo.Next()) photos.push_back(ReadRow(database, photo, format));
    photo.Reset();
  }
  return photos;
}

namespace {

// The ORDER BY terms of a sort by item, ties broken by the id. The field comes from the item
// table, never from text the user or a delivery gave.
std::string SortOrder(int item, bool descending, const PhotoRowFormat& format) {
  // Callers check IsDisplayItem first. Descending ShootDate gives "[ShootDate] DESC, picinfoid",
  // sorting the stored text rather than the parsed date. An ascending note item gives "FolderID,
  // ViewNo, picinfoid", and the file-name item with original names gives "[PicFileOrg],
  // picinfoid".
  std::string_view field = DisplayItems()[static_cast<std::size_t>(item)].field;
  std::string order = field.empty() ? "FolderID, ViewNo" : "[" + std::string(field) + "]";
  if (item == kFileNameItem && format.originalFileNames) order = "[PicFileOrg]";
  return order + (descending ? " DESC" : "") + ", picinfoid";
}

}  // namespace

std::vector<PhotoRow> ReadSortedPhotos(sql::Database& database, const std::vector<int>& picinfoIds,
                                       int item, bool descending, const PhotoRowFormat& format) {
  // An empty id list or an invalid item returns at once, without touching the database.
  if (picinfoIds.empty() || !IsDisplayItem(item)) return {};
  std::string order = SortOrder(item, descending, format);
  // The marks live only inside this unit of work, which is always undone: whatever fails,
  // no photograph stays marked for the next sort.
  sql::Transaction marking(database);
  if (!marking.IsActive()) return {};
  // Leftover marks are cleared first so that only picinfoIds end up selected; marking a repeated
  // id twice still selects its row once.
  if (!database.Prepare("UPDATE tPicInfo SET pickout = 0 WHERE pickout <> 0;").Run()) return {};
  sql::Statement mark = database.Prepare("UPDATE tPicInfo SET pickout = 1 WHERE picinfoid = ?;");
  for (int id : picinfoIds) {
    mark.Bind(1, id);
    if (!mark.Run()) return {};
    mark.Reset();
  }
  // The ORDER BY text comes from SortOrder, so only item-table columns reach the SQL.
  sql::Statement rows = database.Prepare("SELECT * FROM tPicInfo WHERE pickout <> 0 ORDER BY " + order + ";");
  std::vector<PhotoRow> photos = ReadAll(database, rows, format);
  // The statement is reset before the rollback undoes the marks.
  rows.Reset();
  marking.Rollback();
  return photos;
}

std::vector<int> SortPhotoIds(sql::Database& database, const std::vector<int>& picinfoIds, int item,
                              bool descending, const PhotoRowFormat& format) {
  if (picinfoIds.empty() || !IsDisplayItem(item)) return {};
  // The temporary table lives in the connection's own scratch store: filling it locks nothing
  // of the file, and the file is read only while the one query below runs.
  if (database.Exec("CREATE TEMP TABLE IF NOT EXISTS sort_ids (picinfoid INTEGER PRIMARY KEY);"
                    "DELETE FROM temp.sort_ids;") != sql::Result::kOk)
    return {};
  {
    // All inserts go into one transaction and are committed together; an early return leaves it
    // uncommitted when the scope ends.
    sql::Transaction filling(database);
    if (!filling.IsActive()) return {};
    // OR IGNORE against the primary key collapses repeated ids, so each photo appears at most once
    // in the result.
    sql::Statement add = database.Prepare("INSERT OR IGNORE INTO temp.sort_ids (picinfoid) VALUES (?);");
    for (int id : picinfoIds) {
      add.Bind(1, id);
      if (!add.Run()) return {};
      add.Reset();
    }
    if (filling.Commit() != sql::Result::kOk) return {};
  }
  // Ids with no tPicInfo row drop out through the IN test.
  sql::Statement rows = database.Prepare(
      "SELECT picinfoid FROM tPicInfo WHERE picinfoid IN (SELECT picinfoid FROM temp.sort_ids) ORDER BY " +
      SortOrder(item, descending, format) + ";");
  std::vector<int> ids;
  ids.reserve(picinfoIds.size());
  sql::Result step;
  while ((step = rows.Step()) == sql::Result::kRow) ids.push_back(static_cast<int>(rows.Int(0)));
  // A failed step clears the ids already read, so failure always gives an empty list.
  if (step != sql::Result::kDone) ids.clear();
  return ids;
}

}  // namespace rv::db
