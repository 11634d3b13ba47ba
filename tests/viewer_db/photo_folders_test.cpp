/*
 * Tests the folder tree that photos are filed into. The fixture files each photo inside one
 * transaction: a FolderFiler turns its folder names into a placement of two folder ids, takes the
 * next view number in the deepest folder, and then the tPicInfo row is inserted. The tests read
 * the tree back level by level through FoldersOfLevel and list a folder's photos through
 * PhotosOfFolder. They also check counts after RecountFolders, check states, level names and class
 * paths, and how a failed or undone chain leaves the tree.
 */
#include <gtest/gtest.h>

#include "tests/viewer_db/work_database.h"
#include "viewer/db/photo_folders.h"
#include "viewer/db/queries.h"

namespace rv::db {
namespace {

class PhotoFolders : public testing::WorkDatabase {
 protected:
  // Files a photo as the import does: one unit of work holding the folder chain and the row.
  FolderPlacement File(int picinfoid, FolderNames names, std::string_view keyFlags = "",
                       int viewflag = 0) {
    // Folder creation, view number and row insert share this unit, so undoing it undoes all three
    // together, as the rollback test below relies on.
    sql::Transaction photo(db_);
    // A photo with no names, or whose chain fails, gets an all-zero placement and is still
    // inserted with FolderID 0.
    FolderPlacement placement = filer_.File(names);
    // View numbers run per folder, so the first photo filed in a folder gets 1 and the next 2,
    // read back as "1:1 2:2 ".
    int viewNo = filer_.TakeViewNo(placement.folderId2);
    // FolderID and FolderID2 both take the deepest folder. File names derive from the id, e.g. 2
    // gives "P2.JPG" and "org2.JPG", which PhotoClassPath later finds.
    Run("INSERT INTO tPicInfo (picinfoid, PicFileName, PicFileOrg, FolderID, FolderID1, "
        "FolderID2, ViewNo, KeyFlags, viewflag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
        picinfoid, "P" + std::to_string(picinfoid) + ".JPG", "org" + std::to_string(picinfoid) + ".JPG",
        placement.folderId2, placement.folderId1, placement.folderId2, viewNo, keyFlags, viewflag);
    EXPECT_EQ(photo.Commit(), sql::Result::kOk);
    return placement;
  }

  // Built with the fixture, before SetUp opens db_, so it is handed the database object before
  // that object is opened.
  FolderFiler filer_{db_};

  // Scans every level from 1 to kDeepestFolderLevel for the id and returns a default FolderRow
  // when none matches.
  FolderRow Folder(int folderId) {
    for (int level = 1; level <= kDeepestFolderLevel; ++level) {
      for (const FolderRow& row : FoldersOfLevel(db_, level)) {
        if (row.folderId == folderId) return row;
      }
    }
    return {};
  }

