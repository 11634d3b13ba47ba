// The check switches: one table per family of settings window, read by the checkers when a
// check starts and by the settings windows when they load, lock, reset and save, so that what
// a window shows is what the next check does.
//
// A mode value in section "dtchk" (the one the window editing the switches writes) chooses
// the mode: not 0 is standard mode, 0 custom mode. Per edition code a switch is
//   - locked: the window ticks and disables its box in standard mode, and the checker then
//     uses exactly the standard's value whatever is stored; in custom mode both read it;
//   - free: the box stays enabled in both modes, so the checker reads it in both;
//   - hidden: no box is shown, nothing is read, the checker takes 0;
//   - unboxed: read by the checker although no window writes it (see the table).
// A value that is not stored is read with the switch's default, which the window shows.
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

// How one switch behaves in one edition.
struct SwitchState {
  enum Kind : std::uint8_t { kHidden, kFree, kLocked, kUnboxed };
  Kind kind = kHidden;
  int byDefault = 0;  // read with this when not stored
  int standard = 0;   // locked and unboxed: the value standard mode uses
  int reset = 0;      // what the window's reset gives the box

  bool Shown() const { return kind == kFree || kind == kLocked; }
  bool LockedIn(bool standardMode) const { return standardMode && kind == kLocked; }
  constexpr SwitchState Reset(int value) const {
    SwitchState state = *this;
    state.reset = value;
    return state;
  }
  constexpr SwitchState Default(int value) const {
    SwitchState state = *this;
    state.byDefault = value;
    return state;
  }
};
constexpr SwitchState Locked(int value) { return {SwitchState::kLocked, value, value, value}; }
constexpr SwitchState Free(int byDefault) { return {SwitchState::kFree, byDefault, 0, byDefault}; }
inline constexpr SwitchState kHidden{};
constexpr SwitchState Unboxed(int value) { return {SwitchState::kUnboxed, value, value, value}; }

// A set of edition codes, one bit per code.
using EditionSet = std::uint32_t;
inline constexpr EditionSet kEveryEdition = ~EditionSet{0};
constexpr EditionSet Editions(std::initializer_list<int> codes) {
  EditionSet set = 0;
  for (int code : codes) set |= EditionSet{1} << code;
  return set;
}
constexpr bool Holds(EditionSet set, int code) {
  return code >= 0 && code < 32 && (set & (EditionSet{1} << code)) != 0;
}

// One or more switches (names separated by blanks) that behave alike in the editions of the
// set. For a name, the first row whose set holds the edition applies; no row: hidden.
struct SwitchRow {
  std::string_view names;
  EditionSet editions;
  SwitchState state;
  std::string_view section = {};  // empty: the table's section
};

struct SwitchTable {
  std::string_view modeValue;  // in section "dtchk"
  std::string_view section;
  std::span<const SwitchRow> rows;
};

extern const SwitchTable kIndexC03Switches;
extern const SwitchTable kIndexC02Switches;
extern const SwitchTable kIndexCJ01Switches;
extern const SwitchTable kIndexD03Switches;
extern const SwitchTable kIndexD02Switches;
extern const SwitchTable kIndexDJ01Switches;
// The construction information of a photo file, edited in the window of photo-only
// deliveries, which writes the construction family's mode "INDEX_C".
extern const SwitchTable kIndexPSwitches;
// The photos, edited in the photo settings window ("PHOTO").
extern const SwitchTable kPhotoSwitches;

// The state of a switch in an edition, and the section it lives in.
SwitchState StateOf(const SwitchTable& table, std::string_view name, int edition);
std::string_view SectionOf(const SwitchTable& table, std::string_view name, int edition);

// The edition of kIndexPSwitches whose rules the construction information of a photo file of
// this photo code follows: the 1999 photo standard is that of the photo-only deliveries of
// construction code 8, every later one that of code 9.
int IndexPEdition(int photoCode);

// A stored flag or number of the check settings, or byDefault when it is not stored.
int ReadSwitchNumber(std::string_view section, std::string_view name, int byDefault);
bool StandardModeStored(const SwitchTable& table);

class CheckSettings {
 public:
  // The value of a switch; 0 for a name the table does not hold for this edition.
  int Value(std::string_view name) const;
  bool On(std::string_view name) const { return Value(name) != 0; }
  bool StandardMode() const { return standardMode_; }

 private:
  friend CheckSettings ReadCheckSettings(const SwitchTable& table, int edition);
  bool standardMode_ = true;
  std::map<std::string, int, std::less<>> values_;
};

// What a check of this edition uses: locked switches in standard mode take the standard's
// value, hidden ones 0, every other one is read.
CheckSettings ReadCheckSettings(const SwitchTable& table, int edition);

}  // namespace rv::check
