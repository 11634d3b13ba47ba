// The classification folder tree of the photos: filing a photo into the folders named by its
// classification values, the photo counts of each folder, and the queries the windows draw
// the tree and the photo lists from.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.h"
#include "viewer/db/queries.h"

namespace rv::db {

// The levels an XML photo file classifies by: major class, category, work type, work kind,
// work detail.
inline constexpr int kXmlFolderLevels = 5;

// The folder named name under parentId (0: top level), created as the next folder of that
// parent when there is none. Names match exactly, whatever characters they hold. 0 for a
// level outside 1 to 10 or when the database fails.
int FindOrCreateFolder(sql::Database& database, int level, std::string_view name, int parentId);

// Where a photo is filed. folderId2 is the photo's folder ("FolderID").
struct FolderPlacement {
  int folderId1 = 0;  // deepest folder among levels 1 to 5
  int folderId2 = 0;  // deepest folder among levels 1 to 10
  friend bool operator==(const FolderPlacement&, const FolderPlacement&) = default;
};

// Classification values of levels 1 to 10; an empty value skips its level, so a level hangs
// under the deepest non-empty level above it.
using FolderNames = std::array<std::string_view, kDeepestFolderLevel>;

// Finds or creates the folder chain of a photo in one unit of work. When anything fails the
// chain is rolled back and the photo goes to folder 0. Inside an outer transaction (the
// photo's own) only the chain is undone.
FolderPlacement FilePhoto(sql::Database& database, const FolderNames& names);

// The position of the next photo filed into folderId: the photos already there plus one.
int NextPhotoViewNo(sql::Database& database, int folderId);

// Recomputes "picnum" and "picnumdaihyo" of every folder of levels 1 to deepestLevel from
// the photos directly in it.
void RecountFolders(sql::Database& database, int deepestLevel);

struct FolderRow {
  int folderId = 0;
  std::string name;
  int parentId = 0;
  int level = 0;
  int viewNo = 0;
  int picnum = 0;
  int picnumdaihyo = 0;
};

// The folders of one level, grouped by parent and in creation order within a parent.
std::vector<FolderRow> FoldersOfLevel(sql::Database& database, int level);

// Every column of the photos directly in folderId in their order in the folder, only the
// representative ones when representativeOnly. Step the statement to read them.
sql::Statement PhotosOfFolder(sql::Database& database, int folderId, bool representativeOnly);

// The photos of folderId and of all folders below it, whatever their levels.
int SubtreePhotoCount(sql::Database& database, int folderId, bool representativeOnly);

// The viewing-check state of the photos directly in folderId: 2 when one is rejected, 1 when
// there are some and all are checked (never while only representative photos are shown),
// else 0.
int FolderCheckState(sql::Database& database, int folderId, bool representativeOnly);

}  // namespace rv::db
