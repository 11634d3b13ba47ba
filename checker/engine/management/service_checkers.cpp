// The service management file "INDEX_D.XML" (and its variants) and the sewage works agency's
// supplement "INDEX_DJ.XML".
#include "checker/engine/management/management_checkers.h"
#include "checker/engine/management/rule_table.h"
#include "common/models/editions.h"
#include "platform/cp932.h"

namespace rv::check {
namespace {

using namespace management;
using enum models::Name;
using models::Text;


// The StandardType of the sewage agency's service edition. In CheckINDEX_D03 it fixes Land to "01"
// and replaces the route rules with one note per written route value.
constexpr int kSewageAgencyService = 14;
// The title quoted in those notes. It views a string literal, so it outlives every rule that holds
// it.
constexpr std::string_view kSewageServiceRules =
    "日本下水道事業団　実施設計業務等電子納品要領(案)";

// The national records number of the 2001 and 2003 editions: "0", or ten characters.
class RecordsNumberLength : public Rule {
 public:
  RecordsNumberLength(Name parent, int itemNumber) : Rule(parent), item_(itemNumber) {}
  // Reads TecrisNo whatever the parent is, and counts the code points of the decoded value rather
  // than its bytes. A ten-character value passes and "0" passes; any other length draws the note
  // while the content check is on, including an absent or empty number, whose length is zero.
  void Check(const models::Children& group, ManagementChecker& checker) const override {
    std::string value = group.Last(TecrisNo);
    if (!checker.ContentsOn() || value == "0" || cp932::ToCodePoints(value).size() == 10) return;
    checker.Add(kNote, item_,
                std::string(Text(TecrisNo)) + "は「0」記入以外は10文字で記入してください。");
  }

