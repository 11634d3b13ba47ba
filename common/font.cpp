/*
 * Reads and writes stored font values. The value is split at commas, each field is parsed, the
 * whole value is rejected if any field fails, and the font is built through CFont's setters.
 * FontValueText writes the fields back in the same order, with the size in its shortest form. The
 * size is held as whole ten-thousandths of a point.
 */
#include "common/font.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/text.h"

namespace rv {
namespace {

// Every comma splits, with no quoting. "a,,b" gives three fields and empty text gives one empty
// field, so a face name holding a comma gives seven fields and is rejected.
std::vector<std::string_view> SplitFields(std::string_view value) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    std::size_t comma = value.find(',', start);
    fields.push_back(value.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// The trimmed text must be used up in full: " 9 " gives 9, while "9pt" and the empty text give
// nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = text::TrimSpaces(text);
  Number number{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Only these four spellings are words. "TRUE" goes to number parsing and fails, while "-1" counts
// as on.
std::optional<bool> ParseFlag(std::string_view text) {
  text = text::TrimSpaces(text);
  if (text == "True" || text == "true") return true;
  if (text == "False" || text == "false") return false;
  if (std::optional<double> number = ParseNumber<double>(text)) return *number != 0;
  return std::nullopt;
}

const char* FlagText(bool on) { return on ? "True" : "False"; }

}  // namespace

void CFont::SetSize(double points) {
  if (!std::isfinite(points)) return;
  // Clamping before scaling keeps llround within range, at most ±10,000,000. For example 9.75 is
  // stored as 97500.
  sizeTenThousandths_ = std::llround(std::clamp(points, -kLargestFontSize, kLargestFontSize) * 10000);
}

std::string FontSizeText(double points) {
  char text[48];
  // 9.75 prints "9.7500" and loses its zeros to give "9.75". 9 prints "9.0000", becomes "9." and
  // then "9".
  std::snprintf(text, sizeof text, "%.4f", std::round(points * 10000) / 10000);
  std::string size = text;
  while (size.back() == '0') size.pop_back();
  if (size.back() == '.') size.pop_back();
  return size;
}

std::optional<double> ParseFontSize(std::string_view text) {
  std::optional<double> size = ParseNumber<double>(text);
  // from_chars also accepts "inf" and "nan", which isfinite then rejects.
  if (!size || !std::isfinite(*size)) return std::nullopt;
  return size;
}

std::optional<CFont> ParseFontValue(std::string_view value) {
  std::vector<std::string_view> fields = SplitFields(value);
  if (fields.size() != 6 || text::TrimSpaces(fields[0]).empty()) return std::nullopt;
  std::optional<double> size = ParseFontSize(fields[1]);
  std::optional<bool> bold = ParseFlag(fields[2]);
  std::optional<bool> italic = ParseFlag(fields[3]);
  std::optional<bool> underline = ParseFlag(fields[4]);
  std::optional<std::int64_t> color = ParseNumber<std::int64_t>(fields[5]);
  // The size must lie in (0, 1000] and the colour in 0..16777215, so 16777216 is rejected.
  // Negative sizes are refused here even though SetSize would take them.
  if (!size || *size <= 0 || *size > kLargestFontSize || !bold || !italic || !underline || !color || *color < 0 || *color > 0xFFFFFF)
    return std::nullopt;
  CFont font;
  font.SetName(text::TrimSpaces(fields[0]));
  font.SetSize(*size);
  font.SetBold(*bold);
  font.SetItalic(*italic);
  font.SetUnderline(*underline);
  font.SetColor(static_cast<std::uint32_t>(*color));
  return font;
}

std::string FontValueText(const CFont& font) {
  return font.Name() + "," + FontSizeText(font.Size()) + "," + FlagText(font.Bold()) + "," + FlagText(font.Italic()) +
         "," + FlagText(font.Underline()) + "," + std::to_string(font.Color());
}

}  // namespace rv
