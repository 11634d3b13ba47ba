/*
 * Holds the five information windows as constant tables, along with the functions that pick and
 * read them. ChooseInfoWindow walks kChoices in order and returns the first row whose code sets
 * hold the delivery's codes. FormOf turns the chosen kind into one of five InfoForm objects, each
 * pointing at the page and item arrays here. Each item names its page by index into its form's
 * pages. Chained Shown, Required and As calls narrow the codes an item appears for and the codes
 * it is required for, and set how its value is formatted.
 */
#include "viewer/ui/info/info_forms.h"

namespace rv::viewer {
namespace {

using enum ItemKind;
using enum ValueFormat;
using db::ContractList;

// This is the default item visibility. Grid and Routes spell it out because positional
// initialisation cannot skip the shown member to reach grid or routes.
constexpr CodeSet kAll = CodeSet::All();
constexpr CodeSet kPhotoOnly = models::kPhotoStandardManagementCodes;
constexpr CodeSet kBuildings = models::kBuildingPhotoConstructionCodes;
constexpr CodeSet kMachinery = models::kMachineryConstructionCodes;
constexpr CodeSet kSewage = models::kSewageAgencyConstructionCodes;
// The agriculture ministry's orderer code, also in its machinery edition.
constexpr CodeSet kAgriculture = models::kAgricultureConstructionCodes | CodeSet{18};
constexpr CodeSet kSewageSupplement = models::kConstructionCodesWithSupplement;
constexpr CodeSet kAgricultureService = models::kAgricultureServiceCodes;
constexpr CodeSet kSewageService = models::kSewageAgencyServiceCodes;

// Each helper fills page, kind and label, plus the stored column name where there is one. The
// other members keep their defaults until Shown, Required or As replace them on a copy.
constexpr InfoItem Box(int page, std::string_view label, std::string_view column) {
  return {page, kBox, label, column};
}
constexpr InfoItem Memo(int page, std::string_view label, std::string_view column) {
  return {page, kMemo, label, column};
}
constexpr InfoItem Degrees(int page, std::string_view label, std::string_view column) {
  return {page, kDegrees, label, column};
}
// For range boxes the column member carries a column-name prefix, not a whole column name.
constexpr InfoItem Ranges(int page, std::string_view label, std::string_view prefix) {
  return {page, kRangeBoxes, label, prefix};
}
// The grid's list and columns come from the GridSpec, so column stays empty. The spec is kept by
// pointer, which holds because every GridSpec in this file has static storage.
constexpr InfoItem Grid(int page, std::string_view label, const GridSpec& grid) {
  return {page, kGrid, label, {}, kAll, {}, kAsStored, &grid};
}
// Route items carry no label of their own; their labels and empty-state text live in the
// RouteSpec, also kept by pointer.
constexpr InfoItem Routes(int page, const RouteSpec& routes) {
  return {page, kRoutes, {}, {}, kAll, {}, kAsStored, nullptr, &routes};
}
constexpr InfoItem Reserves(int page) { return {page, kReserves, "予備:"}; }
constexpr InfoItem Heading(int page, std::string_view label) { return {page, kHeading, label}; }
constexpr InfoItem Group(int page, std::string_view label) { return {page, kGroup, label}; }

// A row matches when indexC holds the delivery's IndexC, photo holds its Photo code, or indexD
// holds its IndexD. The rule member picks which of those codes becomes the window's ruleType.
struct ChoiceRow {
  CodeSet indexC;
  CodeSet photo;
  CodeSet indexD;
  InfoWindowKind kind;
  enum Rule { kIndexC, kIndexD, kNoRule } rule;
};

// Order matters because the first matching row wins. A delivery whose IndexC is an edition 02
// construction code gets kKojiInfoC even if its IndexD would match a later row. The expressway
// photo codes also lead to kKojiInfoC, still reporting IndexC as the rule. The edition 02 service
// row reports no rule, so kGyomuInfo2 always gets ruleType 0.
constexpr ChoiceRow kChoices[] = {
    {models::kConstructionCodesOfEdition02, models::kHighwayPhotoCodes, {},
     InfoWindowKind::kKojiInfoC, ChoiceRow::kIndexC},
    {models::kConstructionCodesOfEdition03, {}, {}, InfoWindowKind::kKojiInfoC2, ChoiceRow::kIndexC},
    {kPhotoOnly | kBuildings, {}, {}, InfoWindowKind::kKojiInfo, ChoiceRow::kIndexC},
    {{}, {}, models::kServiceCodesOfEdition03, InfoWindowKind::kGyomuInfo3, ChoiceRow::kIndexD},
    {{}, {}, models::kServiceCodesOfEdition02, InfoWindowKind::kGyomuInfo2, ChoiceRow::kNoRule},
};

// ---- frmKojiInfo: the contract data of a photo file or a building-photo folder.

constexpr InfoPage kKojiInfoPages[] = {{}};
// The form has one page without a caption, so the window has no tabs. Items marked
// Shown(kPhotoOnly) appear only for photo-standard codes, and GyomuOrderName appears only for
// building-photo codes. A bare Required() applies to every code.
constexpr InfoItem kKojiInfoItems[] = {
    Box(0, "発注年度 :", "KojiNendo").Shown(kPhotoOnly).Required(),
    Box(0, "工事番号 :", "KojiNo").Required(),
    Box(0, "河川路線名等 :", "KojiRosen").Shown(kPhotoOnly),
    Box(0, "工事名称 :", "KojiName").Required(),
    Box(0, "工事箇所 :", "KojiPlace").Shown(kPhotoOnly).Required(),
    Box(0, "工期開始日 :", "KojiBegin").As(kDate),
    Box(0, "工期終了日 :", "KojiEnd").As(kDate),
    Group(0, "発注者 "),
    Box(0, "大分類 :", "OrderName1").Shown(kPhotoOnly).Required(),
    Box(0, "中分類 :", "OrderName2").Shown(kPhotoOnly).Required(),
    Box(0, "小分類 :", "OrderName3").Shown(kPhotoOnly).Required(),
    Box(0, "発注者名:", "GyomuOrderName").Shown(kBuildings),
    Box(0, "コード :", "OrderCode").Required(),
    Box(0, "( 備考 ) :", "ordernote").Shown(kPhotoOnly),
    Group(0, "請負者 "),
    Box(0, "請負者名 :", "CompName").Required(),
    Box(0, "コード :", "CompCode"),
    Box(0, "備考 :", "CompNote").Shown(kPhotoOnly),
};

// ---- Pieces the construction windows share.

constexpr GridSpec kWorkTypes{ContractList::kWorkTypes, 0, 2, {5}};
// Shows two list columns from the first, with the first column 700 twips wide. kWorkTypes leaves
// the width at 0, so its columns share the width.
constexpr GridSpec kConstructionAddresses{ContractList::kAddresses, 0, 2, {2}, 700};

// ---- frmKojiInfoC: construction files of edition 02 and the expressway photo rules.

constexpr CodeSet kHighway = models::kHighwayConstructionCodes;
constexpr InfoPage kKojiInfoCPages[] = {
    {"工事件名等1"}, {"工事件名等2"}, {"場所情報/施設情報"}, {"発注者/請負者"}, {"その他"}};
// Every item here is shown for all codes; only CompCode narrows its required set, to the
// expressway codes.
constexpr InfoItem kKojiInfoCItems[] = {
    Box(0, "発注年度:", "KojiNendo").Required(),
    Box(0, "工事番号:", "KojiNo").Required(),
    Box(0, "路線水系名等:", "KojiRosen"),
    Box(0, "工事名称:", "KojiName").Required(),
    Box(0, "工事分野:", "KojiBunya").Required(),
    Box(0, "工事業種:", "KojiGyoshu").Required(),
    Grid(0, "工種-工法型式:", kWorkTypes).Required(),
    Grid(1, "施工場所:\n(住所コード/住所)", kConstructionAddresses).Required(),
    Box(1, "工期開始日:", "KojiBegin").As(kDate).Required(),
    Box(1, "工期終了日:", "KojiEnd").As(kDate).Required(),
    Memo(1, "工事内容:", "KojiNaiyo").Required(),
    Ranges(2, "測点", "PlaceP"),
    Ranges(2, "距離標", "PlaceM"),
    Heading(2, "境界座標"),
    Degrees(2, "西側経度:", "PlaceDW"),
    Degrees(2, "東側経度:", "PlaceDE"),
    Degrees(2, "北側緯度:", "PlaceDN"),
    Degrees(2, "南側緯度:", "PlaceDS"),
    Box(2, "施設名称:", "ShisetsuName"),
    Group(3, "発注者 "),
    Box(3, "コード:", "OrderCode").Required(),
    Box(3, "大分類:", "OrderName1").Required(),
    Box(3, "中分類:", "OrderName2").Required(),
    Box(3, "小分類:", "OrderName3").Required(),
    Group(3, "請負者 "),
    Box(3, "コード:", "CompCode").Required(kHighway),  // the expressway companies fix it
    Box(3, "請負者名:", "CompName").Required(),
    Reserves(4),
};

// ---- frmKojiInfoC2: construction files of edition 03 and its variants.

// Machinery works give the site no boundary; they name a ledger folder instead of a facility.
constexpr CodeSet kWithBoundary = ~kMachinery;
// The route has no separate code box. When there is no route, the details are removed and the
// empty text stands in for the tabs.
constexpr RouteSpec kConstructionRoutes{"対象水系路線名:", false, "左右岸上下線コード(&L):",
                                        "水系-路線情報はありません", false};
// The route page is left out for sewage agency codes, and the two JS pages appear only for the
// codes with the supplement. Item page numbers index this full array, hidden pages included.
constexpr InfoPage kKojiInfoC2Pages[] = {
    {"工事件名等1"},   {"工事件名等2"},           {"場所情報/施設情報"},
    {"水系-路線情報", ~kSewage}, {"発注者/請負者"}, {"その他"},
    {"JS項目1", kSewageSupplement}, {"JS項目2", kSewageSupplement}};
// Items with complementary Shown sets stand in for each other. Machinery works show ContractPrice,
// and the ledger folder KKMLDR in place of the facility name. Agriculture codes read the orderer
// code from NNOrderCode, the others from OrderCode. Boundary fields are required only outside
// machinery, and the facility name only for sewage agency codes.
constexpr InfoItem kKojiInfoC2Items[] = {
    Box(0, "発注年度:", "KojiNendo").Required(),
    Box(0, "工事番号:", "KojiNo").Required(),
    Box(0, "工事名称:", "KojiName").Required(),
    Box(0, "工事実績システムバージョン番号:", "CorinsVersion").Required(),
    Box(0, "施工金額:", "ContractPrice").Shown(kMachinery).As(kAmount).Required(),
    Box(0, "工事分野:", "KojiBunya").Required(),
    Box(0, "工事業種:", "KojiGyoshu").Required(),
    Grid(0, "工種-工法型式:", kWorkTypes).Required(),
    Grid(1, "住所情報:\n(住所コード/住所)", kConstructionAddresses).Required(),
    Box(1, "工期開始日:", "KojiBegin").As(kDate).Required(),
    Box(1, "工期終了日:", "KojiEnd").As(kDate).Required(),
    Memo(1, "工事内容:", "KojiNaiyo").Required(),
    Box(2, "測地系:", "Land").Required(kWithBoundary),
    Heading(2, "境界座標").Required(kWithBoundary),
    Degrees(2, "西側経度:", "PlaceDW").Required(kWithBoundary),
    Degrees(2, "東側経度:", "PlaceDE").Required(kWithBoundary),
    Degrees(2, "北側緯度:", "PlaceDN").Required(kWithBoundary),
    Degrees(2, "南側緯度:", "PlaceDS").Required(kWithBoundary),
    Box(2, "台帳フォルダ", "KKMLDR").Shown(kMachinery).Required(),
    Box(2, "施設名称", "ShisetsuName").Shown(~kMachinery).Required(kSewage),
    Routes(3, kConstructionRoutes),
    Group(4, "発注者 "),
    Box(4, "コード:", "NNOrderCode").Shown(kAgriculture).Required(),
    Box(4, "コード:", "OrderCode").Shown(~kAgriculture).Required(),
    Box(4, "大分類:", "OrderName1").Required(),
    Box(4, "中分類:", "OrderName2").Required(),
    Box(4, "小分類:", "OrderName3").Required(),
    Group(4, "請負者 "),
    Box(4, "請負者名:", "CompName").Required(),
    Box(4, "コード:", "CompCode"),
    Reserves(5),
    Box(6, "工事種別:", "KojiTypeJS").Required(),
    Box(6, "都市名:", "RsvGroupJS").Required(),
    Box(6, "発注年度:", "RsvOrderNendoJS").Required(),
    Box(6, "工事名称:", "RsvKojiNameJS").Required(),
    Box(6, "登録番号:", "RsvRegNumJS").Required(),
    Box(6, "施工会社:", "RsvCompNameJS").Required(),
    Box(6, "下水道根幹施設名:", "RsvShisetsuNameJS").Required(),
    Box(6, "契約金額:", "ContractPrice").As(kAmount).Required(),
    Box(7, "工期着手年月日:", "RsvBeginDateJS").Required(),
    Box(7, "工期完了年月日:", "RsvEndDateJS").Required(),
    Box(7, "プロジェクトコード:", "RsvProCodeJS").Required(),
    Box(7, "ドキュメント識別名:", "DocFlagJS").Required(),
    Box(7, "提出ファイル数:", "CountDrawingJS").Required(),
};

// ---- frmGyomuInfo2: service files of edition 02.

constexpr GridSpec kServiceAddresses02{ContractList::kAddresses, 0, 2,
                                       {2, GridRows::kSpareRowsBelow}, 700};
// firstColumn 1 skips the list's first column, so two columns from the second are shown.
constexpr GridSpec kRoutes02{ContractList::kRoutes, 1, 2, {5, GridRows::kSpareRowsBelow}, 700};
constexpr GridSpec kFieldCodes02{ContractList::kFieldCodes, 0, 1, {3, GridRows::kAtLeastMinimum, 3}};
constexpr GridSpec kKeywords02{ContractList::kKeywords, 0, 1, {5, GridRows::kAtLeastMinimum, 5}};
constexpr InfoPage kGyomuInfo2Pages[] = {{"業務件名等1"},       {"業務件名等2"},
                                         {"場所情報/施設情報"}, {"発注者/受注者"},
                                         {"業務情報"},          {"その他"}};
// This window has no Routes item: its routes are a plain grid on page 1. GyomuNaiyo goes through
// the edition 02 content codes.
constexpr InfoItem kGyomuInfo2Items[] = {
    Box(0, "T&ECRIS登録番号:", "GyomuNo").Required(),
    Box(0, "設計書コード:", "GyomuCode").Required(),
    Box(0, "業務名称:", "GyomuName").Required(),
    Grid(0, "住所コード/住所:", kServiceAddresses02),
    Grid(1, "業務対象水系路線等コード/水系路線名:", kRoutes02),
    Box(1, "履行期間-着手:", "GyomuBegin").As(kDate).Required(),
    Box(1, "履行期間-完了:", "GyomuEnd").As(kDate).Required(),
    Group(2, "場所情報 "),
    Ranges(2, "測点", "PlaceP"),
    Ranges(2, "距離標", "PlaceM"),
    Heading(2, "境界座標"),
    Degrees(2, "西側経度:", "PlaceDW"),
    Degrees(2, "東側経度:", "PlaceDE"),
    Degrees(2, "北側緯度:", "PlaceDN"),
    Degrees(2, "南側緯度:", "PlaceDS"),
    Group(2, "施設情報 "),
    Box(2, "施設名称:", "ShisetsuName"),
    Group(3, "発注者 "),
    Box(3, "機関コード:", "OrderCode").Required(),
    Box(3, "機関事務所名(&K):", "GyomuOrderName").Required(),
    Group(3, "受注者 "),
    Box(3, "コード(&C):", "CompCode").Required(),
    Box(3, "受注者名(&G):", "CompName").Required(),
    Box(4, "主な業務の内容:", "GyomuNaiyo").As(kContent02).Required(),
    Grid(4, "業務分野コード:", kFieldCodes02).Required(),
    Grid(4, "業務キーワード:", kKeywords02).Required(),
    Memo(4, "業務概要:", "GyomuGaiyo").Required(),
    Reserves(5),
};

// ---- frmGyomuInfo3: service files of edition 03 and its variants.

constexpr GridSpec kServiceAddresses03{ContractList::kAddresses, 0, 2,
                                       {2, GridRows::kSpareRowsBelow, 0, 5}, 700};
constexpr GridSpec kFieldCodes03{ContractList::kFieldCodes, 0, 1, {3}};
constexpr GridSpec kKeywords03{ContractList::kKeywords, 0, 1, {5}};
// The route code gets a box of its own before the name. When there is no route, the details stay
// but are greyed.
constexpr RouteSpec kServiceRoutes{"対象水系路線コード/名称:", true, "左右岸上下線コード:",
                                   "(追加ボタンをクリックしてください)", true};
// The route page is left out for sewage agency service codes, and only those codes get the two JS
// pages.
constexpr InfoPage kGyomuInfo3Pages[] = {
    {"業務件名等"},  {"場所情報/施設情報"}, {"水系-路線情報", ~kSewageService},
    {"発注者/受注者"}, {"業務情報"},        {"その他"},
    {"JS項目1", kSewageService}, {"JS項目2", kSewageService}};
// The two GyomuNaiyo boxes have complementary Shown sets. They format the content with the
// agriculture codes or with the edition 03 ones. The orderer code likewise comes from NNOrderCode
// for agriculture service codes and from GyomuOrderCode otherwise.
constexpr InfoItem kGyomuInfo3Items[] = {
    Box(0, "業務実績システムバージョン番号:", "TecrisVersion").Required(),
    Box(0, "業務実績システム登録番号:", "GyomuNo").Required(),
    Box(0, "設計書コード:", "GyomuCode").Required(),
    Box(0, "業務名称:", "GyomuName").Required(),
    Grid(0, "住所コード/住所:", kServiceAddresses03).Required(),
    Box(0, "履行期間-着手:", "GyomuBegin").As(kDate).Required(),
    Box(0, "履行期間-完了:", "GyomuEnd").As(kDate).Required(),
    Group(1, "場所情報 "),
    Box(1, "測地系:", "Land").Required(),
    Heading(1, "境界座標").Required(),
    Degrees(1, "東側経度:", "PlaceDE").Required(),
    Degrees(1, "西側経度:", "PlaceDW").Required(),
    Degrees(1, "北側緯度:", "PlaceDN").Required(),
    Degrees(1, "南側緯度:", "PlaceDS").Required(),
    Group(1, "施設情報 "),
    Box(1, "施設名称(&I):", "ShisetsuName").Required(kSewageService),
    Routes(2, kServiceRoutes),
    Group(3, "発注者 "),
    Box(3, "機関コード:", "NNOrderCode").Shown(kAgricultureService).Required(),
    Box(3, "機関コード:", "GyomuOrderCode").Shown(~kAgricultureService).Required(),
    Box(3, "機関事務所名:", "GyomuOrderName").Required(),
    Group(3, "受注者 "),
    Box(3, "コード:", "CompCode").Required(),
    Box(3, "受注者名:", "CompName").Required(),
    Box(4, "主な業務の内容:", "GyomuNaiyo").Shown(kAgricultureService).As(kContentAgriculture).Required(),
    Box(4, "主な業務の内容:", "GyomuNaiyo").Shown(~kAgricultureService).As(kContent03).Required(),
    Grid(4, "業務分野コード:", kFieldCodes03).Required(),
    Grid(4, "業務キーワード:", kKeywords03).Required(),
    Memo(4, "業務概要:", "GyomuGaiyo").Required(),
    Reserves(5),
    Box(6, "都市名:", "RsvGroupJS").Required(),
    Box(6, "発注年度:", "RsvOrderNendoJS").Required(),
    Box(6, "業務委託名称:", "RsvKojiNameJS").Required(),
    Box(6, "業務委託番号:", "RsvRegNumJS").Required(),
    Box(6, "受託業者名:", "RsvCompNameJS").Required(),
    Box(6, "下水道根幹施設名:", "RsvShisetsuNameJS").Required(),
    Box(6, "契約金額:", "ContractPrice").As(kAmount).Required(),
    Box(7, "業務着手年月日:", "RsvBeginDateJS").Required(),
    Box(7, "業務完了年月日:", "RsvEndDateJS").Required(),
    Box(7, "プロジェクトコード:", "RsvProCodeJS").Required(),
    Box(7, "ドキュメント識別名:", "DocFlagJS").Required(),
    Box(7, "実施設計図提出ファイル数:", "CountDrawingJS").Required(),
    Box(7, "実施設計成果物提出ファイル数:", "CountReportJS").Required(),
};

// kLegend serves four forms; frmKojiInfo passes its own legend text instead.
constexpr std::string_view kConstructionCaption = "工事情報";
constexpr std::string_view kServiceCaption = "業務情報";
constexpr std::string_view kLegend = "は提出時の必須記入項目です";

}  // namespace

// Tries each row of kChoices in turn. For example, codes that match none of the first three rows
// but have an IndexD in the edition 03 service set return kGyomuInfo3, with that IndexD as
// ruleType.
InfoChoice ChooseInfoWindow(const detection::VersionCodes& codes) {
  for (const ChoiceRow& row : kChoices) {
    // A row is skipped only when none of its three sets holds the matching code.
    if (!row.indexC.Holds(codes.IndexC) && !row.photo.Holds(codes.Photo) &&
        !row.indexD.Holds(codes.IndexD))
      continue;
    int rule = row.rule == ChoiceRow::kIndexC   ? codes.IndexC
               : row.rule == ChoiceRow::kIndexD ? codes.IndexD
                                                : 0;
    return {row.kind, rule};
  }
  // Codes that no row matches fall back to the edition 03 construction window without a rule.
  return {InfoWindowKind::kKojiInfoC2, 0};
}

// The forms are function-local statics, built once on the first call and kept until exit, so the
// returned reference may be stored. Only frmKojiInfo turns off scaling to its design size. Only
// frmGyomuInfo2 splits coordinates with kPlain. The rest keep the InfoForm defaults.
const InfoForm& FormOf(InfoWindowKind kind) {
  static const InfoForm kojiInfo{"frmKojiInfo",    kConstructionCaption, "は必需記入項目です",
                                 kKojiInfoPages,   kKojiInfoItems,       CoordinateSplit::kFull,
                                 false};
  static const InfoForm kojiInfoC{"frmKojiInfoC", kConstructionCaption, kLegend, kKojiInfoCPages,
                                  kKojiInfoCItems};
  static const InfoForm kojiInfoC2{"frmKojiInfoC2", kConstructionCaption, kLegend,
                                   kKojiInfoC2Pages, kKojiInfoC2Items};
  static const InfoForm gyomuInfo2{"frmGyomuInfo2",  kServiceCaption, kLegend, kGyomuInfo2Pages,
                                   kGyomuInfo2Items, CoordinateSplit::kPlain};
  static const InfoForm gyomuInfo3{"frmGyomuInfo3", kServiceCaption, kLegend, kGyomuInfo3Pages,
                                   kGyomuInfo3Items};
  switch (kind) {
    case InfoWindowKind::kKojiInfo: return kojiInfo;
    case InfoWindowKind::kKojiInfoC: return kojiInfoC;
    case InfoWindowKind::kKojiInfoC2: return kojiInfoC2;
    case InfoWindowKind::kGyomuInfo2: return gyomuInfo2;
    case InfoWindowKind::kGyomuInfo3: return gyomuInfo3;
  }
  // Reached only for a value outside the five enumerators.
  return kojiInfoC2;
}

// Doubles each "&" that is not the access key, because Qt shows "&&" as one ampersand. So
// "T&ECRIS登録番号:" becomes "T&&ECRIS登録番号:", while "コード(&C):" comes back unchanged.
std::string LabelWithAccessKey(std::string_view label) {
  std::string text;
  for (std::size_t i = 0; i < label.size(); ++i) {
    // Only an "&" directly after "(" marks the access key; an "&" at the start of the label never
    // does.
    bool accessKey = label[i] == '&' && i > 0 && label[i - 1] == '(';
    text += label[i];
    if (label[i] == '&' && !accessKey) text += '&';
  }
  return text;
}

// Drops each "(&X)" group with a one-byte key, then drops trailing blanks and colons. So
// "機関事務所名(&K):" becomes "機関事務所名".
std::string SpokenLabel(std::string_view label) {
  std::string text;
  for (std::size_t i = 0; i < label.size(); ++i) {
    // On a match, i moves onto the ")" and the loop increment steps past it, skipping the group's
    // four bytes.
    if (label.substr(i, 2) == "(&" && label.substr(i + 3, 1) == ")") {
      i += 3;
      continue;
    }
    text += label[i];
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == ':')) text.pop_back();
  // Only the first line break becomes a blank, and the colon before it stays. So
  // "施工場所:\n(住所コード/住所)" reads "施工場所: (住所コード/住所)".
  std::size_t newline = text.find('\n');
  if (newline != std::string::npos) text[newline] = ' ';
  return text;
}

}  // namespace rv::viewer
