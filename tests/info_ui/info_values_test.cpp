/*
 * Checks the functions that turn stored information values into display text: coordinates split
 * into degrees, minutes and seconds, range ends, two-digit bank codes, service content, currency
 * amounts, dates, reserve texts and grid row counts. The cases pin down edge input such as empty,
 * signed, overlong, full-width or non-numeric values, which are mostly shown as stored instead of
 * failing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/dates.h"
#include "viewer/ui/info/info_values.h"

namespace rv::viewer {
namespace {

// As the cases expect, kFull takes three characters of degrees, or four with a minus sign, then
// two each for minutes and seconds; a lone fourth digit gives no minutes ("1394"), while a lone
// seventh gives one-digit seconds ("139450").
TEST(InfoValues, BoundaryCoordinatesSplitIntoDegreesMinutesAndSeconds) {
  struct Case {
    std::string stored;
    CoordinateSplit split;
    Degrees shown;
  } cases[] = {
      {"1394500", CoordinateSplit::kFull, {"139", "45", "00"}},  // seven-digit longitude
      {"0354100", CoordinateSplit::kFull, {"035", "41", "00"}},  // the leading zero stays
      {"9999999", CoordinateSplit::kFull, {"9999", "99", "99"}},  // no target area
      {"99999999", CoordinateSplit::kFull, {"9999", "99", "99"}},
      {"-1234567", CoordinateSplit::kFull, {"-123", "45", "67"}},  // four characters of degrees
      {"-123456", CoordinateSplit::kFull, {"-123", "45", ""}},
      {"-12345", CoordinateSplit::kFull, {"-123", "45", ""}},
      {"-1234", CoordinateSplit::kFull, {"-123", "", ""}},
      {"-12", CoordinateSplit::kFull, {"-12", "", ""}},
      {"35", CoordinateSplit::kFull, {"35", "", ""}},
      {"1394", CoordinateSplit::kFull, {"139", "", ""}},
      {"13945", CoordinateSplit::kFull, {"139", "45", ""}},
      {"139450", CoordinateSplit::kFull, {"139", "45", "0"}},
      {"", CoordinateSplit::kFull, {"", "", ""}},
      {"１３９４５００", CoordinateSplit::kFull, {"１３９", "４５", "００"}},  // characters, not bytes
      // The edition-02 service window knows neither the markers nor the minus sign.
      {"9999999", CoordinateSplit::kPlain, {"999", "99", "99"}},
      {"-1234567", CoordinateSplit::kPlain, {"-12", "34", "56"}},
      {"1394500", CoordinateSplit::kPlain, {"139", "45", "00"}},
  };
  // kPlain cuts three, two and two characters whatever they are, so "-1234567" loses its last
  // digit and "9999999" is not treated as a marker.
  for (const Case& c : cases)
    EXPECT_EQ(SplitCoordinate(c.stored, c.split), c.shown) << c.stored;
}

// Stations pad the number before + to four characters and kilometre posts to three, a minus sign
// counting as one of them ("-3" gives "-003"); the part after + is always padded to three.
TEST(InfoValues, RangeEndsPadStationsToFourDigitsAndKilometrePostsToThree) {
  struct Case {
    std::string n, m;
    RangeKind kind;
    std::string shown;
  } cases[] = {
      {"12", "5", RangeKind::kStation, "0012+005"},
      {"12", "5", RangeKind::kKilometrePost, "012+005"},
      {"-3", "5", RangeKind::kStation, "-003+005"},  // one digit fewer after the minus sign
      {"-3", "-5", RangeKind::kKilometrePost, "-03+-05"},
      {"10", "0", RangeKind::kStation, "0010+000"},
      {"", "", RangeKind::kStation, ""},
      {"12", "", RangeKind::kStation, "0012+"},
      {"", "5", RangeKind::kKilometrePost, "+005"},
      {"12345", "5", RangeKind::kStation, "12345+005"},
      {"0012", "005", RangeKind::kStation, "0012+005"},
      {"-0", "0", RangeKind::kStation, "0000+000"},
      {"12", "5.5", RangeKind::kStation, "0012+005.5"},  // the fraction is kept
      {"No.1", "5", RangeKind::kStation, "No.1+005"},    // not a number: as stored
  };
  // Negative zero loses its sign, a longer number stays whole ("12345"), and only the integer part
  // of "5.5" is padded.
  for (const Case& c : cases)
    EXPECT_EQ(RangeEnd(c.n, c.m, c.kind), c.shown) << c.n << " " << c.m;
}

// One digit gains a leading zero and extra leading zeros are dropped ("001" gives "01"); a code
// that is not in the table, or not a number, shows no meaning.
TEST(InfoValues, BankAndCarriagewayCodesShowTwoDigitsAndTheirMeaning) {
  struct Case {
    std::string stored, code, meaning;
  } cases[] = {
      {"01", "01", "左岸"},  {"1", "01", "左岸"},    {"02", "02", "右岸"},
      {"03", "03", "中州"},  {"10", "10", "上り線"}, {"20", "20", "下り線"},
      {"30", "30", "上下線共通"}, {"00", "00", "不明"}, {"0", "00", "不明"},
      {"99", "99", "その他"}, {"5", "05", ""},      {"40", "40", ""},
      {"", "", ""},          {"A1", "A1", ""},      {"001", "01", "左岸"},
  };
  for (const Case& c : cases) {
    std::string code = TwoDigitCode(c.stored);
    EXPECT_EQ(code, c.code) << c.stored;
    EXPECT_EQ(BankCodeMeaning(code), c.meaning) << c.stored;
  }
}

// Edition 02 blanks codes outside its table and free text alike, while the other tables show an
// unknown value as stored.
TEST(InfoValues, MainServiceContentFollowsTheCodeTableOfTheWindow) {
  struct Case {
    std::string stored;
    ServiceContentCodes codes;
    std::string shown;
  } cases[] = {
      {"5", ServiceContentCodes::kAgriculture03, "5.施工管理"},
      {"5", ServiceContentCodes::kEdition03, "5"},
      {"5", ServiceContentCodes::kEdition02, ""},
      {"1", ServiceContentCodes::kAgriculture03, "1.測量業務"},
      {"1", ServiceContentCodes::kEdition03, "1.調査設計"},
      {"1", ServiceContentCodes::kEdition02, "1.調査設計"},
      {"4", ServiceContentCodes::kEdition02, "4.その他"},
      {"7", ServiceContentCodes::kAgriculture03, "7.記録･広報"},
      {"8", ServiceContentCodes::kAgriculture03, "8.その他"},
      {"9", ServiceContentCodes::kAgriculture03, "9"},
      {"道路設計", ServiceContentCodes::kEdition03, "道路設計"},
      {"道路設計", ServiceContentCodes::kEdition02, ""},
      {"", ServiceContentCodes::kEdition03, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ServiceContentText(c.stored, c.codes), c.shown) << c.stored;
}

// From the expected texts, the style fields are a symbol before, a symbol after, the thousands
// separator, the decimal separator and the number of decimals; a minus goes before the symbol.
TEST(InfoValues, AmountsInTheCurrencyStyleOfThePlatform) {
  const CurrencyStyle yen{"￥", "", ",", ".", 0};
  const CurrencyStyle euro{"", " €", ".", ",", 2};
  struct Case {
    std::string stored;
    const CurrencyStyle& style;
    std::string shown;
  } cases[] = {
      {"12000000", yen, "￥12,000,000"},
      {"500", yen, "￥500"},
      {"007", yen, "￥7"},
      {"-1500", yen, "-￥1,500"},
      {"1234.5", yen, "￥1,235"},
      {"999.5", yen, "￥1,000"},
      {"", yen, ""},
      {"約1億円", yen, "約1億円"},  // not a number: as stored, never a failure
      {"12,000", yen, "12,000"},
      {"1234.5", euro, "1.234,50 €"},
      {"0.005", euro, "0,01 €"},
      {"-0.001", euro, "0,00 €"},
      {"123456789012345678901", yen, "￥123,456,789,012,345,678,901"},
  };
  // Rounding goes half away from zero ("999.5" gives "￥1,000", "0.005" gives "0,01 €"), a result
  // of zero drops its minus, and 21 digits are kept exactly, beyond the range of a 64-bit integer.
  for (const Case& c : cases) EXPECT_EQ(FormatAmount(c.stored, c.style), c.shown) << c.stored;
}

TEST(InfoValues, DatesGetHyphensOnlyWhenStoredWithEightCharacters) {
  EXPECT_EQ(Date8ToHyphen("20240401"), "2024-04-01");
  EXPECT_EQ(Date8ToHyphen("2024-04-01"), "2024-04-01");  // ten characters: as stored
  EXPECT_EQ(Date8ToHyphen("2024401"), "2024401");
  EXPECT_EQ(Date8ToHyphen(""), "");
}

TEST(InfoValues, ReserveTextsEachEndWithALineBreak) {
  EXPECT_EQ(ReserveText({"予備1", "予備2"}), "予備1\n予備2\n");
  EXPECT_EQ(ReserveText({}), "");
}

// With spare rows below, a grid at or above its minimum gets that many blank rows more (routes02
// with 5 values gives 10 rows, addresses with 3 gives 5); below it, it keeps the minimum.
TEST(InfoValues, GridsKeepTheirMinimumRowsAndTheFirstValuesOfEdition02) {
  const GridRows addresses{2, GridRows::kSpareRowsBelow};
  const GridRows addresses03{2, GridRows::kSpareRowsBelow, 0, 5};
  const GridRows routes02{5, GridRows::kSpareRowsBelow};
  const GridRows fields02{3, GridRows::kAtLeastMinimum, 3};
  const GridRows keywords02{5, GridRows::kAtLeastMinimum, 5};
  const GridRows fields03{3};
  struct Case {
    const GridRows& grid;
    int values, shown, rows;
  } cases[] = {
      {addresses, 0, 0, 2},  {addresses, 1, 1, 2},  {addresses, 2, 2, 4},  {addresses, 3, 3, 5},
      {addresses03, 0, 0, 5}, {addresses03, 1, 1, 2}, {addresses03, 2, 2, 4},
      {routes02, 4, 4, 5},   {routes02, 5, 5, 10},
      {fields02, 4, 3, 3},   {fields02, 1, 1, 3},   {keywords02, 6, 5, 5},
      {fields03, 4, 4, 4},   {fields03, 1, 1, 3},   {fields03, 0, 0, 3},
  };
  // The third number caps the values shown (fields02 shows 3 of 4), and addresses03 shows 5 rows
  // when empty where addresses shows 2.
  for (const Case& c : cases) {
    EXPECT_EQ(c.grid.ValuesShown(c.values), c.shown) << c.values;
    EXPECT_EQ(c.grid.RowsFor(c.values), c.rows) << c.values;
  }
}

}  // namespace
}  // namespace rv::viewer
