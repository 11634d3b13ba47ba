// The search panel as plain code: its criteria table, captions and messages, the page-size
// list, the paging rules and labels, the first-spelling rule of the offered names, and the
// layout of the criteria in twips. Tested without a window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv::viewer {

enum class CriterionInput {
  kNames,       // an editable list of offered names
  kDates,       // two date pickers, start and end
  kCheckState,  // the fixed list of viewing-check states
};

struct CriterionDef {
  std::string_view caption;  // of the check box, with its access key
  CriterionInput input;
};

inline constexpr int kCriteria = 9;
inline constexpr int kDateCriterion = 7;
inline constexpr int kCheckStateCriterion = 8;
// The criteria from top to bottom; 0 to 6 are the text criteria of the same number.
const std::array<CriterionDef, kCriteria>& SearchCriteria();

inline constexpr std::string_view kSearchButton = "検索開始(&R)";
inline constexpr std::string_view kPageSizeLabel = "結果表示(&R):";
inline constexpr std::string_view kResultTitle = "検索結果";
inline constexpr std::string_view kStartDateLabel = "開始:";
inline constexpr std::string_view kEndDateLabel = "終了:";
// The viewing-check states in the order of their numbers.
inline constexpr std::array<std::string_view, 3> kCheckStateItems = {"0 - 未チェック", "1 - チェック済",
                                                                     "2 - 不合格"};

inline constexpr std::string_view kNoCriterionMessage = "検索条件を指定して下さい。";
inline constexpr std::string_view kNothingFoundMessage = "検索条件に該当する写真は見つかりませんでした。";
// The warning when reading stopped after read hits: more than can be shown.
std::string TooManyHitsMessage(int read);

// The page-size list: "4件", then "10件" to "100件" in steps of 10.
std::vector<std::string> PageSizeItems();
// The page size an item of the list gives: its leading number, at least 4.
int PageSizeOf(std::string_view item);

inline constexpr int kSmallestPageSize = 4;

// The page count of hits photographs shown pageSize to a page; 0 without hits.
int PageCount(int hits, int pageSize);

// The 1-based positions of the first and last hit of page (1-based) of the result.
struct PageRange {
  int first = 0;
  int last = 0;
};
PageRange RangeOfPage(int hits, int pageSize, int page);

// "1,234件中 11-20件目"; "0件中 0件目" without hits.
std::string CountLabel(int hits, PageRange range);
std::string PreviousLinkText(int pageSize);  // "前の10件"
std::string NextLinkText(int pageSize);      // "次の10件"
bool PreviousLinkLive(int page);
bool NextLinkLive(int page, int pageCount);

// The names offered by a list, in the order read, each once: a name that equals an earlier
// one apart from letter case (also of full-width letters) is left out, so the first
// spelling wins.
std::vector<std::string> FirstSpellings(const std::vector<std::string>& names);

// A rectangle in twips, relative to the criteria pane's content.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Bottom() const { return top + height; }
  int Right() const { return left + width; }
  friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// The sizes of the controls, in twips, as the platform draws them.
struct CriteriaSizes {
  int buttonWidth = 1500;
  int buttonHeight = 360;
  int checkWidth = 2000;
  int checkHeight = 255;
  int listHeight = 315;
  int pickerWidth = 1800;
  int pickerHeight = 315;
  int dateLabelWidth = 600;  // the wider of "開始:" and "終了:"
  int labelHeight = 180;
  int pageSizeLabelWidth = 1200;
};

struct CriteriaLayout {
  TwipRect button;
  std::array<TwipRect, kCriteria> checks;
  // The input under each ticked criterion other than the dates; empty for the others.
  std::array<std::optional<TwipRect>, kCriteria> inputs;
  // The start and end rows of the dates, when ticked.
  std::array<std::optional<TwipRect>, 2> dateLabels;
  std::array<std::optional<TwipRect>, 2> datePickers;
  TwipRect pageSizeLabel;
  TwipRect pageSizeList;
  int scrollHeight = 0;  // the height of the scrollable content
};

// Stacks the criteria from the top of the pane: each check box, and under a ticked one its
// input; the page-size list below them. Inputs are as wide as the date row in a narrow
// pane, else they fill the pane, leaving room for a scroll bar when the content is taller
// than the pane.
CriteriaLayout LayOutCriteria(const std::array<bool, kCriteria>& ticked, int paneWidth, int paneHeight,
                              const CriteriaSizes& sizes);

}  // namespace rv::viewer
