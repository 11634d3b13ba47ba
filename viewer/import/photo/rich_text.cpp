/*
 * Marks up a value as an HTML span styled from a font. RichTextFonts reads the font of each item
 * from the user's settings once, in its constructor, and Format applies the item's font to a
 * value.
 */
#include "viewer/import/photo/rich_text.h"

#include <cstdio>

#include "platform/settings.h"

namespace rv::import {
namespace {

constexpr std::string_view kAlbumKey = "Rokuvia\\7.0";
constexpr std::string_view kAlbumSection = "Album";
constexpr std::string_view kDefaultFont = "ＭＳ ゴシック,10,0,0,0,0";

// The settings number of each FontItem, in the enumeration's order.
constexpr int kFontNumbers[kFontItemCount] = {7, 8, 9, 10, 11, 12, 14, 17, 103};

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

// Escapes markup characters and turns line breaks into <br>: CR LF counts as one break, and a lone
// CR or LF as one each, so "a\r\nb" gives "a<br>b".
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

std::string RichText(std::string_view value, const CFont& font) {
  char size[32];
  // %g drops trailing zeros: 10 gives "10", 10.5 gives "10.5".
  std::snprintf(size, sizeof size, "%g", font.Size());
  char color[8];
  // The low byte of Color is printed first, as red, so 0x0000FF gives "ff0000".
  std::snprintf(color, sizeof color, "%02x%02x%02x", font.Color() & 0xFF, (font.Color() >> 8) & 0xFF,
                (font.Color() >> 16) & 0xFF);
  std::string style = "font-family:'" + CssFontName(font.Name()) + "'; font-size:" + size +
                      "pt; color:#" + color + ";";
  if (font.Bold()) style += " font-weight:bold;";
  if (font.Italic()) style += " font-style:italic;";
  if (font.Underline()) style += " text-decoration:underline;";
  return "<span style=\"" + style + "\">" + EscapedMarkup(value) + "</span>";
}

RichTextFonts::RichTextFonts() {
  for (std::size_t i = 0; i < kFontItemCount; ++i) {
    // The setting's name is "Font" followed by the item's number, "Font7" for kFolder1.
    std::string name = "Font" + std::to_string(kFontNumbers[i]);
    // A value that cannot be read gives the plain default font.
    fonts_[i] = ParseFontValue(settings::ReadSetting(kAlbumKey, kAlbumSection, name, kDefaultFont)).value_or(CFont{});
  }
}

}  // namespace rv::import
