// A font as the settings describe it, and the text form in which font values are stored:
// "face,size,bold,italic,underline,colour", the size in points ("9.75") and the colour a
// decimal RGB number (red in the low byte).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rv {

class CFont {
 public:
  static constexpr std::string_view kDefaultName = "ＭＳ ゴシック";

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  // Points, kept to four decimal places.
  double Size() const { return static_cast<double>(sizeTenThousandths_) / 10000; }
  // Sizes beyond kLargestFontSize either way are taken as that size; a size that is no
  // number leaves the size as it was.
  void SetSize(double points);
  bool Bold() const { return bold_; }
  void SetBold(bool on) { bold_ = on; }
  bool Italic() const { return italic_; }
  void SetItalic(bool on) { italic_ = on; }
  bool Underline() const { return underline_; }
  void SetUnderline(bool on) { underline_ = on; }
  bool Strikethrough() const { return strikethrough_; }
  void SetStrikethrough(bool on) { strikethrough_ = on; }
  int Weight() const { return weight_; }
  void SetWeight(int weight) { weight_ = weight; }
  int Charset() const { return charset_; }
  void SetCharset(int charset) { charset_ = charset; }
  std::uint32_t Color() const { return color_; }
  void SetColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

  friend bool operator==(const CFont&, const CFont&) = default;

 private:
  std::string name_{kDefaultName};
  std::int64_t sizeTenThousandths_ = 100000;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  bool strikethrough_ = false;
  int weight_ = 400;
  int charset_ = 0;
  std::uint32_t color_ = 0;
};

// Far beyond any size a screen shows; a stored size above it is no font size but a damaged
// value, and the stored size is kept in ten-thousandths of a point that must not overflow.
inline constexpr double kLargestFontSize = 1000;

// A size as the settings and the size box write it: no trailing zeros ("9.75", "10.5", "9").
std::string FontSizeText(double points);
// A decimal number of points ("10.5", " 9 "); nothing when the text is no number.
std::optional<double> ParseFontSize(std::string_view text);

// A stored font value. The flags may be numbers (non-zero: on) or "True"/"False"; nothing
// when the value does not have six readable fields.
std::optional<CFont> ParseFontValue(std::string_view value);
// The value with its flags written "True" or "False".
std::string FontValueText(const CFont& font);

}  // namespace rv
