// The construction management file checks, each checker with one table of files edited from
// a clean fixture and the findings (severity, message, source, item) that they must give.
#include "management_support.h"

namespace rv::check::testing_support {
namespace {

using ConstructionChecks = ManagementCheckTest;

// Drops the route block. Under code 19 a present route block gives eight notes, as the last
// Edition03 row shows, so rows about other items for codes 17 and 19 remove it.
const Edit kWithoutRoute{"<水系-路線情報>", "", "</水系-路線情報>"};

// Each row gives a label, the code, edits to INDEX_C03.XML and the findings expected. A start date
// with slashes gives two findings on item 27: a forbidden character at severity 2, and a naming
// rule at severity 1. A missing media count gives none. An unregistered orderer code under code 10
// is reported as a forbidden character.
TEST_F(ConstructionChecks, Edition03) {
  // Reported once at item 36 when only some of the four station values are present, not once per
  // missing value.
  const std::string stationNote =
      "測点情報を記入する場合は「起点側測点-n」,「起点側測点-m」,「終点側測点-n」,「終点側測点-m」"
      "の4項目すべて記入して下さい。";
  // Appended to each route item's name. Under code 19 every item of the route block gets its own
  // severity-1 note with item 0.
  const std::string sewageNote =
      "が記入されています。『日本下水道事業団　工事完成図書電子納品要領(案)』での提出の場合は記入"
      "不要です。";
  // Code 17 expects 予備 as body, project code and amount separated by commas. A further 予備 holding
  // a remark is accepted. No commas gives a format finding. An empty body gives 委託団体名 missing at
  // item 82. No 予備 at all gives a severity-1 finding.
  CheckCases("CheckINDEX_C03", "INDEX_C03.XML", {
      {"clean", 6, {}, {}},
      {"empty contract number", 6, {{"<工事番号>4753197<", "<工事番号><"}},
       {{2, "工事番号を記入して下さい。", 2, 18}}},
      {"start date with slashes", 6, {{"<工期開始日>2008-01-06<", "<工期開始日>2004/04/01<"}},
       {{2, "工期開始日に使用禁止文字が使用されています。", 2, 27},
        {1, "'2004/04/01' は工期開始日の命名規則に従っていません。", 2, 27}}},
      {"period reversed", 6,
       {{"<工期開始日>2008-01-06<", "<工期開始日>2005-03-31<"},
        {"<工期終了日>2008-03-06<", "<工期終了日>2004-04-01<"}},
       {{1, "工期開始日が工期終了日より後になっています。", 2, 27}}},
      {"media count missing", 6, {{"<メディア総枚数>1</メディア総枚数>", ""}}, {}},
      {"photo folder in lower case", 6, {{"<写真フォルダ名>PHOTO<", "<写真フォルダ名>photo<"}},
       {{2, "写真フォルダ名に使用禁止文字が使用されています。", 2, 11},
        {1, "写真フォルダ名には 'PHOTO'(固定) を記入します。", 2, 11}}},
      {"unknown element", 6, {{"<工事件名等>", "<工事件名等><工事名>x</工事名>"}},
       {{2, "'工事名' は不明なタグ名です。", 2, 0}}},
      {"version of another edition", 6, {{"DTD_version=\"03\"", "DTD_version=\"02\""}},
       {{3, "DTD バージョンが不明です。", 2, 0}}},
      {"west beyond east", 6, {{">1394500<", ">1394700<"}},
       {{1, "西側境界座標経度が東側境界座標経度よりも大きく記入されています。", 2, 50}}},
      {"south beyond north", 6, {{">0354000<", ">0354200<"}},
       {{1, "南側境界座標緯度が北側境界座標緯度よりも大きく記入されています。", 2, 62}}},
      {"two of four station values", 6,
       {{"<起点側測点-m>0</起点側測点-m>", ""}, {"<終点側測点-m>0</終点側測点-m>", ""}},
       {{1, stationNote, 2, 36}}},
      {"basic block twice", 6,
       {{"<工事件名等>", "<基礎情報><メディア番号>1</メディア番号><適用要領基準>x</適用要領基準>"
                        "</基礎情報><工事件名等>"}},
       {{2, "基礎情報が複数記入されています。", 2, 0}}},
      {"unregistered orderer code of the agriculture ministry", 10,
       {{"<発注者コード>12345678<", "<発注者コード>99Z99999<"}},
       {{2, "発注者コードに使用禁止文字が使用されています。", 2, 67}}},
      {"spare field of edition 17 with a remark", 17,
       {kWithoutRoute, {"<予備></予備>", "<予備>本町市,P001,12000000</予備><予備>備考</予備>"}},
       {}},
      {"spare field of edition 17 without commas", 17,
       {kWithoutRoute, {"<予備></予備>", "<予備>本町市</予備>"}},
       {{2,
         "予備の項に入力されている内容(委託団体名、プロジェクトコード、契約金額)が正しく入力されて"
         "いません。　※各内容が正しくカンマ「,」で区切られていない可能性があります。",
         2, 0}}},
      {"spare field of edition 17 without a body", 17,
       {kWithoutRoute, {"<予備></予備>", "<予備>,P001,12000000</予備>"}},
       {{2, "委託団体名を記入して下さい。", 2, 82}}},
      {"no spare field in edition 17", 17, {kWithoutRoute, {"<予備></予備>", ""}},
       {{1, "予備欄(委託団体名、プロジェクトコード、契約金額)を記入して下さい。", 2, 0}}},
      {"geodetic system of the sewage agency", 19, {kWithoutRoute, {">01</測地系>", ">02</測地系>"}},
       {{1, "測地系には '01'(固定) を記入します。", 2, 30}}},
      {"route information of the sewage agency", 19, {},
       {{1, "対象水系路線名" + sewageNote, 2, 0},
        {1, "現道-旧道区分" + sewageNote, 2, 0},
        {1, "対象河川コード" + sewageNote, 2, 0},
        {1, "左右岸上下線コード" + sewageNote, 2, 0},
        {1, "起点側測点-n" + sewageNote, 2, 0},
        {1, "起点側測点-m" + sewageNote, 2, 0},
        {1, "終点側測点-n" + sewageNote, 2, 0},
        {1, "終点側測点-m" + sewageNote, 2, 0}}},
  });
}

// With code 1, a DTD_version of 01 is reported with source 0, where C03 reports with source 2.
// Code 4 accepts version 01, asks only for the photo folder, and requires the contractor code that
// code 1 leaves optional. An empty second 工種 is reported on its own.
TEST_F(ConstructionChecks, Edition02) {
  CheckCases("CheckINDEX_C02", "INDEX_C02.XML", {
      {"clean", 1, {}, {}},
      {"version of edition 2 in edition 1", 1, {{"DTD_version=\"02\"", "DTD_version=\"01\""}},
       {{3, "DTD バージョンが不明です。", 0, 0}}},
      {"folder missing in edition 1", 1, {{"<発注図面フォルダ名>DRAWINGS</発注図面フォルダ名>", ""}},
       {{2, "発注図面フォルダ名を記入して下さい。", 2, 3}}},
      {"expressway rules ask for the photo folder only", 4,
       {{"DTD_version=\"02\"", "DTD_version=\"01\""},
        {"<発注図面フォルダ名>DRAWINGS</発注図面フォルダ名>", ""},
        {"<写真フォルダ名>PHOTO</写真フォルダ名>", ""}},
       {{2, "写真フォルダ名を記入して下さい。", 2, 10}}},
      {"contractor code missing where the orderer gives none", 1,
       {{"<請負者コード>0000123456</請負者コード>", ""}}, {}},
      {"contractor code missing under the expressway rules", 4,
       {{"DTD_version=\"02\"", "DTD_version=\"01\""}, {"<請負者コード>0000123456</請負者コード>", ""}},
       {{2, "請負者コードを記入して下さい。", 2, 63}}},
      {"second work kind empty", 1, {{"<工種>道路土工</工種>", "<工種>道路土工</工種><工種></工種>"}},
       {{2, "工種を記入して下さい。", 2, 26}}},
      {"no title block", 1, {{"<工事件名等>", "", "</工事件名等>"}},
       {{2, "工事件名等を記入して下さい。", 2, 0}}},
  });
}

// Supplement findings use source 3. Dates must use the 年月日 form, the registration number is named
// 登録番号(工事番号), and an amount of 16 digits is too long.
TEST_F(ConstructionChecks, SewageAgencySupplement) {
  CheckCases("CheckINDEX_CJ01", "INDEX_CJ01.XML", {
      {"clean", 19, {}, {}},
      {"start date with hyphens", 19, {{">2008年01月06日<", ">2008-01-06<"}},
       {{1, "'2008-01-06' は工期着手年月日の書式に従っていません。", 3, 9}}},
      {"registration number in lower case", 19, {{"<登録番号>4753197<", "<登録番号>abc<"}},
       {{2, "登録番号(工事番号)に使用禁止文字が使用されています。", 3, 5}}},
      {"contract amount too long", 19, {{">12000000<", ">1234567890123456<"}},
       {{2, "施工金額の入力文字数が最大数を超えています。", 3, 8}}},
      {"kind of works missing", 19, {{"<工事種別>土木</工事種別>", ""}},
       {{2, "工事種別を記入して下さい。", 3, 1}}},
      {"version of another edition", 19, {{"DTD_version=\"01\"", "DTD_version=\"02\""}},
       {{3, "DTD バージョンが不明です。", 3, 0}}},
  });
}

// Besides findings, the Result carries the period and media count for the photo checks. A start
// date written with slashes is still read as 20040401 while also being flagged. "3枚" still yields
// a media count of 3.
TEST_F(ConstructionChecks, PeriodAndMediaCountForThePhotoChecks) {
  std::string base = Fixture("INDEX_C03.XML");
  Result slashed = RunText("CheckINDEX_C03",
                           Edited(base, {{"<工期開始日>2008-01-06<", "<工期開始日>2004/04/01<"},
                                         {"<メディア総枚数>1<", "<メディア総枚数>3枚<"}}),
                           6);
  EXPECT_EQ(slashed.dateMin, 20040401);
  EXPECT_EQ(slashed.dateMax, 20080306);
  EXPECT_EQ(slashed.mediaMax, 3);
  // Without a media count mediaMax is 0. An end date of February 30 leaves dateMax unset rather
  // than rolled over.
  Result missing = RunText("CheckINDEX_C03",
                           Edited(base, {{"<メディア総枚数>1</メディア総枚数>", ""},
                                         {"<工期終了日>2008-03-06<", "<工期終了日>2008-02-30<"}}),
                           6);
  EXPECT_EQ(missing.mediaMax, 0);
  EXPECT_EQ(missing.dateMax, kDateMaxUnset);  // no such day
}

}  // namespace
}  // namespace rv::check::testing_support
