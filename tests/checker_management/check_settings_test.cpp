// The check settings: what each mode reads or fixes per edition, and, for every setting that
// changes a finding, the finding with the setting on and off.
#include "management_support.h"

namespace rv::check::testing_support {
namespace {

using CheckSettingsTest = ManagementCheckTest;

// Each case clears the mode and table sections first so no case sees another's values. Custom mode
// is marked by storing "0" under the table's mode value, and standard mode stores nothing. In
// standard mode some values are fixed whatever is stored: KojiNoType 3 for code 6 and 1 for code
// 8. Others are still read: CompCode, Kasen, DateData. Custom mode reads what is stored, except
// where the code forces a value, such as Sisetsu 0 for code 16.
TEST_F(CheckSettingsTest, ValuesByModeAndEdition) {
  const struct {
    const char* what;
    const SwitchTable& table;
    int edition;
    bool standard;
    std::vector<std::pair<std::string, std::string>> stored;
    std::vector<std::pair<std::string, int>> expected;
  } cases[] = {
      {"first start, edition 6", kIndexC03Switches, 6, true, {},
       {{"Contents", 1}, {"KojiNoType", 3}, {"Land", 1}, {"Sisetsu", 0}, {"KojiPrice", 0},
        {"CompCode", 0}, {"Reserve_JS1", 0}}},
      {"standard mode fixes what the standard asks, reads the rest", kIndexC03Switches, 6, true,
       {{"KojiNo", "0"}, {"KojiNoType", "1"}, {"CompCode", "1"}, {"Kasen", "5"}},
       {{"KojiNo", 1}, {"KojiNoType", 3}, {"CompCode", 1}, {"Kasen", 5}}},
      {"machinery editions", kIndexC03Switches, 16, true, {{"Land", "1"}},
       {{"KojiPrice", 1}, {"Sisetsu_Kldr", 1}, {"Land", 1}, {"PlaceDW", 0}}},
      {"sewage agency 2006", kIndexC03Switches, 17, true, {{"Kasen", "1"}},
       {{"Sisetsu", 1}, {"Reserve_JS1", 1}, {"Reserve_JS2", 0}, {"Kasen", 0}}},
      {"custom mode reads every value", kIndexC03Switches, 6, false,
       {{"KojiNo", "0"}, {"KojiNoType", "2"}, {"Land", "0"}, {"Sisetsu", "1"}},
       {{"KojiNo", 0}, {"KojiNoType", 2}, {"Land", 0}, {"Sisetsu", 1}, {"Contents", 1},
        {"KojiPrice", 0}}},
      {"contractor code of the expressway rules", kIndexC02Switches, 4, true, {},
       {{"CompCode", 1}, {"KojiNoType", 1}}},
      {"service machinery editions", kIndexD03Switches, 12, false, {},
       {{"Land", 0}, {"PlaceDN", 0}, {"Tecris", 1}}},
      {"service sewage agency", kIndexD03Switches, 14, true, {{"RosenCode", "1"}},
       {{"Sisetsu", 1}, {"RosenCode", 0}}},
      {"a value that is no number takes its default", kIndexDJ01Switches, 14, false,
       {{"Group", "yes"}, {"Nendo", "0 "}}, {{"Group", 1}, {"Nendo", 0}, {"CntReport", 1}}},
      {"the date order is the user's choice in standard mode", kIndexC03Switches, 6, true,
       {{"DateData", "0"}}, {{"DateData", 0}}},
      {"no facility box in the machinery editions", kIndexC03Switches, 16, false,
       {{"Sisetsu", "1"}, {"Land", "1"}}, {{"Sisetsu", 0}, {"Land", 1}, {"Sisetsu_Kldr", 1}}},
      {"supplement contents: on in standard mode", kIndexCJ01Switches, 19, true,
       {{"Contents", "0"}}, {{"Contents", 1}, {"Group", 1}}},
      {"supplement contents: read in custom mode", kIndexCJ01Switches, 19, false,
       {{"Contents", "0"}}, {{"Contents", 0}, {"Group", 1}}},
      {"photo-only 1999: numbers-only contract number", kIndexPSwitches, 8, true,
       {{"KojiNoType", "3"}, {"Order2", "1"}}, {{"KojiNoType", 1}, {"Order2", 1}, {"Order3", 0}}},
      {"photo-only 1999, custom mode, no rule stored", kIndexPSwitches, 8, false, {},
       {{"KojiNoType", 3}}},
      {"photo-only 2002", kIndexPSwitches, 9, true, {{"KojiNoType", "1"}, {"DateData", "0"}},
       {{"KojiNoType", 3}, {"DateData", 0}, {"Place", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    settings::DeleteSetting(kCheckSettingsApp, kModeSection);
    settings::DeleteSetting(kCheckSettingsApp, c.table.section);
    // Without this write the table reads as standard mode, which the StandardMode check below
    // confirms.
    if (!c.standard) settings::WriteSetting(kCheckSettingsApp, kModeSection, c.table.modeValue, "0");
    for (const auto& [name, value] : c.stored)
      settings::WriteSetting(kCheckSettingsApp, c.table.section, name, value);
    // The code decides defaults and forced values. Codes 16 and 17 both ask for machinery or
    // agency values that code 6 leaves at 0.
    CheckSettings read = ReadCheckSettings(c.table, c.edition);
    EXPECT_EQ(read.StandardMode(), c.standard);
    for (const auto& [name, value] : c.expected) EXPECT_EQ(read.Value(name), value) << name;
  }
}

// A setting as stored, and a file under one checker: the findings with the setting as stored.
struct SettingCase {
  // Case label, shown through SCOPED_TRACE.
  const char* what;
  const char* checker;
  const char* fixture;
  // Passed with the edited text to RunText and chooses the rules, such as 4 for the expressway
  // contractor code.
  int code;
  std::string modeValue;  // empty: standard mode (nothing stored)
  // Section the values go to. Some standard-mode rows leave it and stored empty, so nothing is
  // written.
  std::string section;
  std::vector<std::pair<std::string, std::string>> stored;
  // Applied to the clean fixture. Three-part edits remove a block from its start tag through its
  // end tag, as the findings for noStations and kWithoutRoute show.
  std::vector<Edit> edits;
  // Findings as severity, message, source and item, compared in order.
  std::vector<Finding> expected;
};

// Each row pairs a stored setting with the finding it turns on or off. Rows often come in pairs
// with the same edits: KojiNo 1 needs a contract number, a stored 0 waives it in custom mode, and
// standard mode ignores that 0.
TEST_F(CheckSettingsTest, SettingsChangeTheFindings) {
  const std::string c03 = "dtchk\\INDEX_C03";
  const std::vector<Edit> noContractNumber = {{"<工事番号>4753197<", "<工事番号><"}};
  const std::vector<Edit> reversed = {{"<工期開始日>2008-01-06<", "<工期開始日>2009-01-06<"}};
  const std::vector<Edit> noStations = {{"<測点情報>", "", "</測点情報>"}};
  const std::vector<Edit> hyphenNumber = {{"<工事番号>4753197<", "<工事番号>A-1<"}};
  const std::vector<Edit> noNorth = {{"<北側境界座標緯度>0354100</北側境界座標緯度>", ""}};
  const Finding missingNumber{2, "工事番号を記入して下さい。", 2, 18};
  // Contents 0 waives both the value rules and the version test, so a lower-case folder and
  // DTD_version 9 pass. KojiNoType 1 rejects "A-1", which standard mode accepts for C03 but not
  // for C02. Reserve 1 reports the fixture's empty 予備 without any edit.
  const SettingCase cases[] = {
      {"contract number required", "CheckINDEX_C03", "INDEX_C03.XML", 6, "INDEX_C", c03,
       {{"KojiNo", "1"}}, noContractNumber, {missingNumber}},
      {"contract number not required", "CheckINDEX_C03", "INDEX_C03.XML", 6, "INDEX_C", c03,
       {{"KojiNo", "0"}}, noContractNumber, {}},
      {"standard mode ignores a stored off", "CheckINDEX_C03", "INDEX_C03.XML", 6, "", c03,
       {{"KojiNo", "0"}}, noContractNumber, {missingNumber}},
      {"date order checked", "CheckINDEX_C03", "INDEX_C03.XML", 6, "INDEX_C", c03, {}, reversed,
       {{1, "工期開始日が工期終了日より後になっています。", 2, 27}}},
      {"date order not checked", "CheckINDEX_C03", "INDEX_C03.XML", 6, "INDEX_C", c03,
       {{"DateData", "0"}}, reversed, {}},
      {"content check off: no value rules, no version test", "CheckINDEX_C03", "INDEX_C03.XML", 6,
       "INDEX_C", c03, {{"Contents", "0"}},
       {{">PHOTO<", ">photo<"}, {"DTD_version=\"03\"", "DTD_version=\"9\""}}, {}},
      {"stations asked for", "CheckINDEX_C03", "INDEX_C03.XML", 6, "INDEX_C", c03,
       {{"PlacePS", "1"}}, noStations, {{1, "測点情報を記入して下さい。", 2, 36}}},
      {"numbers-only contract number", "CheckINDEX_C03", "INDEX_C03.XML", 6, "INDEX_C", c03,
       {{"KojiNoType", "1"}}, hyphenNumber,
       {{2, "工事番号に使用禁止文字が使用されています。", 2, 18}}},
      {"single-byte contract number", "CheckINDEX_C03", "INDEX_C03.XML", 6, "", c03, {},
       hyphenNumber, {}},
      {"spare field asked for", "CheckINDEX_C03", "INDEX_C03.XML", 6, "INDEX_C", c03,
       {{"Reserve", "1"}}, {}, {{1, "予備を記入して下さい。", 2, 0}}},
      {"edition 02 contract number by its own rule list", "CheckINDEX_C02", "INDEX_C02.XML", 1,
       "INDEX_C", "dtchk\\INDEX_C02", {{"KojiNoType", "3"}}, hyphenNumber, {}},
      {"edition 02 standard contract number", "CheckINDEX_C02", "INDEX_C02.XML", 1, "", "", {},
       hyphenNumber, {{2, "工事番号に使用禁止文字が使用されています。", 2, 21}}},
      {"north boundary asked for", "CheckINDEX_D03", "INDEX_D03.XML", 4, "", "", {}, noNorth,
       {{2, "北側境界座標緯度を記入して下さい。", 2, 47}}},
      {"north boundary not asked for", "CheckINDEX_D03", "INDEX_D03.XML", 4, "INDEX_D",
       "dtchk\\INDEX_D03", {{"PlaceDN", "0"}}, noNorth, {}},
      {"office code not asked for", "CheckINDEX_D02", "INDEX_D02.XML", 1, "INDEX_D",
       "dtchk\\INDEX_D02", {{"OrderCode", "0"}},
       {{"<発注者機関コード>12345678</発注者機関コード>", ""},
        {"<発注者機関事務所名>東京国道事務所</発注者機関事務所名>", ""}},
       {{2, "発注者機関事務所名を記入して下さい。", 2, 49}}},
      {"supplement dates not asked for", "CheckINDEX_CJ01", "INDEX_CJ01.XML", 19, "INDEX_C",
       "dtchk\\INDEX_CJ01", {{"KojiDate", "0"}},
       {{"<工事着手年月日>2008年01月06日</工事着手年月日>", ""}}, {}},
  };
  // The whole config folder is removed before each row so earlier mode and values cannot leak in.
  // StoreCustom records custom mode along with the values. Otherwise the values are written
  // straight into the section, which leaves standard mode in force.
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(root_ / "config");
    if (!c.modeValue.empty()) StoreCustom(c.modeValue, c.section, c.stored);
    else
      for (const auto& [name, value] : c.stored)
        settings::WriteSetting(kCheckSettingsApp, c.section, name, value);
    Result result = RunText(c.checker, Edited(Fixture(c.fixture), c.edits), c.code);
    EXPECT_EQ(result.findings, c.expected);
  }
}

}  // namespace
}  // namespace rv::check::testing_support
