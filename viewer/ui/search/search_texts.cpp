/*
 * Implements the window-free rules behind the search panel: the fixed criteria table, the
 * page-size list, paging arithmetic and labels, case-folded de-duplication of offered names, and
 * the twip layout of the criteria pane. PageCount gives the last valid page, RangeOfPage turns one
 * page into 1-based hit positions, and CountLabel and the link functions write those numbers out.
 */
#include "viewer/ui/search/search_texts.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <set>

#include "viewer/db/photo_search.h"

namespace rv::viewer {

const std::array<CriterionDef, kCriteria>& SearchCriteria() {
  // Built once on first call and returned by reference; the row order fixes each criterion's
  // index, so the dates must stay at kDateCriterion and the check states at kCheckStateCriterion.
  static const std::array<CriterionDef, kCriteria> criteria{{
      {"写真大分類(&B)", CriterionInput::kNames},
      {"写真区分(&K)", CriterionInput::kNames},
      {"工種(&L)", CriterionInput::kNames},
      {"種別(&M)", CriterionInput::kNames},
      {"細別(&S)", CriterionInput::kNames},
      {"写真タイトル(&T)", CriterionInput::kNames},
      {"撮影箇所(&A)", CriterionInput::kNames},
      {"撮影年月日(&D)", CriterionInput::kDates},
      {"閲覧チェック(&C)", CriterionInput::kCheckState},
  }};
  return criteria;
}

std::string TooManyHitsMessage(int read) {
  return "検索結果は" + std::to_string(read) + "件です。もう少し検索条件を絞り込んだ方がよいでしょう。\r\n結果は" +
         std::to_string(db::kMostSearchHits) + "件まで表示できます。";
}

std::vector<std::string> PageSizeItems() {
  std::vector<std::string> items{std::to_string(kSmallestPageSize) + "件"};
  for (int size = 10; size <= 100; size += 10) items.push_back(std::to_string(size) + "件");
  return items;
}

int PageSizeOf(std::string_view item) {
  int size = 0;
  // from_chars reads only the leading digits and stops at the suffix; with no leading number size
  // stays 0, and std::max raises that or any smaller value to 4, so "30件" gives 30 and "件" gives
  // 4.
  std::from_chars(item.data(), item.data() + item.size(), size);
  return std::max(size, kSmallestPageSize);
}

int PageCount(int hits, int pageSize) {
  if (hits <= 0) return 0;
  // Ceiling division in integers, with a page size under 1 taken as 1: 25 hits at 10 a page give
  // 24 / 10 + 1 = 3 pages, and 20 hits give 19 / 10 + 1 = 2.
  return (hits - 1) / std::max(pageSize, 1) + 1;
}

PageRange RangeOfPage(int hits, int pageSize, int page) {
  if (hits <= 0 || page < 1) return {};
  int first = (page - 1) * pageSize + 1;
  // The last page is clipped to the hit count: 25 hits, size 10, page 3 give first 21 and last
  // min(30, 25) = 25.
  return {first, std::min(page * pageSize, hits)};
}

namespace {

// A count as "#,##0" writes it: digits in groups of three.
std::string Grouped(int number) {
  // A comma goes before each digit whose count of remaining digits, itself included, is a multiple
  // of three: in 1234 the digit 2 has three left, giving 1,234.
  std::string digits = std::to_string(number);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace

std::string CountLabel(int hits, PageRange range) {
  if (hits <= 0) return "0件中 0件目";
  return Grouped(hits) + "件中 " + std::to_string(range.first) + "-" + std::to_string(range.last) + "件目";
}

std::string PreviousLinkText(int pageSize) { return "前の" + std::to_string(pageSize) + "件"; }
std::string NextLinkText(int pageSize) { return "次の" + std::to_string(pageSize) + "件"; }
bool PreviousLinkLive(int page) { return page > 1; }
// Page 0, before any search, leaves both links dead; the next link needs a page before the last.
bool NextLinkLive(int page, int pageCount) { return page >= 1 && page < pageCount; }

std::vector<std::string> FirstSpellings(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  std::set<QString> seen;
  for (const std::string& name : names) {
    // Keys are case-folded while kept holds the original text; insert reports a new key only once,
    // so first-appearance order survives.
    if (seen.insert(QString::fromStdString(name).toCaseFolded()).second) kept.push_back(name);
  }
  return kept;
}

namespace {

constexpr int kPaneMargin = 120;     // left of the button, the check boxes and the page-size label
constexpr int kInputIndent = 360;    // left of the inputs and the date labels
constexpr int kFirstCheckTop = 570;
constexpr int kAfterCheck = 30;
constexpr int kAfterInput = 45;
constexpr int kUntickedExtra = 30;
constexpr int kBeforePageSize = 100;
constexpr int kBelowContent = 45;
constexpr int kBelowScroll = 240;
constexpr int kLabelGap = 60;        // between a label and its control
constexpr int kWideMargin = 540;     // pane width less the inputs' width in a wide pane
constexpr int kScrollingMargin = 795;  // the same with a vertical scroll bar
constexpr int kNarrowestPageSizeList = 900;

// Centres inner within a row: a 180-high label in a 315 row at 600 sits at 600 + 67 = 667.
int Centred(int top, int height, int inner) { return top + (height - inner) / 2; }

}  // namespace

CriteriaLayout LayOutCriteria(const std::array<bool, kCriteria>& ticked, int paneWidth, int paneHeight,
                              const CriteriaSizes& sizes) {
  CriteriaLayout layout;
  layout.button = {kPaneMargin, kPaneMargin, sizes.buttonWidth, sizes.buttonHeight};
  // The heights first; the widths depend on whether the content is taller than the pane.
  int top = kFirstCheckTop;
  std::array<int, kCriteria> inputTops{};
  for (int i = 0; i < kCriteria; ++i) {
    auto at = static_cast<std::size_t>(i);
    layout.checks[at] = {kPaneMargin, top, sizes.checkWidth, sizes.checkHeight};
    // The input sits kAfterCheck under its check box; at default sizes the first input top is 570
    // + 255 + 30 = 855.
    top += sizes.checkHeight + kAfterCheck;
    inputTops[at] = top;
    if (ticked[at]) {
      // Ticked dates take two picker rows, any other ticked criterion one list row, each followed
      // by kAfterInput, so a list adds 315 + 45 = 360 at default sizes.
      int rows = i == kDateCriterion ? 2 : 1;
      int height = i == kDateCriterion ? sizes.pickerHeight : sizes.listHeight;
      top += rows * (height + kAfterInput);
    } else if (i != kDateCriterion) {
      top += kUntickedExtra;
    }
  }
  int pageSizeTop = top + kBeforePageSize;
  int pageSizeBottom = pageSizeTop + sizes.listHeight;

  int dateRowWidth = sizes.dateLabelWidth + kLabelGap + sizes.pickerWidth;
  int inputWidth = dateRowWidth;
  // Up to the date row plus kScrollingMargin the inputs keep the date row's width, 600 + 60 + 1800
  // = 2460 at default sizes; wider panes stretch them.
  if (paneWidth > dateRowWidth + kScrollingMargin) {
    bool scrolls = pageSizeBottom + kBelowContent > paneHeight;
    inputWidth = paneWidth - (scrolls ? kScrollingMargin : kWideMargin);
  }
  for (int i = 0; i < kCriteria; ++i) {
    auto at = static_cast<std::size_t>(i);
    if (!ticked[at]) continue;
    if (i != kDateCriterion) {
      layout.inputs[at] = TwipRect{kInputIndent, inputTops[at], inputWidth, sizes.listHeight};
      continue;
    }
    for (std::size_t row = 0; row < 2; ++row) {
      // The picker is pushed past the label and gap, starting at 360 + 600 + 60 = 1020 by default.
      int rowTop = inputTops[at] + static_cast<int>(row) * (sizes.pickerHeight + kAfterInput);
      layout.datePickers[row] = TwipRect{kInputIndent + sizes.dateLabelWidth + kLabelGap, rowTop, sizes.pickerWidth,
                                         sizes.pickerHeight};
      layout.dateLabels[row] = TwipRect{kInputIndent, Centred(rowTop, sizes.pickerHeight, sizes.labelHeight),
                                        sizes.dateLabelWidth, sizes.labelHeight};
    }
  }
  int inputRight = kInputIndent + inputWidth;
  int listLeft = kPaneMargin + sizes.pageSizeLabelWidth + kLabelGap;
  layout.pageSizeLabel = {kPaneMargin, Centred(pageSizeTop, sizes.listHeight, sizes.labelHeight),
                          sizes.pageSizeLabelWidth, sizes.labelHeight};
  // listLeft is 120 + 1200 + 60 = 1380 by default; the list reaches inputRight but never narrower
  // than 900.
  layout.pageSizeList = {listLeft, pageSizeTop, std::max(inputRight - listLeft, kNarrowestPageSizeList), sizes.listHeight};
  layout.scrollHeight = pageSizeBottom + kBelowScroll;
  return layout;
}

}  // namespace rv::viewer
