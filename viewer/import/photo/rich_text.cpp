#include "viewer/import/photo/rich_text.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/settings.h"
#include "platform/text.h"

namespace rv::import {
namespace {

constexpr std::string_view kAlbumKey = "Rokuvia\\7.0";
constexpr std::string_view kAlbumSection = "Album";
constexpr std::string_view kDefaultFont = "ＭＳ ゴシック,10,0,0,0,0";

// The settings number of each FontItem, in the enumeration's order.
constexpr int kFontNumbers[kFontItemCount] = {7, 8, 9, 10, 11, 12, 14, 17, 103};

std::vector<std::string_view> SplitFields(std::string_view value) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    std::size_t comma = value.find(',', start);
    fields.push_back(value.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = text::TrimSpaces(text);
  Number number{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return number;
}

std::optional<bool> ParseFlag(std::string_view text) {
  text = text::TrimSpaces(text);
  if (text == "True" || text == "true") return true;
  if (text == "False" || text == "false") return false;
  if (std::optional<double> number = ParseNumber<double>(text)) return *number != 0;
  return std::nullopt;
}

// Characters that would end the style attribute or the font name are left out of the name.
std::string CssFontName(std::string_view name) {
  std::string css;
  for (char c : name) {
    if (c != '\'' && c != '"' && c != ';' && c != '<' && c != '>' && c != '&' && c != '\\') {
      css += c;
    }
  }
  return css;
}

std::string EscapedMarkup(std::string_view value) {
  std::string escaped;
  escaped.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    switch (c) {
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '&': escaped += "&amp;"; break;
      case '"': escaped += "&quot;"; break;
      case '\r':
        if (i + 1 < value.size() && value[i + 1] == '\n') ++i;
        escaped += "<br>";
        break;
      case '\n': escaped += "<br>"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace

ItemFont ParseItemFont(std::string_view value) {
  std::vector<std::string_view> fields = SplitFields(value);
  if (fields.size() != 6 || text::TrimSpaces(fields[0]).empty()) return ItemFont{};
  std::optional<double> size = ParseNumber<double>(fields[1]);
  std::optional<bool> bold = ParseFlag(fields[2]);
  std::optional<bool> italic = ParseFlag(fields[3]);
  std::optional<bool> underline = ParseFlag(fields[4]);
  std::optional<std::int64_t> color = ParseNumber<std::int64_t>(fields[5]);
  if (!size || *size <= 0 || !bold || !italic || !underline || !color || *color < 0 ||
      *color > 0xFFFFFF) {
    return ItemFont{};
  }
  return {std::string(text::TrimSpaces(fields[0])), *size, *bold, *italic, *underline,
          static_cast<std::uint32_t>(*color)};
}

std::string RichText(std::string_view value, const ItemFont& font) {
  char size[32];
  std::snprintf(size, sizeof size, "%g", font.size);
  char color[8];
  std::snprintf(color, sizeof color, "%02x%02x%02x", font.color & 0xFF, (font.color >> 8) & 0xFF,
                (font.color >> 16) & 0xFF);
  std::string style = "font-family:'" + CssFontName(font.name) + "'; font-size:" + size +
                      "pt; color:#" + color + ";";
  if (font.bold) style += " font-weight:bold;";
  if (font.italic) style += " font-style:italic;";
  if (font.underline) style += " text-decoration:underline;";
  return "<span style=\"" + style + "\">" + EscapedMarkup(value) + "</span>";
}

RichTextFonts::RichTextFonts() {
  for (std::size_t i = 0; i < kFontItemCount; ++i) {
    std::string name = "Font" + std::to_string(kFontNumbers[i]);
    fonts_[i] = ParseItemFont(settings::ReadSetting(kAlbumKey, kAlbumSection, name, kDefaultFont));
  }
}

}  // namespace rv::import
