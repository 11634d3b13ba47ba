/*
 * Checks the rules behind the search panel without any widget: the page-size choices and how a
 * choice's text turns into a number, page counts and the count label of a page, the link texts and
 * when each link is live, the fixed messages, first-spelling deduplication of names, and the
 * arithmetic that stacks the criteria in their pane. Each test calls the functions directly with
 * small inputs, so every expected string and position can be worked out by hand from the numbers
 * shown.
 */
#include <gtest/gtest.h>

#include "viewer/ui/search/search_texts.h"

namespace rv::viewer {
namespace {

TEST(SearchRules, PageSizesAndTheirNumbers) {
  std::vector<std::string> items = PageSizeItems();
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items.front(), "4件");
  EXPECT_EQ(items[1], "10件");
  EXPECT_EQ(items.back(), "100件");
  EXPECT_EQ(PageSizeOf("4件"), 4);
  EXPECT_EQ(PageSizeOf("100件"), 100);
  // Any text below the smallest size, or no number at all, falls back to 4.
  EXPECT_EQ(PageSizeOf("2件"), 4);  // at least 4
  EXPECT_EQ(PageSizeOf(""), 4);
}

TEST(SearchRules, NineHitsFourToAPageMakeThreePagesWithTheirLabels) {
  // A ceiling division: 9 hits at 4 a page need 3 pages, 8 need exactly 2, and 0 hits make 0
  // pages.
  EXPECT_EQ(PageCount(9, 4), 3);
  EXPECT_EQ(PageCount(8, 4), 2);
  EXPECT_EQ(PageCount(1, 4), 1);
  EXPECT_EQ(PageCount(0, 4), 0);
  const char* const labels[] = {"9件中 1-4件目", "9件中 5-8件目", "9件中 9-9件目"};
  for (int page = 1; page <= 3; ++page) EXPECT_EQ(CountLabel(9, RangeOfPage(9, 4, page)), labels[page - 1]);
  // Only the total gets a thousands separator; page 2 of 10 a page covers hits 11 to 20.
  EXPECT_EQ(CountLabel(1234, RangeOfPage(1234, 10, 2)), "1,234件中 11-20件目");
  EXPECT_EQ(CountLabel(10000, RangeOfPage(10000, 100, 100)), "10,000件中 9901-10000件目");
  // With no hits, page 0 yields a label without any range.
  EXPECT_EQ(CountLabel(0, RangeOfPage(0, 4, 0)), "0件中 0件目");
  EXPECT_EQ(PreviousLinkText(4), "前の4件");
  EXPECT_EQ(NextLinkText(100), "次の100件");
  // The previous link is dead on the first page, the next one on the last.
  EXPECT_FALSE(PreviousLinkLive(1));
  EXPECT_TRUE(PreviousLinkLive(2));
  EXPECT_TRUE(NextLinkLive(2, 3));
  EXPECT_FALSE(NextLinkLive(3, 3));
  // With no pages at all the next link stays dead.
  EXPECT_FALSE(NextLinkLive(0, 0));
}

TEST(SearchRules, MessagesReadAsTheUserSeesThem) {
  EXPECT_EQ(TooManyHitsMessage(10001),
            "検索結果は10001件です。もう少し検索条件を絞り込んだ方がよいでしょう。\r\n結果は10000件まで表示できます。");
  EXPECT_EQ(kNoCriterionMessage, "検索条件を指定して下さい。");
  // Criterion 7 is the shooting date, whose input is a pair of date pickers rather than a list.
  EXPECT_EQ(SearchCriteria()[7].caption, "撮影年月日(&D)");
  EXPECT_EQ(SearchCriteria()[7].input, CriterionInput::kDates);
}

TEST(SearchRules, TheFirstSpellingOfANameWins) {
  // A later name is dropped when it differs from an earlier one only in letter case, half- or
  // full-width alike, or is repeated exactly; the trailing space keeps "ABC " distinct.
  EXPECT_EQ(FirstSpellings({"Abc", "道路", "abc", "ＡＢ", "ａｂ", "道路", "ABC "}),
            (std::vector<std::string>{"Abc", "道路", "ＡＢ", "ABC "}));
}

TEST(SearchRules, CriteriaStackFromTheTopWithTheirInputsUnderTickedBoxes) {
  CriteriaSizes sizes;  // check boxes 255, lists and pickers 315, date labels 180 high
  std::array<bool, kCriteria> none{};
  CriteriaLayout plain = LayOutCriteria(none, 4000, 20000, sizes);
  // The first check box starts at 570; an unticked criterion then takes its 255-high box plus two
  // gaps of 30, so the next starts 315 lower.
  EXPECT_EQ(plain.checks[0].top, 570);
  EXPECT_EQ(plain.checks[1].top, 570 + 255 + 30 + 30);
  // The dates add nothing more when not ticked.
  EXPECT_EQ(plain.checks[8].top - plain.checks[7].top, 255 + 30);
  EXPECT_FALSE(plain.inputs[0].has_value());
  EXPECT_FALSE(plain.datePickers[0].has_value());
  int lastBottom = plain.checks[8].top + 255 + 30 + 30;
  EXPECT_EQ(plain.pageSizeList.top, lastBottom + 100);
  // The page-size label is centred on the taller list: (315 - 180) / 2 = 67 down from its top.
  EXPECT_EQ(plain.pageSizeLabel.top, plain.pageSizeList.top + (315 - 180) / 2);
  EXPECT_EQ(plain.pageSizeLabel.left, plain.checks[0].left);
  EXPECT_EQ(plain.scrollHeight, plain.pageSizeList.Bottom() + 240);

  std::array<bool, kCriteria> ticked{};
  ticked[0] = ticked[7] = true;
  CriteriaLayout open = LayOutCriteria(ticked, 4000, 20000, sizes);
  ASSERT_TRUE(open.inputs[0].has_value());
  // A ticked criterion's input starts 30 below its box, and the next box starts 45 below the
  // input.
  EXPECT_EQ(open.inputs[0]->top, 570 + 255 + 30);
  EXPECT_EQ(open.checks[1].top, open.inputs[0]->Bottom() + 45);
  ASSERT_TRUE(open.datePickers[1].has_value());
  EXPECT_EQ(open.datePickers[0]->top, open.checks[7].Bottom() + 30);
  EXPECT_EQ(open.datePickers[1]->top, open.datePickers[0]->Bottom() + 45);
  EXPECT_EQ(open.checks[8].top, open.datePickers[1]->Bottom() + 45);
  EXPECT_EQ(open.dateLabels[0]->top, open.datePickers[0]->top + (315 - 180) / 2);
  // In a wide pane the inputs fill it; the page-size list ends where they end.
  EXPECT_EQ(open.inputs[0]->width, 4000 - 540);
  EXPECT_EQ(open.pageSizeList.Right(), open.inputs[0]->Right());
  // Taller than the pane: room for the scroll bar.
  CriteriaLayout scrolling = LayOutCriteria(ticked, 4000, 2000, sizes);
  // At 2000 high the stack no longer fits, and the inputs lose another 255 to the scroll bar:
  // 3205.
  EXPECT_EQ(scrolling.inputs[0]->width, 4000 - 795);
  // A narrow pane: as wide as the date row.
  int dateRow = open.datePickers[0]->Right() - open.dateLabels[0]->left;
  CriteriaLayout narrow = LayOutCriteria(ticked, dateRow + 795, 20000, sizes);
  EXPECT_EQ(narrow.inputs[0]->width, dateRow);
}

}  // namespace
}  // namespace rv::viewer
