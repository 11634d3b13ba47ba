/*
 * Tests the date text helpers: whole-text pattern checks for four shapes, hyphenation of
 * eight-digit dates, parsing into calendar dates, and formatting back. Each test walks a table of
 * cases and attaches the input text to any failure. The pattern checks look only at the characters
 * allowed at each position, while ParseDate also checks the calendar. The last test chains
 * ChangeDate into ParseDate, the way a date read from a management file is handled.
 */
#include "common/dates.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

// One row per text, with the expected result of each of the four pattern checks; at most one of
// them is true in any row.
struct PatternCase {
  const char* text;
  bool year, date8, hyphen, kanji;
};

TEST(DateTexts, PatternsMatchWholeTextOneCharacterSetPerPosition) {
  // From these rows, a year begins with 1 or 2, a month with 0 or 1, and a day with 0 to 3;
  // blanks, single-digit parts and full-width digits are refused.
  const PatternCase cases[] = {
      {"2023", true, false, false, false},
      {"1999", true, false, false, false},
      {"0999", false, false, false, false},  // a year never begins with 0
      {"3000", false, false, false, false},
      {"202", false, false, false, false},
      {"20231", false, false, false, false},
      {"20230415", false, true, false, false},
      {"20231939", false, true, false, false},  // syntax only: month 19, day 39 pass
      {"30230415", false, false, false, false},
      {"20232415", false, false, false, false},  // month may not begin with 2
      {"20230445", false, false, false, false},  // day may not begin with 4
      {"2023041", false, false, false, false},
      {"202304150", false, false, false, false},
      {"2023-04-15", false, false, true, false},
      {"2023-19-39", false, false, true, false},
      {"2023/04/15", false, false, false, false},
      {"2023-4-15", false, false, false, false},
      {"2023-04-15 ", false, false, false, false},  // trailing blank
      {"2023年04月15日", false, false, false, true},
      {"2023年4月15日", false, false, false, false},
      {"2023年04月15", false, false, false, false},
      {"２０２３０４１５", false, false, false, false},  // full-width digits
      {"", false, false, false, false},
  };
  for (const auto& c : cases) {
    // Every failing expectation in the loop is labelled with the text under test.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsYearText(c.text), c.year);
    EXPECT_EQ(IsDate8Text(c.text), c.date8);
    EXPECT_EQ(IsDateHyphenText(c.text), c.hyphen);
    EXPECT_EQ(IsDateKanjiText(c.text), c.kanji);
  }
}

TEST(DateTexts, ChangeDateHyphenatesOnlyEightDigits) {
  // Only eight ASCII digits are hyphenated, with no calendar check ("99999999" becomes
  // "9999-99-99"); any other text, including nine digits or a letter, is returned unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"20230415", "2023-04-15"},
      {"99999999", "9999-99-99"},
      {"2023-04-15", "2023-04-15"},
      {"2023/4/15", "2023/4/15"},
      {"2023/04/15", "2023/04/15"},
      {"202304150", "202304150"},
      {"2023041a", "2023041a"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ChangeDate(text), expected) << text;
}

TEST(DateTexts, Date8ToHyphenInsertsBlindlyIntoAnyEightCharacters) {
  // Hyphens go after the fourth and sixth characters of any eight-character text; the kanji row
  // shows that characters, not bytes, are counted.
  const std::pair<const char*, const char*> cases[] = {
      {"20230415", "2023-04-15"},
      {"2023/4/5", "2023-/4-/5"},  // a hyphen next to each slash
      {"令和五年四月五日", "令和五年-四月-五日"},
      {"2023-04-15", "2023-04-15"},
      {"2023041", "2023041"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Date8ToHyphen(text), expected) << text;
}

TEST(DateTexts, ParseDateAcceptsOnlyCalendarDays) {
  // Both separators are accepted but must match, month and day take one or two digits, leap years
  // follow the century rule (2000 yes, 1900 no), and compact eight-digit text is refused, so
  // ChangeDate must run first.
  const std::pair<const char*, std::optional<Date>> cases[] = {
      {"2023-04-15", Date{2023, 4, 15}},
      {"2023/04/15", Date{2023, 4, 15}},
      {"2023-4-5", Date{2023, 4, 5}},
      {"2024-02-29", Date{2024, 2, 29}},
      {"2000-02-29", Date{2000, 2, 29}},
      {"1900-02-29", std::nullopt},
      {"2023-02-29", std::nullopt},
      {"2023-04-31", std::nullopt},
      {"2023-13-01", std::nullopt},
      {"2023-00-10", std::nullopt},
      {"2023-01-00", std::nullopt},
      {"2023-19-39", std::nullopt},
      {"2023/04-15", std::nullopt},
      {"20230415", std::nullopt},
      {"2023-04-15x", std::nullopt},
      {"2023-004-15", std::nullopt},
      {"0099-01-01", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseDate(text), expected) << text;
}

TEST(DateTexts, DateFromManagementFileNormalisesThenFormats) {
  for (const char* text : {"20230405", "2023-04-05"}) {
    // Both stored forms normalise to the same date; Number packs it as year*10000 + month*100 +
    // day, so 2023, 4, 5 gives 20230405.
    auto date = ParseDate(ChangeDate(text));
    ASSERT_TRUE(date) << text;
    EXPECT_EQ(FormatSlashed(*date), "2023/04/05");
    EXPECT_EQ(FormatDate8(*date), "20230405");
    EXPECT_EQ(date->Number(), 20230405);
  }
  // Because of that packing, Number orders dates across a year boundary: 20231231 is less than
  // 20240101.
  EXPECT_LT(ParseDate("2023-12-31")->Number(), ParseDate("2024-01-01")->Number());
}

}  // namespace
}  // namespace rv
