/*
 * Reads, parses and writes a list's column slots, one setting per slot in the viewer's Options
 * section, named by the list's prefix and the slot number. ColumnSlotText joins the four fields
 * with backslashes, and ParseColumnSlot splits them again. ReadColumnSlots falls back to a default
 * one slot at a time, while BuildListColumns drops to all defaults at once. SaveListColumns starts
 * from ReadColumnSlots, matches columns to slots by caption and hands the result to
 * WriteColumnSlots.
 */
#include "viewer/ui/shared/list_columns.h"

#include <QString>

#include <array>
#include <charconv>

#include "platform/settings.h"
#include "viewer/db/display_items.h"
#include "viewer/ui/shared/viewer_settings.h"

namespace rv::viewer {

namespace {

// Only a whole decimal int is accepted. An empty text, a leading '+', spaces, trailing characters
// or a value beyond int give nothing; a leading '-' is accepted.
std::optional<int> Number(std::string_view text) {
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// For prefix "PReportSubitem" and slot 3 the value name is "PReportSubitem3".
std::string SlotName(std::string_view prefix, int slot) { return std::string(prefix) + std::to_string(slot); }

std::string StoredSlot(std::string_view prefix, int slot) {
  return settings::ReadSetting(kViewerAppKey, kOptionsSection, SlotName(prefix, slot));
}

}  // namespace

std::optional<ColumnSlot> ParseColumnSlot(std::string_view text) {
  std::array<std::string_view, 4> fields;
  for (std::size_t i = 0; i < 3; ++i) {
    std::size_t cut = text.find('\\');
    if (cut == std::string_view::npos) return std::nullopt;
    fields[i] = text.substr(0, cut);
    text.remove_prefix(cut + 1);
  }
  // The fourth field keeps everything after the third backslash. So "A\3\1500\1\x" gives the field
  // "1\x", which is no number and leaves the column hidden.
  fields[3] = text;
  auto item = Number(fields[1]);
  if (!item || !db::IsDisplayItem(*item)) return std::nullopt;
  auto width = Number(fields[2]);
  auto shown = Number(fields[3]);
  // Example: "Date\3\abc\2" gives caption "Date", item 3 (when 3 is a display item), width 2000
  // and shown, since 2 is non-zero.
  return ColumnSlot{std::string(fields[0]), *item, width ? *width : kDefaultColumnWidth, shown && *shown != 0};
}

std::string ColumnSlotText(const ColumnSlot& slot) {
  return slot.caption + "\\" + std::to_string(slot.item) + "\\" + std::to_string(slot.widthTwips) + "\\" +
         (slot.shown ? "1" : "0");
}

ColumnSlot DefaultColumnSlot(int slot) {
  // slot must lie from 0 to kDisplayItemCount - 1, because it indexes the display item table
  // directly; the slot's default item is the slot number itself.
  const db::DisplayItem& item = db::DisplayItems()[static_cast<std::size_t>(slot)];
  return {std::string(item.caption), slot, kDefaultColumnWidth, item.shownByDefault};
}

std::string DefaultColumnSetting(int slot) { return ColumnSlotText(DefaultColumnSlot(slot)); }

std::vector<ColumnSlot> ReadColumnSlots(std::string_view prefix) {
  std::vector<ColumnSlot> stored;
  for (int slot = 0; slot < db::kDisplayItemCount; ++slot)
    stored.push_back(ParseColumnSlot(StoredSlot(prefix, slot)).value_or(DefaultColumnSlot(slot)));
  return stored;
}

void WriteColumnSlots(std::string_view prefix, const std::vector<ColumnSlot>& stored) {
  // Only the values that change are written: every write rewrites the whole store.
  for (std::size_t slot = 0; slot < stored.size(); ++slot) {
    std::string text = ColumnSlotText(stored[slot]);
    if (text != StoredSlot(prefix, static_cast<int>(slot)))
      settings::WriteSetting(kViewerAppKey, kOptionsSection, SlotName(prefix, static_cast<int>(slot)), text);
  }
}

std::vector<ListColumn> BuildListColumns(std::string_view prefix) {
  std::vector<ColumnSlot> stored;
  for (int slot = 0; slot < db::kDisplayItemCount; ++slot) {
    auto parsed = ParseColumnSlot(StoredSlot(prefix, slot));
    // One damaged or missing slot makes the whole layout fall back to the defaults.
    if (!parsed) {
      // Slots parsed before the damaged one are discarded too, so the result never mixes stored
      // and default slots.
      stored.clear();
      for (int fallback = 0; fallback < db::kDisplayItemCount; ++fallback) stored.push_back(DefaultColumnSlot(fallback));
      break;
    }
    stored.push_back(*parsed);
  }
  std::vector<ListColumn> columns;
  // Hidden slots are dropped here, so the result keeps slot order and carries no shown flag.
  for (const ColumnSlot& slot : stored)
    if (slot.shown) columns.push_back({slot.item, slot.caption, slot.widthTwips});
  return columns;
}

void SaveListColumns(std::string_view prefix, const std::vector<ListColumn>& columns) {
  // Because it starts from ReadColumnSlots, a damaged slot that no column matches is written back
  // as its default text.
  std::vector<ColumnSlot> stored = ReadColumnSlots(prefix);
  for (const ListColumn& column : columns) {
    QString caption = QString::fromStdString(column.caption);
    for (ColumnSlot& slot : stored) {
      // The first slot whose caption matches takes the column; later slots with the same caption
      // are left alone. A column whose caption matches no slot is not stored.
      if (caption.compare(QString::fromStdString(slot.caption), Qt::CaseInsensitive) != 0) continue;
      slot = {column.caption, column.item, column.widthTwips, true};
      break;
    }
  }
  WriteColumnSlots(prefix, stored);
}

}  // namespace rv::viewer
