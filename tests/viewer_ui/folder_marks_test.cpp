// The marks of the folder tree: derived from the folders' own photographs and from the
// folders below them when the tree is built, and again from one folder up after its
// photographs' checks changed, which must give what a fresh build gives.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/viewer_db/work_database.h"
#include "viewer/db/photo_folders.h"
#include "viewer/db/photo_record.h"
#include "viewer/db/queries.h"
#include "viewer/ui/models/folder_tree_model.h"

namespace rv::viewer {
namespace {

// A tree of folders, each with photographs of the given checks ("" none; '0', '1', '2' one
// photograph each; an upper-case letter marks a representative photograph):
//   A                     no photographs
//     B  11               all checked ...
//       C  10             ... but a folder below is not
//     D  21               one rejected
//   E                     no photographs
//     F  11               all checked
//   G                     empty, without folders
//   H                     no photographs
//     I  2                rejected
class FolderMarks : public db::testing::WorkDatabase {
 protected:
  void SetUp() override {
    WorkDatabase::SetUp();
    Folder(1, "A", 0, 1, "");
    Folder(2, "B", 1, 2, "11");
    Folder(3, "C", 2, 3, "10");
    Folder(4, "D", 1, 2, "2A");
    Folder(5, "E", 0, 1, "");
    Folder(6, "F", 5, 2, "1B");
    Folder(7, "G", 0, 1, "");
    Folder(8, "H", 0, 1, "");
    Folder(9, "I", 8, 2, "C");
  }

  // Representative photographs are written in upper case: A, B, C for 0, 1, 2.
  void Folder(int id, const char* name, int parent, int level, std::string photos) {
    Run("INSERT INTO tPicInfoFolder (FolderID, Namae, ParentID, Level, ViewNo) VALUES (?, ?, ?, ?, ?);", id, name,
        parent, level, id);
    for (char photo : photos) {
      bool representative = photo >= 'A' && photo <= 'C';
      int viewflag = representative ? photo - 'A' : photo - '0';
      Run("INSERT INTO tPicInfo (picinfoid, FolderID, ViewNo, viewflag, KeyFlags) VALUES (?, ?, ?, ?, ?);", ++photos_,
          id, photos_, viewflag, representative ? "1" : "");
    }
  }

  // Every folder's mark, by name.
  std::map<std::string, int> Marks(const FolderTreeModel& model) {
    std::map<std::string, int> marks;
    Collect(model, model.RootIndex(), marks);
    return marks;
  }
  void Collect(const FolderTreeModel& model, const QModelIndex& node, std::map<std::string, int>& marks) {
    for (int row = 0; row < model.rowCount(node); ++row) {
      QModelIndex child = model.index(row, 0, node);
      marks[child.data().toString().toStdString()] = child.data(FolderTreeModel::kMarkRole).toInt();
      Collect(model, child, marks);
    }
  }
  std::map<std::string, int> Built(bool representativeOnly) {
    FolderTreeModel model;
    model.Build(db_, QStringLiteral("工事"), representativeOnly);
    return Marks(model);
  }

