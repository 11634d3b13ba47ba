/*
 * Turns delivered values into stored ones: texts cut to a column, dates in eight digits, numbered
 * file names and checked integers.
 */
#include "viewer/import/photo/stored_values.h"

#include <charconv>
#include <cstdint>

#include "common/dates.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/text.h"

namespace rv::import {
namespace {

}  // namespace

std::string CutToColumn(std::string_view value) {
  // Most values are far shorter than a column; only those measured in bytes need the table.
  if (value.size() <= kColumnBytes || cp932::ByteLength(value) <= kColumnBytes) {
    return std::string(value);
  }
  return std::string(text::TrimSpaces(cp932::TruncateToBytes(value, kColumnBytes)));
}

std::optional<std::string> StoredDate(std::string_view value) {
  if (IsDate8Text(value)) return std::string(value);
  if (std::optional<Date> date = ParseDate(value)) return FormatDate8(*date);
  return std::nullopt;
}

std::string StoredFileName(std::string_view prefix, std::string_view number,
                           std::string_view deliveredName) {
  // Seven zeros go in front, then the last seven characters are kept: "42" gives "0000042",
  // "123456789" gives "3456789".
  std::string padded = "0000000" + std::string(number);
  return std::string(prefix) + padded.substr(padded.size() - 7) + "." +
         files::Extension(deliveredName);
}

std::optional<int> ParseLong(std::string_view text) {
  text = text::TrimSpaces(text);
  // from_chars takes a "-" but no "+", so one "+" is dropped first: " +12 " gives 12.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace rv::import
