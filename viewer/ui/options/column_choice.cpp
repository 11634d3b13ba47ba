/*
 * Keeps a list's column choice as an ordered entry list plus one width per display item, so an
 * item keeps its width while unticked or moved. The constructor builds both from stored slots. The
 * move and tick methods edit the entries and keep a file-name entry, when there is one, first and
 * ticked. Preview, TakeWidths and Slots carry the choice to the preview table and back to storage.
 */
#include "viewer/ui/options/column_choice.h"

#include <algorithm>

namespace rv::viewer {

// Items that no slot names keep the default width.
ColumnChoice::ColumnChoice(const std::vector<ColumnSlot>& stored) {
  widths_.fill(kDefaultColumnWidth);
  for (const ColumnSlot& slot : stored) {
    entries_.push_back({slot.caption, slot.item, slot.shown});
    widths_[static_cast<std::size_t>(slot.item)] = slot.widthTwips;
  }
  auto fileName = std::find_if(entries_.begin(), entries_.end(),
                               [](const ColumnEntry& entry) { return entry.item == db::kFileNameItem; });
  if (fileName == entries_.end()) return;
  fileName->ticked = true;
  // rotate brings only the file-name entry to the front and keeps the others in order: entries A,
  // B, F, C become F, A, B, C.
  std::rotate(entries_.begin(), fileName, fileName + 1);
}

bool ColumnChoice::CanMoveUp(int index) const {
  if (index < 1 || index >= static_cast<int>(entries_.size())) return false;
  // Nothing passes the file-name entry.
  return !(index == 1 && entries_.front().item == db::kFileNameItem);
}

bool ColumnChoice::CanMoveDown(int index) const {
  if (index < 0 || index + 1 >= static_cast<int>(entries_.size())) return false;
  // The file-name entry never moves down, and CanMoveUp stops index 1 from swapping past it, so it
  // stays at index 0.
  return entries_[static_cast<std::size_t>(index)].item != db::kFileNameItem;
}

int ColumnChoice::Move(int index, int step) {
  // Any negative step moves up by one; any other step, zero included, moves down by one.
  if (step < 0 ? !CanMoveUp(index) : !CanMoveDown(index)) return index;
  int target = index + (step < 0 ? -1 : 1);
  std::swap(entries_[static_cast<std::size_t>(index)], entries_[static_cast<std::size_t>(target)]);
  return target;
}

bool ColumnChoice::SetTicked(int index, bool ticked) {
  ColumnEntry& entry = entries_.at(static_cast<std::size_t>(index));
  if (entry.item == db::kFileNameItem && !ticked) return false;
  entry.ticked = ticked;
  return true;
}

std::vector<ListColumn> ColumnChoice::Preview() const {
  std::vector<ListColumn> columns;
  for (const ColumnEntry& entry : entries_)
    if (entry.ticked) columns.push_back({entry.item, entry.caption, Width(entry.item)});
  return columns;
}

void ColumnChoice::TakeWidths(const std::vector<ListColumn>& shown) {
  for (const ListColumn& column : shown)
    if (db::IsDisplayItem(column.item)) widths_[static_cast<std::size_t>(column.item)] = column.widthTwips;
}

bool ColumnChoice::AnyTicked() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const ColumnEntry& entry) { return entry.ticked; });
}

std::vector<ColumnSlot> ColumnChoice::Slots() const {
  std::vector<ColumnSlot> stored;
  for (const ColumnEntry& entry : entries_) {
    int width = Width(entry.item);
    // An item whose width is 0 is stored with the default width instead.
    stored.push_back({entry.caption, entry.item, width == 0 ? kDefaultColumnWidth : width, entry.ticked});
  }
  return stored;
}

}  // namespace rv::viewer
