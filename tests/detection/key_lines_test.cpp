/*
 * Checks the key-line reader. ParseKeyLines splits each line at a tab, or at the first comma when
 * there is no tab, trims both parts and strips one matching pair of quotes or angle brackets.
 * FoldKeyLines keeps the entries whose key is known and turns a keyless line into a further value
 * of the last known key. LastValue reads the latest value stored for a key.
 */
#include "common/key_lines.h"

#include "common/buildings/building_folder.h"

#include <gtest/gtest.h>

namespace rv::keylines {
namespace {

TEST(KeyLines, SplitsTrimsAndUnquotesEachLine) {
  struct Case {
    const char* line;
    KeyLine expected;
  };
  const Case cases[] = {
      {"工事名称\t\"本町地区整備工事\"", {"工事名称", "本町地区整備工事"}},
      {"工事名称,<本町, 二丁目>", {"工事名称", "本町, 二丁目"}},  // comma only splits once
      {"  工事番号 \t a,b \r", {"工事番号", "a,b"}},              // tab wins over comma
      {"\"\"", {"", ""}},                                         // two quotes unquote to empty
      {"\"", {"\"", ""}},                                         // one character stays
      {"<abc\"", {"<abc\"", ""}},                                 // unmatched ends stay
      {"続きの行", {"続きの行", ""}},
  };
  for (const Case& c : cases) {
    auto lines = ParseKeyLines(c.line);
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0], c.expected) << c.line;
  }
}

TEST(KeyLines, FoldKeepsKnownKeysAndContinuations) {
  auto stores = FoldKeyLines(ParseKeyLines("前書き\n"
                                           "工事名称,\"本町工事\"\r\n"
                                           "第二工区\n"
                                           "\n"
                                           "不明なキー,値\n"
                                           "工期開始日\n"
                                           "20070401\n"
                                           "工事番号,\n"),
                             buildings::ConstructionKeys());
  // Traced: 前書き comes before any known key and is dropped, and 第二工区 continues 工事名称 as a second
  // entry. The blank line and the unknown key vanish, and 20070401 fills 工期開始日, whose own line had
  // no value. The empty 工事番号 leaves nothing, so LastValue finds no value for it.
  const std::vector<KeyLine> expected = {
      {"工事名称", "本町工事"}, {"工事名称", "第二工区"}, {"工期開始日", "20070401"}};
  EXPECT_EQ(stores, expected);
  EXPECT_EQ(LastValue(stores, "工事名称"), "第二工区");
  EXPECT_FALSE(LastValue(stores, "工事番号").has_value());
}

}  // namespace
}  // namespace rv::keylines
