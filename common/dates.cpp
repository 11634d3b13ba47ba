/*
 * Tests, converts, parses and formats date texts. The pattern tests share MatchesDatePattern,
 * which consumes the text step by step. ParseDate takes digit runs with TakeNumber, then checks
 * the result against the calendar. Date8ToHyphen counts UTF-8 characters by skipping continuation
 * bytes.
 */
#include "common/dates.h"

#include <cstdio>

namespace rv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Year as [12][0-9][0-9][0-9], then each following part as two characters from the sets
// [01][0-9] and [0-3][0-9], each part preceded by its separator.
bool MatchesDatePattern(std::string_view text, std::string_view afterYear,
                        std::string_view afterMonth, std::string_view afterDay) {
  // Both lambdas capture text by reference, so each successful step consumes its part. The &&
  // chain stops at the first failing step.
  auto take = [&text](std::string_view literal) {
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(literal.size());
    return true;
  };
  // firstMax '1' lets a month pair run from 00 to 19, and '3' lets a day pair run from 00 to 39.
  auto digitPair = [&text](char firstMax) {
    if (text.size() < 2 || text[0] < '0' || text[0] > firstMax || !IsDigit(text[1])) {
      return false;
    }
    text.remove_prefix(2);
    return true;
  };
  // substr is safe on short text, and text under four characters fails IsYearText.
  if (!IsYearText(text.substr(0, 4))) return false;
  text.remove_prefix(4);
  // The final empty() check rejects trailing characters, for example "2023010100".
  return take(afterYear) && digitPair('1') && take(afterMonth) && digitPair('3') &&
         take(afterDay) && text.empty();
}

// Expects eight characters: "20230115" becomes "2023-01-15".
std::string Hyphenate8(std::string_view eight) {
  std::string out;
  out.reserve(eight.size() + 2);
  out.append(eight.substr(0, 4)).append("-").append(eight.substr(4, 2)).append("-");
  out.append(eight.substr(6));
  return out;
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += IsUtf8Continuation(c) ? 0 : 1;
  return count;
}

// Returns the byte index where the index-th character starts, or the text size when there are
// fewer characters.
std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t index) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsUtf8Continuation(text[i])) continue;
    if (seen++ == index) return i;
  }
  return text.size();
}

// Reads minDigits to maxDigits decimal digits; nothing when there are fewer.
std::optional<int> TakeNumber(std::string_view& text, std::size_t minDigits,
                              std::size_t maxDigits) {
  // Stops at maxDigits. "20231" with a maximum of 4 takes 2023 and leaves "1", which then fails
  // ParseDate's separator check.
  std::size_t n = 0;
  int value = 0;
  while (n < text.size() && n < maxDigits && IsDigit(text[n])) {
    value = value * 10 + (text[n++] - '0');
  }
  if (n < minDigits) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Needs a month from 1 to 12. ParseDate tests the range first, and || evaluation stops before
  // this call when the month is out of range.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool IsYearText(std::string_view text) {
  return text.size() == 4 && (text[0] == '1' || text[0] == '2') && IsDigit(text[1]) &&
         IsDigit(text[2]) && IsDigit(text[3]);
}

bool IsDate8Text(std::string_view text) { return MatchesDatePattern(text, "", "", ""); }
bool IsDateHyphenText(std::string_view text) { return MatchesDatePattern(text, "-", "-", ""); }
bool IsDateKanjiText(std::string_view text) {
  return MatchesDatePattern(text, "年", "月", "日");
}

std::string ChangeDate(std::string_view text) {
  bool eightDigits = text.size() == 8;
  // Only ASCII digits qualify, so "2023/1/5" is returned unchanged.
  for (char c : text) eightDigits = eightDigits && IsDigit(c);
  return eightDigits ? Hyphenate8(text) : std::string(text);
}

std::string Date8ToHyphen(std::string_view text) {
  if (CharacterCount(text) != 8) return std::string(text);
  std::size_t monthAt = ByteOffsetOfCharacter(text, 4);
  std::size_t dayAt = ByteOffsetOfCharacter(text, 6);
  std::string out(text.substr(0, monthAt));
  out.append("-").append(text.substr(monthAt, dayAt - monthAt)).append("-");
  out.append(text.substr(dayAt));
  return out;
}

std::optional<Date> ParseDate(std::string_view text) {
  auto year = TakeNumber(text, 4, 4);
  // The first separator must repeat: "2023-01/05" fails, while "2023/1/5" passes.
  if (!year || text.empty() || (text[0] != '-' && text[0] != '/')) return std::nullopt;
  const char separator = text[0];
  text.remove_prefix(1);
  auto month = TakeNumber(text, 1, 2);
  if (!month || text.empty() || text[0] != separator) return std::nullopt;
  text.remove_prefix(1);
  auto day = TakeNumber(text, 1, 2);
  if (!day || !text.empty()) return std::nullopt;
  // A year under 100 is rejected, as is a day the month lacks. "2023/2/29" fails; "2024-2-29"
  // gives {2024,2,29}.
  if (*year < 100 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month)) {
    return std::nullopt;
  }
  return Date{*year, *month, *day};
}

std::string FormatSlashed(const Date& date) {
  char buffer[16];
  // Zero-padded: {2024,2,9} becomes "2024/02/09".
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", date.year, date.month, date.day);
  return buffer;
}

std::string FormatDate8(const Date& date) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year, date.month, date.day);
  return buffer;
}

}  // namespace rv
