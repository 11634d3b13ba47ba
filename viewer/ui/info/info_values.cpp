/*
 * Turns stored contract values into display text: coordinate parts, zero-padded numbers, code
 * meanings, currency amounts, reserve text and grid row counts. Numbers stay decimal strings, so
 * padding and rounding work digit by digit.
 */
#include "viewer/ui/info/info_values.h"

#include <algorithm>

namespace rv::viewer {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The UTF-8 characters of a text, each as its bytes.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  std::size_t start = 0;
  // A new character starts at every byte that is not a UTF-8 continuation byte (10xxxxxx); empty
  // text gives no characters.
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      characters.push_back(text.substr(start, i - start));
      start = i;
    }
  }
  return characters;
}

// count characters from the 1-based position first; fewer or none past the end.
std::string Mid(const std::vector<std::string_view>& characters, std::size_t first,
                std::size_t count) {
  // first must be at least 1.
  std::string part;
  for (std::size_t i = first - 1; i < characters.size() && i < first - 1 + count; ++i)
    part += characters[i];
  return part;
}

// A decimal number as text: an optional minus sign, whole digits, optionally a point and
// fraction digits.
struct DecimalText {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

// Accepts "-12.50", but not "", "1.", ".5", "+3" or "1e3". Leading zeros of the whole part are
// dropped down to one digit, so "007" gives "7" and "000" gives "0".
bool ParseDecimal(std::string_view text, DecimalText& number) {
  if (text.starts_with('-')) {
    number.negative = true;
    text.remove_prefix(1);
  }
  std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  if (whole.empty() || !std::all_of(whole.begin(), whole.end(), IsDigit)) return false;
  if (point != std::string_view::npos &&
      (fraction.empty() || !std::all_of(fraction.begin(), fraction.end(), IsDigit)))
    return false;
  std::size_t firstSignificant = std::min(whole.find_first_not_of('0'), whole.size() - 1);
  number.whole = whole.substr(firstSignificant);
  number.fraction = fraction;
  // Minus zero is zero.
  if (number.whole == "0" && fraction.find_first_not_of('0') == std::string_view::npos)
    number.negative = false;
  return true;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  // Carries from the right: "199" gives "200", and all nines grow a digit, so "999" gives "1000".
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string Grouped(const std::string& whole, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A separator goes before each digit that has a multiple of three digits after it: "1234567"
    // becomes "1,234,567".
    if (i > 0 && (whole.size() - i) % 3 == 0) out += separator;
    out += whole[i];
  }
  return out;
}

struct CodeText {
  std::string_view code;
  std::string_view text;
};

constexpr CodeText kBankCodes[] = {
    {"01", "左岸"},   {"02", "右岸"},       {"03", "中州"}, {"10", "上り線"},
    {"20", "下り線"}, {"30", "上下線共通"}, {"00", "不明"}, {"99", "その他"},
};

constexpr CodeText kServiceContent[] = {
    {"1", "1.調査設計"}, {"2", "2.地質調査"}, {"3", "3.測量"}, {"4", "4.その他"},
};
constexpr CodeText kAgricultureServiceContent[] = {
    {"1", "1.測量業務"}, {"2", "2.調査業務"}, {"3", "3.設計業務"}, {"4", "4.施工計画"},
    {"5", "5.施工管理"}, {"6", "6.積算"},     {"7", "7.記録･広報"}, {"8", "8.その他"},
};

template <std::size_t N>
const CodeText* Find(const CodeText (&table)[N], std::string_view code) {
  for (const CodeText& row : table)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

// With kFull, a negative value keeps its sign within four degree characters: "-1353020" gives
// "-135", "30", "20". Otherwise degrees take three characters, so "1353020" gives "135", "30",
// "20". Values of up to two characters go wholly to degrees.
Degrees SplitCoordinate(std::string_view stored, CoordinateSplit split) {
  if (split == CoordinateSplit::kFull && (stored == "99999999" || stored == "9999999"))
    return {"9999", "99", "99"};
  std::vector<std::string_view> characters = Characters(stored);
  std::size_t length = characters.size();
  Degrees parts;
  if (split == CoordinateSplit::kFull && stored.starts_with('-')) {
    parts.degrees = Mid(characters, 1, 4);
    if (length > 5) parts.minutes = Mid(characters, 5, 2);
    if (length > 7) parts.seconds = Mid(characters, 7, 2);
    return parts;
  }
  if (length <= 2) return {std::string(stored), {}, {}};
  parts.degrees = Mid(characters, 1, 3);
  if (length > 4) parts.minutes = Mid(characters, 4, 2);
  if (length > 5) parts.seconds = Mid(characters, 6, 2);
  return parts;
}

// Zero-pads the whole part so that the sign and whole digits fill digits, and keeps any fraction.
// ("5", 4) gives "0005", ("-5", 4) gives "-005", and ("12.5", 3) gives "012.5". Non-numbers come
// back unchanged.
std::string PaddedNumber(std::string_view stored, int digits) {
  DecimalText number;
  if (!ParseDecimal(stored, number)) return std::string(stored);
  std::size_t width = static_cast<std::size_t>(std::max(digits - (number.negative ? 1 : 0), 1));
  std::string text = number.negative ? "-" : "";
  if (number.whole.size() < width) text.append(width - number.whole.size(), '0');
  text += number.whole;
  if (!number.fraction.empty()) text += "." + number.fraction;
  return text;
}

// Stations pad n to four digits, distance markers to three, and m always to three: ("12", "5",
// kStation) gives "0012+005". An empty part stays empty.
std::string RangeEnd(std::string_view n, std::string_view m, RangeKind kind) {
  if (n.empty() && m.empty()) return {};
  int nDigits = kind == RangeKind::kStation ? 4 : 3;
  return PaddedNumber(n, nDigits) + "+" + PaddedNumber(m, 3);
}

std::string TwoDigitCode(std::string_view stored) {
  if (stored.empty() || !std::all_of(stored.begin(), stored.end(), IsDigit))
    return std::string(stored);
  return PaddedNumber(stored, 2);
}

std::string_view BankCodeMeaning(std::string_view code) {
  const CodeText* row = Find(kBankCodes, code);
  return row ? row->text : std::string_view{};
}

// An unknown code gives empty text for edition 02, and the stored code otherwise.
std::string ServiceContentText(std::string_view stored, ServiceContentCodes codes) {
  const CodeText* row = codes == ServiceContentCodes::kAgriculture03
                            ? Find(kAgricultureServiceContent, stored)
                            : Find(kServiceContent, stored);
  if (row) return std::string(row->text);
  return codes == ServiceContentCodes::kEdition02 ? std::string() : std::string(stored);
}

// Rounds half up at the first dropped digit, and the carry can reach the whole part. With two
// decimals, a "," separator and no prefix, "999.995" gives "1,000.00". A negative value that
// rounds to zero loses its minus.
std::string FormatAmount(std::string_view stored, const CurrencyStyle& style) {
  DecimalText number;
  if (stored.empty() || !ParseDecimal(stored, number)) return std::string(stored);
  std::size_t decimals = static_cast<std::size_t>(std::max(style.decimals, 0));
  std::string fraction = number.fraction;
  fraction.resize(std::max(fraction.size(), decimals + 1), '0');
  bool roundUp = fraction[decimals] >= '5';
  // Whole and kept fraction digits as one string, so that a carry runs into the whole part.
  std::string digits = number.whole + fraction.substr(0, decimals);
  if (roundUp) Increment(digits);
  std::string whole = digits.substr(0, digits.size() - decimals);
  std::string text = number.negative && digits.find_first_not_of('0') != std::string::npos
                         ? "-"
                         : "";
  text += style.prefix + Grouped(whole, style.groupSeparator);
  if (decimals > 0) text += style.decimalPoint + digits.substr(digits.size() - decimals);
  return text + style.suffix;
}

// Every reserve, the last one included, ends with a line break.
std::string ReserveText(const std::vector<std::string>& reserves) {
  std::string text;
  for (const std::string& reserve : reserves) text += reserve + "\n";
  return text;
}

int GridRows::ValuesShown(int values) const {
  return firstValues > 0 ? std::min(values, firstValues) : values;
}

// With rowsWhenEmpty set, an empty grid gets that many rows. With kSpareRowsBelow and minimum 2,
// three values give 5 rows and one value gives 2. Otherwise the count is the larger of values and
// minimum.
int GridRows::RowsFor(int values) const {
  int shown = ValuesShown(values);
  if (shown == 0 && rowsWhenEmpty > 0) return rowsWhenEmpty;
  if (growth == kSpareRowsBelow) return shown >= minimum ? shown + minimum : minimum;
  return std::max(shown, minimum);
}

}  // namespace rv::viewer
