#include "viewer/db/photo_folders.h"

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

}  // namespace

int FindOrCreateFolder(sql::Database& database, int level, std::string_view name, int parentId) {
  if (level < 1 || level > kDeepestFolderLevel) return 0;
  sql::Statement& find = database.Cached(
      "SELECT [FolderID] FROM tPicInfoFolder WHERE [ParentID] = ? AND [Namae] = ?;");
  find.BindAll(parentId, name);
  int folderId = FirstNumber(find);
  return folderId != 0 ? folderId : CreateFolder(database, level, name, parentId);
}

FolderPlacement FilePhoto(sql::Database& database, const FolderNames& names) {
  sql::Transaction transaction(database);
  if (!transaction.IsActive()) return {};
  FolderPlacement placement;
  int parent = 0;
  for (int level = 1; level <= kDeepestFolderLevel; ++level) {
    std::string_view name = names[level - 1];
    if (!name.empty()) {
      parent = FindOrCreateFolder(database, level, name, parent);
      if (parent == 0) return {};  // the transaction rolls the chain back
    }
    if (level == kXmlFolderLevels) placement.folderId1 = parent;
  }
  placement.folderId2 = parent;
  if (transaction.Commit() != sql::Result::kOk) return {};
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

void RecountFolders(sql::Database& database, int deepestLevel) {
  sql::Transaction transaction(database);
  for (int level = 1; level <= deepestLevel && level <= kDeepestFolderLevel; ++level) {
    std::vector<int> folderIds;
    sql::Statement folders = database.Prepare(
        "SELECT * FROM tPicInfoFolder WHERE [level] = ? ORDER BY [parentid], [folderid];");
    folders.Bind(1, level);
    while (folders.Next()) folderIds.push_back(static_cast<int>(folders.Int("FolderID")));

    for (int folderId : folderIds) {
      int picnum = CountRows(database, "tPicInfo", "[folderid] = ?", folderId);
      int picnumdaihyo =
          CountRows(database, "tPicInfo", "[folderid] = ? AND [KeyFlags] = '1'", folderId);
      sql::Statement& update = database.Cached(
          "UPDATE tPicInfoFolder SET [picnum] = ?, [picnumdaihyo] = ? WHERE [FolderID] = ?;");
      update.BindAll(picnum, picnumdaihyo, folderId);
      update.Run();
    }
  }
  transaction.Commit();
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

int SubtreePhotoCount(sql::Database& database, int folderId, bool representativeOnly) {
  return SubtreePhotoCountBelow(database, folderId, representativeOnly, 0);
}

int FolderCheckState(sql::Database& database, int folderId, bool representativeOnly) {
  std::string filter = RepresentativeFilter(representativeOnly);
  if (CountRows(database, "tPicInfo", "folderid = ? AND viewflag = 2" + filter, folderId) > 0) {
    return 2;
  }
  int photos = CountRows(database, "tPicInfo", "folderid = ?" + filter, folderId);
  if (photos == 0) return 0;
  int checked = CountRows(database, "tPicInfo", "folderid = ? AND viewflag = 1" + filter, folderId);
  return (!representativeOnly && photos == checked) ? 1 : 0;
}

}  // namespace rv::db
