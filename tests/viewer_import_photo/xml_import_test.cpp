/*
 * Tests of the XML photo readers for editions 01, 02, 03 and 05. Each case starts from a fresh
 * database through NewDatabase, writes or generates a PHOTO.XML, runs a reader through ImportXml,
 * and compares the rows read back; warnings are collected through the fixture's hook. The cases
 * cover which DTD versions each edition accepts, how values are cut, converted, numbered and
 * filed, the construction block, rollback of a single photo, abort, progress, odd or huge input,
 * and rich-text fonts.
 */
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "tests/viewer_import_photo/import_fixture.h"

namespace rv::import::testing {
namespace {

// Concatenates text times times; zero or a negative count gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Joins rows with ";" so a whole result compares as one string. No rows gives the empty string,
// which the warning and row cases expect.
std::string Joined(const std::vector<std::string>& rows) {
  std::string joined;
  for (const std::string& row : rows) joined += (joined.empty() ? "" : ";") + row;
  return joined;
}

// Any edition other than 1, 2 or 5 gets the edition 03 reader, which the generated PHOTO04 case
// also reads.
std::unique_ptr<ImportPhotoXml> ReaderFor(int edition) {
  switch (edition) {
    case 1: return std::make_unique<ImportPHOTO01>();
    case 2: return std::make_unique<ImportPHOTO02>();
    case 5: return std::make_unique<ImportPHOTO05>();
    default: return std::make_unique<ImportPHOTO03>();
  }
}

using XmlImport = PhotoImportTest;

// Generated deliveries of every edition: the rows each table receives, and what every photo
// row must hold.
TEST_F(XmlImport, GeneratedDeliveriesFillEveryTable) {
  // counts holds four numbers in the table order named beside it, compared as one string.
  struct Case {
    std::string photoId;
    int reader;
    std::string counts;  // tPicInfo tPicInfoDra tManageInfo tPicInfoSoft
  };
  // A version the reader refuses still returns true; it only writes nothing to any table.
  const Case cases[] = {
      {"PHOTO", 1, "3 6 1 0"},
      {"PHOTO02", 2, "3 6 1 0"},
      {"PHOTO03", 3, "3 6 0 1"},
      {"PHOTO04", 3, "3 6 0 1"},
      {"PHOTO04", 2, "0 0 0 0"},  // edition 02 reads only its own versions
      {"PHOTO05", 5, "3 6 0 1"},
      {"PHOTO05", 3, "0 0 0 0"},  // and so do editions 03 and 05
      {"PHOTO03", 5, "0 0 0 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photoId + " read as edition " + std::to_string(c.reader));
    // Counts are absolute, so every case needs an empty database of its own.
    NewDatabase();
    std::string delivery =
        Generate(c.photoId, {"--photo", c.photoId, "--photos", "3", "--ref-drawings", "2", "--no-images"});
    auto reader = ReaderFor(c.reader);
    ASSERT_TRUE(ImportXml(*reader, delivery + "/PHOTO/PHOTO.XML"));
    EXPECT_EQ(std::to_string(Count("tPicInfo")) + " " + std::to_string(Count("tPicInfoDra")) + " " +
                  std::to_string(Count("tManageInfo")) + " " + std::to_string(Count("tPicInfoSoft")),
              c.counts);
    // The query lists every photo that breaks a rule. Expected is none: serial equals id, folder
    // set and equal to FolderID2, name P plus a seven-digit id, an eight-digit date starting 1 or
    // 2, plain title inside its rich text, print flag 1, and an empty PicFileOrg.
    EXPECT_EQ(Rows("SELECT picinfoid FROM tPicInfo WHERE SerialNo <> picinfoid OR FolderID = 0 "
                   "OR FolderID <> FolderID2 OR PicFileName <> 'P' || printf('%07d', picinfoid) || '.JPG' "
                   "OR ShootDate NOT GLOB '[12][0-9][0-9][0-9][01][0-9][0-3][0-9]' "
                   "OR instr(PicFileTitleRTF, PicFileTitle) = 0 OR FlagsPrint1 <> 1 OR PicFileOrg <> ''"),
              std::vector<std::string>{});
    // The sum of picnum must equal the photo count. The first character of counts is enough
    // because each count here is a single digit.
    EXPECT_EQ(Value("SELECT COALESCE(SUM(picnum), 0) FROM tPicInfoFolder"), c.counts.substr(0, 1));
    // Both drawings of each photo are numbered 1 and 2 and marked for printing.
    EXPECT_EQ(Rows("SELECT ID FROM tPicInfoDra WHERE ViewNo NOT IN (1, 2) OR DraFilePrint1 <> 1"),
              std::vector<std::string>{});
  }
}

// Edition 02 written by hand: the cases where a value is changed on its way in.
TEST_F(XmlImport, ValuesAreStoredByTheirRules) {
  // rows is every result row joined by ";", with columns joined by "|".
  struct Case {
    std::string name;
    std::string file;
    std::string query;
    std::string rows;
  };
  // 150 double-byte characters take 300 bytes in the code page. A 255-byte limit keeps 127 of
  // them, drops the half character, and so gives 127. With a leading A it keeps 1 + 127 × 2 = 255
  // bytes, giving 128.
  const std::string kana150 = Repeat("あ", 150);
  const Case cases[] = {
      {"serial with leading zeros", PhotoFile02(Photo02("0012")),
       "SELECT picinfoid, SerialNo, PicFileName FROM tPicInfo", "12|12|P0000012.JPG"},
      {"file name stored under the serial", PhotoFile02(Photo02Named("3", "photo3.jpeg")),
       "SELECT PicFileName FROM tPicInfo", "P0000003.jpeg"},
      {"300 single-byte title",
       PhotoFile02(Photo02("1", "<撮影工種区分><写真タイトル>" + Repeat("t", 300) + "</写真タイトル></撮影工種区分>")),
       "SELECT length(PicFileTitle) FROM tPicInfo", "255"},
      {"cut inside a double-byte character",
       PhotoFile02(Photo02("1", "<撮影工種区分><写真タイトル>" + kana150 + "</写真タイトル></撮影工種区分>")),
       "SELECT length(PicFileTitle), PicFileTitle = substr(?, 1, 127) FROM tPicInfo", "127|1"},
      {"cut after a single-byte start",
       PhotoFile02(Photo02("1", "<撮影工種区分><写真タイトル>A" + kana150 + "</写真タイトル></撮影工種区分>")),
       "SELECT length(PicFileTitle) FROM tPicInfo", "128"},
      {"spaces at the cut are trimmed",
       PhotoFile02(Photo02("1", "<撮影工種区分><写真タイトル>" + Repeat("x", 250) + "      " + Repeat("y", 50) +
                                    "</写真タイトル></撮影工種区分>")),
       "SELECT length(PicFileTitle) FROM tPicInfo", "250"},
      {"hyphenated date",
       PhotoFile02(Photo02("1", "<撮影情報><撮影年月日>2006-05-01</撮影年月日></撮影情報>")),
       "SELECT ShootDate FROM tPicInfo", "20060501"},
      {"eight digits kept", PhotoFile02(Photo02("1", "<撮影情報><撮影年月日>20061339</撮影年月日></撮影情報>")),
       "SELECT ShootDate FROM tPicInfo", "20061339"},
      {"slashed date", PhotoFile02(Photo02("1", "<撮影情報><撮影年月日>2006/5/1</撮影年月日></撮影情報>")),
       "SELECT ShootDate FROM tPicInfo", "20060501"},
      {"no date", PhotoFile02(Photo02("1", "<撮影情報><撮影年月日>2006-02-30</撮影年月日></撮影情報>")),
       "SELECT ShootDate FROM tPicInfo", ""},
      {"two drawings, two reserve lines",
       PhotoFile02(Photo02("1",
                           "<付加情報><参考図ファイル名>D0000001.JPG</参考図ファイル名><参考図タイトル>平面図</参考図タイトル>"
                           "<参考図MIME>image/jpeg</参考図MIME><付加情報予備>line1</付加情報予備>"
                           "<付加情報予備>line2</付加情報予備></付加情報>"
                           "<付加情報><参考図ファイル名>D0000002.JPG</参考図ファイル名></付加情報>")),
       "SELECT ViewNo, DraFileName, DraFileTitle, DraFileMIME, DraFileNote FROM tPicInfoDra ORDER BY ViewNo",
       "1|D0000001.JPG|平面図|image/jpeg|line1\r\nline2;2|D0000002.JPG|||"},
      {"the note of a drawing is one row",
       PhotoFile02(Photo02("1",
                           "<付加情報><参考図ファイル名>D0000001.JPG</参考図ファイル名><付加情報予備>line1</付加情報予備>"
                           "<付加情報予備>line2</付加情報予備></付加情報>"
                           "<付加情報><参考図ファイル名>D0000002.JPG</参考図ファイル名></付加情報>")),
       "SELECT picinfoid, draviewno, ViewNo, Note FROM tPicInfoDraNote", "1|1|1|line1\r\nline2"},
      {"reserve lines numbered per table",
       PhotoFile02(Photo02("7",
                           "<撮影工種区分><工種区分予備>f1</工種区分予備><工種区分予備></工種区分予備><工種区分予備>f2</工種区分予備></撮影工種区分>"
                           "<撮影情報><撮影情報予備>s1</撮影情報予備></撮影情報>"
                           "<施工管理値情報><施工管理値>H=1.2m</施工管理値><施工管理値予備>m1</施工管理値予備></施工管理値情報>"
                           "<その他><請負者説明文>c</請負者説明文><写真情報予備>p1</写真情報予備><写真情報予備>p2</写真情報予備></その他>")),
       "SELECT 'F', picinfoid, ViewNo, Note FROM tPicInfoFolderNote UNION ALL "
       "SELECT 'S', picinfoid, ViewNo, Note FROM tPicInfoShootNote UNION ALL "
       "SELECT 'M', picinfoid, ViewNo, Note FROM tPicInfoManageNote UNION ALL "
       "SELECT 'P', picinfoid, ViewNo, Note FROM tPicInfoNote",
       "F|7|1|f1;F|7|2|f2;S|7|1|s1;M|7|1|m1;P|7|1|p1;P|7|2|p2"},
      {"classification filed from level 1 down",
       PhotoFile02(Photo02("1", "<撮影工種区分><写真-大分類>工事</写真-大分類><工種>道路土工</工種></撮影工種区分>") +
                   Photo02("2", "<撮影工種区分><写真-大分類>工事</写真-大分類><工種>道路土工</工種></撮影工種区分>")),
       "SELECT f.Level, f.Namae, f.picnum, p.ViewNo FROM tPicInfo p JOIN tPicInfoFolder f ON f.FolderID = p.FolderID",
       "3|道路土工|2|1;3|道路土工|2|2"},
      {"unknown elements and comments pass by",
       PhotoFile02("<未知/><!-- x -->" + Photo02("5", "<未知>1</未知><!-- y --><状況説明予備>s</状況説明予備>")),
       "SELECT picinfoid, StateNote FROM tPicInfo", "5|s"},
      {"version 04 is not edition 02's", PhotoFile02(Photo02("1"), "04"), "SELECT COUNT(*) FROM tPicInfo", "0"},
      {"version 03 is", PhotoFile02(Photo02("1"), "03"), "SELECT COUNT(*) FROM tPicInfo", "1"},
      {"root in capitals", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PHOTODATA dtd_VERSION=\"02\">" +
                               Photo02("9") + "</PHOTODATA>",
       "SELECT picinfoid FROM tPicInfo", "9"},
  };
  // The title cut, the x run with spaces (250 x and 5 spaces at the cut, trimmed to 250), the date
  // rules, the empty reserve line that takes no number, and the level-3 folder shared by two
  // photos are all checked by this loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDatabase();
    ImportPHOTO02 reader;
    ASSERT_TRUE(ImportXml(reader, WriteFile("PHOTO/PHOTO.XML", c.file)));
    sql::Database database;
    ASSERT_EQ(database.Open(database_, sql::OpenMode::kReadOnly), sql::Result::kOk);
    sql::Statement query = database.Prepare(c.query);
    // Only the double-byte cut case has a parameter; it compares the stored title with the first
    // 127 characters of kana150.
    query.Bind(1, kana150);
    std::vector<std::string> rows;
    while (query.Next()) {
      std::string row;
      for (int column = 0; column < query.ColumnCount(); ++column) row += (column ? "|" : "") + query.Text(column);
      rows.push_back(row);
    }
    EXPECT_EQ(Joined(rows), c.rows);
    // None of these value rules may raise a warning.
    EXPECT_TRUE(warnings_.empty());
  }
}

// Edition 01 has no nested groups, so numbered leaves such as 参考図1 and 工種区分予備3 sit directly under
// each photo.
TEST_F(XmlImport, Edition01ReadsItsFlatLeaves) {
  std::string file =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PHOTODATA>"
      "<工事情報><工事名称>橋梁補修工事</工事名称><河川路線名等>一級河川</河川路線名等>"
      "<工期開始日>20070401</工期開始日><発注者備考>not stored</発注者備考></工事情報>"
      "<写真情報><シリアル番号>4</シリアル番号><写真ファイル名>P0000004.JPG</写真ファイル名>"
      "<写真整理フラグ>1</写真整理フラグ><工種区分予備1>a</工種区分予備1><工種区分予備3>c</工種区分予備3>"
      "<参考図1>D1.JPG</参考図1><参考図3>D3.TIF</参考図3><付加情報予備>note</付加情報予備>"
      "<撮影年月日>20070502</撮影年月日><フィルム番号>12</フィルム番号><コマ番号>A3</コマ番号>"
      "<撮影情報予備>s</撮影情報予備><施工管理値予備>m</施工管理値予備><発注者説明文>o</発注者説明文>"
      "<写真情報予備2>p</写真情報予備2><参考図1-MIME>image/jpeg</参考図1-MIME>"
      "<参考図2-MIME>image/tiff</参考図2-MIME><参考図3-MIME>ignored</参考図3-MIME></写真情報>"
      "</PHOTODATA>";
  ImportPHOTO01 reader;
  ASSERT_TRUE(ImportXml(reader, WriteFile("PHOTO/PHOTO.XML", file)));
  // 発注者備考 is read but not stored, so ordernote stays NULL.
  EXPECT_EQ(Value("SELECT KojiName, KojiRosen, KojiBegin, ordernote IS NULL FROM tManageInfo"),
            "橋梁補修工事|一級河川|20070401|1");
  EXPECT_EQ(Value("SELECT OldFlag, OldFilmNo, OldKomaNo, OldOrderNote, ShootDate FROM tPicInfo"),
            "1|12|A3|o|20070502");
  // Drawings 1 and 3 are the first and second drawing added; the third MIME has no drawing.
  EXPECT_EQ(Rows("SELECT ViewNo, DraFileName, DraFileMIME, DraFileNote FROM tPicInfoDra"),
            (std::vector<std::string>{"1|D1.JPG|image/jpeg|note", "2|D3.TIF|image/tiff|"}));
  // The numbered reserve leaves 1 and 3 are both kept without a gap, and each goes to its own note
  // table.
  EXPECT_EQ(Rows("SELECT Note FROM tPicInfoFolderNote UNION ALL SELECT Note FROM tPicInfoShootNote "
                 "UNION ALL SELECT Note FROM tPicInfoManageNote UNION ALL SELECT Note FROM tPicInfoNote"),
            (std::vector<std::string>{"a", "c", "s", "m", "p"}));
}

TEST_F(XmlImport, Edition03KeepsRepresentativeMarksAndSoftwareTags) {
  std::string photo =
      "<写真情報><写真ファイル情報><シリアル番号>%</シリアル番号><写真ファイル名>P000000%.JPG</写真ファイル名>"
      "<メディア番号>1</メディア番号></写真ファイル情報><撮影工種区分><写真-大分類>工事</写真-大分類></撮影工種区分>"
      "<付加情報><参考図ファイル名>D000000%.JPG</参考図ファイル名><付加情報予備>x</付加情報予備>"
      "<付加情報予備>y</付加情報予備></付加情報><代表写真>#</代表写真><施工管理値>H=%m</施工管理値>"
      "<請負者説明文>c%</請負者説明文></写真情報>";
  // Replaces every % with the serial character and the single # with the representative key; only
  // one-character serials fit the template.
  auto photoOf = [&photo](char serial, const std::string& key) {
    std::string text = photo;
    for (std::size_t at; (at = text.find('%')) != std::string::npos;) text[at] = serial;
    return text.replace(text.find('#'), 1, key);
  };
  std::string body = "<基礎情報><写真フォルダ名>PHOTO/PIC</写真フォルダ名></基礎情報>" + photoOf('1', "1") +
                     photoOf('2', "0") + "<ソフトメーカ用TAG>tag1</ソフトメーカ用TAG><ソフトメーカ用TAG/>"
                     "<ソフトメーカ用TAG>tag2</ソフトメーカ用TAG>";
  struct Case {
    std::string root;
    std::string version;
    int photos;
  };
  // Edition 03 accepts versions 03 and 04 but not 02. Unlike edition 02, it also refuses a root
  // written in capitals.
  for (const Case& c : {Case{"photodata", "04", 2}, Case{"photodata", "03", 2},
                        Case{"photodata", "02", 0}, Case{"PHOTODATA", "03", 0}}) {
    SCOPED_TRACE(c.root + " " + c.version);
    NewDatabase();
    ImportPHOTO03 reader;
    ASSERT_TRUE(ImportXml(reader, WriteFile("PHOTO/PHOTO.XML",
                                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + c.root +
                                                " DTD_version=\"" + c.version + "\">" + body + "</" +
                                                c.root + ">")));
    EXPECT_EQ(Count("tPicInfo"), c.photos);
    // With no photos there are no rows left to check.
    if (c.photos == 0) continue;
    EXPECT_EQ(Rows("SELECT picinfoid, KeyFlags, ManagedVal, ContractorNote FROM tPicInfo ORDER BY 1"),
              (std::vector<std::string>{"1|1|H=1m|c1", "2|0|H=2m|c2"}));
    // picnumdaihyo counts only the photo whose 代表写真 is 1.
    EXPECT_EQ(Value("SELECT picnum, picnumdaihyo FROM tPicInfoFolder"), "2|1");
    EXPECT_EQ(Rows("SELECT draviewno, ViewNo, Note FROM tPicInfoDraNote WHERE picinfoid = 1"),
              std::vector<std::string>{"1|1|x\r\ny"});
    // The empty tag is skipped, so tag2 gets ID and vno 2.
    EXPECT_EQ(Rows("SELECT ID, SoftMakerTag, vno FROM tPicInfoSoft"),
              (std::vector<std::string>{"1|tag1|1", "2|tag2|2"}));
  }
}

// Edition 05 keeps its submission-frequency flag in a column of its own, which the other
// editions leave empty; its representative marks count as edition 03's do.
TEST_F(XmlImport, Edition05KeepsItsFrequencyFlag) {
  // rows shows KeyFlags and FrequencyFlags empty for the editions that do not keep them.
  struct Case {
    std::string photoId;
    int reader;
    std::vector<std::string> rows;  // picinfoid|KeyFlags|FrequencyFlags
    std::string counts;             // photos and representative photos counted in the folders
  };
  // Only edition 05 counts representative photos in the folders; the others leave picnumdaihyo at
  // 0.
  const Case cases[] = {
      {"PHOTO05", 5, {"1|1|1", "2|0|0", "3|0|1"}, "3|1"},
      {"PHOTO03", 3, {"1||", "2||", "3||"}, "3|0"},
      {"PHOTO02", 2, {"1||", "2||", "3||"}, "3|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photoId);
    NewDatabase();
    std::string delivery = Generate(c.photoId, {"--photo", c.photoId, "--photos", "3", "--no-images"});
    auto reader = ReaderFor(c.reader);
    ASSERT_TRUE(ImportXml(*reader, delivery + "/PHOTO/PHOTO.XML"));
    EXPECT_EQ(Rows("SELECT picinfoid, KeyFlags, FrequencyFlags FROM tPicInfo ORDER BY 1"), c.rows);
    EXPECT_EQ(Value("SELECT SUM(picnum), SUM(picnumdaihyo) FROM tPicInfoFolder"), c.counts);
  }
}

TEST_F(XmlImport, ConstructionBlockEditsTheFirstRow) {
  // 工期終了日 holds x, which is not a date, so KojiEnd stays empty. Of the two 請負者備考 lines only the
  // last is kept.
  std::string file = PhotoFile02(
      "<工事情報><工事件名等><発注年度>2007</発注年度><工事名称>一般国道改良工事</工事名称>"
      "<河川-路線名等>国道1号</河川-路線名等><工期開始日>2007-04-01</工期開始日><工期終了日>x</工期終了日>"
      "</工事件名等><発注者情報><発注者-大分類>国土交通省</発注者-大分類><発注者コード>123</発注者コード></発注者情報>"
      "<請負者情報><請負者名>建設株式会社</請負者名></請負者情報>"
      "<請負者備考>first</請負者備考><請負者備考>last</請負者備考></工事情報>");
  const char* query =
      "SELECT ID, KojiNendo, KojiName, KojiRosen, KojiBegin, KojiEnd, OrderName1, OrderCode, "
      "CompName, CompNote FROM tManageInfo";
  ImportPHOTO02 reader;
  ASSERT_TRUE(ImportXml(reader, WriteFile("PHOTO/PHOTO.XML", file)));
  EXPECT_EQ(Rows(query), std::vector<std::string>{
                             "1|2007|一般国道改良工事|国道1号|20070401||国土交通省|123|建設株式会社|last"});

  // A row that the construction reader wrote before is completed, not repeated.
  NewDatabase();
  {
    sql::Database database;
    ASSERT_EQ(database.Open(database_, sql::OpenMode::kShared), sql::Result::kOk);
    // A row with ID 5 exists before the import. The reader fills that row rather than adding ID 1,
    // and the earlier end date survives because the file's end date is unusable.
    ASSERT_TRUE(database.Prepare("INSERT INTO tManageInfo (ID, KojiName, KojiEnd) VALUES (5, 'old', '20080331');").Run());
  }
  ImportPHOTO02 second;
  ASSERT_TRUE(ImportXml(second, WriteFile("PHOTO/PHOTO.XML", file)));
  EXPECT_EQ(Rows(query), std::vector<std::string>{
                             "5|2007|一般国道改良工事|国道1号|20070401|20080331|国土交通省|123|建設株式会社|last"});
}

// Failing to open the database returns false with a warning, while any problem with the photo file
// returns true with no warning and no photos.
TEST_F(XmlImport, OpeningFailuresAreReportedAndParseFailuresAreNot) {
  struct Case {
    std::string name;
    std::function<void(ImportPhotoXml&)> prepare;
    bool result;
    std::string warning;
  };
  std::string good = WriteFile("good/PHOTO.XML", PhotoFile02(Photo02("1")));
  // The first 300 bytes cut the document partway, so it cannot parse.
  std::string malformed = WriteFile("bad/PHOTO.XML", PhotoFile02(Photo02("1")).substr(0, 300));
  // Whole photos first, the fault only at the end: nothing of them may stay.
  std::string twoPhotos = PhotoFile02(Photo02("1") + Photo02("2"));
  // Both photos are complete but the root element never closes.
  std::string lateFault = WriteFile("late/PHOTO.XML", twoPhotos.substr(0, twoPhotos.rfind("</")));
  const Case cases[] = {
      {"database missing", [&](ImportPhotoXml& r) { r.DatabaseFile = temp_ / "none.pvw"; r.PhotoFile = good; },
       false, "|データファイルが見つかりません。"},
      {"not a database", [&](ImportPhotoXml& r) { r.DatabaseFile = WriteFile("x.pvw", "plain text"); r.PhotoFile = good; },
       false, "写真|データベースが開けません。読み込みを中止します。"},
      {"database without the photo tables",
       [&](ImportPhotoXml& r) {
         // A valid database file that has only an unrelated table.
         std::string path = temp_ / "empty.pvw";
         sql::Database database;
         ASSERT_EQ(database.Open(path, sql::OpenMode::kCreate), sql::Result::kOk);
         ASSERT_EQ(database.Exec("CREATE TABLE t (a);"), sql::Result::kOk);
         r.DatabaseFile = path;
         r.PhotoFile = good;
       },
       false, "写真|データベースが開けません。読み込みを中止します。"},
      {"photo file missing", [&](ImportPhotoXml& r) { r.DatabaseFile = database_; r.PhotoFile = temp_ / "none.xml"; },
       true, ""},
      {"photo file cut off", [&](ImportPhotoXml& r) { r.DatabaseFile = database_; r.PhotoFile = malformed; },
       true, ""},
      {"photo file without its end", [&](ImportPhotoXml& r) { r.DatabaseFile = database_; r.PhotoFile = lateFault; },
       true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDatabase();
    ImportPHOTO02 reader;
    reader.MessageTitle = "写真";
    c.prepare(reader);
    // No progress sink is passed, so the reader's default applies.
    EXPECT_EQ(reader.ImportXML(), c.result);
    EXPECT_EQ(Joined(warnings_), c.warning);
    // Count reads the fixture's fresh database, which no failing case may touch.
    EXPECT_EQ(Count("tPicInfo"), 0);
  }
}

// A photo whose rows the database refuses leaves nothing behind; the others are written.
TEST_F(XmlImport, AFailingPhotoIsRolledBackAlone) {
  {
    sql::Database database;
    ASSERT_EQ(database.Open(database_, sql::OpenMode::kShared), sql::Result::kOk);
    // The trigger refuses only photo 2's drawing insert, so that photo fails after part of its
    // rows were written.
    ASSERT_EQ(database.Exec("CREATE TRIGGER refuse BEFORE INSERT ON tPicInfoDra WHEN NEW.DraFileName = 'BAD.JPG' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
              sql::Result::kOk);
  }
  auto photo = [](const std::string& serial, const std::string& folder, const std::string& drawing) {
    return Photo02(serial, "<撮影工種区分><写真-大分類>" + folder + "</写真-大分類></撮影工種区分>"
                           "<付加情報><参考図ファイル名>" + drawing + "</参考図ファイル名></付加情報>"
                           "<その他><写真情報予備>n" + serial + "</写真情報予備></その他>");
  };
  ImportPHOTO02 reader;
  ASSERT_TRUE(ImportXml(reader, WriteFile("PHOTO/PHOTO.XML",
                                          PhotoFile02(photo("1", "A", "D1.JPG") + photo("2", "B", "BAD.JPG") +
                                                      photo("3", "A", "D3.JPG")))));
  // Photos 1 and 3 share folder A, with picnum 2 and ViewNo 1 and 2, as if photo 2 had never been
  // read.
  EXPECT_EQ(Rows("SELECT p.picinfoid, p.ViewNo, f.Namae, f.picnum FROM tPicInfo p JOIN tPicInfoFolder f "
                 "ON f.FolderID = p.FolderID ORDER BY 1"),
            (std::vector<std::string>{"1|1|A|2", "3|2|A|2"}));
  // Folder B, created for the refused photo, is rolled back with it.
  EXPECT_EQ(Rows("SELECT Namae FROM tPicInfoFolder"), std::vector<std::string>{"A"});
  // The drawing and note IDs run 1 and 2 with no gap left by photo 2.
  EXPECT_EQ(Rows("SELECT ID, picinfoid FROM tPicInfoDra"), (std::vector<std::string>{"1|1", "2|3"}));
  EXPECT_EQ(Rows("SELECT ID, picinfoid, Note FROM tPicInfoNote"), (std::vector<std::string>{"1|1|n1", "2|3|n3"}));
}

TEST_F(XmlImport, AbortStopsBeforeTheNextChildAndKeepsWhatWasWritten) {
  std::string photos;
  for (int serial = 1; serial <= 10; ++serial) {
    photos += Photo02(std::to_string(serial), "<撮影工種区分><写真-大分類>工事</写真-大分類></撮影工種区分>");
  }
  ImportPHOTO02 reader;
  RecordingProgress progress;
  progress.abortAfterYields = 4;  // the basic information and three photos
  progress.onAbort = [&reader] { reader.Abort(); };
  // The abort takes effect before the fifth root child, yet the import returns true.
  ASSERT_TRUE(ImportXml(reader, WriteFile("PHOTO/PHOTO.XML", PhotoFile02(photos)), progress));
  EXPECT_TRUE(reader.AbortFlag());
  EXPECT_EQ(Rows("SELECT picinfoid FROM tPicInfo"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Value("SELECT picnum FROM tPicInfoFolder"), "3");
  // One progress report per root child handled before the stop.
  EXPECT_EQ(progress.fractions.size(), 4u);
}

TEST_F(XmlImport, ProgressRunsFromZeroToOneOverTheRootChildren) {
  ImportPHOTO02 reader;
  RecordingProgress progress;
  ASSERT_TRUE(ImportXml(reader, WriteFile("PHOTO/PHOTO.XML", PhotoFile02(Photo02("1") + Photo02("2"))), progress));
  // Three root children (the basic information and two photos) give index over children minus one,
  // 0, 0.5 and 1.0, with one yield each.
  EXPECT_EQ(progress.fractions, (std::vector<double>{0.0, 0.5, 1.0}));
  EXPECT_EQ(progress.yields, 3);
  EXPECT_TRUE(progress.infos.empty());
}

// Values no delivery should hold are cut or stored as they are, without a failure.
TEST_F(XmlImport, HugeAndOddValuesAreCutOrStored) {
  // This title is cut to 127 characters like the double-byte case.
  std::string megabyte = Repeat("漢", 350000);  // about 1 MB of UTF-8
  std::string lines;
  for (int i = 0; i < 100000; ++i) lines += "<写真情報予備>l</写真情報予備>";
  // DEL, a euro sign and an emoji have no code in the code page; U+FFFD, half-width kana.
  std::string odd = "a\x7f\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbd\xef\xbd\xb1&amp;&lt;z";
  ImportPHOTO02 reader;
  ASSERT_TRUE(ImportXml(reader, WriteFile("PHOTO/PHOTO.XML",
                                          PhotoFile02(Photo02("1", "<撮影工種区分><写真タイトル>" + megabyte +
                                                                       "</写真タイトル></撮影工種区分><その他>" + lines +
                                                                       "</その他>") +
                                                      Photo02("2", "<状況説明予備>" + odd + "</状況説明予備>")))));
  EXPECT_EQ(Value("SELECT length(PicFileTitle) FROM tPicInfo WHERE picinfoid = 1"), "127");
  // Every one of the 100000 reserve lines is stored and numbered in order up to 100000.
  EXPECT_EQ(Count("tPicInfoNote"), 100000);
  EXPECT_EQ(Value("SELECT MAX(ViewNo) FROM tPicInfoNote"), "100000");
  // The characters with no code-page code are stored unchanged as UTF-8, and the entities are
  // decoded.
  EXPECT_EQ(Value("SELECT StateNote FROM tPicInfo WHERE picinfoid = 2"),
            "a\x7f\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbd\xef\xbd\xb1&<z");

  // A control character is not XML at all: the file does not parse and nothing is imported.
  NewDatabase();
  ImportPHOTO02 second;
  // As with the cut-off files, a parse failure still returns true.
  EXPECT_TRUE(ImportXml(second, WriteFile("PHOTO/PHOTO.XML",
                                          PhotoFile02(Photo02("1", "<状況説明予備>a\x01b</状況説明予備>")))));
  EXPECT_EQ(Count("tPicInfo"), 0);
}

TEST_F(XmlImport, RichTextUsesTheConfiguredFonts) {
  // The Font12 entry sets the title's family, size, color, weight and underline as shown in the
  // stored span.
  ASSERT_TRUE(settings::WriteSetting("Rokuvia\\7.0", "Album", "Font12", "Meiryo,12,1,0,-1,255"));
  // A broken font entry must not stop the import; the place field still gets the default 10pt
  // black style.
  ASSERT_TRUE(settings::WriteSetting("Rokuvia\\7.0", "Album", "Font14", "broken"));
  ImportPHOTO02 reader;
  ASSERT_TRUE(ImportXml(reader, WriteFile("PHOTO/PHOTO.XML",
                                          PhotoFile02(Photo02("1", "<撮影工種区分><写真タイトル>a&lt;b&amp;c</写真タイトル>"
                                                                   "</撮影工種区分><撮影情報><撮影箇所>測点</撮影箇所></撮影情報>")))));
  EXPECT_EQ(Value("SELECT PicFileTitle FROM tPicInfo"), "a<b&c");
  // The rich text escapes < and & again inside the span.
  EXPECT_EQ(Value("SELECT PicFileTitleRTF FROM tPicInfo"),
            "<span style=\"font-family:'Meiryo'; font-size:12pt; color:#ff0000; font-weight:bold; "
            "text-decoration:underline;\">a&lt;b&amp;c</span>");
  EXPECT_EQ(Value("SELECT PlaceRTF FROM tPicInfo"),
            "<span style=\"font-family:'ＭＳ ゴシック'; font-size:10pt; color:#000000;\">測点</span>");
}

}  // namespace
}  // namespace rv::import::testing
