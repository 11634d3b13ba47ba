// The photo file checks: tables of photo files with their findings, edition by edition.
#include "tests/checker_photo/photo_check_fixture.h"

namespace rv::testing {
namespace {

// One row of a file table: a label, the standard code passed to the checker, the XML, the settings
// stored before the check, and the findings expected in order.
struct FileCase {
  const char* what;
  int standardType;
  std::string xml;
  // Each assignment is split at its first '='; no value here contains one.
  std::vector<std::pair<std::string, std::string>> settings;  // section, name=value
  std::vector<std::string> expected;
  // CheckRun defaults portal to false, but rows here default to true; the last edition 02 row
  // turns it off so that the construction information is judged field by field.
  bool portal = true;  // leaves the construction information out unless a case wants it
};

class PhotoFileChecks : public PhotoCheckTest {
 protected:
  // The nine images are written once before all rows; each row then starts from no stored
  // settings, writes its own, and checks within a fixed date period.
  void RunCases(const std::vector<FileCase>& cases) {
    for (int serial = 1; serial <= 9; ++serial)
      WriteImage(root_ / "PHOTO" / "PIC" / ("P000000" + std::to_string(serial) + ".JPG"));
    for (const FileCase& c : cases) {
      // Without this removal, settings such as kOwn from one row would carry into the next and
      // change its findings.
      fs::remove_all(root_ / "config");
      for (const auto& [section, assignment] : c.settings) {
        std::size_t eq = assignment.find('=');
        Setting(section, assignment.substr(0, eq), assignment.substr(eq + 1));
      }
      CheckRun run;
      run.portal = c.portal;
      // Photos dated inside dateMin..dateMax give no period finding; the date that Photo02 writes
      // lies outside it, which only matters once DateData=1 is stored.
      run.dateMin = 20070101;
      run.dateMax = 20070331;
      EXPECT_EQ(Check(c.standardType, c.xml, run), c.expected) << c.what;
    }
  }
};

// An empty software element put before the photos of the edition 02 files.
const std::string kSoftware = "<ソフトウェア情報/>";

// Wraps photos after kSoftware, in a file of the given DTD version with the default folder tags.
std::string File02(const std::string& photos, const std::string& version = "02") {
  return Photo02File(kSoftware + photos, version);
}

// Writes the folders as ./PIC and, if asked, ./DRA; with code 2 this form gives the fixed-folder
// finding and the missing-drawing-folder finding seen below.
std::string HighwayFile(const std::string& photos, const std::string& version, bool drawingFolder) {
  return Photo02File(kSoftware + photos, version,
                     "<写真フォルダ名>./PIC</写真フォルダ名>" +
                         std::string(drawingFolder ? "<参考図フォルダ名>./DRA</参考図フォルダ名>" : ""));
}

// Stores PHOTO=0 in section dtchk, as OwnSettings does; the settings test shows that with it the
// stored switches are read instead of being fixed by the standard.
const std::pair<std::string, std::string> kOwn = {"dtchk", "PHOTO=0"};

TEST_F(PhotoFileChecks, Edition02) {
  // The finding for a shooting date outside the period RunCases sets.
  const std::string shootDateOut = "1 1 1 0 撮影年月日が工期内に収まっていません。";
  // Each expected line reads severity, source, id 2, id 3, message; id 2 carries the photo's
  // serial, so the repeated serial 5 gives "2 1 5 0", and findings about the file as a whole give
  // 0.
  RunCases({
      {"a complete photo", 2, File02(Photo02("1", kWorks)), {}, {}},
      {"no serial number: no record, nothing more", 2,
       File02("<写真情報><写真ファイル情報><写真ファイル名>x</写真ファイル名></写真ファイル情報>"
              "<撮影工種区分><写真-大分類>謎</写真-大分類></撮影工種区分></写真情報>"),
       {},
       {"2 1 0 0 シリアル番号を記入して下さい。"}},
      {"serial number that is no number: only unknown tags", 2,
       File02("<写真情報><写真ファイル情報><シリアル番号>abc</シリアル番号><謎/>"
              "</写真ファイル情報></写真情報>"),
       {},
       {"2 1 0 0 '謎' は不明なタグ名です。"}},
      {"serial number repeated: the warning names the first photo of that number", 2, File02(Photo02("5", kWorks) + Photo02("5", "<謎2/>")), {},
       {"2 1 5 0 シリアル番号 '5' が重複しています。", "2 1 0 0 '謎2' は不明なタグ名です。"}},
      {"classification before the file block is not judged", 2,
       File02("<写真情報><撮影工種区分><写真-大分類>謎</写真-大分類></撮影工種区分>"
              "<写真ファイル情報><シリアル番号>1</シリアル番号><写真ファイル名>P0000001.JPG"
              "</写真ファイル名><メディア番号>1</メディア番号><写真MIME>image/jpeg</写真MIME>"
              "</写真ファイル情報></写真情報>"),
       {},
       {"1 1 1 0 撮影年月日を記入して下さい。"}},
      {"quality photo with a work kind: blank rule", 2,
       File02(Photo02("1", "<写真-大分類>工事</写真-大分類><写真区分>品質管理写真</写真区分>"
                           "<工種>土工</工種><種別>掘削</種別>")),
       {kOwn, {"dtchk\\PHOTO", "FolderData=1"}, {"dtchk\\PHOTO", "FolderData2=0"}},
       {"1 1 1 0 種別を空欄にして下さい。写真を上位フォルダに移動することで空欄にできます。"}},
      {"the same with blanks not checked", 2,
       File02(Photo02("1", "<写真-大分類>工事</写真-大分類><写真区分>品質管理写真</写真区分>"
                           "<工種>土工</工種><種別>掘削</種別>")),
       {kOwn, {"dtchk\\PHOTO", "FolderData=1"}},
       {}},
      {"finished-work photo without its detail", 2,
       File02(Photo02("1", "<写真-大分類>工事</写真-大分類><写真区分>出来形管理写真</写真区分>"
                           "<工種>土工</工種><種別>掘削</種別>")),
       {kOwn, {"dtchk\\PHOTO", "FolderData=1"}},
       {"1 1 1 0 細別を記入して下さい。"}},
      {"highway 2006 needs no drawing folder", 10,
       HighwayFile(Photo02("1", "<写真-大分類>工事</写真-大分類><写真区分>完成写真</写真区分>"),
                   "03", false),
       {},
       {}},
      {"highway 2003 with a general category", 3,
       HighwayFile(Photo02("1", "<写真-大分類>工事</写真-大分類><写真区分>品質管理写真</写真区分>"),
                   "02", true),
       {},
       {"1 1 1 0 写真-大分類が「工事」の場合、写真区分には「着手前写真・施工状況写真・検査写真・"
        "安全管理写真・完成写真・災害写真・その他写真」のいずれかを記入して下さい。"}},
      {"drawing folder missing, folders of the other standard", 2,
       HighwayFile(Photo02("1", kWorks), "02", false),
       {},
       {"1 1 0 0 写真フォルダ名には 'PHOTO/PIC'(固定) を記入します。",
        "2 1 0 0 参考図フォルダ名を記入して下さい。"}},
      {"unknown version, unknown root child", 2, File02("<謎/>" + Photo02("1", kWorks), "04"), {},
       {"3 0 0 0 DTD バージョンが不明です。", "2 1 0 0 '謎' は不明なタグ名です。"}},
      {"leading zero, lower-case file name, major class outside the list", 2,
       File02(Photo02("03", "<写真-大分類>広告</写真-大分類>", "", "p0000003.jpg")), {},
       {"1 1 3 0 シリアル番号の先頭に '0' を付けてはいけません。",
        "2 1 3 0 写真ファイル名に使用禁止文字が使用されています。",
        "1 1 3 0 'p0000003.jpg' は写真ファイル名の命名規則に従っていません。",
        "1 1 3 0 写真-大分類には「工事・測量・調査・地質・広報・設計・その他」のいずれかを記入して下さい。"}},
      {"category outside the general list", 2,
       File02(Photo02("1", "<写真-大分類>工事</写真-大分類><写真区分>完成写真</写真区分>")), {},
       {"1 1 1 0 写真-大分類が「工事」の場合、写真区分には「着手前及び完成写真・施工状況写真・"
        "安全管理写真・使用材料写真・品質管理写真・出来形管理写真・災害写真・その他」の"
        "いずれかを記入して下さい。"}},
      {"shooting date outside the period", 2,
       File02(Photo02("1", kWorks, "", "") + "", "02"), {kOwn, {"dtchk\\PHOTO", "DateData=1"}},
       {shootDateOut}},
      {"title twice, classification required but missing in a second photo", 2,
       File02(Photo02("1", kWorks + "<写真タイトル>二</写真タイトル>") +
              "<写真情報><写真ファイル情報><シリアル番号>2</シリアル番号><写真ファイル名>"
              "P0000002.JPG</写真ファイル名><メディア番号>1</メディア番号><写真MIME>image/jpeg"
              "</写真MIME></写真ファイル情報><撮影情報><撮影年月日>2007-02-01</撮影年月日>"
              "</撮影情報></写真情報>"),
       {},
       {"2 1 1 0 写真タイトルが複数記入されています。", "2 1 2 0 撮影工種区分を記入して下さい。"}},
      {"portal delivery with construction information", 2,
       File02("<工事情報/>" + Photo02("1", kWorks)), {},
       {"2 2 0 0 工事情報が記入されています。"}},
      {"construction information: dates written wrongly and reversed", 2,
       File02("<工事情報><工事件名等><発注年度>2006</発注年度><工事番号>K-1</工事番号>"
              "<工事名称>改良工事</工事名称><工事箇所>某所</工事箇所>"
              "<工期開始日>2007/03/01</工期開始日><工期終了日>2007-01-01</工期終了日></工事件名等>"
              "<発注者情報><発注者-大分類>某省</発注者-大分類><発注者コード>12345678</発注者コード>"
              "</発注者情報><請負者情報></請負者情報></工事情報>" +
              Photo02("1", kWorks)),
       {},
       {"2 2 0 0 工期開始日に使用禁止文字が使用されています。",
        "1 2 15 0 '2007/03/01' は工期開始日の命名規則に従っていません。",
        "1 2 15 0 工期開始日が工期終了日より後になっています。",
        "2 2 21 0 請負者名を記入して下さい。"},
       false},
  });
}

TEST_F(PhotoFileChecks, Edition03AndTheSewageCategoryRules) {
  // An edition 03 style file without DOCTYPE, holding one photo P0000001.JPG with a representative
  // flag; classes fills its classification block.
  auto file03 = [](const std::string& version, const std::string& classes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<photodata DTD_version=\"" + version +
           "\"><基礎情報><写真フォルダ名>PHOTO/PIC</写真フォルダ名><適用要領基準>基準</適用要領基準>"
           "</基礎情報><写真情報><写真ファイル情報><シリアル番号>1</シリアル番号><写真ファイル名>"
           "P0000001.JPG</写真ファイル名><メディア番号>1</メディア番号></写真ファイル情報>"
           "<撮影工種区分>" + classes + "<写真タイトル>題</写真タイトル></撮影工種区分>"
           "<撮影情報><撮影年月日>2007-02-01</撮影年月日></撮影情報><代表写真>1</代表写真>"
           "</写真情報></photodata>";
  };
  // levels is a three-character mask over work type, kind and detail: "101" writes the first and
  // third with the value 値.
  auto works = [](const std::string& category, const std::string& levels) {
    std::string xml = "<写真-大分類>工事</写真-大分類><写真区分>" + category + "</写真区分>";
    const char* names[] = {"工種", "種別", "細別"};
    for (int i = 0; i < 3; ++i)
      if (levels[i] == '1') xml += std::string("<") + names[i] + ">値</" + names[i] + ">";
    return xml;
  };
  // Sewage works check pixels and sizes by standard; the small test images would be noted.
  const std::vector<std::pair<std::string, std::string>> rules = {
      kOwn, {"dtchk\\PHOTO", "FolderData=1"}, {"dtchk\\PHOTO", "FolderData2=0"},
      {"dtchk\\PHOTO", "PicPixels=0"},      {"dtchk\\PHOTO", "PicFileSizeLw=0"}};
  // A copy of rules with the row's jsType stored as RulePhotoJSType in section Common.
  auto with = [&](const std::string& jsType) {
    auto s = rules;
    s.push_back({"Common", "RulePhotoJSType=" + jsType});
    return s;
  };
  // The common tail of the "leave it blank" findings, joined after the level's name.
  const std::string blank = "を空欄にして下さい。写真を上位フォルダに移動することで空欄にできます。";
  // One row: standard code, stored RulePhotoJSType, category, level mask and expected findings;
  // the same category and mask can differ by code and jsType, as the two 災害写真 rows for 12 and 13
  // show.
  const struct {
    int type;
    const char* jsType;
    const char* category;
    const char* levels;  // which of work type, kind, detail are filled
    std::vector<std::string> expected;
  } table[] = {
      {12, "0", "着手前及び完成写真", "111", {"1 1 1 0 細別" + blank}},
      {12, "1", "着手前及び完成写真", "000",
       {"1 1 1 0 工種を記入して下さい。", "1 1 1 0 種別を記入して下さい。", "1 1 1 0 細別を記入して下さい。"}},
      {12, "0", "機器製作写真", "000",
       {"1 1 1 0 写真-大分類が「工事」の場合、写真区分には「着手前及び完成写真・施工状況写真・"
        "安全管理写真・使用材料写真・品質管理写真・出来形管理写真・災害写真・その他」の"
        "いずれかを記入して下さい。"}},
      {12, "2", "機器製作写真", "111", {}},
      {12, "0", "災害写真", "000", {}},
      {13, "0", "災害写真", "000", {"1 1 1 0 工種を記入して下さい。"}},
      {13, "1", "着手前及び完成写真", "100", {}},
      {13, "0", "着手前及び完成写真", "101", {"1 1 1 0 細別" + blank}},
      {12, "0", "使用材料写真", "011", {"1 1 1 0 工種を記入して下さい。"}},
      {12, "2", "使用材料写真", "100", {"1 1 1 0 種別を記入して下さい。", "1 1 1 0 細別を記入して下さい。"}},
      {9, "2", "安全管理写真", "110", {"1 1 1 0 種別" + blank}},
      {9, "0", "機器製作写真", "111",
       {"1 1 1 0 写真-大分類が「工事」の場合、写真区分には「着手前及び完成写真・施工状況写真・"
        "安全管理写真・使用材料写真・品質管理写真・出来形管理写真・災害写真・その他」の"
        "いずれかを記入して下さい。"}},
  };
  // The loop runs once and writes the single image that every row's photo names.
  for (int serial = 1; serial <= 1; ++serial) WriteImage(root_ / "PHOTO" / "PIC" / "P0000001.JPG");
  for (const auto& row : table) {
    fs::remove_all(root_ / "config");
    for (const auto& [section, assignment] : with(row.jsType)) {
      std::size_t eq = assignment.find('=');
      Setting(section, assignment.substr(0, eq), assignment.substr(eq + 1));
    }
    // Code 13 rows get version 04 and the others 03; the check after the table gives code 13
    // version 03, which yields the unknown-version finding.
    std::string version = row.type == 13 ? "04" : "03";
    EXPECT_EQ(Check(row.type, file03(version, works(row.category, row.levels))), row.expected)
        << row.type << " " << row.jsType << " " << row.category << " " << row.levels;
  }

  // No settings are stored for this check, so code 13 applies its own pixel and size limits and
  // the 160x120 test image is reported on both counts.
  fs::remove_all(root_ / "config");
  EXPECT_EQ(Check(13, file03("03", "<写真-大分類>測量</写真-大分類>")),
            (std::vector<std::string>{
                "3 1 0 0 DTD バージョンが不明です。",
                "1 1 1 0 写真-大分類には「工事」と記入して下さい。",
                "1 1 1 0 写真ファイル 'P0000001.JPG' の画素数が足りません。",
                "1 1 1 0 写真ファイル 'P0000001.JPG' のファイルサイズが小さすぎます。"}));
  // records_ holds what the last check stored; the photo of serial "1" keeps its major class,
  // representative flag and date even though the check reported errors.
  std::optional<records::PicInfo3> record = records_.Item("1");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->Folder1, "測量");
  EXPECT_EQ(record->KeyFlags, "1");
  EXPECT_EQ(record->ShootDate, "2007-02-01");
}

TEST_F(PhotoFileChecks, Edition01IsFlatWithThreeDrawingsAtMost) {
  // Only D1 is written, so the second drawing named in the file, D2.TIF, is reported as not found.
  WriteImage(root_ / "PHOTO" / "PIC" / "写真1.JPG");
  WriteImage(root_ / "PHOTO" / "DRA" / "D1.JPG");
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<photodata><基礎情報><写真フォルダ名>./PIC"
      "</写真フォルダ名><参考図フォルダ名>./DRA</参考図フォルダ名></基礎情報><ソフトウェア情報/>"
      "<写真情報><シリアル番号>1</シリアル番号><写真ファイル名>写真1.JPG</写真ファイル名>"
      "<メディア番号>1</メディア番号><写真MIME>image/jpeg</写真MIME><写真-大分類>工事</写真-大分類>"
      "<写真区分>施工状況写真</写真区分><写真タイトル>題</写真タイトル><参考図1>D1.JPG</参考図1>"
      "<参考図1-MIME>image/jpeg</参考図1-MIME><参考図2>D2.TIF</参考図2><工種区分予備1>一</工種区分予備1>"
      "<工種区分予備3>三</工種区分予備3><撮影年月日>2007-02-01</撮影年月日></写真情報></photodata>";
  // The designated initializer sets only portal; the other fields keep the CheckRun defaults.
  // Edition 01 refuses the software element and judges the hyphenated date on length, characters
  // and pattern; the missing drawing gets id 3 = 2.
  EXPECT_EQ(Check(1, xml, {.portal = true}),
            (std::vector<std::string>{
                "2 1 0 0 'ソフトウェア情報' は不明なタグ名です。",
                "1 1 1 0 'D2.TIF' は参考図2の命名規則に従っていません。",
                "2 1 1 0 撮影年月日の入力文字数が最大数を超えています。",
                "2 1 1 0 撮影年月日に使用禁止文字が使用されています。",
                "1 1 1 0 '2007-02-01' は撮影年月日の命名規則に従っていません。",
                "1 1 1 2 参考図ファイル '\\DRA\\D2.TIF' が見つかりません。"}));
  std::optional<records::PicInfo3> record = records_.Item("1");
  ASSERT_TRUE(record.has_value());
  // The spare classification tags 1 and 3 are joined with CRLF; tag 2 is absent and leaves no
  // empty line.
  EXPECT_EQ(record->FolderNote, "一\r\n三");
  // Both drawings are recorded, D2 included although its file is missing; Item counts from 1 here.
  ASSERT_EQ(record->DraFiles.Count(), 2u);
  EXPECT_EQ(record->DraFiles.Item(1)->DraFileMIME, "image/jpeg");
  EXPECT_EQ(record->DraFiles.Item(2)->DraFileName, "D2.TIF");
}

// Edition 05 requires what its DTD makes mandatory whatever the switches, gives its two flags a
// fixed-value note, and leaves edition 03's files as they were.
TEST_F(PhotoFileChecks, Edition05RequiresWhatItsDtdRequires) {
  // A complete edition 05 photo: file block, classification, drawing, shooting place and date, and
  // both flags.
  const std::string photo =
      "<写真情報><写真ファイル情報><シリアル番号>1</シリアル番号><写真ファイル名>P0000001.JPG"
      "</写真ファイル名><メディア番号>1</メディア番号></写真ファイル情報><撮影工種区分>"
      "<写真-大分類>工事</写真-大分類><写真区分>施工状況写真</写真区分><写真タイトル>題</写真タイトル>"
      "</撮影工種区分><付加情報><参考図ファイル名>D0000001.JPG</参考図ファイル名><参考図タイトル>図"
      "</参考図タイトル></付加情報><撮影情報><撮影箇所>測点</撮影箇所><撮影年月日>2007-02-01"
      "</撮影年月日></撮影情報><代表写真>1</代表写真><提出頻度写真>0</提出頻度写真></写真情報>";
  // The DTD id and version default to edition 05 and are overridden by the version and edition 03
  // rows.
  auto file = [](const std::string& photos, const std::string& id = "PHOTO05.DTD",
                 const std::string& version = "05") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE photodata SYSTEM \"" + id +
           "\">\n<photodata DTD_version=\"" + version + "\"><基礎情報><写真フォルダ名>PHOTO/PIC"
           "</写真フォルダ名><適用要領基準>土木202303-01</適用要領基準></基礎情報>" + photos + "</photodata>";
  };
  // Removes the first occurrence of part; part must occur in photo, since erase at npos throws
  // std::out_of_range.
  auto without = [&photo](const std::string& part) {
    std::string text = photo;
    return text.erase(text.find(part), part.size());
  };
  auto replaced = [&photo](const std::string& part, const std::string& by) {
    std::string text = photo;
    return text.replace(text.find(part), part.size(), by);
  };
  // shootClass and shooting are exact substrings of photo, so without and replaced can remove or
  // double whole blocks.
  const std::string shootClass =
      "<撮影工種区分><写真-大分類>工事</写真-大分類><写真区分>施工状況写真</写真区分>"
      "<写真タイトル>題</写真タイトル></撮影工種区分>";
  const std::string shooting = "<撮影情報><撮影箇所>測点</撮影箇所><撮影年月日>2007-02-01</撮影年月日></撮影情報>";
  // Every switch that governs an item the DTD makes mandatory is off.
  const std::vector<std::pair<std::string, std::string>> off = {
      kOwn, {"dtchk\\PHOTO", "Bunrui=0"}, {"dtchk\\PHOTO", "PicTitle=0"}, {"dtchk\\PHOTO", "ShootDate=0"},
      {"dtchk\\PHOTO", "Place=0"}, {"dtchk\\PHOTO", "DraTitle=0"}};
  // off with one more setting appended, used where a single switch decides the finding.
  auto plus = [&off](std::pair<std::string, std::string> setting) {
    auto s = off;
    s.push_back(std::move(setting));
    return s;
  };
  // The drawing the photo names; P0000001.JPG is written by RunCases.
  WriteImage(root_ / "PHOTO" / "DRA" / "D0000001.JPG");
  // Rows using off show that items the DTD makes mandatory are still required; in the edition 03
  // row without its blocks, without(shootClass) is computed twice, but both results are equal
  // copies, so find gives the right position for erase.
  RunCases({
      {"clean", 14, file(photo), {}, {}},
      {"clean, switches off", 14, file(photo), off, {}},
      {"another version", 14, file(photo, "PHOTO05.DTD", "04"), {}, {"3 1 0 0 DTD バージョンが不明です。"}},
      {"no classification", 14, file(without(shootClass)), off, {"2 1 1 0 撮影工種区分を記入して下さい。"}},
      {"no major class", 14, file(without("<写真-大分類>工事</写真-大分類>")), off,
       {"2 1 1 0 写真-大分類を記入して下さい。"}},
      {"no title", 14, file(without("<写真タイトル>題</写真タイトル>")), off, {"2 1 1 0 写真タイトルを記入して下さい。"}},
      {"no drawing title", 14, file(without("<参考図タイトル>図</参考図タイトル>")), off,
       {"2 1 1 0 参考図タイトルを記入して下さい。"}},
      {"no drawing file name", 14, file(without("<参考図ファイル名>D0000001.JPG</参考図ファイル名>")), off,
       {"2 1 1 0 参考図ファイル名を記入して下さい。"}},
      {"no shooting block", 14, file(without(shooting)), off, {"1 1 1 0 撮影年月日を記入して下さい。"}},
      {"no shooting block, place required", 14, file(without(shooting)), plus({"dtchk\\PHOTO", "Place=1"}),
       {"1 1 1 0 撮影箇所、撮影年月日を記入して下さい。"}},
      {"no shooting date", 14, file(without("<撮影年月日>2007-02-01</撮影年月日>")), off,
       {"2 1 1 0 撮影年月日を記入して下さい。"}},
      {"no representative flag", 14, file(without("<代表写真>1</代表写真>")), off, {"2 1 1 0 代表写真を記入して下さい。"}},
      {"no frequency flag", 14, file(without("<提出頻度写真>0</提出頻度写真>")), {},
       {"2 1 1 0 提出頻度写真を記入して下さい。"}},
      {"flags outside 0 and 1", 14, file(replaced("<代表写真>1</代表写真><提出頻度写真>0", "<代表写真>2</代表写真><提出頻度写真>9")), {},
       {"1 1 1 0 代表写真には '0' または '1' を記入します。", "1 1 1 0 提出頻度写真には '0' または '1' を記入します。"}},
      {"flags outside 0 and 1, contents off", 14,
       file(replaced("<代表写真>1</代表写真>", "<代表写真>2</代表写真>")), plus({"dtchk\\PHOTO", "Contents=0"}), {}},
      {"a repeated flag", 14, file(replaced("<提出頻度写真>0", "<提出頻度写真>1</提出頻度写真><提出頻度写真>0")), {},
       {"2 1 1 0 提出頻度写真が複数記入されています。"}},
      {"a repeated shooting block", 14, file(replaced(shooting, shooting + shooting)), {},
       {"2 1 1 0 撮影情報が複数記入されています。"}},
      // Edition 03 keeps its switches and knows no frequency flag.
      {"edition 03, switches off", 9,
       file(replaced("<代表写真>1</代表写真><提出頻度写真>0</提出頻度写真>", "<代表写真>2</代表写真>"),
            "PHOTO03.DTD", "03"),
       off, {}},
      {"edition 03 without its blocks", 9,
       file(without(shootClass).erase(without(shootClass).find(shooting), shooting.size()), "PHOTO03.DTD", "03"),
       off, {"2 1 1 0 '提出頻度写真' は不明なタグ名です。"}},
  });
}

