#include "viewer/db/photo_folders.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rv::db {
namespace {

// Appended to a photo condition while only representative photos are shown.
std::string RepresentativeFilter(bool representativeOnly) {
  return representativeOnly ? " AND KeyFlags = '1'" : "";
}

int CreateFolder(sql::Database& database, int level, std::string_view name, int parentId) {
  int folderId = NextId(database, "tPicInfoFolder", "[FolderID]");
  // Folders are only ever added, so the highest position among the siblings is their number.
  sql::Statement& lastSibling = database.Cached(
      "SELECT [ViewNo] FROM tPicInfoFolder WHERE [ParentID] = ? ORDER BY [ViewNo] DESC "
      "LIMIT 1;");
  lastSibling.Bind(1, parentId);
  int viewNo = FirstNumber(lastSibling) + 1;
  sql::Statement& insert = database.Cached(
      "INSERT INTO tPicInfoFolder ([FolderID], [Namae], [ParentID], [Level], [ViewNo], "
      "[picnum], [picnumdaihyo]) VALUES (?, ?, ?, ?, ?, 0, 0);");
  insert.BindAll(folderId, name, parentId, level, viewNo);
  bool inserted = insert.Run();
  insert.Reset();
  return inserted ? folderId : 0;
}

int FindFolder(sql::Database& database, std::string_view name, int parentId) {
  sql::Statement& find = database.Cached(
      "SELECT [FolderID] FROM tPicInfoFolder WHERE [ParentID] = ? AND [Namae] = ?;");
  find.BindAll(parentId, name);
  return FirstNumber(find);
}

}  // namespace

int FindOrCreateFolder(sql::Database& database, int level, std::string_view name, int parentId) {
  if (level < 1 || level > kDeepestFolderLevel) return 0;
  int folderId = FindFolder(database, name, parentId);
  return folderId != 0 ? folderId : CreateFolder(database, level, name, parentId);
}

int FolderFiler::Find(int parentId, std::string_view name) {
  auto known = known_.find(std::pair<int, std::string_view>(parentId, name));
  if (known != known_.end()) return known->second;
  int folderId = FindFolder(database_, name, parentId);
  if (folderId != 0) known_.emplace(std::pair<int, std::string>(parentId, name), folderId);
  return folderId;
}

void FolderFiler::ForgetIfUndone() {
  if (database_.Undos() == undos_) return;
  known_.clear();
  lastViewNo_.clear();
  undos_ = database_.Undos();
}

int FolderFiler::TakeViewNo(int folderId) {
  ForgetIfUndone();
  auto [last, added] = lastViewNo_.try_emplace(folderId, 0);
  if (added) last->second = NextPhotoViewNo(database_, folderId) - 1;
  return ++last->second;
}

FolderPlacement FolderFiler::File(const FolderNames& names) {
  ForgetIfUndone();
  // Finding changes nothing, so the unit of work begins only with the first folder to be
  // created; most photos land in folders that exist already.
  std::optional<sql::Transaction> creating;
  FolderPlacement placement;
  int parent = 0;
  for (int level = 1; level <= kDeepestFolderLevel; ++level) {
    std::string_view name = names[level - 1];
    if (!name.empty()) {
      int found = Find(parent, name);
      if (found == 0) {
        if (!creating) creating.emplace(database_);
        if (!creating->IsActive()) return {};
        found = CreateFolder(database_, level, name, parent);
        if (found == 0) return {};  // the unit rolls the chain back, and memory with it
        known_.emplace(std::pair<int, std::string>(parent, name), found);
      }
      parent = found;
    }
    if (level == kXmlFolderLevels) placement.folderId1 = parent;
  }
  placement.folderId2 = parent;
  if (creating && creating->Commit() != sql::Result::kOk) return {};
  return placement;
}

int NextPhotoViewNo(sql::Database& database, int folderId) {
  // Photos are filed in delivery order and never removed during an import, so the highest
  // position in the folder is the number of photos in it; the index answers it at once.
  sql::Statement& last = database.Cached(
      "SELECT [ViewNo] FROM tPicInfo WHERE [FolderID] = ? ORDER BY [ViewNo] DESC LIMIT 1;");
  last.Bind(1, folderId);
  return FirstNumber(last) + 1;
}

