// Date texts of the management files. Dates are written YYYYMMDD (older editions),
// YYYY-MM-DD (newer editions) or YYYY年MM月DD日 (supplementary files). The Is…Text tests are
// syntactic only: each position must hold one of a fixed set of characters, so month 19 or
// day 39 pass; whether a text is a real date is ParseDate's question.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rv {

bool IsYearText(std::string_view text);        // [12][0-9][0-9][0-9]
bool IsDate8Text(std::string_view text);       // [12][0-9]{3}[01][0-9][0-3][0-9]
bool IsDateHyphenText(std::string_view text);  // the same with "-" after year and month
bool IsDateKanjiText(std::string_view text);   // the same with 年, 月 and 日

// Eight decimal digits become YYYY-MM-DD; any other text is returned unchanged.
std::string ChangeDate(std::string_view text);
// Any text of exactly eight characters gets "-" after its 4th and 6th characters; any
// other text is returned unchanged. Characters are counted, not bytes.
std::string Date8ToHyphen(std::string_view text);

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  // yyyymmdd as one number, the form in which dates are compared.
  int Number() const { return year * 10000 + month * 100 + day; }
  friend bool operator==(const Date&, const Date&) = default;
};

// A real calendar date written year, month and day, separated by "-" or by "/" (the same
// separator twice); the year has four digits (0100 to 9999), month and day one or two.
// Nothing for any other text or for a day the calendar does not have.
std::optional<Date> ParseDate(std::string_view text);
std::string FormatSlashed(const Date& date);  // "yyyy/mm/dd"
std::string FormatDate8(const Date& date);    // "yyyymmdd"

}  // namespace rv
