/*
 * Tests NextId, which returns one past the highest value of a column, and CountRows with its SQL
 * builder CountRowsSql. Both are checked with bound values, unknown tables, and table or column
 * text carrying extra SQL.
 */
#include <gtest/gtest.h>

#include "tests/viewer_db/work_database.h"
#include "viewer/db/queries.h"

namespace rv::db {
namespace {

using Queries = testing::WorkDatabase;

TEST_F(Queries, NextIdIsTheHighestPlusOneWhateverTheGaps) {
  // An empty table starts at 1.
  EXPECT_EQ(NextId(db_, "tPicInfoFolder", "[FolderID]"), 1);
  // Ids 2, 7 and 1 leave gaps; the highest, 7, gives 8.
  for (int id : {2, 7, 1}) {
    Run("INSERT INTO tPicInfoFolder (FolderID, Namae) VALUES (?, ?);", id, std::to_string(id));
  }
  struct Case {
    const char* table;
    const char* column;
    int next;
  } cases[] = {
      {"tPicInfoFolder", "[FolderID]", 8},
      {"tPicInfoFolder", "FolderID", 8},
      {"tPicInfoDra", "[ID]", 1},
      {"tNoSuchTable", "[ID]", 1},
      {"tPicInfoFolder", "[FolderID] DESC; DELETE FROM tPicInfoFolder; --", 1},
      {"tPicInfoFolder; DROP TABLE tPicInfoFolder", "[FolderID]", 1},
  };
  // Bracketed and bare column names both work, while unknown tables and names carrying extra SQL
  // give 1.
  for (const Case& c : cases) EXPECT_EQ(NextId(db_, c.table, c.column), c.next) << c.table << c.column;
  // Still three rows, so the DELETE carried in a column name never ran.
  EXPECT_EQ(CountRows(db_, "tPicInfoFolder", ""), 3);
}

TEST_F(Queries, CountRowsBindsItsValuesAndCountsEverythingWithoutACondition) {
  EXPECT_EQ(CountRowsSql("tPicInfo", ""), "SELECT COUNT(*) AS [cnt] FROM tPicInfo;");
  EXPECT_EQ(CountRowsSql("tPicInfo", "[folderid] = ?"),
            "SELECT COUNT(*) AS [cnt] FROM tPicInfo WHERE [folderid] = ?;");
  // A table name carrying extra SQL yields an empty statement.
  EXPECT_EQ(CountRowsSql("tPicInfo WHERE 1", ""), "");

  for (const char* title : {"it's", "it's", "100%", "a_b"}) {
    Run("INSERT INTO tPicInfo (picinfoid, PicFileTitle) VALUES (1, ?);", title);
  }
  EXPECT_EQ(CountRows(db_, "tPicInfo", ""), 4);
  EXPECT_EQ(CountRows(db_, "tPicInfo", "PicFileTitle = ?", "it's"), 2);
  // The bound value still acts as a LIKE pattern, so "100%" matches titles starting with 100.
  EXPECT_EQ(CountRows(db_, "tPicInfo", "PicFileTitle LIKE ?", "100%"), 1);
  // Bound as a value, the quoted text matches nothing.
  EXPECT_EQ(CountRows(db_, "tPicInfo", "PicFileTitle = ?", "' OR '1'='1"), 0);
  EXPECT_EQ(CountRows(db_, "tNoSuchTable", ""), 0);
  // An unknown table or a broken condition counts 0.
  EXPECT_EQ(CountRows(db_, "tPicInfo", "no_such_column = 1"), 0);
}

}  // namespace
}  // namespace rv::db
