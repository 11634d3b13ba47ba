// The service management file checks, each checker with one table of files edited from a
// clean fixture and the findings (severity, message, source, item) that they must give.
#include "management_support.h"

namespace rv::check::testing_support {
namespace {

using ServiceChecks = ManagementCheckTest;

// Each case is one file edited from the INDEX_D03.XML fixture and run by CheckCases, which
// compares findings in the order the checker wrote them; the code is 4 for ordinary cases, 14 for
// the sewage agency and 12 for the machinery edition.
TEST_F(ServiceChecks, Edition03) {
  // The tail appended to each route field name, so that a name plus this text gives the whole
  // expected message.
  const std::string sewageNote =
      "が記入されています。『日本下水道事業団　実施設計業務等電子納品要領(案)』での提出の場合は"
      "記入不要です。";
  // Built in the order of the names below, because the vectors are compared element by element:
  // nine severity-1 notes, each with source 2 and item 0.
  std::vector<Finding> routeNotes;
  // The const char* name plus the std::string tail yields a std::string.
  for (const char* name : {"対象水系路線コード", "対象水系路線名", "現道-旧道区分", "対象河川コード",
                           "左右岸上下線コード", "起点側測点-n", "起点側測点-m", "終点側測点-n",
                           "終点側測点-m"})
    routeNotes.push_back({1, name + sewageNote, 2, 0});
  // The code-14 and first code-12 cases leave the fixture unedited, so their findings come from
  // the standard code alone; an edit with a third string removes everything from the opening tag
  // through the closing tag.
  CheckCases("CheckINDEX_D03", "INDEX_D03.XML", {
      {"clean", 4, {}, {}},
      {"second field code empty", 4,
       {{"<業務分野コード>1001</業務分野コード>",
         "<業務分野コード>1001</業務分野コード><業務分野コード></業務分野コード>"}},
       {{2, "業務分野コードを記入して下さい。", 2, 60}}},
      {"route information of the sewage agency", 14, {}, routeNotes},
      {"no boundary block", 4, {{"<境界座標情報>", "", "</境界座標情報>"}},
       {{2, "境界座標情報を記入して下さい。", 2, 35}}},
      {"no station group while stations are asked for nowhere", 4,
       {{"<測点情報>", "", "</測点情報>"}}, {}},
      {"period reversed: services have no order test", 4,
       {{">2008-01-06<", ">2009-01-06<"}}, {}},
      {"machinery edition with the version of edition 03", 12, {},
       {{3, "DTD バージョンが不明です。", 2, 0}}},
      {"machinery edition prescribes no folder names", 12,
       {{"DTD_version=\"03\"", "DTD_version=\"02\""}, {">PHOTO<", ">PICTURES<"}}, {}},
      {"office code in letters", 4, {{"<発注者機関コード>12345678<", "<発注者機関コード>ABC<"}},
       {{2, "発注者機関コードに使用禁止文字が使用されています。", 2, 53}}},
  });
}

// The same fixture is clean under codes 1 and 2, so the two editions share the version.
TEST_F(ServiceChecks, Edition02) {
  // A records number of "0" passes and nine characters is noted at item 14; "Route1" gives three
  // separate notes at item 20, for not full-width, half-width digits and half-width letters.
  CheckCases("CheckINDEX_D02", "INDEX_D02.XML", {
      {"clean", 1, {}, {}},
      {"telecommunication edition, same version", 2, {}, {}},
      {"records number 0", 1, {{">0004753197<", ">0<"}}, {}},
      {"records number of nine characters", 1, {{">0004753197<", ">000475319<"}},
       {{1, "TECRIS登録番号は「0」記入以外は10文字で記入してください。", 2, 14}}},
      {"report folder missing", 1, {{"<報告書フォルダ名>REPORT</報告書フォルダ名>", ""}},
       {{2, "報告書フォルダ名を記入して下さい。", 2, 3}}},
      {"route name in single-byte letters", 1, {{">一般国道一号<", ">Route1<"}},
       {{2, "水系路線名が全角(2 バイト)文字になっていません。", 2, 20},
        {2, "水系路線名に半角数字が使用されています。", 2, 20},
        {2, "水系路線名に半角英字(半角記号含む)が使用されています。", 2, 20}}},
  });
}

// Supplement findings carry source 3, and their item is the field's position in the transmittal
// sheet.
TEST_F(ServiceChecks, SewageAgencySupplement) {
  // An empty second transmittal sheet yields a missing-entry note for each of items 1 to 13 in
  // order, then the duplicate note with item 0 last.
  CheckCases("CheckINDEX_DJ01", "INDEX_DJ01.XML", {
      {"clean", 14, {}, {}},
      {"completion date with hyphens", 14, {{">2008年03月06日<", ">2008-03-06<"}},
       {{1, "'2008-03-06' は業務完成年月日の書式に従っていません。", 3, 9}}},
      {"facility missing", 14, {{"<下水道根幹施設名>本町処理場</下水道根幹施設名>", ""}},
       {{2, "下水道根幹施設名(施設名称)を記入して下さい。", 3, 6}}},
      {"transmittal sheet twice", 14,
       {{"</js_gyomu>", "<送付管理表データ></送付管理表データ></js_gyomu>"}},
       {{2, "都市名を記入して下さい。", 3, 1}, {2, "発注年度を記入して下さい。", 3, 2},
        {2, "業務委託名称を記入して下さい。", 3, 3}, {2, "業務委託番号を記入して下さい。", 3, 4},
        {2, "受託業者名を記入して下さい。", 3, 5},
        {2, "下水道根幹施設名(施設名称)を記入して下さい。", 3, 6},
        {2, "契約金額を記入して下さい。", 3, 7}, {2, "業務着手年月日を記入して下さい。", 3, 8},
        {2, "業務完成年月日を記入して下さい。", 3, 9},
        {2, "プロジェクトコードを記入して下さい。", 3, 10},
        {2, "ドキュメント識別名を記入して下さい。", 3, 11},
        {2, "実施設計図提出ファイル数を記入して下さい。", 3, 12},
        {2, "実施設計成果物提出ファイル数を記入して下さい。", 3, 13},
        {2, "送付管理表データが複数記入されています。", 3, 0}}},
  });
}

}  // namespace
}  // namespace rv::check::testing_support
