/*
 * Reads and writes the column layout of a detail list held in the settings, one value per slot
 * named by the prefix and the slot number. ParseSlot and SlotText turn stored text into a Slot and
 * back. BuildListColumns reads the slots in order and takes the defaults for all of them as soon
 * as one fails to parse. SaveListColumns merges the given columns into the stored slots by caption
 * and writes back only the values that differ. DefaultColumnSetting makes each slot's default from
 * the display item of the same index.
 */
#include "viewer/ui/main/list_columns.h"

#include <QString>

#include <array>
#include <charconv>
#include <optional>

#include "platform/settings.h"
#include "viewer/db/display_items.h"
#include "viewer/ui/main/viewer_settings.h"

namespace rv::viewer {

namespace {

struct Slot {
  std::string caption;
  int item = 0;
  int width = kDefaultColumnWidth;
  bool shown = false;
};

// The whole text must be a decimal integer: "1500" gives 1500, while "", "15x" or " 15" give
// nothing, because from_chars must both succeed and reach the end.
std::optional<int> Number(std::string_view text) {
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Splits a stored value at its first three "\"; nothing when it has fewer fields or names
// no display item.
std::optional<Slot> ParseSlot(std::string_view text) {
  // Only the first three backslashes split fields, so any later backslash stays in the shown
  // field, which then fails Number and reads as not shown. For example "Name\3\1500\1" gives
  // caption "Name", item 3, width 1500, shown.
  std::array<std::string_view, 4> fields;
  for (std::size_t i = 0; i < 3; ++i) {
    std::size_t cut = text.find('\\');
    if (cut == std::string_view::npos) return std::nullopt;
    fields[i] = text.substr(0, cut);
    text.remove_prefix(cut + 1);
  }
  fields[3] = text;
  auto item = Number(fields[1]);
  // Only a bad item rejects the slot; a bad width falls back to kDefaultColumnWidth and a bad
  // shown flag reads as hidden.
  if (!item || !db::IsDisplayItem(*item)) return std::nullopt;
  auto width = Number(fields[2]);
  auto shown = Number(fields[3]);
  return Slot{std::string(fields[0]), *item, width ? *width : kDefaultColumnWidth, shown && *shown != 0};
}

std::string SlotText(const Slot& slot) {
  return slot.caption + "\\" + std::to_string(slot.item) + "\\" + std::to_string(slot.width) + "\\" +
         (slot.shown ? "1" : "0");
}

// For example prefix "PSearchSubitem" and slot 7 give "PSearchSubitem7".
std::string SlotName(std::string_view prefix, int slot) { return std::string(prefix) + std::to_string(slot); }

}  // namespace

// slot indexes the display item table directly, so it must lie between 0 and db::kDisplayItemCount
// - 1; the default uses the slot number as its item.
std::string DefaultColumnSetting(int slot) {
  const db::DisplayItem& item = db::DisplayItems()[static_cast<std::size_t>(slot)];
  return SlotText({std::string(item.caption), slot, kDefaultColumnWidth, item.shownByDefault});
}

std::vector<ListColumn> BuildListColumns(std::string_view prefix) {
  std::vector<Slot> entries;
  bool complete = true;
  // complete is part of the loop condition, so reading stops at the first slot that fails.
  for (int slot = 0; slot < db::kDisplayItemCount && complete; ++slot) {
    auto parsed = ParseSlot(settings::ReadSetting(kViewerAppKey, kOptionsSection, SlotName(prefix, slot)));
    if (parsed) entries.push_back(*parsed);
    complete = parsed.has_value();
  }
  // One damaged or missing slot makes the whole layout fall back to the defaults.
  if (!complete) {
    entries.clear();
    // Defaults are built as text and parsed back, so they go through the same field rules as
    // stored values.
    for (int slot = 0; slot < db::kDisplayItemCount; ++slot) entries.push_back(*ParseSlot(DefaultColumnSetting(slot)));
  }
  std::vector<ListColumn> columns;
  for (const Slot& slot : entries)
    if (slot.shown) columns.push_back({slot.item, slot.caption, slot.width});
  return columns;
}

void SaveListColumns(std::string_view prefix, const std::vector<ListColumn>& columns) {
  std::vector<std::string> stored;
  std::vector<Slot> entries;
  for (int slot = 0; slot < db::kDisplayItemCount; ++slot) {
    stored.push_back(settings::ReadSetting(kViewerAppKey, kOptionsSection, SlotName(prefix, slot)));
    auto parsed = ParseSlot(stored.back());
    // A slot that does not parse is replaced by its default here, and the write step below then
    // stores that default because its text differs.
    entries.push_back(parsed ? *parsed : *ParseSlot(DefaultColumnSetting(slot)));
  }
  for (const ListColumn& column : columns) {
    QString caption = QString::fromStdString(column.caption);
    for (Slot& slot : entries) {
      // Captions are compared through QString without regard to letter case, and the first slot
      // that matches takes the column. A column whose caption matches no slot is not stored.
      if (caption.compare(QString::fromStdString(slot.caption), Qt::CaseInsensitive) != 0) continue;
      // A matched slot takes the column's item and width and becomes shown. Unmatched slots keep
      // their own shown flag.
      slot = {column.caption, column.item, column.widthTwips, true};
      break;
    }
  }
  // Only the entries that change are written: every write rewrites the whole store.
  for (int slot = 0; slot < db::kDisplayItemCount; ++slot) {
    std::string text = SlotText(entries[static_cast<std::size_t>(slot)]);
    // The comparison is with the raw stored text, so a value stored in another spelling, such as
    // width "02000", is rewritten in SlotText's form.
    if (text != stored[static_cast<std::size_t>(slot)])
      settings::WriteSetting(kViewerAppKey, kOptionsSection, SlotName(prefix, slot), text);
  }
}

}  // namespace rv::viewer
