// The boxes of the five management-file settings windows: tab and caption of each switch.
// Everything else about a box is the check's switch table.
#include <vector>

#include "checker/ui/settings/management_settings_form.h"
#include "common/detection/version_codes.h"

namespace rv::checkui {
namespace {

using check::Editions;
// kRule marks the single rule-list row. kCJ01 and kDJ01 send a row to the agency supplement's
// switch table instead of the window's own.
constexpr auto kRule = BoxRow::kRuleList;
constexpr const check::SwitchTable* kCJ01 = &check::kIndexCJ01Switches;
constexpr const check::SwitchTable* kDJ01 = &check::kIndexDJ01Switches;

// Rows are concatenated in the order given. That order fixes the order of the boxes within each
// tab, because the form adds each row to its tab's page as it comes; rows of different tabs may
// interleave.
std::vector<BoxRow> Join(std::initializer_list<std::span<const BoxRow>> parts) {
  std::vector<BoxRow> boxes;
  for (std::span<const BoxRow> part : parts) boxes.insert(boxes.end(), part.begin(), part.end());
  return boxes;
}

// The head of the first tab of every construction window.
constexpr BoxRow kContractHead[] = {
    {0, "Contents", "各項目の使用文字、文字数、入力規則をチェックする(&E)"},
    {0, "Nendo", "発注年度を必須記入にする(&Y)"},
    {0, "KojiNo", "工事番号を必須記入にする(&N)"},
    {0, "KojiNoType", "工事番号のチェック方式(&T):", nullptr, kRule},
};

// Shared by the C03 and C02 windows on tab 2. In both windows these rows come before the tab 2
// rows of the window's tail, so those boxes follow them.
constexpr BoxRow kOrdererC[] = {
    {2, "Order1", "発注者-大分類を必須記入にする(&L)"},
    {2, "Order2", "発注者-中分類を必須記入にする(&M)"},
    {2, "Order3", "発注者-小分類を必須記入にする(&S)"},
    {2, "OrderCode", "発注者コードを必須記入にする(&O)"},
    {2, "Comp", "請負者名を必須記入にする(&G)"},
};

// The second tab of the edition 02 windows.
constexpr BoxRow kLocation02[] = {
    {1, "PlacePS", "起点側測点が明確になっている(&F)"},
    {1, "PlacePE", "終点側測点が明確になっている(&T)"},
    {1, "PlaceMS", "起点側距離標が明確になっている(&P)"},
    {1, "PlaceME", "終点側距離標が明確になっている(&D)"},
    {1, "PlaceDW", "西側境界座標経度が明確になっている(&W)"},
    {1, "PlaceDE", "東側境界座標経度が明確になっている(&E)"},
    {1, "PlaceDN", "北側境界座標緯度が明確になっている(&N)"},
    {1, "PlaceDS", "南側境界座標緯度が明確になっている(&S)"},
    {1, "Sisetsu", "施設名称が明確になっている(&M)"},
};

// The orderer and service tabs of both service windows.
constexpr BoxRow kOrdererAndServiceD[] = {
    {2, "OrderCode", "発注者機関コードを必須記入にする(&L)"},
    {2, "OrderName", "発注者機関事務所名を必須記入にする(&M)"},
    {2, "CompName", "受注者名を必須記入にする(&S)"},
    {2, "CompCode", "受注者コードを必須記入にする(&O)"},
    {3, "Naiyo", "主な業務の内容を必須記入にする(&L)"},
    {3, "BunyaCode", "業務分野コードを必須記入にする(&M)"},
    {3, "Keyword", "業務キーワードを必須記入にする(&S)"},
    {3, "Gaiyo", "業務概要を必須記入にする(&O)"},
    {3, "Reserve", "予備を記入する(&E)"},
};

// Joined after kContractHead, these tab 0 rows follow the rule list. Values such as PlaceDW also
// appear in kLocation02, but each window joins only one of the two arrays. No window holds two
// rows with the same value and table, which Box relies on, since it returns the first match.
constexpr BoxRow kC03Rest[] = {
    {0, "KojiName", "工事名称を必須記入にする(&K)"},
    {0, "CorinsVersion", "工事実績システムバージョン番号を必須記入にする(&L)"},
    {0, "Bunya", "工事分野を必須記入にする(&P)"},
    {0, "Gyosyu", "工事業種を必須記入にする(&G)"},
    {0, "Kosyu", "工種を必須記入にする(&V)"},
    {0, "Koho", "工法型式を必須記入にする(&W)"},
    {0, "AddrCode", "住所コードを必須記入にする(&C)"},
    {0, "Addr", "住所を必須記入にする(&A)"},
    {0, "DateData", "工期開始日と工期終了日の順番をチェックする(&B)"},
    {0, "Naiyou", "工事内容を必須記入にする(&U)"},
    {0, "KojiPrice", "施工金額を必須記入にする(&S)"},
    {1, "Land", "測地系を必須記入にする(&O)"},
    {1, "PlaceDW", "西側境界座標経度を必須記入にする(&W)"},
    {1, "PlaceDE", "東側境界座標経度を必須記入にする(&E)"},
    {1, "PlaceDN", "北側境界座標緯度を必須記入にする(&N)"},
    {1, "PlaceDS", "南側境界座標緯度を必須記入にする(&S)"},
    // Machinery works name the ledger folder where the others name the facility.
    {1, "Sisetsu", "施設名称が明確になっている(&M)"},
    {1, "Sisetsu_Kldr", "台帳フォルダを必須記入にする(&M)"},
    {1, "Kasen", "対象水系路線名が明確になっている(&L)"},
    {1, "RoadDivision", "現道-旧道区分を必須記入にする(&I)"},
    {1, "KasenCode", "対象河川コードを必須記入にする(&V)"},
    {1, "LRCode", "左右岸上下線コードを必須記入にする(&U)"},
    {1, "PlacePS", "起点側測点が明確になっている(&F)"},
    {1, "PlacePE", "終点側測点が明確になっている(&T)"},
    {1, "PlaceMS", "起点側距離標が明確になっている(&P)"},
    {1, "PlaceME", "終点側距離標が明確になっている(&D)"},
};

// Edition 17 keeps its three agency boxes among the reserve values of the main section;
// edition 19 writes twelve into the supplement's section.
constexpr BoxRow kC03Tail[] = {
    {2, "CompCode", "発注者により請負者コードが定められている(&D)"},
    {2, "Reserve", "予備を記入する(&E)"},
    {3, "Reserve_JS1", "都市名（委託団体名）を必須記入にする(&G)"},
    {3, "Reserve_JS2", "プロジェクトコードを必須記入にする(&P)"},
    {3, "Reserve_JS3", "契約金額を必須記入にする(&M)"},
    {3, "Group", "都市名（委託団体名）を必須記入にする(&G)", kCJ01},
    {3, "ProCode", "プロジェクトコードを必須記入にする(&P)", kCJ01},
    {3, "KojiPrice", "契約金額を必須記入にする(&M)", kCJ01},
    {3, "KojiType", "工事種別を必須記入にする(&T)", kCJ01},
    {3, "Nendo", "発注年度を必須記入にする(&Y)", kCJ01},
    {3, "KojiName", "工事名称を必須記入にする(&F)", kCJ01},
    {3, "KojiNo", "登録番号を必須記入にする(&N)", kCJ01},
    {3, "Comp", "施工会社を必須記入にする(&C)", kCJ01},
    {3, "Shisetsu", "下水道根幹施設名を必須記入にする(&S)", kCJ01},
    {3, "KojiDate", "工期着手・完成年月日を必須記入にする(&K)", kCJ01},
    {3, "DocType", "ドキュメント識別名を必須記入にする(&D)", kCJ01},
    {3, "CntDrawing", "提出ファイル数を必須記入にする(&F)", kCJ01},
};

// All of these are on tab 0 and come after kContractHead's rule row. The location rows of this
// window come from kLocation02.
constexpr BoxRow kC02Rest[] = {
    {0, "Kasen", "路線水系名等が明確になっている(&L)"},
    {0, "KojiName", "工事名称を必須記入にする(&K)"},
    {0, "Bunya", "工事分野を必須記入にする(&P)"},
    {0, "Gyosyu", "工事業種を必須記入にする(&G)"},
    {0, "Kosyu", "工種を必須記入にする(&V)"},
    {0, "Koho", "工法型式を必須記入にする(&W)"},
    {0, "AddrCode", "住所コードを必須記入にする(&C)"},
    {0, "Addr", "住所を必須記入にする(&A)"},
    {0, "DateData", "工期開始日と工期終了日の順番をチェックする(&B)"},
    {0, "Naiyou", "工事内容を必須記入にする(&U)"},
};

// Tab 2 rows that follow kOrdererC in the C02 window: the same two values that open kC03Tail.
constexpr BoxRow kC02Tail[] = {
    {2, "CompCode", "発注者により請負者コードが定められている(&D)"},
    {2, "Reserve", "予備を記入する(&S)"},
};

// Values such as AddrCode, Addr and PlaceDW match the construction rows, but they are read from
// the service window's own switch table, since these rows name none.
constexpr BoxRow kD03Head[] = {
    {0, "Contents", "各項目の使用文字、文字数、入力規則をチェックする(&E)"},
    {0, "TecrisVersion", "業務実績システムバージョン番号を必須記入にする(&Y)"},
    {0, "Tecris", "業務実績システム登録番号を必須記入にする(&T)"},
    {0, "SekkeiCode", "設計書コードを必須記入にする(&N)"},
    {0, "GyomuName", "業務名称を必須記入にする(&L)"},
    {0, "AddrCode", "住所コードを必須記入にする(&K)"},
    {0, "Addr", "住所を必須記入にする(&P)"},
    {0, "KikanBegin", "履行期間-着手を必須記入にする(&W)"},
    {0, "KikanEnd", "履行期間-完了を必須記入にする(&C)"},
    {1, "Land", "測地系を必須記入にする(&O)"},
    {1, "PlaceDW", "西側境界座標経度を必須記入にする(&W)"},
    {1, "PlaceDE", "東側境界座標経度を必須記入にする(&E)"},
    {1, "PlaceDN", "北側境界座標緯度を必須記入にする(&N)"},
    {1, "PlaceDS", "南側境界座標緯度を必須記入にする(&S)"},
    {1, "Sisetsu", "施設名称が明確になっている(&M)"},
    {1, "RosenCode", "対象水系路線コードが明確になっている(&G)"},
    {1, "RosenName", "対象水系路線名が明確になっている(&V)"},
    {1, "RoadDivision", "現道-旧道区分を必須記入にする(&I)"},
    {1, "KasenCode", "対象河川コードを必須記入にする(&V)"},
    {1, "LRCode", "左右岸上下線コードを必須記入にする(&U)"},
    {1, "PlacePS", "起点側測点が明確になっている(&F)"},
    {1, "PlacePE", "終点側測点が明確になっている(&T)"},
    {1, "PlaceMS", "起点側距離標が明確になっている(&P)"},
    {1, "PlaceME", "終点側距離標が明確になっている(&D)"},
};

// Every row names kDJ01, so Box finds these only when given that table. Their tab 4 is the one
// that kD03Tabs shows only for kSewageD codes.
constexpr BoxRow kD03Agency[] = {
    {4, "Group", "都市名（委託団体名）を必須記入にする(&G)", kDJ01},
    {4, "ProCode", "プロジェクトコードを必須記入にする(&P)", kDJ01},
    {4, "KojiPrice", "契約金額を必須記入にする(&M)", kDJ01},
    {4, "Nendo", "発注年度を必須記入にする(&Y)", kDJ01},
    {4, "KojiName", "業務委託名称を必須記入にする(&F)", kDJ01},
    {4, "KojiNo", "業務委託番号を必須記入にする(&N)", kDJ01},
    {4, "Comp", "受託業者名を必須記入にする(&C)", kDJ01},
    {4, "Shisetsu", "下水道根幹施設名を必須記入にする(&S)", kDJ01},
    {4, "KojiDate", "業務着手・完成年月日を必須記入にする(&K)", kDJ01},
    {4, "DocType", "ドキュメント識別名を必須記入にする(&D)", kDJ01},
    {4, "CntDrawing", "実施設計図提出ファイル数を必須記入にする(&F)", kDJ01},
    {4, "CntReport", "実施設計成果物提出ファイル数を必須記入にする(&R)", kDJ01},
};

// Unlike kD03Head, this array keeps RosenCode and RosenName on tab 0, where kD03Head has them on
// tab 1.
constexpr BoxRow kD02Head[] = {
    {0, "Contents", "各項目の使用文字、文字数、入力規則をチェックする(&E)"},
    {0, "Tecris", "TECRIS登録番号を必須記入にする(&T)"},
    {0, "SekkeiCode", "設計書コードを必須記入にする(&N)"},
    {0, "GyomuName", "業務名称を必須記入にする(&L)"},
    {0, "AddrCode", "住所コードが明確になっている(&K)"},
    {0, "Addr", "住所が明確になっている(&P)"},
    {0, "RosenCode", "業務対象水系路線等コードが明確になっている(&G)"},
    {0, "RosenName", "業務対象水系路線名が明確になっている(&V)"},
    {0, "KikanBegin", "履行期間-着手を必須記入にする(&W)"},
    {0, "KikanEnd", "履行期間-完了を必須記入にする(&C)"},
};

// Tab 0 rows that follow kContractHead, and then the whole second tab of the P window.
constexpr BoxRow kPRest[] = {
    {0, "Kasen", "河川-路線名等が明確になっている(&R)"},
    {0, "KojiName", "工事名称を必須記入にする(&K)"},
    {0, "Place", "工事箇所を必須記入にする(&P)"},
    {0, "DateData", "工期開始日と終了日の順番をチェックする(&B)"},
    {1, "Order1", "発注者-大分類を必須記入にする(&L)"},
    {1, "Order2", "発注者-中分類が明確になっている(&M)"},
    {1, "Order3", "発注者-小分類が明確になっている(&S)"},
    {1, "OrderCode", "発注者コードを必須記入にする(&O)"},
    {1, "Comp", "請負者名を必須記入にする(&G)"},
    {1, "CompCode", "発注者により請負者コードが定められている(&D)"},
};

// The tab of the sewage works agency's supplement.
constexpr check::EditionSet kSewageC = models::kSewageAgencyConstructionCodes.Bits();
// Bits() turns the agency's code sets into edition sets for TabRow.shown, so only their codes get
// the JS tab of C03 and D03. The other tabs keep the default kEveryEdition.
constexpr check::EditionSet kSewageD = models::kSewageAgencyServiceCodes.Bits();

// A tab's position in this array is the tab number that the box rows use. Captions are shown as
// written, trailing spaces included.
constexpr TabRow kC03Tabs[] = {{"工事件名等"}, {"場所/施設情報"}, {"発注者/請負者情報 /予備"},
                                {"JSファイル", kSewageC}};
constexpr TabRow kC02Tabs[] = {{"工事件名等"}, {"場所/施設情報"}, {"発注者/請負者情報"}};
constexpr TabRow kD03Tabs[] = {{"業務件名等"}, {"場所/施設情報"}, {"発注者/受注者情報 "},
                                {"業務情報"}, {"JSファイル", kSewageD}};
constexpr TabRow kD02Tabs[] = {{"業務件名等"}, {"場所/施設情報"}, {"発注者/受注者情報 "},
                                {"業務情報"}};
// With only two tabs, kPRest puts its orderer rows on tab 1, where the other construction windows
// use tab 2.
constexpr TabRow kPTabs[] = {{"工事件名等"}, {"発注者/請負者情報"}};

// The photo standards that a construction file may name: its window is the short one.
constexpr models::CodeSet kPCodes = models::kPhotoStandardManagementCodes | models::kBuildingPhotoConstructionCodes;

// The construction caption is shared by C03, C02 and P, and the service caption by D03 and D02.
constexpr std::string_view kConstructionCaption = "工事情報の提出データチェック設定";
constexpr std::string_view kServiceCaption = "業務情報の提出データチェック設定";

// Each table is built once and kept in function-local statics. The form holds a reference to the
// table, and the table holds a span over the vector, so both must outlive every window.
const FormTable& C03() {
  static const std::vector<BoxRow> boxes = Join({kContractHead, kC03Rest, kOrdererC, kC03Tail});
  // Fields in order: the caption, the edition label, the edition namer, the codes accepted, the
  // fallback code (6 here, used for any code outside the accepted set), the window's own switch
  // table, the tabs and the boxes.
  static const FormTable table{kConstructionCaption, "適用要領 :", &detection::IndexCName,
                                       models::kConstructionCodesOfEdition03, 6, check::kIndexC03Switches,
                                       kC03Tabs, boxes};
  return table;
}

// C02 and D02 share the kLocation02 rows. Each reads them from its own switch table, since those
// rows name none.
const FormTable& C02() {
  static const std::vector<BoxRow> boxes =
      Join({kContractHead, kC02Rest, kLocation02, kOrdererC, kC02Tail});
  static const FormTable table{kConstructionCaption, "適用要領 :", &detection::IndexCName,
                                       models::kConstructionCodesOfEdition02, 1, check::kIndexC02Switches,
                                       kC02Tabs, boxes};
  return table;
}

// Neither service window has a KojiNo row of its own table or a rule row, so ruleList_ stays null
// and ApplyKojiNo does nothing there.
const FormTable& D03() {
  static const std::vector<BoxRow> boxes = Join({kD03Head, kOrdererAndServiceD, kD03Agency});
  static const FormTable table{kServiceCaption, "適用要領 :", &detection::IndexDName,
                                       models::kServiceCodesOfEdition03, 4, check::kIndexD03Switches,
                                       kD03Tabs, boxes};
  return table;
}

const FormTable& D02() {
  static const std::vector<BoxRow> boxes = Join({kD02Head, kLocation02, kOrdererAndServiceD});
  static const FormTable table{kServiceCaption, "適用要領 :", &detection::IndexDName,
                                       models::kServiceCodesOfEdition02, 1, check::kIndexD02Switches,
                                       kD02Tabs, boxes};
  return table;
}

// The accepted codes are the union kPCodes, and any code outside it falls back to 9.
const FormTable& P() {
  static const std::vector<BoxRow> boxes = Join({kContractHead, kPRest});
  static const FormTable table{kConstructionCaption, "適用基準 :", &detection::IndexCName,
                                       kPCodes, 9, check::kIndexPSwitches,
                                       kPTabs, boxes};
  return table;
}

}  // namespace

// Each window class only picks its table; all the behaviour is in ManagementCheckSettings.
frmCheckINDEX_C03::frmCheckINDEX_C03(QWidget* owner) : ManagementCheckSettings(C03(), owner) {}
frmCheckINDEX_C02::frmCheckINDEX_C02(QWidget* owner) : ManagementCheckSettings(C02(), owner) {}
frmCheckINDEX_D03::frmCheckINDEX_D03(QWidget* owner) : ManagementCheckSettings(D03(), owner) {}
frmCheckINDEX_D02::frmCheckINDEX_D02(QWidget* owner) : ManagementCheckSettings(D02(), owner) {}
frmCheckINDEX_P::frmCheckINDEX_P(QWidget* owner) : ManagementCheckSettings(P(), owner) {}

}  // namespace rv::checkui