// A file cut short gives its parse error alone: no finding or record of the photos before it.
TEST_F(PhotoFileChecks, AFileCutShortGivesOnlyItsParseError) {
  // Photo 1 has a major class that a whole file would report; the cut must stop that finding from
  // appearing.
  std::string xml = File02(Photo02("1", "<写真-大分類>謎</写真-大分類>") + Photo02("2", kWorks));
  // Dropping the last 40 bytes removes the closing tags of the second photo and of the root, so
  // the parse fails near the end of the file.
  std::vector<std::string> found = Check(2, xml.substr(0, xml.size() - 40));
  ASSERT_EQ(found.size(), 1u);
  // rfind with position 0 returns 0 only when the finding starts with that text; the next check
  // looks for the character position of the parse error.
  EXPECT_EQ(found[0].rfind("3 1 0 0 ファイル「PHOTO.XML」を読み込めません。", 0), 0u) << found[0];
  EXPECT_NE(found[0].find("文字目で XML の書式が正しくありません。（詳細: "), std::string::npos) << found[0];
  // Photo 1, parsed before the error, leaves no record.
  EXPECT_EQ(records_.Count(), 0u);
  // A missing file is named in its finding; with an empty path the finding names PHOTO.XML
  // instead.
  EXPECT_EQ(Check(2, root_ / "PHOTO" / "NONE.XML", {}),
            std::vector<std::string>{"3 1 0 0 ファイル「NONE.XML」が見つかりません。"});
  // A photo file the detection did not find has no path: the finding names the file looked for.
  EXPECT_EQ(Check(2, fs::path(), {}),
            std::vector<std::string>{"3 1 0 0 ファイル「PHOTO.XML」が見つかりません。"});
}

}  // namespace
}  // namespace rv::testing
