/*
 * Builds the rows of the photo window's two grids from edition tables. GridFor maps a photo code
 * to one of three grid layouts, GroupsFor picks the group table for that layout, and
 * AttributeGroups turns each item into a caption with its mark prefix, a value read from the
 * record and a display font item. Without a record the same rows come back with empty values, so
 * the window can build the grid once and refill only its values. DrawingGroups does the same for
 * one drawing.
 */
#include "viewer/ui/photo_window/pic_info_rows.h"

#include <algorithm>
#include <numeric>

#include "common/dates.h"
#include "viewer/db/display_items.h"

namespace rv::viewer {

namespace {

enum class Mark { kRequired, kConditional, kOptional, kOldRules };

// The returned text is put before each caption; a mark outside the enum gives no prefix.
std::string_view MarkText(Mark mark) {
  switch (mark) {
    case Mark::kRequired: return "◎ ";
    case Mark::kConditional: return "○ ";
    case Mark::kOptional: return "△ ";
    case Mark::kOldRules: return "－ ";
  }
  return "";
}

// Where an item's value comes from.
enum class Source { kField, kFileName, kShootDate, kOldFlag, kFolderNotes, kShootNotes, kManageNotes, kPhotoNotes };

// field is read only when source is kField; every other source computes its value from the record.
struct ItemDef {
  std::string_view caption;
  Mark mark;
  Source source;
  std::string_view field = {};
};

struct GroupDef {
  std::string_view name;
  std::vector<ItemDef> items;
};

// One-letter names keep the tables below to one row per item.
constexpr Mark R = Mark::kRequired, C = Mark::kConditional, O = Mark::kOptional, X = Mark::kOldRules;
constexpr Source F = Source::kField;

// The classification levels and the title read alike in every edition.
GroupDef ClassificationGroup() {
  return {"撮影工種区分",
          {{"写真-大分類", R, F, "Folder1"},
           {"写真区分", C, F, "Folder2"},
           {"工種", C, F, "Folder3"},
           {"種別", C, F, "Folder4"},
           {"細別", C, F, "Folder5"},
           {"写真タイトル", R, F, "PicFileTitle"},
           {"工種区分予備", O, Source::kFolderNotes}}};
}

// Built once on first use and shared by every call.
const std::vector<GroupDef>& Edition01Groups() {
  static const std::vector<GroupDef> groups{
      {"写真ファイル情報",
       {{"シリアル番号", R, F, "SerialNo"},
        {"写真ファイル名", R, Source::kFileName},
        {"写真ファイル日本語名", O, F, "PicFileNameJP"},
        {"メディア番号", R, F, "MediaNo"},
        {"写真MIME", R, F, "PicFileMIME"},
        {"写真ファイル情報予備", O, F, "PicFileNote"}}},
      ClassificationGroup(),
      {"撮影情報",
       {{"撮影箇所", C, F, "Place"}, {"撮影年月日", C, Source::kShootDate}, {"撮影情報予備", O, Source::kShootNotes}}},
      {"施工管理値情報", {{"施工管理値", C, F, "ManagedVal"}, {"施工管理値予備", O, Source::kManageNotes}}},
      {"状況説明予備", {{"状況説明予備", O, F, "StateNote"}}},
      {"その他", {{"請負者説明文", O, F, "ContractorNote"}, {"写真情報予備", O, Source::kPhotoNotes}}},
      {"旧基準",
       {{"写真整理フラグ", X, Source::kOldFlag},
        {"フィルム番号", X, F, "OldFilmNo"},
        {"コマ番号", X, F, "OldKomaNo"},
        {"発注者説明文", X, F, "OldOrderNote"}}},
  };
  return groups;
}

// Edition 03; edition 05 adds 提出頻度写真, which its DTD requires (our reading of the
// published DTD, not a seed edition's table), and requires 撮影年月日 as 03's later codes do.
std::vector<GroupDef> Edition03Groups(Mark shootDateMark, bool frequencyRow) {
  // Groups are in order file, classification, shooting, representative, managed value, contractor;
  // the frequency row below relies on that order.
  std::vector<GroupDef> groups{
      {"写真ファイル情報",
       {{"シリアル番号", R, F, "SerialNo"},
        {"写真ファイル名", R, Source::kFileName},
        {"写真ファイル日本語名", O, F, "PicFileNameJP"},
        {"メディア番号", R, F, "MediaNo"}}},
      ClassificationGroup(),
      {"撮影情報", {{"撮影箇所", C, F, "Place"}, {"撮影年月日", shootDateMark, Source::kShootDate}}},
      {"代表写真", {{"代表写真", C, F, "KeyFlags"}}},
      {"施工管理値", {{"施工管理値", C, F, "ManagedVal"}}},
      {"請負者説明文", {{"請負者説明文", O, F, "ContractorNote"}}},
  };
  // Index 3 is the representative photo group, so the frequency row appears as that group's second
  // row.
  if (frequencyRow) groups[3].items.push_back({"提出頻度写真", R, F, "FrequencyFlags"});
  return groups;
}

const std::vector<GroupDef>& GroupsFor(int photoCode) {
  // The three tables differ only in the shoot date mark and the frequency row, and each is built
  // once.
  static const std::vector<GroupDef> early03 = Edition03Groups(C, false);
  static const std::vector<GroupDef> late03 = Edition03Groups(R, false);
  static const std::vector<GroupDef> edition05 = Edition03Groups(R, true);
  switch (GridFor(photoCode)) {
    case PhotoGrid::k01: return Edition01Groups();
    case PhotoGrid::k05: return edition05;
    // Codes 5 and 6 take the table with the shoot date conditional; the other codes of this layout
    // require it.
    case PhotoGrid::k03: return photoCode == 5 || photoCode == 6 ? early03 : late03;
  }
  return Edition01Groups();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // Lines are joined with a newline between them: {"a", "b"} gives "a\nb", and an empty list gives
  // an empty string.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
  return text;
}

std::string ItemValue(const ItemDef& item, const db::PhotoRecord& record, int photoCode) {
  switch (item.source) {
    case Source::kField: return record.Field(item.field);
    case Source::kFileName:
      // Building-photo deliveries name the file as it was delivered.
      return record.Field(photoCode == 7 || photoCode == 8 ? "PicFileOrg" : "PicFileName");
    case Source::kShootDate: {
      // The date is converted and parsed; when that fails the stored text is shown as it is.
      auto date = ParseDate(ChangeDate(record.Field("ShootDate")));
      return date ? FormatSlashed(*date) : record.Field("ShootDate");
    }
    case Source::kOldFlag: return OldFlagText(record.Field("OldFlag"));
    case Source::kFolderNotes: return Joined(record.folderNotes);
    case Source::kShootNotes: return Joined(record.shootNotes);
    case Source::kManageNotes: return Joined(record.manageNotes);
    case Source::kPhotoNotes: return Joined(record.photoNotes);
  }
  return {};
}

// The display item that shows the same value as the row.
int FontItemOf(const ItemDef& item) {
  switch (item.source) {
    // A field item's font item is the index of the display item that reads the same field, or -1
    // when none does.
    case Source::kField: {
      const auto& items = db::DisplayItems();
      auto same = std::find_if(items.begin(), items.end(),
                               [&](const db::DisplayItem& display) { return display.field == item.field; });
      return same == items.end() ? -1 : static_cast<int>(same - items.begin());
    }
    case Source::kFileName: return db::kFileNameItem;
    case Source::kShootDate: return 12;
    case Source::kOldFlag: return 22;
    case Source::kFolderNotes: return 10;
    case Source::kShootNotes: return 18;
    case Source::kManageNotes: return 19;
    case Source::kPhotoNotes: return 21;
  }
  return -1;
}

}  // namespace

// Any code not listed, 0 and unknown codes included, uses the edition 01 layout.
PhotoGrid GridFor(int photoCode) {
  switch (photoCode) {
    case 5: case 6: case 9: case 11: case 12: case 13: return PhotoGrid::k03;
    case 14: return PhotoGrid::k05;
    default: return PhotoGrid::k01;
  }
}

// The edition 01 layout has an empty suffix, so its settings go under the base names.
std::string_view LayoutSuffix(PhotoGrid grid) {
  return grid == PhotoGrid::k03 ? "03" : grid == PhotoGrid::k05 ? "05" : "";
}

std::vector<GridGroup> AttributeGroups(int photoCode, const db::PhotoRecord* record) {
  std::vector<GridGroup> groups;
  for (const GroupDef& def : GroupsFor(photoCode)) {
    GridGroup& group = groups.emplace_back(GridGroup{std::string(def.name), {}});
    // Captions carry the mark prefix; the value is empty when no record is given.
    for (const ItemDef& item : def.items)
      group.rows.push_back({std::string(MarkText(item.mark)) + std::string(item.caption),
                            record ? ItemValue(item, *record, photoCode) : std::string(), FontItemOf(item)});
  }
  return groups;
}

std::vector<GridGroup> DrawingGroups(const db::DrawingRecord* drawing) {
  // Each field is reached through a pointer to member, so a null drawing gives an empty value for
  // every row.
  auto value = [drawing](std::string db::DrawingRecord::*field) { return drawing ? drawing->*field : std::string(); };
  // The drawing font items are 25 to 29: file name, Japanese name, title, reserve, MIME.
  return {{"付　加　情　報",
           {{"○ 参考図ファイル名", value(&db::DrawingRecord::fileName), 25},
            {"△ 参考図ファイル日本語名", value(&db::DrawingRecord::fileNameJP), 26},
            {"○ 参考図タイトル", value(&db::DrawingRecord::title), 27},
            {"○ 参考図MIME", value(&db::DrawingRecord::mime), 29},
            {"△ 付加情報予備", value(&db::DrawingRecord::note), 28}}}};
}

// Counts each heading and its rows: groups of 3 and 2 rows give 7.
int GridRowCount(const std::vector<GridGroup>& groups) {
  return std::accumulate(groups.begin(), groups.end(), 0,
                         [](int sum, const GridGroup& group) { return sum + 1 + static_cast<int>(group.rows.size()); });
}

// Only "0" and "1" get a description; any other flag, empty included, is shown as it is.
std::string OldFlagText(std::string_view flag) {
  if (flag == "0") return "0 - 原本としてのみ提出";
  if (flag == "1") return "1 - 工事写真帳として提出";
  return std::string(flag);
}

}  // namespace rv::viewer
