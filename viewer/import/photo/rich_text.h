// The rich-text members of a photo: the value marked up in the font the user chose for that
// item, so that the photo window shows it as configured. The markup is the HTML subset that
// the window's text controls render; the plain members keep the bare value.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rv::import {

struct ItemFont {
  std::string name = "ＭＳ ゴシック";
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::uint32_t color = 0;  // red in the low byte, then green, then blue
};

// The font items whose values the photo import marks up.
enum class FontItem { kFolder1, kFolder2, kFolder3, kFolder4, kFolder5, kTitle, kPlace,
                      kManagedValue, kDrawingTitle };
inline constexpr std::size_t kFontItemCount = 9;

// A stored font value: face, size, bold, italic, underline, colour, separated by ",". The
// flags are numbers (non-zero: on) or "True"/"False". A value that cannot be read gives the
// default font.
ItemFont ParseItemFont(std::string_view value);

// The value marked up in font; characters that mean markup are escaped.
std::string RichText(std::string_view value, const ItemFont& font);

// The fonts of the import's items, read once from the user's settings.
class RichTextFonts {
 public:
  RichTextFonts();
  std::string Format(FontItem item, std::string_view value) const {
    return RichText(value, fonts_[static_cast<std::size_t>(item)]);
  }

 private:
  std::array<ItemFont, kFontItemCount> fonts_;
};

}  // namespace rv::import