  // Lists "picinfoid:ViewNo " pairs in the order PhotosOfFolder yields them, so two photos read
  // "1:1 2:2 ".
  std::string ViewNos(int folderId, bool representativeOnly) {
    std::string list;
    sql::Statement photos = PhotosOfFolder(db_, folderId, representativeOnly);
    while (photos.Next()) {
      list += std::to_string(photos.Int("picinfoid")) + ":" + std::to_string(photos.Int("ViewNo")) + " ";
    }
    return list;
  }
};

TEST_F(PhotoFolders, PhotosShareFoldersAndCountsCoverOnlyTheirOwnFolder) {
  FolderPlacement first = File(1, {"工事", "施工状況", "土工"}, "1");
  FolderPlacement second = File(2, {"工事", "施工状況", "土工"});
  // An empty category hangs the work type directly under the major class.
  FolderPlacement skipped = File(3, {"工事", "", "舗装工"});
  // With no names at all the photo lands in folder 0.
  FolderPlacement none = File(4, {});
  // picnum and picnumdaihyo are read below only after this recount.
  ASSERT_TRUE(RecountFolders(db_, kXmlFolderLevels));

  // The same names find the same chain instead of creating a second one.
  EXPECT_EQ(first, second);
  // With only three levels both placement ids name the same folder.
  EXPECT_EQ(first.folderId1, first.folderId2);
  EXPECT_EQ(none, FolderPlacement{});
  FolderRow workType = Folder(first.folderId2);
  FolderRow category = Folder(workType.parentId);
  FolderRow major = Folder(category.parentId);
  EXPECT_EQ(workType.level, 3);
  EXPECT_EQ(workType.picnum, 2);
  // Only photo 1 has KeyFlags "1", so it alone counts as representative.
  EXPECT_EQ(workType.picnumdaihyo, 1);
  // picnum counts photos filed directly in a folder, so the two parents read 0.
  EXPECT_EQ(category.picnum + major.picnum, 0);
  EXPECT_EQ(major.name, "工事");
  EXPECT_EQ(major.parentId, 0);

  FolderRow paving = Folder(skipped.folderId2);
  EXPECT_EQ(paving.level, 3);
  EXPECT_EQ(paving.parentId, major.folderId);
  EXPECT_EQ(paving.picnum, 1);

  EXPECT_EQ(ViewNos(first.folderId2, false), "1:1 2:2 ");
  EXPECT_EQ(ViewNos(first.folderId2, true), "1:1 ");
  // The unfiled photo is listed under folder 0 with its own view number 1.
  EXPECT_EQ(ViewNos(0, false), "4:1 ");
  // The level-3 folder straight under the major class counts towards it.
  EXPECT_EQ(SubtreePhotoCount(db_, major.folderId, false), 3);
  // Of the three photos below the major class, only photo 1 is representative.
  EXPECT_EQ(SubtreePhotoCount(db_, major.folderId, true), 1);
  // The category holds just the two 土工 photos, because 舗装工 hangs directly on the major class.
  EXPECT_EQ(SubtreePhotoCount(db_, category.folderId, false), 2);
}

TEST_F(PhotoFolders, NamesMatchExactlyUnderTheirOwnParent) {
  FolderPlacement other = File(1, {"その他"});
  FolderPlacement nested = File(2, {"工事", "その他"});
  FolderPlacement quoted = File(3, {"工事", "O'Brien's \"work\" %_"});
  FolderPlacement quotedAgain = File(4, {"工事", "O'Brien's \"work\" %_"});
  FolderPlacement wider = File(5, {"工事", "O'Brien's \"work\" %x"});

  // The same name under another parent is another folder: level-1 その他 against その他 under 工事.
  EXPECT_NE(other.folderId2, nested.folderId2);
  // Quotes, percent and underscore match literally, so the repeated odd name finds the existing
  // folder.
  EXPECT_EQ(quoted, quotedAgain);
  // "%_" must not match "%x" as a pattern would, so a second folder is made.
  EXPECT_NE(quoted.folderId2, wider.folderId2);
  EXPECT_EQ(Folder(quoted.folderId2).name, "O'Brien's \"work\" %_");
  // Five folders: その他, 工事, その他 under 工事, and the two odd names.
  EXPECT_EQ(CountRows(db_, "tPicInfoFolder", ""), 5);
  // Levels 0 and 11 both give 0.
  EXPECT_EQ(FindOrCreateFolder(db_, 0, "x", 0), 0);
  EXPECT_EQ(FindOrCreateFolder(db_, 11, "x", 0), 0);
}

TEST_F(PhotoFolders, TheTreeOfALevelIsGroupedByParentInCreationOrder) {
  File(1, {"B", "b1"});
  File(2, {"A", "a1"});
  File(3, {"B", "b2"});
  File(4, {"A", "a2"});
  File(5, {"B", "b1"});
  std::string tree;
  for (int level = 1; level <= 2; ++level) {
    for (const FolderRow& row : FoldersOfLevel(db_, level)) {
      // Each entry reads name(parentId#viewNo). Level 1 is ordered by view number (B then A), and
      // level 2 is grouped under parent 1 and then parent 3. Photo 5 reuses b1.
      tree += row.name + "(" + std::to_string(row.parentId) + "#" + std::to_string(row.viewNo) + ") ";
    }
  }
  // Folders are numbered in creation order: B 1, b1 2, A 3, a1 4, b2 5, a2 6.
  EXPECT_EQ(tree, "B(0#1) A(0#2) b1(1#1) b2(1#2) a1(3#1) a2(3#2) ");
}

TEST_F(PhotoFolders, DeepBuildingFoldersKeepBothDeepestFolders) {
  // Eight levels with level 7 left empty.
  FolderPlacement deep = File(1, {"1", "2", "3", "4", "5", "6", "", "8"});
  // folderId1 is the chain's level-5 folder and folderId2 its deepest.
  EXPECT_EQ(Folder(deep.folderId1).level, 5);
  EXPECT_EQ(Folder(deep.folderId2).level, 8);
  // The empty level 7 is skipped, so level 8 hangs on level 6, which was created right after level
  // 5 and so numbered one higher.
  EXPECT_EQ(Folder(deep.folderId2).parentId, deep.folderId1 + 1);  // the level-6 folder
  // Only level 6 is named, so there is no level-5 folder and the level-6 folder hangs at the root.
  FolderPlacement shallow = File(2, {"", "", "", "", "", "六"});
  EXPECT_EQ(shallow.folderId1, 0);
  EXPECT_EQ(Folder(shallow.folderId2).parentId, 0);
}

TEST_F(PhotoFolders, AFailingChainIsUndoneAloneAndThePhotoGoesToFolderZero) {
  // Any folder named 'bad' now fails to insert, which breaks a chain midway after "new" was
  // created.
  Run("CREATE TRIGGER refuse BEFORE INSERT ON tPicInfoFolder WHEN NEW.Namae = 'bad' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  FolderPlacement kept = File(1, {"kept"});
  FolderPlacement failed = File(2, {"kept", "new", "bad"});
  // The failed chain yields the all-zero placement.
  EXPECT_EQ(failed, FolderPlacement{});
  EXPECT_EQ(CountRows(db_, "tPicInfoFolder", ""), 1);  // "new" was rolled back with the chain
  EXPECT_EQ(CountRows(db_, "tPicInfo", "FolderID = 0"), 1);  // the photo itself is written

  {  // a photo whose own unit is undone takes the folders it created with it
    // Never committed, so leaving the block rolls this unit back.
    sql::Transaction photo(db_);
    EXPECT_NE(filer_.File({"kept", "brief"}).folderId2, 0);
    // Inside the unit kept's next number is 2. The rollback gives it back, and photo 4 below gets
    // 2 again.
    EXPECT_EQ(filer_.TakeViewNo(kept.folderId2), 2);
  }
  // "brief" vanished with the undone unit, so it is created again, and only once.
  FolderPlacement again = File(3, {"kept", "brief"});
  EXPECT_EQ(Folder(again.folderId2).name, "brief");
  EXPECT_EQ(CountRows(db_, "tPicInfoFolder", "Namae = ?", "brief"), 1);
  File(4, {"kept"});
  EXPECT_EQ(ViewNos(kept.folderId2, false), "1:1 4:2 ");
  EXPECT_EQ(FolderFiler(db_).TakeViewNo(kept.folderId2), 3);  // a new import reads on
}

TEST_F(PhotoFolders, CheckStateOfAFolder) {
  struct Case {
    std::vector<std::pair<const char*, int>> photos;  // KeyFlags, viewflag
    int state;
    int representativeState;
  } cases[] = {
      {{}, 0, 0},
      {{{"", 1}, {"1", 1}}, 1, 0},  // all checked, but never 1 under the filter
      {{{"", 1}, {"1", 0}}, 0, 0},
      {{{"", 2}, {"1", 1}}, 2, 0},  // the rejected photo is not representative
      {{{"1", 2}, {"", 0}}, 2, 2},
  };
  // Folder names follow the photo count so far: the empty first case and the second both use
  // folder0, then folder2, folder4 and folder6.
  int picinfoid = 0;
  for (const Case& c : cases) {
    std::string name = "folder" + std::to_string(picinfoid);
    // Made at level 1 before its photos, so even the empty case has an id. File with the same
    // single name then finds this folder.
    int folderId = FindOrCreateFolder(db_, 1, name, 0);
    for (auto [keyFlags, viewflag] : c.photos) File(++picinfoid, {name}, keyFlags, viewflag);
    // A rejected photo makes 2, all checked makes 1, and any other mix makes 0. Under the filter
    // only KeyFlags "1" photos count, giving 2 or 0 here.
    EXPECT_EQ(FolderCheckState(db_, folderId, false), c.state) << name;
    EXPECT_EQ(FolderCheckState(db_, folderId, true), c.representativeState) << name;
  }
}

TEST_F(PhotoFolders, FolderLevelNameAndClassPathFollowTheParents) {
  // The empty level 2 hangs 掘削 directly on 工事.
  FolderPlacement skipped = File(1, {"工事", "", "掘削"});
  FolderPlacement two = File(2, {"着手前", "全景"});
  struct Case {
    int folderId;
    int level;
    const char* name;
  } cases[] = {
      {skipped.folderId2, 1, "工事"}, {skipped.folderId2, 2, ""}, {skipped.folderId2, 3, "掘削"},
      {skipped.folderId2, 4, ""},     {skipped.folderId2, 0, ""}, {skipped.folderId2, 11, ""},
      {two.folderId2, 1, "着手前"},   {two.folderId2, 2, "全景"}, {999, 1, ""},
  };
  for (const Case& c : cases) {
    // Unused levels, out-of-range levels 0 and 11, and the unknown folder 999 all give an empty
    // name.
    EXPECT_EQ(FolderLevelName(db_, c.folderId, c.level), c.name) << c.folderId << "/" << c.level;
  }
  // The folder names and the original file name PicFileOrg are joined with slashes.
  EXPECT_EQ(PhotoClassPath(db_, "P2.JPG"), "着手前/全景/org2.JPG");
  EXPECT_EQ(PhotoClassPath(db_, "P1.JPG"), "工事/org1.JPG");  // stops at the first empty level
  // An unknown photo file gives an empty path.
  EXPECT_EQ(PhotoClassPath(db_, "P9.JPG"), "");
}

}  // namespace
}  // namespace rv::db
