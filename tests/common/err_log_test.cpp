/*
 * Checks ErrLogs, a 1-based collection of ErrLog records. Add hands out a zeroed record by
 * reference, and that record keeps its address as the collection grows. A keyed Add refuses a key
 * already present in any letter case. Lookups that are out of range or use an unknown key give
 * null, and enumeration keeps insertion order after a removal.
 */
#include "common/err_log.h"

#include <gtest/gtest.h>

#include <vector>

namespace rv {
namespace {

TEST(ErrLogs, AddHandsOutAnEmptyRecordThatStaysInPlace) {
  ErrLogs logs;
  ErrLog& first = logs.Add();
  first.ErrType = 3;
  first.ErrMessage = "写真ファイルが見つかりません。";
  for (int i = 0; i < 1000; ++i) logs.Add().SrcID2 = i;  // growth must not move `first`
  // Item is 1-based, so index 1 is the first record added; the pointer comparison shows that the
  // 1000 later additions did not move it.
  EXPECT_EQ(&first, logs.Item(1));
  EXPECT_EQ(logs.Item(1)->ErrType, 3);
  EXPECT_EQ(logs.Item(2)->ErrMessage, "");
  EXPECT_EQ(logs.Item(2)->SrcID1, 0);
  EXPECT_EQ(logs.Count(), 1001u);
}

TEST(ErrLogs, KeyedRecordsAreFoundByKeyAndKeysAreUnique) {
  ErrLogs logs;
  logs.Add().ErrNumber = 1;
  ErrLog* keyed = logs.Add("K7");
  ASSERT_NE(keyed, nullptr);
  keyed->ErrNumber = 7;
  // K7 is already taken, so its lower-case spelling is refused: keys compare without regard to
  // letter case.
  EXPECT_EQ(logs.Add("k7"), nullptr);
  ErrLog* unkeyed = logs.Add(std::string_view());  // empty key: a record without key
  EXPECT_EQ(unkeyed, logs.Item(3));
  EXPECT_EQ(logs.Item("K7")->ErrNumber, 7);
  EXPECT_EQ(logs.Item("K8"), nullptr);
  // Index 0 lies below the 1-based range and 4 is one past the three records, so both lookups give
  // null.
  EXPECT_EQ(logs.Item(std::size_t{0}), nullptr);
  EXPECT_EQ(logs.Item(4), nullptr);

  EXPECT_TRUE(logs.Remove("K7"));
  EXPECT_FALSE(logs.Remove("K7"));
  EXPECT_NE(logs.Add("K7"), nullptr);  // the key is free again
}

TEST(ErrLogs, EnumerationFollowsInsertionOrderAfterRemoval) {
  ErrLogs logs;
  for (int i = 1; i <= 4; ++i) logs.Add().SrcID2 = i;
  EXPECT_TRUE(logs.Remove(2));
  std::vector<int> seen;
  for (const ErrLog& log : logs) seen.push_back(log.SrcID2);
  EXPECT_EQ(seen, (std::vector<int>{1, 3, 4}));
  logs.Clear();
  EXPECT_EQ(logs.Count(), 0u);
  EXPECT_EQ(logs.begin(), logs.end());
}

}  // namespace
}  // namespace rv
