#include "checker/engine/check_switches.h"

#include <charconv>
#include <optional>
#include <string>

#include "common/models/editions.h"
#include "platform/settings.h"

namespace rv::check {
namespace {

constexpr EditionSet kMachineryC = models::kMachineryConstructionCodes.Bits();
constexpr EditionSet kSewageC = models::kSewageAgencyConstructionCodes.Bits();
constexpr EditionSet kMachineryD = models::kMachineryServiceCodes.Bits();
constexpr EditionSet kSewageD = models::kSewageAgencyServiceCodes.Bits();
constexpr EditionSet kHighwayC = models::kHighwayConstructionCodes.Bits();
// The sewage works agency's 2006 photo rules keep their boxes in the main file; its 2007 rules
// write a supplement.
constexpr EditionSet kSewage2006C =
    (models::kSewageAgencyConstructionCodes - models::kConstructionCodesWithSupplement).Bits();
constexpr EditionSet kWithSupplementC = models::kConstructionCodesWithSupplement.Bits();

constexpr SwitchState kOn = Locked(1);

// Where a window and the check once disagreed, the row says which rule decided it.
constexpr SwitchRow kC03Rows[] = {
    {"Contents Nendo KojiNo KojiName CorinsVersion Bunya Gyosyu Kosyu Koho AddrCode Addr Naiyou "
     "Order1 Order2 Order3 OrderCode Comp",
     kEveryEdition, kOn},
    // The date order is the user's choice in both modes.
    {"DateData", kEveryEdition, Free(1)},
    {"KojiNoType", kEveryEdition, Locked(3)},
    {"KojiPrice Sisetsu_Kldr", kMachineryC, kOn},
    // Not required by the machinery standards; unstored, they stay off as the check always
    // had them, and the window shows them so.
    {"Land PlaceDW PlaceDE PlaceDN PlaceDS", kMachineryC, Free(0)},
    {"Land PlaceDW PlaceDE PlaceDN PlaceDS", kEveryEdition, kOn},
    {"Sisetsu", kSewageC, kOn},
    // The machinery editions ask for the ledger folder instead and show no facility box.
    {"Sisetsu", ~kMachineryC, Free(0)},
    {"Reserve_JS1", kSewage2006C, kOn},
    {"Reserve_JS2 Reserve_JS3", kSewage2006C, Free(0)},
    {"Kasen RoadDivision KasenCode LRCode PlacePS PlacePE PlaceMS PlaceME", ~kSewageC, Free(0)},
    {"CompCode Reserve", kEveryEdition, Free(0)},
};

constexpr SwitchRow kC02Rows[] = {
    {"Contents Nendo KojiNo KojiName Bunya Gyosyu Kosyu Koho AddrCode Addr Naiyou Order1 Order2 "
     "Order3 OrderCode Comp",
     kEveryEdition, kOn},
    {"DateData", kEveryEdition, Free(1)},
    {"KojiNoType", kEveryEdition, Locked(1)},
    {"CompCode", kHighwayC, kOn.Default(0)},
    {"CompCode Kasen PlacePS PlacePE PlaceMS PlaceME PlaceDW PlaceDE PlaceDN PlaceDS Sisetsu "
     "Reserve",
     kEveryEdition, Free(0)},
};

// "Contents" of the two supplements is written by no window: the check reads it with the
// default on, and standard mode keeps it on.
constexpr SwitchRow kCJ01Rows[] = {
    {"Contents", kWithSupplementC, Unboxed(1)},
    {"KojiType Group Nendo KojiName KojiNo Comp Shisetsu KojiPrice KojiDate ProCode DocType "
     "CntDrawing",
     kWithSupplementC, kOn},
};

constexpr SwitchRow kD03Rows[] = {
    {"Contents TecrisVersion Tecris SekkeiCode GyomuName AddrCode Addr KikanBegin KikanEnd "
     "OrderName OrderCode CompName CompCode Naiyo BunyaCode Keyword Gaiyo",
     kEveryEdition, kOn},
    {"Land PlaceDW PlaceDE PlaceDN PlaceDS", kMachineryD, Free(0)},
    {"Land PlaceDW PlaceDE PlaceDN PlaceDS", kEveryEdition, kOn},
    {"Sisetsu", kSewageD, kOn.Reset(0)},
    {"Sisetsu", kEveryEdition, Free(0)},
    {"RosenCode RosenName RoadDivision KasenCode LRCode PlacePS PlacePE PlaceMS PlaceME",
     ~kSewageD, Free(0)},
    {"Reserve", kEveryEdition, Free(0)},
};

constexpr SwitchRow kD02Rows[] = {
    {"Contents Tecris SekkeiCode GyomuName KikanBegin KikanEnd OrderName OrderCode CompName "
     "CompCode Naiyo BunyaCode Keyword Gaiyo",
     kEveryEdition, kOn},
    {"AddrCode Addr RosenCode RosenName PlacePS PlacePE PlaceMS PlaceME PlaceDW PlaceDE PlaceDN "
     "PlaceDS Sisetsu Reserve",
     kEveryEdition, Free(0)},
};

constexpr SwitchRow kDJ01Rows[] = {
    {"Contents", kSewageD, Unboxed(1)},
    {"Group Nendo KojiName KojiNo Comp Shisetsu KojiPrice KojiDate ProCode DocType CntDrawing "
     "CntReport",
     kSewageD, kOn},
};

// Editions are the construction codes of the photo-only deliveries (see IndexPEdition).
constexpr SwitchRow kIndexPRows[] = {
    {"Contents Nendo KojiNo KojiName Place Order1 OrderCode Comp", kEveryEdition, kOn},
    // The 1999 standard numbers its contracts in digits. Unstored, custom mode keeps the rule
    // the check always had.
    {"KojiNoType", Editions({8}), Locked(1).Default(3)},
    {"KojiNoType", kEveryEdition, Locked(3)},
    // "…が明確になっている": the user says whether the orderer defined them, as for the river
    // and the contractor code.
    {"Kasen Order2 Order3 CompCode", kEveryEdition, Free(0)},
    {"DateData", kEveryEdition, Free(1)},
};

// Editions are photo codes.
constexpr EditionSet kSewagePhoto = models::kSewageAgencyPhotoCodes.Bits();
constexpr EditionSet kHighway2006Photo = Editions({10});
constexpr std::string_view kCommon = "Common";

constexpr SwitchRow kPhotoRows[] = {
    {"Contents Bunrui BunruiData Kubun KubunData", kEveryEdition, kOn},
    // The 1999 standard asks for photo titles only of a photo album.
    {"PicTitle", Editions({1}), Free(1)},
    {"PicTitle", kEveryEdition, kOn},
    // Edition 05 is locked as code 9 is.
    {"DraTitle",
     ((models::kPhotoCodesOfEdition03 - models::kSewageAgencyPhotoCodes) | models::kPhotoCodesOfEdition05).Bits(),
     kOn.Reset(0)},
    {"DraTitle", kEveryEdition, Free(1).Reset(0)},
    {"ShootDate", Editions({9, 10, 11, 12, 13, 14}), kOn},
    {"ShootDate", kEveryEdition, Free(1)},
    {"Place DateData KanriText FolderData DraPixels", kEveryEdition, Free(0)},
    {"FolderData2", kEveryEdition, Free(1)},
    // The sewage works standards prescribe pixel and size limits of their own, which are also
    // the defaults of their custom settings.
    {"PicPixels PicFileSize PicFileSizeLw", kSewagePhoto, kOn},
    {"PicPixelsData", kSewagePhoto, Locked(100)},
    {"PicFileSizeData", kSewagePhoto, Locked(600)},
    {"PicFileSizeDataL", kSewagePhoto, Locked(300)},
    // The 2006 highway standard limits the size of photos and drawings.
    {"PicFileSize DraFileSize", kHighway2006Photo, kOn.Default(0)},
    {"PicFileSizeData", kHighway2006Photo, Locked(500)},
    {"PicFileSizeData", models::kHighwayPhotoCodes.Bits() & ~kHighway2006Photo, Free(500).Reset(400)},
    {"PicPixels PicFileSize PicFileSizeLw DraFileSize", kEveryEdition, Free(0)},
    {"PicPixelsData", kEveryEdition, Free(80)},
    {"PicFileSizeData", kEveryEdition, Free(500)},
    {"PicFileSizeDataL", kEveryEdition, Free(300)},
    {"RulePhotoJSType", kSewagePhoto, Free(0), kCommon},
};

template <class Visit>
void ForEachName(std::string_view names, Visit visit) {
  while (!names.empty()) {
    std::size_t blank = names.find(' ');
    std::string_view name = names.substr(0, blank);
    if (!name.empty()) visit(name);
    names = blank == std::string_view::npos ? std::string_view() : names.substr(blank + 1);
  }
}

bool Names(std::string_view names, std::string_view name) {
  bool found = false;
  ForEachName(names, [&](std::string_view each) { found = found || each == name; });
  return found;
}

const SwitchRow* RowOf(const SwitchTable& table, std::string_view name, int edition) {
  for (const SwitchRow& row : table.rows)
    if (Holds(row.editions, edition) && Names(row.names, name)) return &row;
  return nullptr;
}

std::optional<int> LeadingInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

const SwitchTable kIndexC03Switches{"INDEX_C", "dtchk\\INDEX_C03", kC03Rows};
const SwitchTable kIndexC02Switches{"INDEX_C", "dtchk\\INDEX_C02", kC02Rows};
const SwitchTable kIndexCJ01Switches{"INDEX_C", "dtchk\\INDEX_CJ01", kCJ01Rows};
const SwitchTable kIndexD03Switches{"INDEX_D", "dtchk\\INDEX_D03", kD03Rows};
const SwitchTable kIndexD02Switches{"INDEX_D", "dtchk\\INDEX_D02", kD02Rows};
const SwitchTable kIndexDJ01Switches{"INDEX_D", "dtchk\\INDEX_DJ01", kDJ01Rows};
const SwitchTable kIndexPSwitches{"INDEX_C", "dtchk\\INDEX_P", kIndexPRows};
const SwitchTable kPhotoSwitches{"PHOTO", "dtchk\\PHOTO", kPhotoRows};

SwitchState StateOf(const SwitchTable& table, std::string_view name, int edition) {
  const SwitchRow* row = RowOf(table, name, edition);
  return row ? row->state : kHidden;
}

std::string_view SectionOf(const SwitchTable& table, std::string_view name, int edition) {
  const SwitchRow* row = RowOf(table, name, edition);
  return row && !row->section.empty() ? row->section : table.section;
}

int IndexPEdition(int photoCode) { return photoCode == 1 ? 8 : 9; }

// A text that does not start with a number cannot be read and takes the default.
int ReadSwitchNumber(std::string_view section, std::string_view name, int byDefault) {
  std::string text = settings::ReadSetting(kCheckSettingsApp, section, name, "");
  return LeadingInteger(text).value_or(byDefault);
}

bool StandardModeStored(const SwitchTable& table) {
  return ReadSwitchNumber(kModeSection, table.modeValue, 1) != 0;
}

int CheckSettings::Value(std::string_view name) const {
  auto found = values_.find(name);
  return found == values_.end() ? 0 : found->second;
}

CheckSettings ReadCheckSettings(const SwitchTable& table, int edition) {
  CheckSettings settings;
  settings.standardMode_ = StandardModeStored(table);
  for (const SwitchRow& row : table.rows) {
    if (!Holds(row.editions, edition)) continue;
    std::string_view section = row.section.empty() ? table.section : row.section;
    ForEachName(row.names, [&](std::string_view name) {
      if (settings.values_.count(name)) return;  // an earlier row decided it
      const SwitchState& state = row.state;
      int value = state.kind == SwitchState::kHidden ? 0
                  : settings.standardMode_ && state.kind != SwitchState::kFree
                      ? state.standard
                      : ReadSwitchNumber(section, name, state.byDefault);
      settings.values_.emplace(std::string(name), value);
    });
  }
  return settings;
}

}  // namespace rv::check
