// Element trees of the construction and service management files and their supplements.
#include "common/models/tree_tables.h"

namespace rv::models::tables {

namespace {

using enum Name;
using enum Occurs;

// Folder names that the standards prescribe for a delivery.
constexpr std::string_view kDrawings = "DRAWINGS";
// Folder paths are written relative to the delivery root with forward slashes; both construction
// editions share these constants.
constexpr std::string_view kSpec = "DRAWINGS/SPEC";
constexpr std::string_view kMeet = "MEET";
constexpr std::string_view kMeetOrg = "MEET/ORG";
constexpr std::string_view kPlan = "PLAN";
constexpr std::string_view kPlanOrg = "PLAN/ORG";
constexpr std::string_view kDrawingF = "DRAWINGF";
// kPhoto is also the fixed value of the service folder row PhotoFolder.
constexpr std::string_view kPhoto = "PHOTO";
constexpr std::string_view kOthers = "OTHRS";
constexpr std::string_view kFacility = "FACILITY";
constexpr std::string_view kFacilityOrg = "FACILITY/ORG";

// Shared by Construction02 and Construction03 under OrderInfo; their numbers come from each
// table's own OrderInfo row.
constexpr ElementRow kOrdererRows[] = {
    E(OrderName1, OrderInfo), E(OrderName2, OrderInfo), E(OrderName3, OrderInfo),
    E(OrderCode, OrderInfo)};
constexpr ElementRow kContractorRows[] = {E(CompName, CompInfo), E(CompCode, CompInfo)};

// Both service editions use these folder rows under Kiso; REPORT, DRAWING, SURVEY and BORING
// appear only here, so they are written inline.
constexpr ElementRow kServiceFolderRows[] = {
    E(ReportFolder, Kiso).Fixed("REPORT"), E(ReportOrgFolder, Kiso).Fixed("REPORT/ORG"),
    E(DrawingFolder, Kiso).Fixed("DRAWING"), E(PhotoFolder, Kiso).Fixed(kPhoto),
    E(SurveyFolder, Kiso).Fixed("SURVEY"),   E(BoringFolder, Kiso).Fixed("BORING")};
// Both service editions end with these rows; WorkFieldCode and WorkKeyword may repeat, and the
// other rows stay single.
constexpr ElementRow kServiceTailRows[] = {
    E(ShisetsuName, ShisetsuInfo),
    E(OrdererCode, OrderInfo),
    E(OrdererOffice, OrderInfo),
    E(ContractorName, ContractorInfo),
    E(ContractorCode, ContractorInfo),
    E(MainWork, WorkInfo),
    E(WorkFieldCode, WorkInfo).Many(),
    E(WorkKeyword, WorkInfo).Many(),
    E(WorkSummary, WorkInfo)};

// The supplements share their transmittal block's common rows.
constexpr ElementRow kTransmittalHeadRows[] = {E(CityJS, TransmittalJS),
                                               E(KojiNendo, TransmittalJS)};
// Both supplements take these transmittal rows, as they take the head rows above.
constexpr ElementRow kTransmittalTailRows[] = {E(ProjectCode, TransmittalJS),
                                               E(DocumentId, TransmittalJS)};

}  // namespace

// Only the edition-02 tables use this block. In both of them SoftwareInfo starts at 21041, so
// SoftwareName is 21041 and SoftMakerTag 21045. Edition 03 instead puts SoftMakerTag directly
// under the root.
std::vector<ElementRow> SoftwareBlock() {
  return {E(SoftwareName, SoftwareInfo), E(SoftwareVersion, SoftwareInfo),
          E(SoftMakerName, SoftwareInfo), E(SoftMakerAddr, SoftwareInfo),
          E(SoftMakerTag, SoftwareInfo)};
}

// Edition 02 keeps all twelve place rows directly under PlaceInfo. Example: with PlaceInfo
// numbered 21081, PlacePSn is 21081 and PlaceDS, the twelfth, is 21092.
std::vector<ElementRow> FlatPlaceBlock() {
  std::vector<ElementRow> rows;
  for (Name name : {PlacePSn, PlacePSm, PlacePEn, PlacePEm, PlaceMSn, PlaceMSm, PlaceMEn,
                    PlaceMEm, PlaceDW, PlaceDE, PlaceDN, PlaceDS})
    rows.push_back(E(name, PlaceInfo));
  return rows;
}

// Edition 03 splits the same twelve names into three groups of four. Example: with BoundaryInfo
// numbered 31201, PlaceDW is 31201 and PlaceDS 31204.
std::vector<ElementRow> PlaceGroupsBlock() {
  return {E(PlacePSn, SokutenInfo),  E(PlacePSm, SokutenInfo),  E(PlacePEn, SokutenInfo),
          E(PlacePEm, SokutenInfo),  E(PlaceMSn, KyorihyoInfo), E(PlaceMSm, KyorihyoInfo),
          E(PlaceMEn, KyorihyoInfo), E(PlaceMEm, KyorihyoInfo), E(PlaceDW, BoundaryInfo),
          E(PlaceDE, BoundaryInfo),  E(PlaceDN, BoundaryInfo),  E(PlaceDS, BoundaryInfo)};
}

// The two arguments become the first child numbers of SokutenInfo and KyorihyoInfo. Example:
// RouteBlock(31161, 31181) makes PlacePSn 31161 and PlaceMSn 31181.
std::vector<ElementRow> RouteBlock(int firstStationNumber, int firstPostNumber) {
  return {E(Rosen, RosenInfo),
          E(RoadDivision, RosenInfo),
          E(KasenCode, RosenInfo).Many(),
          E(LRCode, RosenInfo).Many(),
          E(SokutenInfo, RosenInfo).Many().Numbered(firstStationNumber),
          E(KyorihyoInfo, RosenInfo).Many().Numbered(firstPostNumber)};
}

// The root's number is 0 because its parent is None. Its children count from 21001: Kiso 21001,
// SoftwareInfo 21002, up to Reserve 21009.
std::vector<ElementRow> Construction02() {
  constexpr ElementRow kRows[] = {
      E(ConstData, None).Numbered(21001),
      E(Kiso, ConstData).Numbered(21021),
      E(SoftwareInfo, ConstData).Numbered(21041),
      E(KojiInfo, ConstData).Numbered(21061),
      E(PlaceInfo, ConstData).Numbered(21081),
      E(ShisetsuInfo, ConstData).Numbered(21101),
      E(OrderInfo, ConstData).Numbered(21121),
      E(CompInfo, ConstData).Numbered(21141),
      E(Reserve, ConstData).Many(),

      E(MediaNo, Kiso),
      E(MediaCount, Kiso),
      E(OrderDrawingFolder02, Kiso).Fixed(kDrawings),
      E(SpecOrgFolder, Kiso).Fixed(kSpec),
      E(MeetFolder, Kiso).Fixed(kMeet),
      E(MeetOrgFolder, Kiso).Fixed(kMeetOrg),
      E(PlanFolder, Kiso).Fixed(kPlan),
      E(PlanOrgFolder, Kiso).Fixed(kPlanOrg),
      E(FinalDrawingFolder02, Kiso).Fixed(kDrawingF),
      E(PhotoFolder, Kiso).Fixed(kPhoto),
      E(OthersFolder, Kiso).Fixed(kOthers),
      E(OthersOrgFolder, Kiso).Fixed("OTHRS/ORG"),
      E(FacilityFolder, Kiso).Fixed(kFacility),
      E(FacilityOrgFolder, Kiso).Fixed(kFacilityOrg),

      E(KojiNendo, KojiInfo),
      E(KojiNo, KojiInfo),
      E(KojiRosen02, KojiInfo),
      E(KojiName, KojiInfo),
      E(KojiBunya, KojiInfo),
      E(KojiGyoshu, KojiInfo),
      // The i-th of each of these pairs with the i-th of its partner.
      E(Kosyu, KojiInfo).Many(),
      E(Koho, KojiInfo).Many(),
      E(AddrCode, KojiInfo).Many(),
      E(Addr, KojiInfo).Many(),
      E(KojiBegin, KojiInfo),
      E(KojiEnd, KojiInfo),
      E(KojiNaiyo, KojiInfo),
  };
  // Edition 02's ShisetsuInfo holds only ShisetsuName, so that row takes 21101.
  return Join(kRows, SoftwareBlock(), FlatPlaceBlock(),
              std::vector<ElementRow>{E(ShisetsuName, ShisetsuInfo)}, kOrdererRows,
              kContractorRows);
}

// One table serves both variants. Under Kiso, the numbers count rows of every variant:
// FinalDrawingFolder is 31030 and InstallDrawingFolder 31036, even in the machinery tree, which
// drops the three standard-only folders. InstallDrawingFolder there carries the same DRAWINGF
// value.
std::vector<ElementRow> Construction03() {
  // OthersOrgInfo repeats, and each occurrence holds its own pair: OthersOrgFolder 31051 and
  // OthersOrgFolderJp 31052. Likewise, KosyuKoho and AddrInfo group as pairs what edition 02
  // writes as parallel lists.
  constexpr ElementRow kRows[] = {
      E(ConstData, None).Numbered(31001),
      E(Kiso, ConstData).Numbered(31021),
      E(KojiInfo, ConstData).Numbered(31061),
      E(PlaceInfo, ConstData).Numbered(31121),
      E(ShisetsuInfo, ConstData).Numbered(31221),
      E(OrderInfo, ConstData).Numbered(31241),
      E(CompInfo, ConstData).Numbered(31261),
      E(Reserve, ConstData).Many(),
      E(SoftMakerTag, ConstData).Many(),

      E(MediaNo, Kiso),
      E(MediaCount, Kiso),
      E(AppliedStandard, Kiso),
      E(OrderDrawingFolder, Kiso).Fixed(kDrawings),
      E(SpecOrgFolder, Kiso).Fixed(kSpec),
      E(MeetFolder, Kiso).Fixed(kMeet),
      E(MeetOrgFolder, Kiso).Fixed(kMeetOrg),
      E(PlanFolder, Kiso).Fixed(kPlan),
      E(PlanOrgFolder, Kiso).Fixed(kPlanOrg),
      E(FinalDrawingFolder, Kiso).Fixed(kDrawingF).Only(kStandardVariant),
      E(PhotoFolder, Kiso).Fixed(kPhoto),
      E(OthersFolder, Kiso).Fixed(kOthers),
      E(OthersOrgInfo, Kiso).Many().Numbered(31051),
      E(FacilityFolder, Kiso).Fixed(kFacility).Only(kStandardVariant),
      E(FacilityOrgFolder, Kiso).Fixed(kFacilityOrg).Only(kStandardVariant),
      E(InstallDrawingFolder, Kiso).Fixed(kDrawingF).Only(kMachineryVariant),
      E(KBookFolder, Kiso).Fixed("K_BOOK").Only(kMachineryVariant),
      E(BSpecFolder, Kiso).Fixed("K_BOOK/B_SPC").Only(kMachineryVariant),
      E(BCheckFolder, Kiso).Fixed("K_BOOK/B_CHECK").Only(kMachineryVariant),
      E(BInstFolder, Kiso).Fixed("K_BOOK/B_INST").Only(kMachineryVariant),
      E(BDeviceFolder, Kiso).Fixed("K_BOOK/B_DEVICE").Only(kMachineryVariant),
      E(BExamFolder, Kiso).Fixed("K_BOOK/B_EXAM").Only(kMachineryVariant),
      E(BManualFolder, Kiso).Fixed("K_BOOK/B_MANUAL").Only(kMachineryVariant),
      E(LedgerFolderName, Kiso).Fixed("K_LDR").Only(kMachineryVariant),
      E(OthersOrgFolder, OthersOrgInfo),
      E(OthersOrgFolderJp, OthersOrgInfo),

      E(KojiNendo, KojiInfo),
      E(KojiNo, KojiInfo),
      E(KojiName, KojiInfo),
      E(CorinsVersion, KojiInfo),
      E(KojiBunya, KojiInfo),
      E(KojiGyoshu, KojiInfo),
      E(KosyuKoho, KojiInfo).Many().Numbered(31081),
      E(AddrInfo, KojiInfo).Many().Numbered(31101),
      E(KojiBegin, KojiInfo),
      E(KojiEnd, KojiInfo),
      E(KojiNaiyo, KojiInfo),
      E(KojiPrice, KojiInfo).Only(kMachineryVariant),
      E(Kosyu, KosyuKoho),
      E(Koho, KosyuKoho),
      E(AddrCode, AddrInfo),
      E(Addr, AddrInfo),

      E(Land, PlaceInfo),
      E(RosenInfo, PlaceInfo).Many().Numbered(31141),
      E(BoundaryInfo, PlaceInfo).Numbered(31201),

      E(ShisetsuName, ShisetsuInfo),
      E(LedgerFolder, ShisetsuInfo).Only(kMachineryVariant),
  };
  // The route groups use 31161 and 31181, and the boundary group starts at 31201 from its own row
  // above.
  return Join(kRows, RouteBlock(31161, 31181), PlaceGroupsBlock(), kOrdererRows,
              kContractorRows);
}

// No row here is numbered, so every element of the supplement tree has number 0 and FindNumber
// finds nothing in it.
std::vector<ElementRow> ConstructionSupplement() {
  constexpr ElementRow kRows[] = {
      E(ConstSupplement, None),
      E(KojiTypeJS, ConstSupplement),
      E(TransmittalJS, ConstSupplement),
      E(SoftMakerTag, ConstSupplement).Many(),
  };
  // KojiName also occurs in the main file's tree; each tree still holds each name once.
  constexpr ElementRow kTransmittalRows[] = {
      E(KojiName, TransmittalJS),     E(RegNumJS, TransmittalJS),
      E(CompNameJS, TransmittalJS),   E(SewerFacilityJS, TransmittalJS),
      E(ContractAmount, TransmittalJS), E(KojiStartJS, TransmittalJS),
      E(KojiFinishJS, TransmittalJS),
  };
  return Join(kRows, kTransmittalHeadRows, kTransmittalRows, kTransmittalTailRows,
              std::vector<ElementRow>{E(FileCountJS, TransmittalJS)});
}

// The root is numbered 26001, so Kiso is 26001 and SoftwareInfo 26002. GyomuInfo's children start
// at 26041: TecrisNo 26041, DesignCode 26042, GyomuName 26043.
std::vector<ElementRow> Service02() {
  constexpr ElementRow kRows[] = {
      E(GyomuData, None).Numbered(26001),
      E(Kiso, GyomuData).Numbered(26021),
      // The software block keeps the numbers of the construction file's block.
      E(SoftwareInfo, GyomuData).Numbered(21041),
      E(GyomuInfo, GyomuData).Numbered(26041),
      E(PlaceInfo, GyomuData).Numbered(26061),
      E(ShisetsuInfo, GyomuData).Numbered(26091),
      E(OrderInfo, GyomuData).Numbered(26111),
      E(ContractorInfo, GyomuData).Numbered(26131),
      E(WorkInfo, GyomuData).Numbered(26151),
      E(Reserve, GyomuData).Many(),

      E(MediaNo, Kiso),
      E(MediaCount, Kiso),

      E(TecrisNo, GyomuInfo),
      E(DesignCode, GyomuInfo),
      E(GyomuName, GyomuInfo),
      // The i-th of each of these pairs with the i-th of its partner.
      E(AddrCode, GyomuInfo).Many(),
      E(Addr, GyomuInfo).Many(),
      E(GyomuRosenCode, GyomuInfo).Many(),
      E(GyomuRosen, GyomuInfo).Many(),
      E(GyomuBegin, GyomuInfo),
      E(GyomuEnd, GyomuInfo),
  };
  return Join(kRows, kServiceFolderRows, SoftwareBlock(), FlatPlaceBlock(), kServiceTailRows);
}

// Edition 03 groups the address pairs under AddrInfo (AddrCode 36061, Addr 36062) and adds
// RosenCode under each RosenInfo.
std::vector<ElementRow> Service03() {
  constexpr ElementRow kRows[] = {
      E(GyomuData, None).Numbered(36001),
      E(Kiso, GyomuData).Numbered(36021),
      E(GyomuInfo, GyomuData).Numbered(36041),
      E(PlaceInfo, GyomuData).Numbered(36081),
      E(ShisetsuInfo, GyomuData).Numbered(36181),
      E(OrderInfo, GyomuData).Numbered(36201),
      E(ContractorInfo, GyomuData).Numbered(36221),
      E(WorkInfo, GyomuData).Numbered(36241),
      E(Reserve, GyomuData).Many(),
      E(SoftMakerTag, GyomuData).Many(),

      E(MediaNo, Kiso),
      E(MediaCount, Kiso),
      E(AppliedStandard, Kiso),

      E(TecrisVersion, GyomuInfo),
      E(TecrisRegNo, GyomuInfo),
      E(DesignCode, GyomuInfo),
      E(GyomuName, GyomuInfo),
      E(AddrInfo, GyomuInfo).Many().Numbered(36061),
      E(GyomuBegin, GyomuInfo),
      E(GyomuEnd, GyomuInfo),
      E(AddrCode, AddrInfo),
      E(Addr, AddrInfo),

      E(Land, PlaceInfo),
      E(RosenInfo, PlaceInfo).Many().Numbered(36101),
      E(BoundaryInfo, PlaceInfo).Numbered(36161),
      E(RosenCode, RosenInfo),
  };
  // The route groups start at 36121 and 36141, and BoundaryInfo's children start at 36161.
  return Join(kRows, kServiceFolderRows, RouteBlock(36121, 36141), PlaceGroupsBlock(),
              kServiceTailRows);
}

// Unlike the construction supplement, the service root has no KojiTypeJS row, and no row is
// numbered.
std::vector<ElementRow> ServiceSupplement() {
  constexpr ElementRow kRows[] = {
      E(GyomuSupplement, None),
      E(TransmittalJS, GyomuSupplement),
      E(SoftMakerTag, GyomuSupplement).Many(),
  };
  constexpr ElementRow kTransmittalRows[] = {
      E(CommissionName, TransmittalJS),  E(CommissionNo, TransmittalJS),
      E(ContractorNameJS, TransmittalJS), E(SewerFacilityJS, TransmittalJS),
      E(ContractAmount, TransmittalJS),  E(GyomuStartJS, TransmittalJS),
      E(GyomuFinishJS, TransmittalJS),
  };
  // Two file counts, for drawings and for results, take the place of the construction supplement's
  // single FileCountJS.
  return Join(kRows, kTransmittalHeadRows, kTransmittalRows, kTransmittalTailRows,
              std::vector<ElementRow>{E(DrawingFileCountJS, TransmittalJS),
                                      E(ResultFileCountJS, TransmittalJS)});
}

}  // namespace rv::models::tables