 private:
  int item_;
};

// The orderer, the contractor and the work, which both service editions judge alike.
void AddPartiesAndWork(RuleTable& t, const Item (&items)[8]) {
  // The items are positional: orderer code, orderer office, contractor name, contractor code, main
  // work, field code, keyword, summary. Callers list the contractor name before the code even
  // where its number is higher.
  t.Add<SingleValue>(OrderInfo, items[0]);
  t.Add<SingleValue>(OrderInfo, items[1]);
  t.Add<SingleValue>(ContractorInfo, items[2]);
  t.Add<SingleValue>(ContractorInfo, items[3]);
  t.Add<SingleValue>(WorkInfo, items[4]);
  // Field codes and keywords may repeat, so every occurrence is tested, and one empty occurrence
  // while required counts as missing.
  t.Add<EachValue>(WorkInfo, items[5]);
  t.Add<EachValue>(WorkInfo, items[6]);
  t.Add<SingleValue>(WorkInfo, items[7]);
}

// The structure elements of the file; the 2001 and 2003 editions add the software block.
void AddServiceGroups(RuleTable& t, bool softwareBlock, std::string_view placeMissing,
                      std::string_view placeDuplicate, std::string_view facilityDuplicate,
                      std::string_view titleSettings, int reserveItem) {
  // The basic block keeps the Presence defaults: it is always reported when missing or repeated,
  // as a warning under item 0.
  t.Add<GroupPresence>(GyomuData, GroupPresence::Presence{Kiso});
  // The software block is never reported missing, but a repeat of it still is.
  if (softwareBlock) t.Add<GroupPresence>(GyomuData, GroupPresence::Presence{SoftwareInfo, kNever});
  // The work block is missing only while one of the caller's title settings is on.
  t.Add<GroupPresence>(GyomuData, GroupPresence::Presence{GyomuInfo, titleSettings});
  t.Add<GroupPresence>(GyomuData, GroupPresence::Presence{PlaceInfo, placeMissing, placeDuplicate});
  // The facility block may be absent; a repeat is reported while one of the given settings is on.
  t.Add<GroupPresence>(GyomuData, GroupPresence::Presence{ShisetsuInfo, kNever, facilityDuplicate});
  t.Add<GroupPresence>(GyomuData, GroupPresence::Presence{OrderInfo, "OrderName OrderCode"});
  t.Add<GroupPresence>(GyomuData, GroupPresence::Presence{ContractorInfo, "CompName CompCode"});
  t.Add<GroupPresence>(GyomuData, GroupPresence::Presence{WorkInfo, "Naiyo BunyaCode Keyword Gaiyo"});
  // Reserve values may repeat and each one is tested; the last argument puts a missing finding
  // under item 0 rather than under reserveItem.
  t.Add<EachValue>(GyomuData, I(Reserve, reserveItem, "Reserve", kGeneralText, 254).Note(), 0);
}

}  // namespace

// CheckINDEX_D03 -----------------------------------------------------------------------------

bool CheckINDEX_D03::DtdVersionAdmitted(std::string_view version) const {
  // The admitted versions depend on StandardType within the service family, unlike the
  // fixed-edition tests of the other service checkers.
  return models::DtdVersionPrescribed(models::Family::kService, StandardType, version);
}

management::Rules CheckINDEX_D03::MakeRules() const {
  // StandardType is read once, and every edition-specific branch below keys on it.
  const int edition = StandardType;
  const bool sewage = edition == kSewageAgencyService;
  RuleTable t;

  t.Add<SingleValue>(Kiso, I(MediaNo, 1, kAlways, kNumber, 8));
  t.Add<SingleValue>(Kiso, I(MediaCount, 2, kAlways, kNumber, 8));
  t.Add<MediaMaxFromCount>(Kiso, MediaCount);
  t.Add<SingleValue>(Kiso, I(AppliedStandard, 3, kAlways, kGeneralText, 60));
  // The machinery and sewage agency rules prescribe no folder names.
  if ((models::kServiceCodesOfEdition03 - models::kMachineryServiceCodes - models::kSewageAgencyServiceCodes)
          .Holds(edition)) {
    // Items 4 to 9 are the six folder names. Being kNever, they are never reported missing, and
    // FixedValue without a text of its own compares each one with the element tree's fixed value.
    const std::pair<Name, int> folders[] = {{ReportFolder, 4}, {ReportOrgFolder, 5},
                                            {DrawingFolder, 6}, {PhotoFolder, 7},
                                            {SurveyFolder, 8}, {BoringFolder, 9}};
    for (auto [name, number] : folders)
      t.Add<FixedValue>(Kiso, I(name, number, kNever, kUpperSingleText, 127));
  }

  // Each item names its own setting and is required only while that setting is on.
  t.Add<SingleValue>(GyomuInfo, I(TecrisVersion, 10, "TecrisVersion", kNumber, 12));
  t.Add<SingleValue>(GyomuInfo, I(TecrisRegNo, 11, "Tecris", kSingleText, 11));
  t.Add<SingleValue>(GyomuInfo, I(DesignCode, 12, "SekkeiCode", kSingleText, 30));
  t.Add<SingleValue>(GyomuInfo, I(GyomuName, 13, "GyomuName", kGeneralText, 254));
  // The address block may repeat and is missing only while AddrCode or Addr is on. The LastValue
  // rules judge the last code and address inside each occurrence, without duplicate findings.
  t.Add<GroupPresence>(GyomuInfo, GroupPresence::Presence{AddrInfo, "AddrCode Addr", kNever});
  t.Add<LastValue>(AddrInfo, I(AddrCode, 14, "AddrCode", kNumber, 5));
  t.Add<LastValue>(AddrInfo, I(Addr, 15, "Addr", kGeneralText, 254));
  // Both period dates follow the Contents setting and store DateMin and DateMax for the photo
  // checks; no DateOrder rule is listed for this file.
  t.Add<PeriodDate>(GyomuInfo, I(GyomuBegin, 16, "Contents", kHyphenCode, 10), PeriodDate::kStart);
  t.Add<PeriodDate>(GyomuInfo, I(GyomuEnd, 17, "Contents", kHyphenCode, 10), PeriodDate::kEnd);

  // The sewage edition accepts only the land code "01"; the others test Land as a number of at
  // most 2 bytes.
  if (sewage)
    t.Add<FixedValue>(PlaceInfo, I(Land, 18, "Land", kNumber, 2), "01");
  else
    t.Add<SingleValue>(PlaceInfo, I(Land, 18, "Land", kNumber, 2));
  // A missing route block is noted only outside the sewage edition, and only while a route setting
  // is on; a repeat is never reported.
  if (!sewage)
    t.Add<GroupPresence>(
        PlaceInfo, GroupPresence::Presence{RosenInfo,
                                       "RosenCode RosenName RoadDivision KasenCode LRCode PlacePS "
                                       "PlacePE PlaceMS PlaceME",
                                       kNever, kNote});
  // A missing boundary block is a warning under item 35 while any boundary setting is on; a repeat
  // is never reported.
  t.Add<GroupPresence>(PlaceInfo, GroupPresence::Presence{BoundaryInfo,
                                                      "PlaceDW PlaceDE PlaceDN PlaceDS", kNever,
                                                      kWarning, 35});
  if (sewage) {
    // Under sewage rules nothing in the route block is tested; every written value, nested ones
    // included, gives a note.
    t.Add<NotWrittenUnderSewageRules>(RosenInfo, kSewageServiceRules);
  } else {
    t.Add<SingleValue>(RosenInfo, I(RosenCode, 20, "RosenCode", kNumber, 5).Note());
    t.Add<SingleValue>(RosenInfo, I(Rosen, 21, "RosenName", kGeneralText, 254).Note());
    t.Add<SingleValue>(RosenInfo, I(RoadDivision, 22, "RoadDivision", kNumber, 1).Note());
    t.Add<EachValue>(RosenInfo, I(KasenCode, 23, "KasenCode", kNumber, 10).Note());
    t.Add<EachValue>(RosenInfo, I(LRCode, 24, "LRCode", kNumber, 2).Note());
    // Stations use missing and first item 26 and four-value note 25, so PlacePSn to PlacePEm are
    // items 26 to 29. Markers use missing and first item 31 and four-value note 30, giving items
    // 31 to 34.
    AddStationsAndMarkers(t, {26, 25, 26, 31, 30, 31});
  }
  // Gives west 39, east 43, north 47 and south 51; BoundaryOrder reports under 39 and 51.
  AddBoundary(t, 39);

  t.Add<SingleValue>(ShisetsuInfo, I(ShisetsuName, 52, "Sisetsu", kGeneralText, 254).Note());
  // Orderer items are 53 and 54, contractor items 58 then 57, and work items 59 to 62.
  AddPartiesAndWork(t, {I(OrdererCode, 53, "OrderCode", kNumber, 8),
                        I(OrdererOffice, 54, "OrderName", kGeneralText, 254),
                        I(ContractorName, 58, "CompName", kGeneralText, 254),
                        I(ContractorCode, 57, "CompCode", kNumber, 10),
                        I(MainWork, 59, "Naiyo", kNumber, 1),
                        I(WorkFieldCode, 60, "BunyaCode", kNumber, 7),
                        I(WorkKeyword, 61, "Keyword", kGeneralText, 20),
                        I(WorkSummary, 62, "Gaiyo", kGeneralText, 600)});

  // No software block here. The place block is missing while any place setting is on and is always
  // reported when repeated; reserve is item 63.
  AddServiceGroups(t, false,
                   "Land RosenCode RosenName RoadDivision KasenCode LRCode PlacePS PlacePE "
                   "PlaceMS PlaceME PlaceDW PlaceDE PlaceDN PlaceDS",
                   kAlways, "Sisetsu",
                   "TecrisVersion Tecris SekkeiCode GyomuName AddrCode Addr KikanBegin KikanEnd",
                   63);
  // Item 64 lies directly under GyomuData: never required, allowed to repeat, and each occurrence
  // is tested.
  t.Add<EachValue>(GyomuData, I(SoftMakerTag, 64, kNever, kGeneralText, 254));
  return t.Take();
}

// CheckINDEX_D02 -----------------------------------------------------------------------------

bool CheckINDEX_D02::DtdVersionAdmitted(std::string_view version) const {
  // Admits only the versions of the fixed 2001/2003 service edition, whatever StandardType holds.
  return models::DtdVersionOfEdition(models::Edition::kService02, version);
}

std::vector<std::pair<int, std::string>> CheckINDEX_D02::OwnItemNames() const {
  // Gives this edition's own names for item 14, the records number, and items 19 and 20, the route
  // code and route name.
  return {{14, "TECRIS番号"}, {19, "水系路線等コード"}, {20, "水系路線名"}};
}

management::Rules CheckINDEX_D02::MakeRules() const {
  RuleTable t;
  t.Add<SingleValue>(Kiso, I(MediaNo, 1, kAlways, kNumber, 8));
  t.Add<SingleValue>(Kiso, I(MediaCount, 2, kAlways, kNumber, 8));
  t.Add<MediaMaxFromCount>(Kiso, MediaCount);
  // Folder names take items 3 to 8 and, unlike in the newer edition, are always required.
  const std::pair<Name, int> folders[] = {{ReportFolder, 3}, {ReportOrgFolder, 4},
                                          {DrawingFolder, 5}, {PhotoFolder, 6},
                                          {SurveyFolder, 7}, {BoringFolder, 8}};
  for (auto [name, number] : folders)
    t.Add<FixedValue>(Kiso, I(name, number, kAlways, kUpperSingleText, 127));

  // The five software values, items 9 to 13, are never required.
  t.Add<SingleValue>(SoftwareInfo, I(SoftwareName, 9, kNever, kGeneralText, 128));
  t.Add<SingleValue>(SoftwareInfo, I(SoftwareVersion, 10, kNever, kSingleText, 127));
  t.Add<SingleValue>(SoftwareInfo, I(SoftMakerName, 11, kNever, kGeneralText, 128));
  t.Add<SingleValue>(SoftwareInfo, I(SoftMakerAddr, 12, kNever, kGeneralText, 254));
  t.Add<SingleValue>(SoftwareInfo, I(SoftMakerTag, 13, kNever, kGeneralText, 254));

  t.Add<SingleValue>(GyomuInfo, I(TecrisNo, 14, "Tecris", kSingleText, 10));
  // Shares item 14 with the value above, so a wrong length adds its note under the same number as
  // any value finding.
  t.Add<RecordsNumberLength>(GyomuInfo, 14);
  t.Add<SingleValue>(GyomuInfo, I(DesignCode, 15, "SekkeiCode", kNumber, 30));
  t.Add<SingleValue>(GyomuInfo, I(GyomuName, 16, "GyomuName", kDoubleText, 90));
  // Addresses and routes repeat directly in GyomuInfo, with no sub-block, and every occurrence is
  // tested.
  t.Add<EachValue>(GyomuInfo, I(AddrCode, 17, "AddrCode", kNumber, 5).Note());
  t.Add<EachValue>(GyomuInfo, I(Addr, 18, "Addr", kDoubleText, 128).Note());
  t.Add<EachValue>(GyomuInfo, I(GyomuRosenCode, 19, "RosenCode", kNumber, 5).Note());
  t.Add<EachValue>(GyomuInfo, I(GyomuRosen, 20, "RosenName", kDoubleText, 40).Note());
  t.Add<PeriodDate>(GyomuInfo, I(GyomuBegin, 21, "Contents", kHyphenCode, 10), PeriodDate::kStart);
  t.Add<PeriodDate>(GyomuInfo, I(GyomuEnd, 22, "Contents", kHyphenCode, 10), PeriodDate::kEnd);

  // Station, marker and boundary values stand directly in PlaceInfo as plain text. The boundaries
  // run four apart, west 34 to south 46, and no FourValues rule is added.
  const Item place[] = {
      I(PlacePSn, 23, "PlacePS", kSingleText, 4), I(PlacePSm, 24, "PlacePS", kSingleText, 3),
      I(PlacePEn, 25, "PlacePE", kSingleText, 4), I(PlacePEm, 26, "PlacePE", kSingleText, 3),
      I(PlaceMSn, 27, "PlaceMS", kSingleText, 4), I(PlaceMSm, 28, "PlaceMS", kSingleText, 3),
      I(PlaceMEn, 29, "PlaceME", kSingleText, 4), I(PlaceMEm, 30, "PlaceME", kSingleText, 3),
      I(PlaceDW, 34, "PlaceDW", kSingleText, 7),  I(PlaceDE, 38, "PlaceDE", kSingleText, 7),
      I(PlaceDN, 42, "PlaceDN", kSingleText, 7),  I(PlaceDS, 46, "PlaceDS", kSingleText, 7)};
  for (const Item& item : place) t.Add<SingleValue>(PlaceInfo, item.Note());
  t.Add<BoundaryOrder>(PlaceInfo, 34, 46);

  t.Add<SingleValue>(ShisetsuInfo, I(ShisetsuName, 47, "Sisetsu", kGeneralText, 128).Note());
  AddPartiesAndWork(t, {I(OrdererCode, 48, "OrderCode", kNumber, 8),
                        I(OrdererOffice, 49, "OrderName", kGeneralText, 60),
                        I(ContractorName, 53, "CompName", kGeneralText, 60),
                        I(ContractorCode, 52, "CompCode", kNumber, 8),
                        I(MainWork, 54, "Naiyo", kNumber, 1),
                        I(WorkFieldCode, 55, "BunyaCode", kNumber, 7),
                        I(WorkKeyword, 56, "Keyword", kDoubleText, 20),
                        I(WorkSummary, 57, "Gaiyo", kGeneralText, 600)});

  // With the software block. The place block is never reported missing, but a repeat is reported
  // while any place setting is on; reserve is item 58.
  AddServiceGroups(t, true, kNever,
                   "PlacePS PlacePE PlaceMS PlaceME PlaceDW PlaceDE PlaceDN PlaceDS", "Sisetsu",
                   "Tecris SekkeiCode GyomuName AddrCode Addr RosenCode RosenName KikanBegin "
                   "KikanEnd",
                   58);
  return t.Take();
}

// CheckINDEX_DJ01 ----------------------------------------------------------------------------

bool CheckINDEX_DJ01::DtdVersionAdmitted(std::string_view version) const {
  // Admits only the versions of the fixed supplement edition.
  return models::DtdVersionOfEdition(models::Edition::kServiceSupplement, version);
}

std::vector<std::pair<int, std::string>> CheckINDEX_DJ01::OwnItemNames() const {
  // Item 6 takes the SewerFacilityJS text followed by the ShisetsuName text in parentheses.
  return {{6, std::string(Text(SewerFacilityJS)) + "(" + std::string(Text(ShisetsuName)) + ")"},
          {9, "業務完成年月日"}};
}

management::Rules CheckINDEX_DJ01::MakeRules() const {
  RuleTable t;
  // The transmittal block is missing while any of its settings is on, and is always reported when
  // repeated.
  t.Add<GroupPresence>(
      GyomuSupplement,
      GroupPresence::Presence{TransmittalJS, "Group Nendo KojiName KojiNo Comp Shisetsu KojiPrice "
                                         "KojiDate ProCode DocType CntDrawing CntReport"});
  // Item 14, the maker's tag, lies directly under the supplement root and may repeat.
  t.Add<EachValue>(GyomuSupplement, I(SoftMakerTag, 14, kNever, kGeneralText, 254));

  t.Add<SingleValue>(TransmittalJS, I(CityJS, 1, "Group", kGeneralText, 240));
  t.Add<SingleValue>(TransmittalJS, I(KojiNendo, 2, "Nendo", kGeneralText, 10));
  t.Add<SingleValue>(TransmittalJS, I(CommissionName, 3, "KojiName", kGeneralText, 200));
  t.Add<SingleValue>(TransmittalJS, I(CommissionNo, 4, "KojiNo", kUpperSingleText, 10));
  t.Add<SingleValue>(TransmittalJS, I(ContractorNameJS, 5, "Comp", kGeneralText, 100));
  t.Add<SingleValue>(TransmittalJS, I(SewerFacilityJS, 6, "Shisetsu", kGeneralText, 192));
  t.Add<SingleValue>(TransmittalJS, I(ContractAmount, 7, "KojiPrice", kGeneralText, 15));
  // Start and finish both follow the KojiDate setting and are checked against the kanji date form;
  // unlike PeriodDate, they store no period.
  t.Add<KanjiDate>(TransmittalJS, I(GyomuStartJS, 8, "KojiDate", kGeneralText, 14));
  t.Add<KanjiDate>(TransmittalJS, I(GyomuFinishJS, 9, "KojiDate", kGeneralText, 14));
  t.Add<SingleValue>(TransmittalJS, I(ProjectCode, 10, "ProCode", kSingleText, 9));
  t.Add<SingleValue>(TransmittalJS, I(DocumentId, 11, "DocType", kGeneralText, 52));
  t.Add<SingleValue>(TransmittalJS, I(DrawingFileCountJS, 12, "CntDrawing", kNumber, 7));
  t.Add<SingleValue>(TransmittalJS, I(ResultFileCountJS, 13, "CntReport", kNumber, 7));
  // No media count or period rule is listed, so this table never sets MediaMax, DateMin or
  // DateMax.
  return t.Take();
}

}  // namespace rv::check
