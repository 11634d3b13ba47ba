// How the construction and service information windows show the values the import stored:
// boundary coordinates in degrees, minutes and seconds, station and kilometre-post ranges,
// bank and carriageway codes, the main service content, amounts, reserve texts, and how many
// rows a grid shows. Plain text rules, kept apart from the widgets so they can be tested
// without a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rv::viewer {

struct Degrees {
  std::string degrees;
  std::string minutes;
  std::string seconds;
  friend bool operator==(const Degrees&, const Degrees&) = default;
};

enum class CoordinateSplit {
  kFull,   // the no-target-area markers and negative values have their own split
  kPlain,  // the edition-02 service window only knows the plain split
};

// A stored boundary coordinate ("1394500", "0354100", "9999999", "-1234567") split into
// its degrees, minutes and seconds. Characters are counted, not bytes; a part for which no
// characters are left stays empty.
Degrees SplitCoordinate(std::string_view stored, CoordinateSplit split = CoordinateSplit::kFull);

enum class RangeKind {
  kStation,         // n with four digits, m with three
  kKilometrePost,   // n and m with three digits
};

// One number of a range with at least digits digits (one fewer after a minus sign, so the
// width stays the same). A text that is not a decimal number is shown as stored; a fraction
// is kept behind the padded whole part.
std::string PaddedNumber(std::string_view stored, int digits);

// One end of a station or kilometre-post range, n "+" m; empty when both are empty.
std::string RangeEnd(std::string_view n, std::string_view m, RangeKind kind);

// A bank or carriageway code with two digits ("1" → "01"); a text that is not a whole
// number is shown as stored.
std::string TwoDigitCode(std::string_view stored);
// The meaning of a two-digit bank or carriageway code ("01" 左岸 … "99" その他); empty for
// any other code.
std::string_view BankCodeMeaning(std::string_view code);

// The code tables of the main service content ("GyomuNaiyo").
enum class ServiceContentCodes {
  kEdition02,     // 1 to 4; any other value shows nothing
  kEdition03,     // 1 to 4; any other value as stored
  kAgriculture03, // 1 to 8 of the agriculture ministry and the machinery rules; else as stored
};
std::string ServiceContentText(std::string_view stored, ServiceContentCodes codes);

// How the platform writes an amount of money: "￥1,234", "1.234,50 €".
struct CurrencyStyle {
  std::string prefix;          // before the digits, after a minus sign
  std::string suffix;          // after the digits
  std::string groupSeparator;  // between groups of three digits
  std::string decimalPoint;
  int decimals = 0;
};
// The stored amount in the currency style, rounded half away from zero to its decimals;
// empty stays empty, and a text that is not a decimal number is shown as stored.
std::string FormatAmount(std::string_view stored, const CurrencyStyle& style);

// The reserve texts in one multi-line value, each followed by a line break.
std::string ReserveText(const std::vector<std::string>& reserves);

// How many values a grid shows and how many rows it has for them.
struct GridRows {
  enum Growth {
    kAtLeastMinimum,  // max(n, minimum) rows
    kSpareRowsBelow,  // n + minimum rows once n reaches minimum, else minimum
  };
  int minimum = 1;
  Growth growth = kAtLeastMinimum;
  int firstValues = 0;  // only the first values are shown; 0: all of them
  int rowsWhenEmpty = 0;  // rows for no value at all; 0: as the growth says

  int ValuesShown(int values) const;
  int RowsFor(int values) const;
};

}  // namespace rv::viewer
