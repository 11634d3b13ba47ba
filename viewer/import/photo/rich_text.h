// The rich-text members of a photo: the value marked up in the font the user chose for that
// item, so that the photo window shows it as configured. The markup is the HTML subset that
// the window's text controls render; the plain members keep the bare value.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/font.h"

namespace rv::import {

// The font items whose values the photo import marks up.
enum class FontItem { kFolder1, kFolder2, kFolder3, kFolder4, kFolder5, kTitle, kPlace,
                      kManagedValue, kDrawingTitle };
inline constexpr std::size_t kFontItemCount = 9;

// The value marked up in font; characters that mean markup are escaped.
std::string RichText(std::string_view value, const CFont& font);

// The fonts of the import's items, read once from the user's settings.
class RichTextFonts {
 public:
  RichTextFonts();
  std::string Format(FontItem item, std::string_view value) const {
    return RichText(value, fonts_[static_cast<std::size_t>(item)]);
  }

 private:
  std::array<CFont, kFontItemCount> fonts_;
};

}  // namespace rv::import