bool RecountFolders(sql::Database& database, int deepestLevel) {
  // One pass over the photos in storage order counts every folder. Counting folder by folder
  // through the folder index would fetch each photo's row for its representative flag in
  // folder order, a page read per photo once the table outgrows the page cache.
  std::unordered_map<int, std::pair<int, int>> counts;  // folder: photos, representative photos
  sql::Statement photos = database.Prepare("SELECT [FolderID], [KeyFlags] FROM tPicInfo NOT INDEXED;");
  while (photos.Next()) {
    std::pair<int, int>& count = counts[static_cast<int>(photos.Int(0))];
    ++count.first;
    if (photos.Text(1) == "1") ++count.second;
  }
  sql::Transaction transaction(database);
  bool counted = true;
  for (int level = 1; level <= deepestLevel && level <= kDeepestFolderLevel; ++level) {
    std::vector<int> folderIds;
    sql::Statement folders = database.Prepare(
        "SELECT * FROM tPicInfoFolder WHERE [level] = ? ORDER BY [parentid], [folderid];");
    folders.Bind(1, level);
    while (folders.Next()) folderIds.push_back(static_cast<int>(folders.Int("FolderID")));

    for (int folderId : folderIds) {
      auto [picnum, picnumdaihyo] = counts[folderId];
      sql::Statement& update = database.Cached(
          "UPDATE tPicInfoFolder SET [picnum] = ?, [picnumdaihyo] = ? WHERE [FolderID] = ?;");
      update.BindAll(picnum, picnumdaihyo, folderId);
      counted = update.Run() && counted;
    }
  }
  return counted && transaction.Commit() == sql::Result::kOk;
}

std::vector<FolderRow> FoldersOfLevel(sql::Database& database, int level) {
  std::vector<FolderRow> rows;
  sql::Statement folders =
      database.Prepare("SELECT * FROM tPicInfoFolder WHERE [level] = ? ORDER BY parentid, viewno;");
  folders.Bind(1, level);
  while (folders.Next()) {
    rows.push_back({static_cast<int>(folders.Int("FolderID")), folders.Text("Namae"),
                    static_cast<int>(folders.Int("ParentID")), static_cast<int>(folders.Int("Level")),
                    static_cast<int>(folders.Int("ViewNo")), static_cast<int>(folders.Int("picnum")),
                    static_cast<int>(folders.Int("picnumdaihyo"))});
  }
  return rows;
}

sql::Statement PhotosOfFolder(sql::Database& database, int folderId, bool representativeOnly) {
  sql::Statement photos = database.Prepare("SELECT * FROM tPicInfo WHERE folderid = ?" +
                                           RepresentativeFilter(representativeOnly) +
                                           " ORDER BY viewno, picinfoid;");
  photos.Bind(1, folderId);
  return photos;
}

namespace {

int SubtreePhotoCountBelow(sql::Database& database, int folderId, bool representativeOnly,
                           int depth) {
  int count = CountRows(database, "tPicInfo",
                        "folderid = ?" + RepresentativeFilter(representativeOnly), folderId);
  if (depth >= kDeepestFolderLevel) return count;  // ends a walk on parents in a circle
  // Children are taken at any level: a folder whose level above was empty in a photo's
  // classification (a work type straight under a major class) hangs two levels down.
  std::vector<int> children;
  sql::Statement childFolders =
      database.Prepare("SELECT folderID FROM tPicInfoFolder WHERE parentid = ?;");
  childFolders.Bind(1, folderId);
  while (childFolders.Next()) children.push_back(static_cast<int>(childFolders.Int(0)));
  for (int child : children) {
    count += SubtreePhotoCountBelow(database, child, representativeOnly, depth + 1);
  }
  return count;
}

}  // namespace

int UnfiledPhotoCount(sql::Database& database, bool representativeOnly) {
  return CountRows(database, "tPicInfo", "folderid = ?" + RepresentativeFilter(representativeOnly), kNoFolder);
}

int SubtreePhotoCount(sql::Database& database, int folderId, bool representativeOnly) {
  return SubtreePhotoCountBelow(database, folderId, representativeOnly, 0);
}

int OwnCheckState(const FolderPhotoCounts& counts, bool representativeOnly) {
  if (counts.rejected > 0) return 2;
  if (counts.photos == 0) return 0;
  return (!representativeOnly && counts.photos == counts.checked) ? 1 : 0;
}

int FolderCheckState(sql::Database& database, int folderId, bool representativeOnly) {
  std::string filter = RepresentativeFilter(representativeOnly);
  FolderPhotoCounts counts;
  counts.rejected = CountRows(database, "tPicInfo", "folderid = ? AND viewflag = 2" + filter, folderId);
  counts.photos = CountRows(database, "tPicInfo", "folderid = ?" + filter, folderId);
  counts.checked = CountRows(database, "tPicInfo", "folderid = ? AND viewflag = 1" + filter, folderId);
  return OwnCheckState(counts, representativeOnly);
}

std::map<int, FolderPhotoCounts> PhotoCountsByFolder(sql::Database& database,
                                                     bool representativeOnly) {
  std::map<int, FolderPhotoCounts> counts;
  sql::Statement rows = database.Prepare(
      std::string("SELECT FolderID, COUNT(*), SUM(viewflag = 1), SUM(viewflag = 2) FROM tPicInfo") +
      (representativeOnly ? " WHERE KeyFlags = '1'" : "") + " GROUP BY FolderID;");
  while (rows.Next()) {
    counts[static_cast<int>(rows.Int(0))] = {static_cast<int>(rows.Int(1)),
                                             static_cast<int>(rows.Int(2)),
                                             static_cast<int>(rows.Int(3))};
  }
  return counts;
}

}  // namespace rv::db
