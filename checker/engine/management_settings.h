// The check settings of the management-file checkers. Each checker reads them once, at the
// start of its check, from the settings store ("Rokuvia\7.0"). A family value in section
// "dtchk" chooses the mode: not 0 enforces what the standard prescribes (standard mode), 0
// obeys what the user chose in the settings windows (custom mode). Which values are read,
// with which default, and which are fixed, depends on the mode and on the edition code; the
// tables below say it once for the checkers and the settings windows alike.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace rv::check {

inline constexpr std::string_view kCheckSettingsApp = "Rokuvia\\7.0";
inline constexpr std::string_view kModeSection = "dtchk";

// Where a value comes from in one mode: fixed by the program, or read with a default.
struct SettingSource {
  bool read = false;
  int value = 0;  // the fixed value, or the default of a read
};
constexpr SettingSource Fixed(int value) { return {false, value}; }
constexpr SettingSource Read(int byDefault) { return {true, byDefault}; }
inline constexpr SettingSource kOn = Fixed(1);
inline constexpr SettingSource kOff = Fixed(0);

// A set of edition codes, one bit per code.
using EditionSet = std::uint32_t;
inline constexpr EditionSet kEveryEdition = ~EditionSet{0};
constexpr EditionSet Editions(std::initializer_list<int> codes) {
  EditionSet set = 0;
  for (int code : codes) set |= EditionSet{1} << code;
  return set;
}

// One or more values (names separated by blanks) that behave alike in the editions of set.
// For a name, the first row whose set holds the edition applies.
struct SettingRow {
  std::string_view names;
  EditionSet editions;
  SettingSource standard;
  SettingSource custom;
};

struct SettingsTable {
  std::string_view modeValue;  // in section "dtchk": "INDEX_C" or "INDEX_D"
  std::string_view section;    // the custom values
  std::span<const SettingRow> rows;
};

extern const SettingsTable kIndexC03Settings;
extern const SettingsTable kIndexC02Settings;
extern const SettingsTable kIndexCJ01Settings;
extern const SettingsTable kIndexD03Settings;
extern const SettingsTable kIndexD02Settings;
extern const SettingsTable kIndexDJ01Settings;

class CheckSettings {
 public:
  // The value of a setting; 0 for a name the table does not hold for this edition.
  int Value(std::string_view name) const;
  bool On(std::string_view name) const { return Value(name) != 0; }
  bool StandardMode() const { return standardMode_; }

 private:
  friend CheckSettings ReadCheckSettings(const SettingsTable& table, int edition);
  bool standardMode_ = true;
  std::map<std::string, int, std::less<>> values_;
};

CheckSettings ReadCheckSettings(const SettingsTable& table, int edition);

// A stored value as a number: its leading decimal integer, 0 when it has none.
int SettingNumber(std::string_view text);

}  // namespace rv::check
