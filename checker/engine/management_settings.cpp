/*
 * Turns the setting tables into the values one checker uses for one edition. ReadCheckSettings
 * reads the mode number first, then walks the rows in order and skips any row whose edition set
 * misses the edition. For each blank-separated name, the first row that reaches it wins. The mode
 * picks that row's standard or custom source, which gives either its fixed value or a number read
 * from the table's section with that value as default. Rows for a few editions therefore come
 * before the kEveryEdition row for the same names.
 */
#include "checker/engine/management_settings.h"

#include <charconv>

#include "platform/settings.h"

namespace rv::check {
namespace {

// Edition bit sets for the rows that differ from the catch-all rows; Editions({16, 18}) sets bits
// 16 and 18, giving 0x50000.
constexpr EditionSet kMachineryC = Editions({16, 18});
constexpr EditionSet kSewageC = Editions({17, 19});
constexpr EditionSet kMachineryD = Editions({12, 13});
constexpr EditionSet kSewageD = Editions({14});

// For edition 18, "Land" meets the kMachineryC row first and is read with default 0 in both modes.
// For edition 17 that row is skipped and the next one fixes it to 1 in standard mode.
// "Reserve_JS1" is fixed to 1 only in edition 17; elsewhere the last Reserve row turns all three
// off.
constexpr SettingRow kC03Rows[] = {
    {"Contents Nendo KojiNo KojiName CorinsVersion Bunya Gyosyu Kosyu Koho AddrCode Addr Naiyou "
     "DateData Order1 Order2 Order3 OrderCode Comp",
     kEveryEdition, kOn, Read(1)},
    {"KojiNoType", kEveryEdition, Fixed(3), Read(3)},
    {"KojiPrice Sisetsu_Kldr", kMachineryC, kOn, Read(1)},
    {"KojiPrice Sisetsu_Kldr", kEveryEdition, kOff, kOff},
    {"Land PlaceDW PlaceDE PlaceDN PlaceDS", kMachineryC, Read(0), Read(0)},
    {"Land PlaceDW PlaceDE PlaceDN PlaceDS", kEveryEdition, kOn, Read(1)},
    {"Sisetsu", kSewageC, kOn, Read(1)},
    {"Sisetsu", kEveryEdition, Read(0), Read(0)},
    {"Reserve_JS1", Editions({17}), kOn, Read(1)},
    {"Reserve_JS2 Reserve_JS3", Editions({17}), Read(0), Read(0)},
    {"Reserve_JS1 Reserve_JS2 Reserve_JS3", kEveryEdition, kOff, kOff},
    {"Kasen RoadDivision KasenCode LRCode PlacePS PlacePE PlaceMS PlaceME", kSewageC, kOff, kOff},
    {"Kasen RoadDivision KasenCode LRCode PlacePS PlacePE PlaceMS PlaceME", kEveryEdition, Read(0),
     Read(0)},
    {"CompCode Reserve", kEveryEdition, Read(0), Read(0)},
};

// In editions 4, 5 and 15 "CompCode" gets its own row first, so its mention in the last row
// applies only to the other editions.
constexpr SettingRow kC02Rows[] = {
    {"Contents Nendo KojiNo KojiName Bunya Gyosyu Kosyu Koho AddrCode Addr DateData Naiyou "
     "Order1 Order2 Order3 OrderCode Comp",
     kEveryEdition, kOn, Read(1)},
    {"KojiNoType", kEveryEdition, Fixed(1), Read(1)},
    {"CompCode", Editions({4, 5, 15}), kOn, Read(0)},
    {"CompCode Kasen PlacePS PlacePE PlaceMS PlaceME PlaceDW PlaceDE PlaceDN PlaceDS Sisetsu "
     "Reserve",
     kEveryEdition, Read(0), Read(0)},
};

constexpr SettingRow kCJ01Rows[] = {
    {"Contents KojiType Group Nendo KojiName KojiNo Comp Shisetsu KojiPrice KojiDate ProCode "
     "DocType CntDrawing",
     kEveryEdition, kOn, Read(1)},
};

constexpr SettingRow kD03Rows[] = {
    {"Contents TecrisVersion Tecris SekkeiCode GyomuName AddrCode Addr KikanBegin KikanEnd "
     "OrderName OrderCode CompName CompCode Naiyo BunyaCode Keyword Gaiyo",
     kEveryEdition, kOn, Read(1)},
    {"Land PlaceDW PlaceDE PlaceDN PlaceDS", kMachineryD, Read(0), Read(0)},
    {"Land PlaceDW PlaceDE PlaceDN PlaceDS", kEveryEdition, kOn, Read(1)},
    {"Sisetsu", kSewageD, kOn, Read(1)},
    {"Sisetsu", kEveryEdition, Read(0), Read(0)},
    {"RosenCode RosenName RoadDivision KasenCode LRCode PlacePS PlacePE PlaceMS PlaceME", kSewageD,
     kOff, kOff},
    {"RosenCode RosenName RoadDivision KasenCode LRCode PlacePS PlacePE PlaceMS PlaceME",
     kEveryEdition, Read(0), Read(0)},
    {"Reserve", kEveryEdition, Read(0), Read(0)},
};

constexpr SettingRow kD02Rows[] = {
    {"Contents Tecris SekkeiCode GyomuName KikanBegin KikanEnd OrderName OrderCode CompName "
     "CompCode Naiyo BunyaCode Keyword Gaiyo",
     kEveryEdition, kOn, Read(1)},
    {"AddrCode Addr RosenCode RosenName PlacePS PlacePE PlaceMS PlaceME PlaceDW PlaceDE PlaceDN "
     "PlaceDS Sisetsu Reserve",
     kEveryEdition, Read(0), Read(0)},
};

constexpr SettingRow kDJ01Rows[] = {
    {"Contents Group Nendo KojiName KojiNo Comp Shisetsu KojiPrice KojiDate ProCode DocType "
     "CntDrawing CntReport",
     kEveryEdition, kOn, Read(1)},
};

// Calls visit for each blank-separated name and skips the empty pieces left by doubled or edge
// blanks. For "A  B" the pieces are "A", "" and "B", so visit sees A and B.
template <class Visit>
void ForEachName(std::string_view names, Visit visit) {
  while (!names.empty()) {
    std::size_t blank = names.find(' ');
    std::string_view name = names.substr(0, blank);
    if (!name.empty()) visit(name);
    names = blank == std::string_view::npos ? std::string_view() : names.substr(blank + 1);
  }
}

// kEveryEdition holds any edition, even one outside 0..31. For other sets the range test keeps the
// shift within 32 bits, so edition 40 is simply not held.
bool Holds(EditionSet set, int edition) {
  if (set == kEveryEdition) return true;
  return edition >= 0 && edition < 32 && (set & (EditionSet{1} << edition)) != 0;
}

// The default goes in as decimal text and the result goes through SettingNumber, so a stored value
// that is not a number yields 0, not the default.
int ReadNumber(std::string_view section, std::string_view name, int byDefault) {
  return SettingNumber(settings::ReadSetting(kCheckSettingsApp, section, name,
                                             std::to_string(byDefault)));
}

}  // namespace

// The C tables share the mode value "INDEX_C" and the D tables "INDEX_D"; each table reads its
// custom values from its own section.
const SettingsTable kIndexC03Settings{"INDEX_C", "dtchk\\INDEX_C03", kC03Rows};
const SettingsTable kIndexC02Settings{"INDEX_C", "dtchk\\INDEX_C02", kC02Rows};
const SettingsTable kIndexCJ01Settings{"INDEX_C", "dtchk\\INDEX_CJ01", kCJ01Rows};
const SettingsTable kIndexD03Settings{"INDEX_D", "dtchk\\INDEX_D03", kD03Rows};
const SettingsTable kIndexD02Settings{"INDEX_D", "dtchk\\INDEX_D02", kD02Rows};
const SettingsTable kIndexDJ01Settings{"INDEX_D", "dtchk\\INDEX_DJ01", kDJ01Rows};

// Blanks and one "+" are removed first because std::from_chars takes a leading "-" but not a "+".
// Trailing text is ignored, so " +12abc" gives 12. Text with no leading digits, or a number too
// large for an int, gives 0.
int SettingNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

// A name never stored reads as 0, the same as a setting that is off. The std::less<> comparator
// lets the lookup take a string_view without building a string.
int CheckSettings::Value(std::string_view name) const {
  auto found = values_.find(name);
  return found == values_.end() ? 0 : found->second;
}

CheckSettings ReadCheckSettings(const SettingsTable& table, int edition) {
  CheckSettings settings;
  // The mode is read before the rows because it chooses the source of every row; with nothing
  // stored, the default 1 gives standard mode.
  settings.standardMode_ = ReadNumber(kModeSection, table.modeValue, 1) != 0;
  for (const SettingRow& row : table.rows) {
    if (!Holds(row.editions, edition)) continue;
    const SettingSource& source = settings.standardMode_ ? row.standard : row.custom;
    ForEachName(row.names, [&](std::string_view name) {
      if (settings.values_.count(name)) return;  // an earlier row decided it
      // Only a read source touches the store; a fixed source stores its value as it stands.
      settings.values_.emplace(std::string(name),
                               source.read ? ReadNumber(table.section, name, source.value)
                                           : source.value);
    });
  }
  return settings;
}

}  // namespace rv::check
