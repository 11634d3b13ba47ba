#include <gtest/gtest.h>

#include "tests/viewer_db/work_database.h"
#include "viewer/db/display_items.h"
#include "viewer/db/open_delivery.h"
#include "viewer/db/queries.h"

namespace rv::db {
namespace {

class DisplayItems : public testing::WorkDatabase {
 protected:
  void SetUp() override {
    WorkDatabase::SetUp();
    struct Row {
      int id;
      const char* file;
      const char* title;
      const char* date;
      int viewflag;
    };
    for (Row row : {Row{1, "P2.JPG", "ｂ掘削", "20230401", 0}, Row{2, "P1.JPG", "あ着手前", "2023-03-01", 1},
                    Row{3, "P3.JPG", "c'; DROP TABLE tPicInfo;--", "bad", 2}}) {
      Run("INSERT INTO tPicInfo (picinfoid, PicFileName, PicFileTitle, ShootDate, viewflag, FolderID, "
          "ViewNo, PicFileOrg) VALUES (?, ?, ?, ?, ?, 7, ?, ?);",
          row.id, row.file, row.title, row.date, row.viewflag, 4 - row.id, std::string("org") + row.file);
    }
    Run("INSERT INTO tPicInfoNote (ID, picinfoid, ViewNo, Note) VALUES (1, 1, 2, '後'), (2, 1, 1, '前');");
  }

  std::vector<int> Ids(const std::vector<PhotoRow>& rows) {
    std::vector<int> ids;
    for (const PhotoRow& row : rows) ids.push_back(row.picinfoId);
    return ids;
  }

  int MarkedRows() { return CountRows(db_, "tPicInfo", "pickout <> 0"); }

