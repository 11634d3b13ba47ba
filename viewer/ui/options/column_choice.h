// The choice of a list's columns in the options window: the 25 display items in column
// order, which of them are ticked, and a width for each item. The file-name item always
// leads and is always ticked.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "viewer/db/display_items.h"
#include "viewer/ui/shared/list_columns.h"

namespace rv::viewer {

struct ColumnEntry {
  std::string caption;
  int item = 0;
  bool ticked = false;
  friend bool operator==(const ColumnEntry&, const ColumnEntry&) = default;
};

class ColumnChoice {
 public:
  // One entry per slot, in slot order; then the file-name entry is ticked and put first.
  explicit ColumnChoice(const std::vector<ColumnSlot>& stored);

  const std::vector<ColumnEntry>& Entries() const { return entries_; }
  bool CanMoveUp(int index) const;
  bool CanMoveDown(int index) const;
  // Swaps the entry with its neighbour; the entry's new index (the old one when refused).
  int Move(int index, int step);
  // False when refused: the file-name entry stays ticked.
  bool SetTicked(int index, bool ticked);

  // The ticked entries in list order, each as wide as its item's width.
  std::vector<ListColumn> Preview() const;
  // The widths the preview's columns have now, each remembered for its item.
  void TakeWidths(const std::vector<ListColumn>& shown);
  int Width(int item) const { return widths_[static_cast<std::size_t>(item)]; }
  bool AnyTicked() const;
  // The stored to store, one per list position.
  std::vector<ColumnSlot> Slots() const;

 private:
  std::vector<ColumnEntry> entries_;
  std::array<int, db::kDisplayItemCount> widths_;
};

}  // namespace rv::viewer
