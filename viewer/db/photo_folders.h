// The classification folder tree of the photos: filing a photo into the folders named by its
// classification values, the photo counts of each folder, and the queries the windows draw
// the tree and the photo lists from.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.h"
#include "viewer/db/queries.h"

namespace rv::db {

// The FolderID of a photograph filed in no folder: its classification is empty at every
// level, or filing it failed. No folder of the tree has it.
inline constexpr int kNoFolder = 0;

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

// Files the photos of one import into their folder chains. Each chain is found or created in
// one unit of work; when anything fails the chain is rolled back and the photo goes to folder
// 0. Inside an outer unit (the photo's own) only the chain is undone.
//
// The filer remembers the folders it has met, so that filing costs the same for the last
// photo of a large delivery as for the first; it forgets them whenever a unit of work on the
// database is undone, since a folder it met may have gone with it.
class FolderFiler {
 public:
  explicit FolderFiler(sql::Database& database) : database_(database), undos_(database.Undos()) {}

  FolderPlacement File(const FolderNames& names);
  // The position of the photo about to be written into folderId (the photos already there
  // plus one), counted as taken. Ask once per photo, inside the photo's unit of work.
  int TakeViewNo(int folderId);

 private:
  struct KeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      if (a.first != b.first) return a.first < b.first;
      return std::string_view(a.second) < std::string_view(b.second);
    }
  };
  // Drops what was remembered when a unit of work was undone since.
  void ForgetIfUndone();
  // The folder name under parentId, from memory or from the database; 0 when there is none.
  int Find(int parentId, std::string_view name);

  sql::Database& database_;
  std::uint64_t undos_;
  std::map<std::pair<int, std::string>, int, KeyLess> known_;
  std::map<int, int> lastViewNo_;  // by folder
};

// The position of the next photo filed into folderId, read from the database: the photos
// already there plus one.
int NextPhotoViewNo(sql::Database& database, int folderId);

// Recomputes "picnum" and "picnumdaihyo" of every folder of levels 1 to deepestLevel from
// the photos directly in it.
[[nodiscard]] bool RecountFolders(sql::Database& database, int deepestLevel);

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

// The photos filed in no folder (only the representative ones when representativeOnly).
int UnfiledPhotoCount(sql::Database& database, bool representativeOnly);

// The photos of folderId and of all folders below it, whatever their levels.
int SubtreePhotoCount(sql::Database& database, int folderId, bool representativeOnly);

// The viewing-check state of the photos directly in folderId: 2 when one is rejected, 1 when
// there are some and all are checked (never while only representative photos are shown),
// else 0.
int FolderCheckState(sql::Database& database, int folderId, bool representativeOnly);

// What the check state of a folder is made of: its photographs and how many are checked
// and rejected.
struct FolderPhotoCounts {
  int photos = 0;
  int checked = 0;
  int rejected = 0;
};
// The state FolderCheckState gives for these counts.
int OwnCheckState(const FolderPhotoCounts& counts, bool representativeOnly);
// The counts of every folder that holds photographs, read in one pass over the photos (only
// the representative ones when representativeOnly).
std::map<int, FolderPhotoCounts> PhotoCountsByFolder(sql::Database& database,
                                                     bool representativeOnly);

}  // namespace rv::db
