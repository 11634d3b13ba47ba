// The boxes of the five management-file settings windows.
#include <vector>

#include "checker/ui/settings/management_settings_form.h"
#include "common/detection/version_codes.h"

namespace rv::checkui {
namespace {

constexpr EditionSet kAll = kAllEditions;
constexpr EditionSet kNone = kNoEdition;
constexpr auto kRule = BoxRow::kRuleList;

// Construction editions: machinery works and the sewage works agency.
constexpr EditionSet kMachineryC = Editions({16, 18});
constexpr EditionSet kSewageC = Editions({17, 19});
// Service editions.
constexpr EditionSet kMachineryD = Editions({12, 13});
constexpr EditionSet kSewageD = Editions({14});

constexpr std::string_view kCJ01 = "dtchk\\INDEX_CJ01";
constexpr std::string_view kDJ01 = "dtchk\\INDEX_DJ01";

std::vector<BoxRow> Join(std::initializer_list<std::span<const BoxRow>> parts) {
  std::vector<BoxRow> boxes;
  for (std::span<const BoxRow> part : parts) boxes.insert(boxes.end(), part.begin(), part.end());
  return boxes;
}

// The head of the first tab of every construction window.
constexpr BoxRow kContractHead[] = {
    {0, "Contents", "各項目の使用文字、文字数、入力規則をチェックする(&E)", kAll, kAll, kAll, kAll},
    {0, "Nendo", "発注年度を必須記入にする(&Y)", kAll, kAll, kAll, kAll},
    {0, "KojiNo", "工事番号を必須記入にする(&N)", kAll, kAll, kAll, kAll},
    {0, "KojiNoType", "工事番号のチェック方式(&T):", kAll, kNone, kAll, kNone, {}, kRule},
};

constexpr BoxRow kOrdererC[] = {
    {2, "Order1", "発注者-大分類を必須記入にする(&L)", kAll, kAll, kAll, kAll},
    {2, "Order2", "発注者-中分類を必須記入にする(&M)", kAll, kAll, kAll, kAll},
    {2, "Order3", "発注者-小分類を必須記入にする(&S)", kAll, kAll, kAll, kAll},
    {2, "OrderCode", "発注者コードを必須記入にする(&O)", kAll, kAll, kAll, kAll},
    {2, "Comp", "請負者名を必須記入にする(&G)", kAll, kAll, kAll, kAll},
};

// The second tab of the edition 02 windows.
constexpr BoxRow kLocation02[] = {
    {1, "PlacePS", "起点側測点が明確になっている(&F)", kAll, kNone, kNone, kNone},
    {1, "PlacePE", "終点側測点が明確になっている(&T)", kAll, kNone, kNone, kNone},
    {1, "PlaceMS", "起点側距離標が明確になっている(&P)", kAll, kNone, kNone, kNone},
    {1, "PlaceME", "終点側距離標が明確になっている(&D)", kAll, kNone, kNone, kNone},
    {1, "PlaceDW", "西側境界座標経度が明確になっている(&W)", kAll, kNone, kNone, kNone},
    {1, "PlaceDE", "東側境界座標経度が明確になっている(&E)", kAll, kNone, kNone, kNone},
    {1, "PlaceDN", "北側境界座標緯度が明確になっている(&N)", kAll, kNone, kNone, kNone},
    {1, "PlaceDS", "南側境界座標緯度が明確になっている(&S)", kAll, kNone, kNone, kNone},
    {1, "Sisetsu", "施設名称が明確になっている(&M)", kAll, kNone, kNone, kNone},
};

// The orderer and service tabs of both service windows.
constexpr BoxRow kOrdererAndServiceD[] = {
    {2, "OrderCode", "発注者機関コードを必須記入にする(&L)", kAll, kAll, kAll, kAll},
    {2, "OrderName", "発注者機関事務所名を必須記入にする(&M)", kAll, kAll, kAll, kAll},
    {2, "CompName", "受注者名を必須記入にする(&S)", kAll, kAll, kAll, kAll},
    {2, "CompCode", "受注者コードを必須記入にする(&O)", kAll, kAll, kAll, kAll},
    {3, "Naiyo", "主な業務の内容を必須記入にする(&L)", kAll, kAll, kAll, kAll},
    {3, "BunyaCode", "業務分野コードを必須記入にする(&M)", kAll, kAll, kAll, kAll},
    {3, "Keyword", "業務キーワードを必須記入にする(&S)", kAll, kAll, kAll, kAll},
    {3, "Gaiyo", "業務概要を必須記入にする(&O)", kAll, kAll, kAll, kAll},
    {3, "Reserve", "予備を記入する(&E)", kAll, kNone, kNone, kNone},
};

constexpr BoxRow kC03Rest[] = {
    {0, "KojiName", "工事名称を必須記入にする(&K)", kAll, kAll, kAll, kAll},
    {0, "CorinsVersion", "工事実績システムバージョン番号を必須記入にする(&L)", kAll, kAll, kAll, kAll},
    {0, "Bunya", "工事分野を必須記入にする(&P)", kAll, kAll, kAll, kAll},
    {0, "Gyosyu", "工事業種を必須記入にする(&G)", kAll, kAll, kAll, kAll},
    {0, "Kosyu", "工種を必須記入にする(&V)", kAll, kAll, kAll, kAll},
    {0, "Koho", "工法型式を必須記入にする(&W)", kAll, kAll, kAll, kAll},
    {0, "AddrCode", "住所コードを必須記入にする(&C)", kAll, kAll, kAll, kAll},
    {0, "Addr", "住所を必須記入にする(&A)", kAll, kAll, kAll, kAll},
    {0, "DateData", "工期開始日と工期終了日の順番をチェックする(&B)", kAll, kAll, kNone, kAll},
    {0, "Naiyou", "工事内容を必須記入にする(&U)", kAll, kAll, kAll, kAll},
    {0, "KojiPrice", "施工金額を必須記入にする(&S)", kMachineryC, kAll, kAll, kAll},
    {1, "Land", "測地系を必須記入にする(&O)", kAll, kAll, ~kMachineryC, ~kMachineryC},
    {1, "PlaceDW", "西側境界座標経度を必須記入にする(&W)", kAll, kAll, ~kMachineryC, ~kMachineryC},
    {1, "PlaceDE", "東側境界座標経度を必須記入にする(&E)", kAll, kAll, ~kMachineryC, ~kMachineryC},
    {1, "PlaceDN", "北側境界座標緯度を必須記入にする(&N)", kAll, kAll, ~kMachineryC, ~kMachineryC},
    {1, "PlaceDS", "南側境界座標緯度を必須記入にする(&S)", kAll, kAll, ~kMachineryC, ~kMachineryC},
    // Machinery works name the ledger folder where the others name the facility.
    {1, "Sisetsu", "施設名称が明確になっている(&M)", ~kMachineryC, kSewageC, kSewageC, kSewageC},
    {1, "Sisetsu_Kldr", "台帳フォルダを必須記入にする(&M)", kMachineryC, kAll, kAll, kAll},
    {1, "Kasen", "対象水系路線名が明確になっている(&L)", ~kSewageC, kNone, kNone, kNone},
    {1, "RoadDivision", "現道-旧道区分を必須記入にする(&I)", ~kSewageC, kNone, kNone, kNone},
    {1, "KasenCode", "対象河川コードを必須記入にする(&V)", ~kSewageC, kNone, kNone, kNone},
    {1, "LRCode", "左右岸上下線コードを必須記入にする(&U)", ~kSewageC, kNone, kNone, kNone},
    {1, "PlacePS", "起点側測点が明確になっている(&F)", ~kSewageC, kNone, kNone, kNone},
    {1, "PlacePE", "終点側測点が明確になっている(&T)", ~kSewageC, kNone, kNone, kNone},
    {1, "PlaceMS", "起点側距離標が明確になっている(&P)", ~kSewageC, kNone, kNone, kNone},
    {1, "PlaceME", "終点側距離標が明確になっている(&D)", ~kSewageC, kNone, kNone, kNone},
};

// Edition 17 keeps its three agency boxes among the reserve values of the main section;
// edition 19 writes twelve into a section of their own.
constexpr EditionSet k17 = Editions({17});
constexpr EditionSet k19 = Editions({19});
constexpr BoxRow kC03Tail[] = {
    {2, "CompCode", "発注者により請負者コードが定められている(&D)", kAll, kNone, kNone, kNone},
    {2, "Reserve", "予備を記入する(&E)", kAll, kNone, kNone, kNone},
    {3, "Reserve_JS1", "都市名（委託団体名）を必須記入にする(&G)", k17, kAll, kAll, kAll},
    {3, "Reserve_JS2", "プロジェクトコードを必須記入にする(&P)", k17, kNone, kNone, kNone},
    {3, "Reserve_JS3", "契約金額を必須記入にする(&M)", k17, kNone, kNone, kNone},
    {3, "Group", "都市名（委託団体名）を必須記入にする(&G)", k19, kAll, kAll, kAll, kCJ01},
    {3, "ProCode", "プロジェクトコードを必須記入にする(&P)", k19, kAll, kAll, kAll, kCJ01},
    {3, "KojiPrice", "契約金額を必須記入にする(&M)", k19, kAll, kAll, kAll, kCJ01},
    {3, "KojiType", "工事種別を必須記入にする(&T)", k19, kAll, kAll, kAll, kCJ01},
    {3, "Nendo", "発注年度を必須記入にする(&Y)", k19, kAll, kAll, kAll, kCJ01},
    {3, "KojiName", "工事名称を必須記入にする(&F)", k19, kAll, kAll, kAll, kCJ01},
    {3, "KojiNo", "登録番号を必須記入にする(&N)", k19, kAll, kAll, kAll, kCJ01},
    {3, "Comp", "施工会社を必須記入にする(&C)", k19, kAll, kAll, kAll, kCJ01},
    {3, "Shisetsu", "下水道根幹施設名を必須記入にする(&S)", k19, kAll, kAll, kAll, kCJ01},
    {3, "KojiDate", "工期着手・完成年月日を必須記入にする(&K)", k19, kAll, kAll, kAll, kCJ01},
    {3, "DocType", "ドキュメント識別名を必須記入にする(&D)", k19, kAll, kAll, kAll, kCJ01},
    {3, "CntDrawing", "提出ファイル数を必須記入にする(&F)", k19, kAll, kAll, kAll, kCJ01},
};

constexpr BoxRow kC02Rest[] = {
    {0, "Kasen", "路線水系名等が明確になっている(&L)", kAll, kNone, kNone, kNone},
    {0, "KojiName", "工事名称を必須記入にする(&K)", kAll, kAll, kAll, kAll},
    {0, "Bunya", "工事分野を必須記入にする(&P)", kAll, kAll, kAll, kAll},
    {0, "Gyosyu", "工事業種を必須記入にする(&G)", kAll, kAll, kAll, kAll},
    {0, "Kosyu", "工種を必須記入にする(&V)", kAll, kAll, kAll, kAll},
    {0, "Koho", "工法型式を必須記入にする(&W)", kAll, kAll, kAll, kAll},
    {0, "AddrCode", "住所コードを必須記入にする(&C)", kAll, kAll, kAll, kAll},
    {0, "Addr", "住所を必須記入にする(&A)", kAll, kAll, kAll, kAll},
    {0, "DateData", "工期開始日と工期終了日の順番をチェックする(&B)", kAll, kAll, kNone, kAll},
    {0, "Naiyou", "工事内容を必須記入にする(&U)", kAll, kAll, kAll, kAll},
};

// The highway company editions fix the contractor code.
constexpr EditionSet kHighway = Editions({4, 5, 15});
constexpr BoxRow kC02Tail[] = {
    {2, "CompCode", "発注者により請負者コードが定められている(&D)", kAll, kNone, kHighway, kHighway},
    {2, "Reserve", "予備を記入する(&S)", kAll, kNone, kNone, kNone},
};

constexpr BoxRow kD03Head[] = {
    {0, "Contents", "各項目の使用文字、文字数、入力規則をチェックする(&E)", kAll, kAll, kAll, kAll},
    {0, "TecrisVersion", "業務実績システムバージョン番号を必須記入にする(&Y)", kAll, kAll, kAll, kAll},
    {0, "Tecris", "業務実績システム登録番号を必須記入にする(&T)", kAll, kAll, kAll, kAll},
    {0, "SekkeiCode", "設計書コードを必須記入にする(&N)", kAll, kAll, kAll, kAll},
    {0, "GyomuName", "業務名称を必須記入にする(&L)", kAll, kAll, kAll, kAll},
    {0, "AddrCode", "住所コードを必須記入にする(&K)", kAll, kAll, kAll, kAll},
    {0, "Addr", "住所を必須記入にする(&P)", kAll, kAll, kAll, kAll},
    {0, "KikanBegin", "履行期間-着手を必須記入にする(&W)", kAll, kAll, kAll, kAll},
    {0, "KikanEnd", "履行期間-完了を必須記入にする(&C)", kAll, kAll, kAll, kAll},
    {1, "Land", "測地系を必須記入にする(&O)", kAll, kAll, ~kMachineryD, ~kMachineryD},
    {1, "PlaceDW", "西側境界座標経度を必須記入にする(&W)", kAll, kAll, ~kMachineryD, ~kMachineryD},
    {1, "PlaceDE", "東側境界座標経度を必須記入にする(&E)", kAll, kAll, ~kMachineryD, ~kMachineryD},
    {1, "PlaceDN", "北側境界座標緯度を必須記入にする(&N)", kAll, kAll, ~kMachineryD, ~kMachineryD},
    {1, "PlaceDS", "南側境界座標緯度を必須記入にする(&S)", kAll, kAll, ~kMachineryD, ~kMachineryD},
    {1, "Sisetsu", "施設名称が明確になっている(&M)", kAll, kSewageD, kSewageD, kNone},
    {1, "RosenCode", "対象水系路線コードが明確になっている(&G)", ~kSewageD, kNone, kNone, kNone},
    {1, "RosenName", "対象水系路線名が明確になっている(&V)", ~kSewageD, kNone, kNone, kNone},
    {1, "RoadDivision", "現道-旧道区分を必須記入にする(&I)", ~kSewageD, kNone, kNone, kNone},
    {1, "KasenCode", "対象河川コードを必須記入にする(&V)", ~kSewageD, kNone, kNone, kNone},
    {1, "LRCode", "左右岸上下線コードを必須記入にする(&U)", ~kSewageD, kNone, kNone, kNone},
    {1, "PlacePS", "起点側測点が明確になっている(&F)", ~kSewageD, kNone, kNone, kNone},
    {1, "PlacePE", "終点側測点が明確になっている(&T)", ~kSewageD, kNone, kNone, kNone},
    {1, "PlaceMS", "起点側距離標が明確になっている(&P)", ~kSewageD, kNone, kNone, kNone},
    {1, "PlaceME", "終点側距離標が明確になっている(&D)", ~kSewageD, kNone, kNone, kNone},
};

constexpr BoxRow kD03Agency[] = {
    {4, "Group", "都市名（委託団体名）を必須記入にする(&G)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "ProCode", "プロジェクトコードを必須記入にする(&P)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "KojiPrice", "契約金額を必須記入にする(&M)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "Nendo", "発注年度を必須記入にする(&Y)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "KojiName", "業務委託名称を必須記入にする(&F)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "KojiNo", "業務委託番号を必須記入にする(&N)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "Comp", "受託業者名を必須記入にする(&C)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "Shisetsu", "下水道根幹施設名を必須記入にする(&S)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "KojiDate", "業務着手・完成年月日を必須記入にする(&K)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "DocType", "ドキュメント識別名を必須記入にする(&D)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "CntDrawing", "実施設計図提出ファイル数を必須記入にする(&F)", kSewageD, kAll, kAll, kAll, kDJ01},
    {4, "CntReport", "実施設計成果物提出ファイル数を必須記入にする(&R)", kSewageD, kAll, kAll, kAll, kDJ01},
};

constexpr BoxRow kD02Head[] = {
    {0, "Contents", "各項目の使用文字、文字数、入力規則をチェックする(&E)", kAll, kAll, kAll, kAll},
    {0, "Tecris", "TECRIS登録番号を必須記入にする(&T)", kAll, kAll, kAll, kAll},
    {0, "SekkeiCode", "設計書コードを必須記入にする(&N)", kAll, kAll, kAll, kAll},
    {0, "GyomuName", "業務名称を必須記入にする(&L)", kAll, kAll, kAll, kAll},
    {0, "AddrCode", "住所コードが明確になっている(&K)", kAll, kNone, kNone, kNone},
    {0, "Addr", "住所が明確になっている(&P)", kAll, kNone, kNone, kNone},
    {0, "RosenCode", "業務対象水系路線等コードが明確になっている(&G)", kAll, kNone, kNone, kNone},
    {0, "RosenName", "業務対象水系路線名が明確になっている(&V)", kAll, kNone, kNone, kNone},
    {0, "KikanBegin", "履行期間-着手を必須記入にする(&W)", kAll, kAll, kAll, kAll},
    {0, "KikanEnd", "履行期間-完了を必須記入にする(&C)", kAll, kAll, kAll, kAll},
};

constexpr BoxRow kPRest[] = {
    {0, "Kasen", "河川-路線名等が明確になっている(&R)", kAll, kNone, kNone, kNone},
    {0, "KojiName", "工事名称を必須記入にする(&K)", kAll, kAll, kAll, kAll},
    {0, "Place", "工事箇所を必須記入にする(&P)", kAll, kAll, kAll, kAll},
    {0, "DateData", "工期開始日と終了日の順番をチェックする(&B)", kAll, kAll, kNone, kAll},
    {1, "Order1", "発注者-大分類を必須記入にする(&L)", kAll, kAll, kAll, kAll},
    {1, "Order2", "発注者-中分類が明確になっている(&M)", kAll, kNone, kAll, kNone},
    {1, "Order3", "発注者-小分類が明確になっている(&S)", kAll, kNone, kAll, kNone},
    {1, "OrderCode", "発注者コードを必須記入にする(&O)", kAll, kAll, kAll, kAll},
    {1, "Comp", "請負者名を必須記入にする(&G)", kAll, kAll, kAll, kAll},
    {1, "CompCode", "発注者により請負者コードが定められている(&D)", kAll, kNone, kNone, kNone},
};

constexpr TabRow kC03Tabs[] = {{"工事件名等"}, {"場所/施設情報"}, {"発注者/請負者情報 /予備"},
                                {"JSファイル", kSewageC}};
constexpr TabRow kC02Tabs[] = {{"工事件名等"}, {"場所/施設情報"}, {"発注者/請負者情報"}};
constexpr TabRow kD03Tabs[] = {{"業務件名等"}, {"場所/施設情報"}, {"発注者/受注者情報 "},
                                {"業務情報"}, {"JSファイル", kSewageD}};
constexpr TabRow kD02Tabs[] = {{"業務件名等"}, {"場所/施設情報"}, {"発注者/受注者情報 "},
                                {"業務情報"}};
constexpr TabRow kPTabs[] = {{"工事件名等"}, {"発注者/請負者情報"}};

constexpr int kC03Codes[] = {6, 7, 10, 11, 16, 17, 18, 19};
constexpr int kC02Codes[] = {1, 2, 4, 5, 15};
constexpr int kD03Codes[] = {4, 5, 10, 11, 12, 13, 14};
constexpr int kD02Codes[] = {1, 2};
constexpr int kPCodes[] = {8, 9, 12, 13};

constexpr std::string_view kConstructionCaption = "工事情報の提出データチェック設定";
constexpr std::string_view kServiceCaption = "業務情報の提出データチェック設定";

const FormTable& C03() {
  static const std::vector<BoxRow> boxes = Join({kContractHead, kC03Rest, kOrdererC, kC03Tail});
  static const FormTable table{kConstructionCaption, "適用要領 :", &detection::IndexCName,
                                       kC03Codes, 6, "INDEX_C", "dtchk\\INDEX_C03",
                                       kC03Tabs, boxes};
  return table;
}

const FormTable& C02() {
  static const std::vector<BoxRow> boxes =
      Join({kContractHead, kC02Rest, kLocation02, kOrdererC, kC02Tail});
  static const FormTable table{kConstructionCaption, "適用要領 :", &detection::IndexCName,
                                       kC02Codes, 1, "INDEX_C", "dtchk\\INDEX_C02",
                                       kC02Tabs, boxes, kAll};
  return table;
}

const FormTable& D03() {
  static const std::vector<BoxRow> boxes = Join({kD03Head, kOrdererAndServiceD, kD03Agency});
  static const FormTable table{kServiceCaption, "適用要領 :", &detection::IndexDName,
                                       kD03Codes, 4, "INDEX_D", "dtchk\\INDEX_D03",
                                       kD03Tabs, boxes};
  return table;
}

const FormTable& D02() {
  static const std::vector<BoxRow> boxes = Join({kD02Head, kLocation02, kOrdererAndServiceD});
  static const FormTable table{kServiceCaption, "適用要領 :", &detection::IndexDName,
                                       kD02Codes, 1, "INDEX_D", "dtchk\\INDEX_D02",
                                       kD02Tabs, boxes};
  return table;
}

const FormTable& P() {
  static const std::vector<BoxRow> boxes = Join({kContractHead, kPRest});
  static const FormTable table{kConstructionCaption, "適用基準 :", &detection::IndexCName,
                                       kPCodes, 9, "INDEX_C", "dtchk\\INDEX_P",
                                       kPTabs, boxes, Editions({8})};
  return table;
}

}  // namespace

frmCheckINDEX_C03::frmCheckINDEX_C03(QWidget* owner) : ManagementCheckSettings(C03(), owner) {}
frmCheckINDEX_C02::frmCheckINDEX_C02(QWidget* owner) : ManagementCheckSettings(C02(), owner) {}
frmCheckINDEX_D03::frmCheckINDEX_D03(QWidget* owner) : ManagementCheckSettings(D03(), owner) {}
frmCheckINDEX_D02::frmCheckINDEX_D02(QWidget* owner) : ManagementCheckSettings(D02(), owner) {}
frmCheckINDEX_P::frmCheckINDEX_P(QWidget* owner) : ManagementCheckSettings(P(), owner) {}

}  // namespace rv::checkui
