// The columns of the detail list, as the settings store them: 25 slots per list, each
// "caption\item\width in twips\shown". Building reads them (all defaults when any slot is
// missing); saving writes the widths the user gave the columns back into their slots.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rv::viewer {

inline constexpr std::string_view kFolderListColumns = "PReportSubitem";
inline constexpr std::string_view kSearchColumns = "PSearchSubitem";
inline constexpr int kDefaultColumnWidth = 2000;  // twips

struct ListColumn {
  int item = 0;
  std::string caption;
  int widthTwips = kDefaultColumnWidth;
  friend bool operator==(const ListColumn&, const ListColumn&) = default;
};

// The stored text of slot (0 to 24) when nothing is stored: its own item, 2000 twips wide,
// shown for the items the lists show by default.
std::string DefaultColumnSetting(int slot);

// The shown columns of the list in slot order.
std::vector<ListColumn> BuildListColumns(std::string_view prefix);

// Stores the current columns: each goes to the slot whose stored caption equals its caption
// (ignoring letter case), with its item, width and shown; other slots keep what they hold.
void SaveListColumns(std::string_view prefix, const std::vector<ListColumn>& columns);

}  // namespace rv::viewer
