/*
 * Drives the management-file readers directly against fresh work databases from the fixture.
 * Import writes a body under the root element that RootOf picks for the Kind, runs the reader
 * MakeReader returns, and hands back the database path; the tests then read the tManageInfo
 * contract row and the child tables back as text. Table-driven cases repeat the same steps for
 * several editions, each under SCOPED_TRACE so a failing case is named. Supplement readers run
 * after a main reader on the same database and only add columns. The last tests cover unreadable
 * files, a missing database, and aborting through a ProgressSink.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/viewer_import_management/import_fixture.h"
#include "viewer/import/management/import_index_c.h"
#include "viewer/import/management/import_index_d.h"

namespace rv::import {
namespace {

using testing::kNull;
using testing::ContractRow;
using testing::Row;
using testing::Rows;
using ManagementReaders = testing::ImportTest;

// C editions are construction files under the constdata root and D editions service files under
// gyomudata; 03 and 02 select the reader class.
enum class Kind { kC03, kC02, kD03, kD02 };

// Each enumerator has its own case, so the trailing return is reached only for a value outside the
// enum.
std::unique_ptr<MainFileReader> MakeReader(Kind kind) {
  switch (kind) {
    case Kind::kC03: return std::make_unique<ImportINDEX_C03>();
    case Kind::kC02: return std::make_unique<ImportINDEX_C02>();
    case Kind::kD03: return std::make_unique<ImportINDEX_D03>();
    case Kind::kD02: return std::make_unique<ImportINDEX_D02>();
  }
  return nullptr;
}

const char* RootOf(Kind kind) {
  return kind == Kind::kC03 || kind == Kind::kC02 ? "constdata" : "gyomudata";
}

// Builds the long texts for the cut tests; Repeat("あ", 255) is 255 characters but 765 bytes in
// UTF-8, which is what tells a cut by characters from a cut by bytes. A count of zero or less
// gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

class Readers : public ManagementReaders {
 protected:
  // Reads body (the root's children) with the reader of kind into a new database.
  std::string Import(Kind kind, const std::string& body, int standardType = 6) {
    std::string database = NewDatabase();
    auto reader = MakeReader(kind);
    reader->DatabaseFile = database;
    reader->RootFile = WriteXml("INDEX.XML", RootOf(kind), body);
    // The default of 6 is what most tests read with; the machinery test passes 16 to change which
    // elements the C03 reader keeps.
    reader->StandardType = standardType;
    // A failed or aborted read is recorded by gtest, but the path is still returned so the caller
    // can inspect what was written.
    EXPECT_TRUE(reader->ImportXML());
    EXPECT_FALSE(reader->AbortFlag());
    return database;
  }
};

// The reader chooses the column for the orderer code from what it has already read. Only a
// standard element naming the agriculture standard that comes before the orderer element sends the
// code to NNOrderCode. Read afterwards, the code goes to OrderCode (C03) or GyomuOrderCode (D03),
// and NNOrderCode stays NULL, not empty.
TEST_F(Readers, TheOrdererCodeIsTheAgricultureMinistrysOnlyWhenItsStandardWasReadFirst) {
  const std::string kiso = "<基礎情報><適用要領基準>農村振興局 電子納品要領</適用要領基準></基礎情報>";
  struct Case {
    Kind kind;
    std::string orderer;
    bool standardFirst;
    const char* column;       // receives the code
    const char* otherColumn;  // stays empty
  } cases[] = {
      {Kind::kC03, "<発注者情報><発注者コード>0101</発注者コード></発注者情報>", true, "NNOrderCode", "OrderCode"},
      {Kind::kC03, "<発注者情報><発注者コード>0101</発注者コード></発注者情報>", false, "OrderCode", "NNOrderCode"},
      {Kind::kD03, "<発注者情報><発注者機関コード>0101</発注者機関コード></発注者情報>", true, "NNOrderCode",
       "GyomuOrderCode"},
      {Kind::kD03, "<発注者情報><発注者機関コード>0101</発注者機関コード></発注者情報>", false, "GyomuOrderCode",
       "NNOrderCode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column) + (c.standardFirst ? " standard first" : " orderer first"));
    // Concatenating kiso before or after the orderer element is the only difference between the
    // paired cases.
    auto row = ContractRow(Import(c.kind, c.standardFirst ? kiso + c.orderer : c.orderer + kiso));
    EXPECT_EQ(row[c.column], "0101");
    EXPECT_EQ(row[c.otherColumn], kNull);
  }
}

// Each route group becomes a numbered tManageRosen row. Its river codes, side codes, stations and
// distance markers become child rows that point back through RosenID, with vno counting within
// that route. Only the first route's name and its first station and marker values are copied flat
// into the contract row. The single quote in O'Brien川 must come back unchanged.
TEST_F(Readers, RouteGroupsGiveNumberedRowsAndTheFirstStationsGoFlatIntoTheContractRow) {
  std::string database = Import(Kind::kC03, R"(
    <場所情報><測地系>01</測地系>
      <水系-路線情報><対象水系路線名>O'Brien川</対象水系路線名><現道-旧道区分>1</現道-旧道区分>
        <対象河川コード>K1</対象河川コード><左右岸上下線コード>L1</左右岸上下線コード><対象河川コード>K2</対象河川コード>
        <測点情報><起点側測点-n>1</起点側測点-n><起点側測点-n>2</起点側測点-n><起点側測点-m>3</起点側測点-m>
          <終点側測点-n>4</終点側測点-n><終点側測点-m>5</終点側測点-m></測点情報>
        <測点情報><起点側測点-n>9</起点側測点-n></測点情報>
        <距離標情報><起点側距離標-n>7</起点側距離標-n></距離標情報>
      </水系-路線情報>
      <水系-路線情報><対象水系路線名>二号線</対象水系路線名><対象河川コード>K3</対象河川コード>
        <測点情報><起点側測点-n>20</起点側測点-n></測点情報></水系-路線情報>
      <境界座標情報><西側境界座標経度>1394500</西側境界座標経度></境界座標情報>
    </場所情報>)");
  // C03 routes carry no code, so RosenCode is NULL. The second route has no division element and
  // stores "" rather than NULL.
  EXPECT_EQ(Rows(database, "SELECT ID, RosenCode, Rosen, RoadDivision, vno FROM tManageRosen ORDER BY rowid;"),
            (std::vector<Row>{{"1", kNull, "O'Brien川", "1", "1"}, {"2", kNull, "二号線", "", "1"}}));
  // K1 and K2 belong to route 1 and get vno 1 and 2; K3 starts again at vno 1 under route 2, while
  // KasenCodeID keeps counting across routes.
  EXPECT_EQ(Rows(database, "SELECT KasenCodeID, RosenID, KasenCode, vno FROM tManageKasenCode ORDER BY rowid;"),
            (std::vector<Row>{{"1", "1", "K1", "1"}, {"2", "1", "K2", "2"}, {"3", "2", "K3", "1"}}));
  EXPECT_EQ(Rows(database, "SELECT LRCodeID, RosenID, LRCode, vno FROM tManageLRCode;"),
            (std::vector<Row>{{"1", "1", "L1", "1"}}));
  // Within one station group, repeated leaves pair by position. The first 起点側測点-n (1) takes m 3
  // and end values 4 and 5; the second (2) has only "" beside it. The second group of route 1
  // gives vno 2.
  EXPECT_EQ(Rows(database, "SELECT PlacePID, RosenID, PlacePSn, PlacePSm, PlacePEn, PlacePEm, vno "
                           "FROM tManageSokuten ORDER BY rowid;"),
            (std::vector<Row>{{"1", "1", "1", "3", "4", "5", "1"},
                              {"2", "1", "2", "", "", "", "1"},
                              {"3", "1", "9", "", "", "", "2"},
                              {"4", "2", "20", "", "", "", "1"}}));
  EXPECT_EQ(Rows(database, "SELECT PlaceMID, RosenID, PlaceMSn, PlaceMSm, vno FROM tManageKyorihyo;"),
            (std::vector<Row>{{"1", "1", "7", "", "1"}}));
  // The contract row takes the first route's first station values. PlaceMEm is "" rather than NULL
  // because the marker group exists but has no end value.
  EXPECT_EQ(Rows(database, "SELECT KojiRosen, Land, PlaceDW, PlacePSn, PlacePSm, PlacePEn, PlacePEm, PlaceMSn, "
                           "PlaceMEm FROM tManageInfo;"),
            (std::vector<Row>{{"O'Brien川", "01", "1394500", "1", "3", "4", "5", "7", ""}}));
}

// In D03 a route group pairs its codes and names by position. C1 goes with 一号線 and C2 with an
// empty name, both under ID 1 with vno 1 and 2. A group without a code stores "". The contract row
// gets no route name.
TEST_F(Readers, ServiceRoutesCombineCodesNamesAndDivisionsByPositionWithoutARouteInTheContractRow) {
  std::string database = Import(Kind::kD03, R"(
    <場所情報>
      <水系-路線情報><対象水系路線コード>C1</対象水系路線コード><対象水系路線コード>C2</対象水系路線コード>
        <対象水系路線名>一号線</対象水系路線名><対象河川コード>K1</対象河川コード></水系-路線情報>
      <水系-路線情報><対象水系路線名>二号線</対象水系路線名><対象河川コード>K2</対象河川コード>
        <対象河川コード>K3</対象河川コード></水系-路線情報>
    </場所情報>)");
  EXPECT_EQ(Rows(database, "SELECT ID, RosenCode, Rosen, RoadDivision, vno FROM tManageRosen ORDER BY rowid;"),
            (std::vector<Row>{{"1", "C1", "一号線", "", "1"}, {"1", "C2", "", "", "2"}, {"2", "", "二号線", "", "1"}}));
  EXPECT_EQ(Rows(database, "SELECT RosenID, KasenCode, vno FROM tManageKasenCode ORDER BY rowid;"),
            (std::vector<Row>{{"1", "K1", "1"}, {"2", "K2", "1"}, {"2", "K3", "2"}}));
  EXPECT_EQ(ContractRow(database)["KojiRosen"], kNull);
}

// Long texts are cut to a character limit: 255 characters for 工事内容 and 主な業務の内容, 300 for 業務概要.
// Dates written with hyphens or slashes become eight digits, so 2008-03-31 and 2008/03/31 both
// give 20080331, while the fiscal year 2007/4 is kept as written. The D readers also copy the
// service dates and name into the Koji columns, and D02 stores the orderer code in OrderCode.
TEST_F(Readers, TextsAreCutByCharactersAndHyphenatedDatesBecomeEightDigits) {
  const std::string a255 = Repeat("あ", 255);
  struct Case {
    Kind kind;
    std::string body;
    std::vector<std::pair<const char*, std::string>> columns;
  } cases[] = {
      {Kind::kC03, "<工事件名等><工事内容>" + a255 + "いうえ</工事内容><工期開始日>20070401</工期開始日>"
                   "<工期終了日>2008-03-31</工期終了日><発注年度>2007/4</発注年度></工事件名等>",
       {{"KojiNaiyo", a255}, {"KojiBegin", "20070401"}, {"KojiEnd", "20080331"}, {"KojiNendo", "2007/4"}}},
      {Kind::kD03, "<業務情報><業務概要>" + Repeat("あ", 400) + "</業務概要><主な業務の内容>" + a255 + "x"
                   "</主な業務の内容></業務情報><業務件名等><履行期間-着手>2007-04-01</履行期間-着手>"
                   "<業務名称>設計</業務名称></業務件名等>",
       {{"GyomuGaiyo", Repeat("あ", 300)}, {"GyomuNaiyo", a255}, {"GyomuBegin", "20070401"},
        {"KojiBegin", "20070401"}, {"GyomuName", "設計"}, {"KojiName", "設計"}}},
      {Kind::kD02, "<業務件名等><TECRIS登録番号>T1</TECRIS登録番号><履行期間-完了>2008/03/31</履行期間-完了>"
                   "</業務件名等><発注者情報><発注者機関コード>99</発注者機関コード></発注者情報>",
       {{"GyomuNo", "T1"}, {"GyomuEnd", "20080331"}, {"KojiEnd", "20080331"}, {"OrderCode", "99"},
        {"GyomuOrderCode", kNull}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 60));
    auto row = ContractRow(Import(c.kind, c.body));
    for (const auto& [column, value] : c.columns) EXPECT_EQ(row[column], value) << column;
  }
}

// Repeated leaves of one group pair up by position, and a pair whose members are all empty
// produces no row, with the remaining IDs numbered without a gap. Texts holding single quotes must
// be stored unchanged in every table they reach.
TEST_F(Readers, RepeatedLeavesPairByPositionAndAllEmptyPairsAreDropped) {
  struct Case {
    Kind kind;
    std::string body;
    std::string query;
    std::vector<Row> rows;
  } cases[] = {
      {Kind::kC02, "<工事件名等><工種>A</工種><工種>B</工種><工法型式>a</工法型式></工事件名等>",
       "SELECT ID, Kosyu, Koho, vno FROM tManageKosyu ORDER BY rowid;", {{"1", "A", "a", "1"}, {"2", "B", "", "2"}}},
      {Kind::kC03, "<工事件名等><工種-工法型式><工種/><工法型式/></工種-工法型式>"
                   "<工種-工法型式><工種>K</工種><工法型式/></工種-工法型式>"
                   "<工種-工法型式><工種>L</工種><工法型式>l</工法型式></工種-工法型式></工事件名等>",
       "SELECT ID, Kosyu, Koho, vno FROM tManageKosyu ORDER BY rowid;", {{"1", "K", "", "1"}, {"2", "L", "l", "2"}}},
      // Address texts are counted only when they hold something.
      {Kind::kD02, "<業務件名等><住所コード/><住所コード>2</住所コード><住所コード>3</住所コード><住所>X</住所>"
                   "</業務件名等>",
       "SELECT ID, AddrCode, Addr, vno FROM tManageAddr ORDER BY rowid;", {{"1", "2", "X", "1"}, {"2", "3", "", "2"}}},
      {Kind::kD02, "<業務件名等><業務対象水系路線等コード>R1</業務対象水系路線等コード>"
                   "<業務対象水系路線名>O'Neil線</業務対象水系路線名></業務件名等>",
       "SELECT ID, RosenCode, Rosen, vno FROM tManageRosen;", {{"1", "R1", "O'Neil線", "1"}}},
      {Kind::kC02, "<工事件名等><路線水系名等>一級河川'多摩川'</路線水系名等></工事件名等>",
       "SELECT ID, Rosen, vno, (SELECT KojiRosen FROM tManageInfo) FROM tManageRosen;",
       {{"1", "一級河川'多摩川'", "1", "一級河川'多摩川'"}}},
      {Kind::kC03, "<予備>it's</予備><予備/><ソフトメーカ用TAG>tag</ソフトメーカ用TAG><予備>b</予備>",
       "SELECT 'R', ID, Reserve, vno FROM tManageReserve UNION ALL SELECT 'S', ID, SoftMakerTag, vno FROM "
       "tManageSoft ORDER BY 1, 2;",
       {{"R", "1", "it's", "1"}, {"R", "2", "b", "2"}, {"S", "1", "tag", "1"}}},
      {Kind::kD03, "<業務情報><業務キーワード>橋梁'補修'</業務キーワード><業務分野コード>1001</業務分野コード>"
                   "<業務キーワード>耐震</業務キーワード></業務情報>",
       "SELECT 'B', ID, BunyaCode, vno FROM tManageBunyaCode UNION ALL SELECT 'K', ID, Keyword, vno FROM "
       "tManageKeyword ORDER BY 1, 2;",
       {{"B", "1", "1001", "1"}, {"K", "1", "橋梁'補修'", "1"}, {"K", "2", "耐震", "2"}}},
      // Edition 02 keeps its single ranges flat and repeats them as rows of the first route.
      {Kind::kC02, "<場所情報><終点側測点-m>5</終点側測点-m><起点側距離標-n/></場所情報>",
       "SELECT 'S', PlacePID, RosenID, PlacePSn, PlacePEm, vno FROM tManageSokuten UNION ALL "
       "SELECT 'M', PlaceMID, RosenID, PlaceMSn, PlaceMEm, vno FROM tManageKyorihyo;",
       {{"S", "1", "1", "", "5", "1"}}},
  };
  // Each case gets its own database, so row IDs always start at 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 60));
    EXPECT_EQ(Rows(Import(c.kind, c.body), c.query), c.rows);
  }
}

// With standard type 16, C03 keeps the construction price and ledger folder but not the facility
// name. With 6 it is the other way round. NULL shows that a column was never written.
TEST_F(Readers, TheMachineryFileKeepsItsPriceAndLedgerFolderWhereEdition03SkipsThem) {
  const std::string body = "<工事件名等><施工金額>12,000,000</施工金額></工事件名等>"
                           "<施設情報><施設名称>本町ポンプ場</施設名称><台帳フォルダ>K_LDR/P01</台帳フォルダ></施設情報>";
  auto machinery = ContractRow(Import(Kind::kC03, body, 16));
  EXPECT_EQ(machinery["ContractPrice"], "12,000,000");
  EXPECT_EQ(machinery["KKMLDR"], "K_LDR/P01");
  EXPECT_EQ(machinery["ShisetsuName"], kNull);
  auto edition03 = ContractRow(Import(Kind::kC03, body, 6));
  EXPECT_EQ(edition03["ContractPrice"], kNull);
  EXPECT_EQ(edition03["KKMLDR"], kNull);
  EXPECT_EQ(edition03["ShisetsuName"], "本町ポンプ場");
}

// A supplement named by a path that does not exist still reports success and leaves the contract
// row exactly as it was. A present one adds its columns as written: the 300-character name is not
// cut, dates keep their original form, and the main file's KojiName survives. The D supplement
// stores no 工事種別 (KojiTypeJS stays NULL).
TEST_F(Readers, SupplementsCompleteTheContractRowAsWrittenAndAMissingOneChangesNothing) {
  const std::string longName = Repeat("下", 300);
  struct Case {
    Kind main;
    std::function<std::unique_ptr<SupplementReader>()> make;
    const char* root;
    std::string body;
    std::vector<std::pair<const char*, std::string>> columns;
  } cases[] = {
      {Kind::kC03, [] { return std::make_unique<ImportINDEX_CJ01>(); }, "js_kouji",
       "<工事種別>土木</工事種別><ソフトメーカ用TAG>x</ソフトメーカ用TAG><送付管理表データ><都市名>本町市</都市名>"
       "<契約金額>12,000,000円</契約金額><工事着手年月日>2007年04月01日</工事着手年月日><下水道根幹施設名>" +
           longName + "</下水道根幹施設名><提出ファイル数>3</提出ファイル数></送付管理表データ>",
       {{"KojiTypeJS", "土木"}, {"RsvGroupJS", "本町市"}, {"ContractPrice", "12,000,000円"},
        {"RsvBeginDateJS", "2007年04月01日"}, {"RsvShisetsuNameJS", longName}, {"CountDrawingJS", "3"},
        {"KojiName", "本工事"}}},
      {Kind::kD03, [] { return std::make_unique<ImportINDEX_DJ01>(); }, "js_gyomu",
       "<工事種別>土木</工事種別><送付管理表データ><業務委託名称>設計委託</業務委託名称>"
       "<業務着手年月日>2007-04-01</業務着手年月日><契約金額>500万円</契約金額>"
       "<実施設計成果物提出ファイル数>2</実施設計成果物提出ファイル数></送付管理表データ>",
       {{"KojiTypeJS", kNull}, {"RsvKojiNameJS", "設計委託"}, {"RsvBeginDateJS", "2007-04-01"},
        {"ContractPrice", "500万円"}, {"CountReportJS", "2"}, {"KojiName", "本工事"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    std::string main = c.main == Kind::kC03 ? "<工事件名等><工事名称>本工事</工事名称></工事件名等>"
                                             : "<業務件名等><業務名称>本工事</業務名称></業務件名等>";
    std::string database = Import(c.main, main);
    // A snapshot of the whole row before the missing supplement, so the comparison catches any
    // column that it touched.
    auto before = ContractRow(database);

    auto missing = c.make();
    missing->DatabaseFile = database;
    missing->INDEXJSFile = root_ + "/NO_SUCH.XML";
    EXPECT_TRUE(missing->ImportXML());
    EXPECT_EQ(ContractRow(database), before);

    auto present = c.make();
    present->DatabaseFile = database;
    present->INDEXJSFile = WriteXml("SUPPLEMENT.XML", c.root, c.body);
    EXPECT_TRUE(present->ImportXML());
    auto after = ContractRow(database);
    for (const auto& [column, value] : c.columns) EXPECT_EQ(after[column], value) << column;
    // The C supplement holds a ソフトメーカ用TAG, yet tManageSoft stays empty; the main body held none
    // either.
    EXPECT_EQ(Rows(database, "SELECT COUNT(*) FROM tManageSoft;"), (std::vector<Row>{{"0"}}));
  }
}

// A malformed file reports success, raises one warning carrying the parser's line, column and
// message, and repeats that text as the reason it was not imported. A missing file is silent with
// no reason. A missing database fails with the not-found warning. In every case that has a
// database, no contract row is written.
TEST_F(ManagementReaders, AFileThatCannotBeReadWritesNothingAndAMissingDatabaseFails) {
  const std::pair<std::string, std::string> kNotFound = {"提出データ読み込みエラー", "データファイルが見つかりません。"};
  // A file that is there is never called missing: the warning names the fault.
  const std::pair<std::string, std::string> kUnreadable = {
      "提出データ読み込みエラー",
      "ファイル「BAD.XML」を読み込めません。1 行目 52 文字目で XML の書式が正しくありません。"
      "（詳細: Opening and ending tag mismatch: 工事件名等 line 1 and constdata）"};
  struct Case {
    const char* name;
    bool databaseExists;
    std::string fileText;  // empty: no file
    bool result;
    std::vector<std::pair<std::string, std::string>> warnings;
    std::string notImported;  // the reason the reading logs
  } cases[] = {
      {"malformed", true, "<?xml version=\"1.0\"?><constdata><工事件名等></constdata>", true, {kUnreadable},
       kUnreadable.second},
      {"missing file", true, "", true, {}, ""},
      {"missing database", false, "<constdata/>", false, {kNotFound}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    warnings_.clear();
    // The folder none is never created, so the database cannot be opened.
    std::string database = c.databaseExists ? NewDatabase() : root_ + "/none/picinfo.pvw";
    ImportINDEX_C03 reader;
    reader.DatabaseFile = database;
    // An empty fileText leaves RootFile pointing at a file that was never written.
    reader.RootFile = c.fileText.empty() ? root_ + "/INDEX_C.XML" : WriteFile("BAD.XML", c.fileText);
    EXPECT_EQ(reader.ImportXML(), c.result);
    EXPECT_EQ(warnings_, c.warnings);
    EXPECT_EQ(reader.NotImportedReason(), c.notImported);
    if (c.databaseExists) EXPECT_EQ(Rows(database, "SELECT COUNT(*) FROM tManageInfo;"), (std::vector<Row>{{"0"}}));
  }
}

// Aborts the reader when pending events run for the n-th time.
class AbortingSink : public ProgressSink {
 public:
  // at counts from 1, because calls_ is incremented before the comparison; an at of 0 or less
  // never aborts.
  AbortingSink(ManagementReader& reader, int at) : reader_(reader), at_(at) {}
  void Yield() override {
    if (++calls_ == at_) reader_.Abort();
  }

 private:
  ManagementReader& reader_;
  int at_;
  int calls_ = 0;
};

// Abort flag and result differ by timing. An abort before or just after loading makes ImportXML
// return false and writes no row. An abort after a root child returns true and commits the
// children already walked: at 4 only 工事名称 is kept, and at 5 請負者名 is kept too. 予備 is never reached,
// so tManageReserve stays empty.
TEST_F(ManagementReaders, AnAbortBeforeTheWalkWritesNothingAndOneDuringItKeepsWhatWasRead) {
  const std::string body = "<工事件名等><工事名称>一</工事名称></工事件名等><請負者情報><請負者名>二</請負者名></請負者情報>"
                           "<予備>三</予備>";
  struct Case {
    int abortAt;  // pending events run before loading (1, 2), after loading (3), after each root child
    bool result;
    std::vector<Row> rows;
  } cases[] = {
      {1, false, {}},
      {3, false, {}},
      {4, true, {{"一", kNull, "0"}}},
      {5, true, {{"一", "二", "0"}}},
  };
  std::string file = WriteXml("INDEX_C.XML", "constdata", body);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.abortAt);
    std::string database = NewDatabase();
    ImportINDEX_C03 reader;
    AbortingSink sink(reader, c.abortAt);
    reader.SetProgress(sink);
    reader.DatabaseFile = database;
    reader.RootFile = file;
    EXPECT_EQ(reader.ImportXML(), c.result);
    // AbortFlag is set in every case, including those where ImportXML still reports success.
    EXPECT_TRUE(reader.AbortFlag());
    EXPECT_EQ(Rows(database, "SELECT KojiName, CompName, (SELECT COUNT(*) FROM tManageReserve) FROM tManageInfo;"),
              c.rows);
  }
}

}  // namespace
}  // namespace rv::import