  int photos_ = 0;
};

TEST_F(FolderMarks, BuildingDerivesEveryFoldersMark) {
  ASSERT_TRUE(db::RecountFolders(db_, db::kDeepestFolderLevel));
  struct Case {
    bool representativeOnly;
    std::map<std::string, int> marks;
  };
  const Case cases[] = {
      // A rejected photograph marks only its folder: H and A show no mark. B is checked but
      // C below it is not. The empty folder G counts as checked.
      {false, {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 2}, {"E", 1}, {"F", 1}, {"G", 1}, {"H", 0}, {"I", 2}}},
      // Under the filter no folder is checked; only the representative photographs count.
      {true, {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"E", 0}, {"F", 0}, {"G", 0}, {"H", 0}, {"I", 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Built(c.representativeOnly), c.marks) << c.representativeOnly;

  FolderTreeModel model;
  model.Build(db_, QStringLiteral("工事"), false);
  QModelIndex root = model.RootIndex();
  EXPECT_EQ(root.data(FolderTreeModel::kMarkRole).toInt(), 0);  // the root shows no mark
  EXPECT_EQ(root.data(Qt::AccessibleTextRole).toString(), QStringLiteral("工事"));
  QModelIndex d = model.IndexOfFolder(4);
  QModelIndex e = model.IndexOfFolder(5);
  EXPECT_EQ(d.data(Qt::AccessibleTextRole).toString(), QStringLiteral("D 不合格"));
  EXPECT_EQ(e.data(Qt::AccessibleTextRole).toString(), QStringLiteral("E チェック済"));
  EXPECT_EQ(model.IndexOfFolder(3).data(Qt::AccessibleTextRole).toString(), QStringLiteral("C (2)"));
}

TEST_F(FolderMarks, RollingUpFromAChangedFolderGivesWhatABuildGives) {
  ASSERT_TRUE(db::RecountFolders(db_, db::kDeepestFolderLevel));
  for (bool representativeOnly : {false, true}) {
    FolderTreeModel model;
    model.Build(db_, QStringLiteral("工事"), representativeOnly);
    int redrawn = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&redrawn] { ++redrawn; });
    struct Step {
      int folder;
      int viewflag;
    };
    // C checked makes B and then A checked, once D is no longer rejected; I cleared makes H
    // checked; F rejected takes E's mark.
    for (Step step : {Step{3, 1}, Step{4, 0}, Step{9, 1}, Step{6, 2}, Step{3, 0}, Step{4, 1}}) {
      ASSERT_TRUE(db::WriteFolderViewflag(db_, step.folder, step.viewflag));
      model.RollUpFrom(db_, step.folder);
      EXPECT_EQ(Marks(model), Built(representativeOnly)) << step.folder << " " << step.viewflag;
    }
    if (!representativeOnly) {
      EXPECT_GT(redrawn, 0);
      EXPECT_EQ(Marks(model).at("A"), 0);
    }
  }
}

TEST_F(FolderMarks, AFolderAllCheckedExceptOneBelowShowsNoMarkUntilThatOneIsChecked) {
  ASSERT_TRUE(db::RecountFolders(db_, db::kDeepestFolderLevel));
  FolderTreeModel model;
  model.Build(db_, QStringLiteral("工事"), false);
  EXPECT_EQ(Marks(model).at("B"), 0);
  ASSERT_TRUE(db::WriteViewflag(db_, 4, 1));  // the unchecked photograph of C
  model.RollUpFrom(db_, db::FolderOfPhoto(db_, 4));
  EXPECT_EQ(Marks(model).at("C"), 1);
  EXPECT_EQ(Marks(model).at("B"), 1);
  EXPECT_EQ(Marks(model).at("A"), 0);  // D below it is rejected
}

// Photographs whose classification is empty are filed in folder 0, which no folder row
// has: they hang under a node of their own, the last below the root, counted and marked as
// any folder is.
TEST_F(FolderMarks, PhotographsFiledInNoFolderHangUnderANodeOfTheirOwn) {
  for (const auto& [viewflag, key] : {std::pair{1, ""}, std::pair{0, "1"}, std::pair{1, ""}})
    Run("INSERT INTO tPicInfo (picinfoid, FolderID, ViewNo, viewflag, KeyFlags) VALUES (?, 0, ?, ?, ?);", ++photos_,
        photos_, viewflag, key);
  ASSERT_TRUE(db::RecountFolders(db_, db::kDeepestFolderLevel));
  for (bool representativeOnly : {false, true}) {
    SCOPED_TRACE(representativeOnly);
    FolderTreeModel model;
    model.Build(db_, QStringLiteral("工事"), representativeOnly);
    QModelIndex root = model.RootIndex();
    EXPECT_EQ(root.data(FolderTreeModel::kFolderIdRole).toInt(), kRootFolderId);
    EXPECT_EQ(model.IndexOfFolder(kRootFolderId), root);
    QModelIndex unfiled = model.index(model.rowCount(root) - 1, 0, root);
    EXPECT_EQ(model.IndexOfFolder(db::kNoFolder), unfiled);
    EXPECT_EQ(unfiled.data().toString(), QStringLiteral("分類なし"));
    EXPECT_EQ(unfiled.data(FolderTreeModel::kFolderIdRole).toInt(), db::kNoFolder);
    EXPECT_EQ(unfiled.data(FolderTreeModel::kCountRole).toInt(), representativeOnly ? 1 : 3);
    EXPECT_EQ(unfiled.data(FolderTreeModel::kKeyRole).toString(), QStringLiteral("K0"));
    EXPECT_EQ(unfiled.data(Qt::AccessibleTextRole).toString(),
              representativeOnly ? QStringLiteral("分類なし (1)") : QStringLiteral("分類なし (3)"));
    // The root counts them with everything else.
    EXPECT_EQ(root.data(FolderTreeModel::kTotalRole).toInt(), representativeOnly ? 4 : photos_);
  }
  FolderTreeModel model;
  model.Build(db_, QStringLiteral("工事"), false);
  // Checking them all marks the node, as a fresh build does; rejecting one marks it too.
  for (int viewflag : {1, 2, 0}) {
    ASSERT_TRUE(db::WriteFolderViewflag(db_, db::kNoFolder, viewflag));
    model.RollUpFrom(db_, db::kNoFolder);
    EXPECT_EQ(Marks(model), Built(false)) << viewflag;
    EXPECT_EQ(Marks(model).at("分類なし"), viewflag);
  }
  EXPECT_EQ(db::UnfiledPhotoCount(db_, false), 3);
  EXPECT_EQ(db::UnfiledPhotoCount(db_, true), 1);
}

TEST_F(FolderMarks, WithoutUnfiledPhotographsThereIsNoNodeForThem) {
  ASSERT_TRUE(db::RecountFolders(db_, db::kDeepestFolderLevel));
  FolderTreeModel model;
  model.Build(db_, QStringLiteral("工事"), false);
  EXPECT_FALSE(model.IndexOfFolder(db::kNoFolder).isValid());
  EXPECT_EQ(Marks(model).count("分類なし"), 0u);
}

}  // namespace
}  // namespace rv::viewer
