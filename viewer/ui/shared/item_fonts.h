// The fonts of the thirty font items: the 25 display items and the five drawing items. Each
// has a title font ("PrtFontA" + item) and a content font ("PrtFontB" + item), in which the
// photo window draws the item's value. The options window edits the content fonts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/font.h"

namespace rv::viewer {

inline constexpr int kFontItemCount = 30;
inline constexpr int kFirstDrawingFontItem = 25;
inline constexpr std::string_view kDefaultItemFont = "ＭＳ ゴシック,9.75,0,0,0,0";

std::string FontItemCaption(int item);

// The content font of item; nothing when the stored value cannot be read.
std::optional<CFont> ReadContentFont(int item);

struct FontSet {
  std::string name;                                    // "FontSetName", kept as it is
  std::array<std::string, kFontItemCount> titles;      // "PrtFontA" values, kept as they are
  std::array<CFont, kFontItemCount> contents;          // "PrtFontB" values
};
// Unreadable content fonts read as the default font.
FontSet ReadFontSet();
void WriteFontSet(const FontSet& fonts);

// What the selected items have in common, as the font tab shows it.
enum class Tick { kOff, kOn, kMixed };
struct CommonFont {
  std::string face;  // empty when the faces differ
  std::string size;  // empty when the sizes differ
  Tick bold = Tick::kOff;
  Tick italic = Tick::kOff;
  Tick underline = Tick::kOff;
  std::uint32_t color = 0;  // black when the colours differ
  // The sample is drawn only for a font that is wholly known.
  bool Sample() const;
};
CommonFont CommonOf(const std::array<CFont, kFontItemCount>& fonts, const std::vector<int>& items);

inline constexpr double kMinFontSize = 6;
inline constexpr double kMaxFontSize = 72;
// The size typed or chosen, when it is a number from 6 to 72 points.
std::optional<double> AcceptedFontSize(std::string_view text);

}  // namespace rv::viewer