  PhotoRowFormat format_{{kFileNameItem, 9, 12, 21}, false};
};

TEST_F(DisplayItems, FolderRowsCarryTheirItemsMarksDatesAndJoinedNotes) {
  std::vector<PhotoRow> rows = ReadFolderPhotos(db_, 7, false, format_);
  ASSERT_EQ(Ids(rows), (std::vector<int>{3, 2, 1}));  // in their order in the folder
  EXPECT_EQ(rows[0].items[kFileNameItem], "P3.JPG(不)");
  EXPECT_EQ(rows[1].items[kFileNameItem], "P1.JPG(済)");
  EXPECT_EQ(rows[2].items[kFileNameItem], "P2.JPG");
  EXPECT_EQ(rows[2].items[12], "2023/04/01");
  EXPECT_EQ(rows[1].items[12], "2023/03/01");
  EXPECT_EQ(rows[0].items[12], "");  // not a date
  EXPECT_EQ(rows[2].items[21], "前,後");
  EXPECT_EQ(rows[2].items[2], "");  // not asked for
  // Building-photo deliveries show the original file name.
  std::vector<PhotoRow> building = ReadFolderPhotos(db_, 7, false, RowFormatFor({.IndexC = 12}, {kFileNameItem}));
  EXPECT_EQ(building[2].items[kFileNameItem], "orgP2.JPG");
}

TEST_F(DisplayItems, SortingOrdersByTheItemsFieldBothWaysAndLeavesNoMarks) {
  std::vector<int> shown{1, 2, 3};
  EXPECT_EQ(Ids(ReadSortedPhotos(db_, shown, kFileNameItem, false, format_)), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(Ids(ReadSortedPhotos(db_, shown, kFileNameItem, true, format_)), (std::vector<int>{3, 1, 2}));
  // Only the photographs shown take part.
  EXPECT_EQ(Ids(ReadSortedPhotos(db_, {1, 3}, 9, true, format_)), (std::vector<int>{1, 3}));
  // A joined item has no field: the order in the folder.
  EXPECT_EQ(Ids(ReadSortedPhotos(db_, shown, 21, false, format_)), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(MarkedRows(), 0);
  EXPECT_TRUE(ReadSortedPhotos(db_, shown, 25, false, format_).empty());
  EXPECT_TRUE(ReadSortedPhotos(db_, shown, -1, false, format_).empty());
}

TEST_F(DisplayItems, ASortThatFailsHalfWayLeavesNoPhotographMarked) {
  Run("UPDATE tPicInfo SET pickout = 1 WHERE picinfoid = 2;");  // left by an older run
  // Marking the third photograph fails after the first two were marked.
  Run("CREATE TRIGGER refuse BEFORE UPDATE OF pickout ON tPicInfo WHEN NEW.picinfoid = 3 AND NEW.pickout = 1 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  EXPECT_TRUE(ReadSortedPhotos(db_, {1, 2, 3}, kFileNameItem, false, format_).empty());
  EXPECT_EQ(CountRows(db_, "tPicInfo", "pickout <> 0 AND picinfoid <> 2"), 0);
  Run("DROP TRIGGER refuse;");
  // The next sort sees only its own photographs, not one an earlier sort left marked.
  EXPECT_EQ(Ids(ReadSortedPhotos(db_, {1, 3}, kFileNameItem, false, format_)), (std::vector<int>{1, 3}));
}

// The sort a second connection runs beside the window's gives the order of the window's own
// sort for every item both ways: NULLs, numbers beside texts, ties broken by the id, the
// folder order of the joined items (whose direction turns only the order within a folder).
TEST_F(DisplayItems, SortingByIdsOnAReadOnlyConnectionGivesTheSameOrder) {
  struct Row {
    int id;
    const char* file;  // nullptr: NULL
    const char* title;
    int folder, viewNo;
  };
  for (Row row : {Row{4, "P1.JPG", nullptr, 5, 2}, Row{5, nullptr, "10", 5, 1}, Row{6, "p0.jpg", "9", 7, 9},
                  Row{7, "P1.JPG", "あ", 6, 1}, Row{8, "", "", 7, 1}}) {
    sql::Statement insert = db_.Prepare(
        "INSERT INTO tPicInfo (picinfoid, PicFileName, PicFileTitle, FolderID, ViewNo, PicFileOrg) "
        "VALUES (?, ?, ?, ?, ?, ?);");
    insert.Bind(1, row.id);
    row.file ? insert.Bind(2, row.file) : insert.BindNull(2);
    row.title ? insert.Bind(3, row.title) : insert.BindNull(3);
    insert.Bind(4, row.folder).Bind(5, row.viewNo).Bind(6, 100 - row.id);
    ASSERT_TRUE(insert.Run()) << db_.ErrorMessage();
  }
  // Numbers beside texts in one column.
  Run("UPDATE tPicInfo SET PicFileTitle = 10 WHERE picinfoid = 5;");
  std::string path = db_.Path();
  db_.Close();
  ASSERT_EQ(OpenWorkDatabase(db_, path, sql::OpenMode::kShared), sql::Result::kOk);
  sql::Database reader;
  ASSERT_EQ(reader.Open(path, sql::OpenMode::kReadOnly), sql::Result::kOk);

  const std::vector<int> shown{8, 1, 6, 3, 5, 2, 7, 4, 99};  // 99: no such photograph
  for (bool original : {false, true}) {
    PhotoRowFormat format{{kFileNameItem}, original};
    for (int item = 0; item < kDisplayItemCount; ++item) {
      for (bool descending : {false, true}) {
        std::vector<int> expected = Ids(ReadSortedPhotos(db_, shown, item, descending, format));
        ASSERT_EQ(expected.size(), 8u) << item;
        EXPECT_EQ(SortPhotoIds(reader, shown, item, descending, format), expected)
            << "item " << item << (descending ? " descending" : "") << (original ? " original names" : "");
      }
    }
  }
  // A second sort on the same connection starts from its own ids only.
  EXPECT_EQ(SortPhotoIds(reader, {3, 1}, kFileNameItem, false, format_), (std::vector<int>{1, 3}));
  EXPECT_TRUE(SortPhotoIds(reader, {}, kFileNameItem, false, format_).empty());
  EXPECT_TRUE(SortPhotoIds(reader, shown, 25, false, format_).empty());
  EXPECT_EQ(MarkedRows(), 0);
}

TEST_F(DisplayItems, WorksNameFallsBackWhenTheDeliveryNamesNone) {
  EXPECT_EQ(ReadWorksName(db_), kDefaultWorksName);
  Run("INSERT INTO tManageInfo (ID, KojiName) VALUES (1, '');");
  EXPECT_EQ(ReadWorksName(db_), kDefaultWorksName);
  Run("UPDATE tManageInfo SET KojiName = '国道１号改良工事' WHERE ID = 1;");
  EXPECT_EQ(ReadWorksName(db_), "国道１号改良工事");
}

TEST(CheckSuffixTest, AListTextTakesTheSuffixOfTheNewState) {
  struct Case {
    const char* text;
    int viewflag;
    const char* expected;
  };
  const Case cases[] = {
      {"P0000001.JPG", kUnchecked, "P0000001.JPG"},
      {"P0000001.JPG", kChecked, "P0000001.JPG(済)"},
      {"P0000001.JPG", kRejected, "P0000001.JPG(不)"},
      {"P0000001.JPG(済)", kRejected, "P0000001.JPG(不)"},
      {"P0000001.JPG(済)", kChecked, "P0000001.JPG(済)"},
      {"P0000001.JPG(不)", kUnchecked, "P0000001.JPG"},
      {"(済)", kUnchecked, ""},
      {"", kChecked, "(済)"},
      // Only the last suffix is the state's; one earlier in the name is part of the name.
      {"写真(済)(不)", kChecked, "写真(済)(済)"},
      {"写真(済).JPG", kChecked, "写真(済).JPG(済)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeCheckSuffix(c.text, c.viewflag), c.expected) << c.text << " " << c.viewflag;
  EXPECT_EQ(FileNameWithMark("P1.JPG", kRejected), "P1.JPG(不)");
  EXPECT_EQ(NextCheckState(kUnchecked), kChecked);
  EXPECT_EQ(NextCheckState(kChecked), kRejected);
  EXPECT_EQ(NextCheckState(kRejected), kUnchecked);
}

}  // namespace
}  // namespace rv::db
