/*
 * Tests the SQLite wrapper. It checks the result codes that failing opens, statements and execs
 * map to, and that column reads fall back to empty or 0 instead of throwing. It also covers
 * read-only and write-protected opens, and nested Transaction objects: an uncommitted inner one is
 * undone alone, an uncommitted outer one rolls back, and Undos then reads 2.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/database.h"
#include "tests/viewer_db/scratch_folder.h"

namespace rv::sql {
namespace {

using db::testing::ScratchFolder;

TEST(SqlResults, FailuresAreMappedAndNeverThrow) {
  ScratchFolder temp;
  std::string path = temp / "store.db";
  {
    Database writer;
    ASSERT_EQ(writer.Open(path, OpenMode::kCreate), Result::kOk);
    ASSERT_EQ(writer.Exec("CREATE TABLE t (k INTEGER UNIQUE, v TEXT); INSERT INTO t VALUES (1, 'a');"),
              Result::kOk);
    // A duplicate k breaks the UNIQUE column.
    EXPECT_EQ(writer.Prepare("INSERT INTO t VALUES (?, ?);").BindAll(1, "b").Step(),
              Result::kConstraint);
    EXPECT_EQ(writer.Prepare("SELEC nonsense").Step(), Result::kError);
    // Misspelt SQL and blank text both step to kError.
    EXPECT_EQ(writer.Prepare("   ").Step(), Result::kError);
    Statement row = writer.Prepare("SELECT k, v, NULL FROM t;");
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Int("K"), 1);  // names ignore letter case
    // NULL reads as empty text.
    EXPECT_EQ(row.Text(2), "");
    // An index out of range and an unknown name both read 0.
    EXPECT_EQ(row.Int(99) + row.Int("missing"), 0);
  }
  Database reader;
  ASSERT_EQ(reader.Open(path, OpenMode::kReadOnly), Result::kOk);
  EXPECT_EQ(reader.Exec("INSERT INTO t VALUES (2, 'c');"), Result::kReadOnly);

  Database none;
  // A shared open does not create a missing file.
  EXPECT_EQ(none.Open(temp / "absent.db", OpenMode::kShared), Result::kMissing);
  EXPECT_FALSE(none.IsOpen());
  // A database that is not open fails Exec and yields no rows.
  EXPECT_EQ(none.Exec("SELECT 1;"), Result::kError);
  EXPECT_FALSE(none.Prepare("SELECT 1;").Next());
  if (geteuid() != 0) {  // the superuser writes through write protection
    chmod(path.c_str(), 0444);
    // On a write-protected file a shared open reports kReadOnly, while a read-only open succeeds.
    EXPECT_EQ(none.Open(path, OpenMode::kShared), Result::kReadOnly);
    EXPECT_EQ(none.Open(path, OpenMode::kReadOnly), Result::kOk);
  }
}

TEST(SqlResults, AnInnerUnitIsUndoneAloneAndAnUnfinishedUnitRollsBack) {
  ScratchFolder temp;
  Database database;
  ASSERT_EQ(database.Open(temp / "units.db", OpenMode::kCreate), Result::kOk);
  ASSERT_EQ(database.Exec("CREATE TABLE t (v TEXT);"), Result::kOk);
  // Returns -1 when the count cannot be read.
  auto count = [&] {
    Statement rows = database.Prepare("SELECT COUNT(*) FROM t;");
    return rows.Next() ? rows.Int(0) : -1;
  };
  {
    Transaction outer(database);
    ASSERT_EQ(database.Exec("INSERT INTO t VALUES ('outer');"), Result::kOk);
    {
      Transaction inner(database);
      ASSERT_EQ(database.Exec("INSERT INTO t VALUES ('inner');"), Result::kOk);
    }  // not committed
    // Only the outer row remains while the outer unit goes on.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(outer.Commit(), Result::kOk);
  }
  {
    Transaction unfinished(database);
    ASSERT_EQ(database.Exec("INSERT INTO t VALUES ('lost');"), Result::kOk);
  }
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(database.Undos(), 2u);
}

}  // namespace
}  // namespace rv::sql
