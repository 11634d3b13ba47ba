// The columns of the detail list, as the settings store them: 25 stored per list, each
// "caption\item\width in twips\shown". Building reads them (all defaults when any slot is
// missing); saving writes the widths the user gave the columns back into their stored. The
// options window edits the same stored one by one.
#pragma once

#include <optional>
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

// One stored slot.
struct ColumnSlot {
  std::string caption;
  int item = 0;
  int widthTwips = kDefaultColumnWidth;
  bool shown = false;
  friend bool operator==(const ColumnSlot&, const ColumnSlot&) = default;
};

// Splits a stored value at its first three "\" (a width that is no number is 2000, any
// non-zero number shows the column); nothing when it has fewer fields or names no display item.
std::optional<ColumnSlot> ParseColumnSlot(std::string_view text);
std::string ColumnSlotText(const ColumnSlot& slot);
// Slot (0 to 24) when nothing is stored: its own item, 2000 twips wide, shown for the items
// the lists show by default.
ColumnSlot DefaultColumnSlot(int slot);
std::string DefaultColumnSetting(int slot);

// The 25 stored of the list in slot order; a missing or unreadable slot is its own default.
std::vector<ColumnSlot> ReadColumnSlots(std::string_view prefix);
// Writes slot p for every position p of stored; values that are already stored as they are
// are left alone.
void WriteColumnSlots(std::string_view prefix, const std::vector<ColumnSlot>& stored);

// The shown columns of the list in slot order.
std::vector<ListColumn> BuildListColumns(std::string_view prefix);

// Stores the current columns: each goes to the slot whose stored caption equals its caption
// (ignoring letter case), with its item, width and shown; other stored keep what they hold.
void SaveListColumns(std::string_view prefix, const std::vector<ListColumn>& columns);

}  // namespace rv::viewer
