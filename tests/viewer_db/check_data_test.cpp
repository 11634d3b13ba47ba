// The check-data file: its lines and fields, the file the marks are saved as, and applying a
// file to the marks in one unit of work, down to a round trip between two imports of a
// generated delivery.
#include "viewer/db/check_data.h"

#include <fcntl.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <map>

#include "common/error_report.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "tests/detection/delivery_fixture.h"
#include "tests/viewer_db/work_database.h"
#include "tests/viewer_ui/headless_delivery.h"
#include "viewer/db/display_items.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/work_folder.h"

namespace rv::db {
namespace {

using Fields = std::vector<std::string>;

// An empty line gives no fields at all (nullopt), while a lone comma gives two empty ones.
TEST(CheckDataLineTest, SplitsFieldsAsTheyWereWrittenAndAsSpreadsheetsWriteThem) {
  struct Case {
    std::string line;
    std::optional<Fields> fields;
  };
  const Case cases[] = {
      {"", std::nullopt},
      {R"("a","b","c")", Fields{"a", "b", "c"}},
      {R"(a,b)", Fields{"a", "b"}},
      {R"("a",,"c")", Fields{"a", "", "c"}},
      {R"(,)", Fields{"", ""}},
      {R"("a",)", Fields{"a", ""}},
      {R"("a,b","c")", Fields{"a,b", "c"}},
      // A doubled quote inside a quoted field is one quote.
      {R"("say ""hi""","x")", Fields{R"(say "hi")", "x"}},
      {R"("""")", Fields{R"(")"}},
      // A quote not followed by a comma or the end is a quote of the value (the older form).
      {R"("a"b","c")", Fields{R"(a"b)", "c"}},
      // A field whose quote never closes is the rest of the line, quote and all.
      {R"("a","open)", Fields{"a", R"("open)"}},
      {R"(x"y,z)", Fields{R"(x"y)", "z"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCheckDataLine(c.line), c.fields) << c.line;
}

TEST(CheckDataLineTest, WritesEveryFieldQuotedWithQuotesDoubledAndReadsItBack) {
  // Every field is quoted, even an empty one, so a comma inside a value needs no other care.
  EXPECT_EQ(CheckDataLine({"P0000001.JPG", "工事", "", "O'Neil, 1"}), R"("P0000001.JPG","工事","","O'Neil, 1")");
  EXPECT_EQ(CheckDataLine({R"(5" pipe)"}), R"("5"" pipe")");
  for (const Fields& fields : {Fields{"a", R"(b"c)", R"(",)", "", R"(")"}, Fields{"①", "x,y", "'"}})
    EXPECT_EQ(SplitCheckDataLine(CheckDataLine(fields)), fields);
}

TEST(CheckDataLineTest, NamesTheStatesByTheirWords) {
  // Unchecked has no word. Any unknown word, such as 合格, reads back as unchecked.
  EXPECT_EQ(CheckWord(kUnchecked), "");
  EXPECT_EQ(CheckWord(kChecked), "チェック済");
  EXPECT_EQ(CheckWord(kRejected), "不合格");
  EXPECT_EQ(CheckStateOfWord("チェック済"), kChecked);
  EXPECT_EQ(CheckStateOfWord("不合格"), kRejected);
  EXPECT_EQ(CheckStateOfWord("合格"), kUnchecked);
}

TEST(CheckDataLineTest, SplitsTheFileIntoLinesWhateverItsLineEnds) {
  // CR LF, LF and a lone CR all end a line. A final terminator adds no empty line, but an empty
  // line between two others is kept.
  EXPECT_EQ(CheckDataFileLines(""), Fields{});
  EXPECT_EQ(CheckDataFileLines("a\r\nb\r\n"), (Fields{"a", "b"}));
  EXPECT_EQ(CheckDataFileLines("a\nb"), (Fields{"a", "b"}));
  EXPECT_EQ(CheckDataFileLines("a\r\n\r\nb\r"), (Fields{"a", "", "b"}));
  // The bytes are code page 932 and the lines come back as UTF-8.
  EXPECT_EQ(CheckDataFileLines(cp932::FromUtf8("①,不合格\r\n")), Fields{"①,不合格"});
}

// Photographs written straight into a fresh database.
class CheckDataTest : public testing::WorkDatabase {
 protected:
  // The folders match those Line writes, so a line from Line finds the photograph added here.
  // ViewNo follows the id.
  void AddPhoto(int id, const std::string& file, const std::string& title, int viewflag = 0) {
    Run("INSERT INTO tPicInfo (picinfoid, PicFileName, Folder1, Folder2, Folder3, Folder4, Folder5, "
        "PicFileTitle, viewflag, FolderID, ViewNo) VALUES (?, ?, '工事', '施工状況写真', '道路土工', '掘削工', "
        "'', ?, ?, 1, ?);",
        id, file, title, viewflag, id);
  }
  // Maps picinfoid to viewflag. Here kChecked reads as 1 and kRejected as 2, as the later expected
  // maps show.
  std::map<int, int> Marks() {
    std::map<int, int> marks;
    sql::Statement rows = db_.Prepare("SELECT picinfoid, viewflag FROM tPicInfo ORDER BY picinfoid;");
    while (rows.Next()) marks[static_cast<int>(rows.Int(0))] = static_cast<int>(rows.Int(1));
    return marks;
  }
  static std::string Header() {
    return CheckDataLine(Fields(CheckDataHeader().begin(), CheckDataHeader().end()));
  }
  // Eight fields: file name, four classification folders and an empty fifth, the title and the
  // state word.
  static std::string Line(const std::string& file, const std::string& title, const std::string& word) {
    return CheckDataLine({file, "工事", "施工状況写真", "道路土工", "掘削工", "", title, word});
  }
};

TEST_F(CheckDataTest, SavesTheMarkedPhotographsInCodePage932WithCrLf) {
  // With no photograph marked there is no file to save, rather than a header alone.
  EXPECT_EQ(CheckDataFileBytes(db_), std::nullopt);  // nothing marked: nothing to save
  AddPhoto(1, "P0000001.JPG", "着手前", kChecked);
  AddPhoto(2, "P0000002.JPG", "掘削①", kUnchecked);
  AddPhoto(3, "P0000003.JPG", "O'Neil \"5\", 完成", kRejected);
  std::optional<std::string> bytes = CheckDataFileBytes(db_);
  ASSERT_TRUE(bytes);
  // The rejected photograph comes before the checked one and the unchecked one is left out. The
  // quotes in the title are doubled inside its quoted field.
  std::string expected =
      "\"写真ファイル名\",\"写真-大分類\",\"写真区分\",\"工種\",\"種別\",\"細別\",\"写真タイトル\",\"閲覧チェック\"\r\n"
      "\"P0000003.JPG\",\"工事\",\"施工状況写真\",\"道路土工\",\"掘削工\",\"\",\"O'Neil \"\"5\"\", 完成\",\"不合格\"\r\n"
      "\"P0000001.JPG\",\"工事\",\"施工状況写真\",\"道路土工\",\"掘削工\",\"\",\"着手前\",\"チェック済\"\r\n";
  EXPECT_EQ(*bytes, cp932::FromUtf8(expected));
  // Offset 1 skips the opening quote of the header, so these are the first two bytes of its first
  // name.
  EXPECT_EQ(bytes->substr(1, 2), "\x8E\xCA");  // 写 in code page 932
}

TEST_F(CheckDataTest, AppliesTheFileInsteadOfEveryMark) {
  AddPhoto(1, "P0000001.JPG", "着手前", kRejected);
  AddPhoto(2, "P0000002.JPG", "掘削", kChecked);
  AddPhoto(3, "P0000003.JPG", "完成");
  AddPhoto(4, "P0000004.JPG", "完成");  // the same names: the first one takes the mark
  // Photograph 2's line has only two fields and is skipped. Photograph 2 still loses its mark,
  // because applying a file clears every mark first. Photograph 9 does not exist, and the empty
  // line is ignored.
  CheckDataResult result = ApplyCheckData(
      db_, {Header(), Line("P0000001.JPG", "着手前", "チェック済"), "", Line("P0000003.JPG", "完成", "不合格"),
            "\"P0000002.JPG\",\"工事\"", Line("P0000009.JPG", "完成", "不合格")});
  EXPECT_EQ(result.outcome, CheckDataOutcome::kApplied);
  EXPECT_EQ(result.linesRead, 2);
  EXPECT_EQ(Marks(), (std::map<int, int>{{1, 1}, {2, 0}, {3, 2}, {4, 0}}));
}

TEST_F(CheckDataTest, AFileThatAppliesNothingLeavesTheMarksAsTheyWere) {
  AddPhoto(1, "P0000001.JPG", "着手前", kRejected);
  AddPhoto(2, "P0000002.JPG", "O'Neil", kChecked);
  AddPhoto(3, "P0000003.JPG", "x", kChecked);
  std::map<int, int> before = Marks();
  std::string header = Header();
  // The header without its last field, giving seven names.
  std::string sevenFields = CheckDataLine(Fields(CheckDataHeader().begin(), CheckDataHeader().end() - 1));
  std::string renamed = header;
  // A single changed header name makes the whole file invalid.
  renamed.replace(renamed.find("工種"), std::string("工種").size(), "工事");
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    CheckDataOutcome outcome;
  };
  const Case cases[] = {
      {"header only", {header}, CheckDataOutcome::kNothingRead},
      {"one empty line", {""}, CheckDataOutcome::kNothingRead},
      {"seven header fields", {sevenFields, Line("P0000001.JPG", "着手前", "チェック済")}, CheckDataOutcome::kInvalid},
      {"a changed header name", {renamed, Line("P0000001.JPG", "着手前", "チェック済")}, CheckDataOutcome::kInvalid},
      {"an empty first line", {"", Line("P0000001.JPG", "着手前", "チェック済")}, CheckDataOutcome::kInvalid},
      {"no line matches", {header, Line("P0000009.JPG", "着手前", "チェック済"), ""}, CheckDataOutcome::kNothingRead},
      // An apostrophe is a character of the value: it neither breaks the lookup nor widens it.
      {"an apostrophe", {header, Line("P0000003.JPG", "x' OR ''='", "不合格")}, CheckDataOutcome::kNothingRead},
  };
  for (const Case& c : cases) {
    CheckDataResult result = ApplyCheckData(db_, c.lines);
    EXPECT_EQ(result.outcome, c.outcome) << c.name;
    // When nothing is applied, the clearing of all marks does not happen either.
    EXPECT_EQ(Marks(), before) << c.name;
  }
}

TEST_F(CheckDataTest, AnUnknownStateWordCountsAsReadAndLeavesThePhotographUnchecked) {
  AddPhoto(1, "P0000001.JPG", "O'Neil", kRejected);
  AddPhoto(2, "P0000002.JPG", "掘削", kChecked);
  // 保留 is no known word: photograph 1 ends unchecked, and photograph 2 is cleared because the file
  // does not name it.
  CheckDataResult result = ApplyCheckData(db_, {Header(), Line("P0000001.JPG", "O'Neil", "保留")});
  EXPECT_EQ(result.outcome, CheckDataOutcome::kApplied);
  EXPECT_EQ(result.linesRead, 1);
  EXPECT_EQ(Marks(), (std::map<int, int>{{1, 0}, {2, 0}}));
}

TEST_F(CheckDataTest, AFailingDatabaseChangesNothingAndSaysWhy) {
  AddPhoto(1, "P0000001.JPG", "着手前", kChecked);
  ASSERT_EQ(db_.Exec("CREATE TRIGGER refuse BEFORE UPDATE ON tPicInfo WHEN NEW.viewflag = 2 "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
            sql::Result::kOk);
  // The error state is cleared first, so Err afterwards can only come from ApplyCheckData.
  ClearError();
  CheckDataResult result = ApplyCheckData(db_, {Header(), Line("P0000001.JPG", "着手前", "不合格")});
  EXPECT_EQ(result.outcome, CheckDataOutcome::kFailed);
  EXPECT_NE(Err().Number, 0);
  EXPECT_NE(Err().Description.find("refused"), std::string::npos);
  ClearError();
  // Photograph 1 keeps mark 1. Clearing and applying happen in one unit of work, and the aborted
  // update rolls back the clearing too.
  EXPECT_EQ(Marks(), (std::map<int, int>{{1, 1}}));
}

// Values the code page lacks, and line breaks, come back as they were; values it holds are
// written as they always were, so that such files stay byte for byte the same.
TEST_F(CheckDataTest, EveryValueRoundTripsAndOnlyValuesThatNeedItAreEscaped) {
  struct Case {
    const char* what;
    std::string value;
    bool escaped;  // written in the escaped form
  };
  const Case cases[] = {
      {"wave dash U+301C", "波形\u301C継手", true},
      {"minus sign U+2212", "標高\u22125m", true},
      {"a character beyond the basic plane", "𠮷野", true},
      {"Roman numeral twelve", "第Ⅻ工区", true},
      {"n with tilde", "Muñoz", true},
      {"CR LF inside", "一行目\r\n二行目", true},
      {"LF alone", "a\nb", true},
      {"CR alone", "a\rb", true},
      {"the mark at the start", "&x;見本", true},
      {"a reference written by hand", "A&#x41;B", false},
      {"an ampersand", "R&D 棟", false},
      {"plain Japanese", "着手前 ①", false},
      {"empty", "", false},
  };
  // Odd ids are rejected and even ids checked, so no photograph is unchecked and every one is
  // saved.
  int id = 0;
  for (const Case& c : cases) {
    ++id;
    AddPhoto(id, "P" + std::to_string(id) + ".JPG", c.value, id % 2 == 0 ? kChecked : kRejected);
    // A value counts as escaped exactly when EscapedValue changes it. Values that code page 932
    // holds, including a hand-written reference, stay unchanged.
    EXPECT_EQ(EscapedValue(c.value) != c.value, c.escaped) << c.what;
    EXPECT_EQ(UnescapedValue(EscapedValue(c.value)), c.value) << c.what;
  }
  // A file name and a classification the code page lacks find their photograph too.
  Run("INSERT INTO tPicInfo (picinfoid, PicFileName, Folder1, PicFileTitle, viewflag, FolderID, ViewNo) "
      "VALUES (99, 'Ñ〜.JPG', '工事\u301C', 't', 1, 1, 99);");
  std::map<int, int> before = Marks();
  std::optional<std::string> bytes = CheckDataFileBytes(db_);
  ASSERT_TRUE(bytes);
  // The 13 cases plus photograph 99 plus the header give 15 lines, so an escaped CR or LF never
  // splits a line.
  EXPECT_EQ(CheckDataFileLines(*bytes).size(), std::size(cases) + 2);  // no line broken by a value
  EXPECT_NE(bytes->find("&x;&#x20BB7;\x96\xEC"), std::string::npos);  // 𠮷 by reference, 野 as it is
  // Every flag is cleared before reading back, so the only marks afterwards are the ones the saved
  // file restores.
  ASSERT_EQ(db_.Exec("UPDATE tPicInfo SET viewflag = 0;"), sql::Result::kOk);
  CheckDataResult result = CheckDataReader(db_, *bytes).Finish();
  EXPECT_EQ(result.outcome, CheckDataOutcome::kApplied);
  // 14 lines were read: one for each case and one for photograph 99.
  EXPECT_EQ(result.linesRead, static_cast<int>(std::size(cases)) + 1);
  EXPECT_EQ(Marks(), before);
}

// Only a field starting with the &x; mark is unescaped, and only well-formed references inside it
// are replaced. Anything else stays literal.
TEST(CheckDataLineTest, ReferencesThatAreNotOnesReadAsTheyStand) {
  const std::pair<std::string, std::string> cases[] = {
      {"&x;&#x41;&#x301c;", "A\u301C"},
      {"&x;&#x;", "&#x;"},                     // no digits
      {"&x;&#x41", "&#x41"},                   // not closed
      {"&x;&#x1234567;", "&#x1234567;"},       // too many digits
      {"&x;&#x110000;", "&#x110000;"},         // beyond Unicode
      {"&x;&#xD800;", "&#xD800;"},             // a surrogate
      {"&x;&amp;", "&amp;"},
      {"&#x41;", "&#x41;"},                    // no mark: the value as it stands
  };
  for (const auto& [field, value] : cases) EXPECT_EQ(UnescapedValue(field), value) << field;
}

TEST(CheckDataLineTest, ALineOfMillionsOfCommasCostsOneFieldMore) {
  std::string commas(8'000'000, ',');
  // With a limit, splitting stops after that many fields, so eight million commas yield limit
  // fields rather than millions of empty strings.
  std::optional<std::vector<std::string>> fields = SplitCheckDataLine(commas, kCheckDataFields + 1);
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->size(), kCheckDataFields + 1);
  EXPECT_EQ(SplitCheckDataLine("a,b,c", 2), (Fields{"a", "b"}));
  // A trailing empty field counts only while it is still under the limit.
  EXPECT_EQ(SplitCheckDataLine("a,b,", 3), (Fields{"a", "b", ""}));
  EXPECT_EQ(SplitCheckDataLine("a,b,", 2), (Fields{"a", "b"}));
}

TEST_F(CheckDataTest, TheLookUpOfALineUsesTheFileNameIndex) {
  // Column 3 of SQLite's query plan output is the detail text of each step. A SCAN there would
  // mean one full-table pass per line read.
  sql::Statement plan = db_.Prepare("EXPLAIN QUERY PLAN " + std::string(CheckDataLookupSql()));
  std::string steps;
  while (plan.Next()) steps += plan.Text(3) + "\n";
  EXPECT_NE(steps.find("USING INDEX"), std::string::npos) << steps;
  EXPECT_EQ(steps.find("SCAN"), std::string::npos) << steps;
  // An empty file name still finds a photograph stored without one.
  Run("INSERT INTO tPicInfo (picinfoid, PicFileName, PicFileTitle, FolderID, ViewNo) VALUES (7, NULL, 't', 1, 7);");
  // An empty file-name field must match a NULL PicFileName, not only an empty string.
  CheckDataResult result = ApplyCheckData(db_, {Header(), CheckDataLine({"", "", "", "", "", "", "t", "不合格"})});
  EXPECT_EQ(result.outcome, CheckDataOutcome::kApplied);
  EXPECT_EQ(Marks(), (std::map<int, int>{{7, kRejected}}));
}

TEST_F(CheckDataTest, ReadsStepByStepAndACancelChangesNothing) {
  // 40 photographs, of which 1 to 3 start checked. Each has a line that rejects it.
  for (int id = 1; id <= 40; ++id) AddPhoto(id, "P" + std::to_string(id) + ".JPG", "t", id <= 3 ? kChecked : 0);
  std::string text = Header() + "\r\n";
  for (int id = 1; id <= 40; ++id) text += Line("P" + std::to_string(id) + ".JPG", "t", "不合格") + "\r\n";
  // A header, lines of millions of commas and one right line: the long lines are skipped.
  text += std::string(4'000'000, ',') + "\r\n" + std::string(4'000'000, '"') + "\r\n";
  std::string bytes = cp932::FromUtf8(text);
  std::map<int, int> before = Marks();
  {
    CheckDataReader reader(db_, bytes);
    double last = 0;
    for (int step = 0; step < 5; ++step) {
      // Each Step(4) handles up to four lines and returns true while lines remain. Five steps
      // cover 20 lines, and Progress must rise each time.
      ASSERT_TRUE(reader.Step(4));
      EXPECT_GT(reader.Progress(), last);
      last = reader.Progress();
    }
    // After Cancel, Step returns false and Finish reports kCancelled. None of the 20 lines handled
    // so far, nor the clearing, reaches the database.
    reader.Cancel();
    EXPECT_FALSE(reader.Step(4));
    EXPECT_EQ(reader.Finish().outcome, CheckDataOutcome::kCancelled);
    EXPECT_EQ(Marks(), before);
  }
  // A new reader starts again from the first line, after the cancelled one has left its scope.
  CheckDataReader reader(db_, bytes);
  while (reader.Step(7)) {
  }
  // Progress reaches exactly 1.0 at the end, not merely close to it.
  EXPECT_EQ(reader.Progress(), 1.0);
  CheckDataResult result = reader.Finish();
  EXPECT_EQ(result.outcome, CheckDataOutcome::kApplied);
  // 40 lines were read: the two long lines are skipped without counting. The three photographs
  // that started checked become rejected too.
  EXPECT_EQ(result.linesRead, 40);
  std::map<int, int> rejected;
  for (int id = 1; id <= 40; ++id) rejected[id] = kRejected;
  EXPECT_EQ(Marks(), rejected);
}

// Two imports of one generated delivery: the marks saved from the first are read into the
// second, titles with a comma, quotes, an apostrophe and a machine-dependent character
// included.
class CheckDataRoundTripTest : public rv::testing::TempFolderTest {
 protected:
  void TearDown() override {
    // Work folders made by each import are deleted before the base class removes the temporary
    // folder.
    for (const std::string& folder : workFolders_) DeleteWorkFolder(folder);
    rv::testing::TempFolderTest::TearDown();
  }
  // Returns the database file name of the imported delivery, or "" after a failed import, which
  // the test then cannot open.
  std::string Import(const std::string& delivery) {
    std::optional<ImportedDelivery> imported = rv::testing::ImportHeadless(delivery, {});
    EXPECT_TRUE(imported);
    if (!imported) return {};
    workFolders_.push_back(imported->WorkFolder);
    return imported->FileName;
  }
  std::vector<std::string> workFolders_;
};

// Every file below folder with its bytes, to prove that nothing was written there.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().string()] = files::ReadFile(entry.path().string()).value_or("");
  return files;
}

TEST_F(CheckDataRoundTripTest, MarksSavedFromOneImportReadIntoAnother) {
  std::string delivery = Generate("delivery", {"--main", "INDE_C03", "--photos", "6", "--folders", "2", "--seed", "3"});
  std::map<std::string, std::string> deliveryBefore = Snapshot(delivery);
  const std::string titles[] = {"掘削, 北側", "\"完成\" 写真", "O'Neil's ①"};
  // Photographs 4 and 6 are left unmarked in the first import.
  std::map<int, int> marks = {{1, kChecked}, {2, kRejected}, {3, kChecked}, {5, kRejected}};

  sql::Database first;
  ASSERT_EQ(OpenWorkDatabase(first, Import(delivery), sql::OpenMode::kShared), sql::Result::kOk);
  sql::Database second;
  ASSERT_EQ(OpenWorkDatabase(second, Import(delivery), sql::OpenMode::kShared), sql::Result::kOk);
  // Both databases get the same titles, because a line only finds a photograph whose title
  // matches.
  for (sql::Database* database : {&first, &second}) {
    for (int i = 0; i < 3; ++i) {
      sql::Statement title = database->Prepare("UPDATE tPicInfo SET PicFileTitle = ? WHERE picinfoid = ?;");
      title.BindAll(titles[i], i + 1);
      ASSERT_TRUE(title.Run());
    }
  }
  for (auto [id, viewflag] : marks) {
    sql::Statement mark = first.Prepare("UPDATE tPicInfo SET viewflag = ? WHERE picinfoid = ?;");
    mark.BindAll(viewflag, id);
    ASSERT_TRUE(mark.Run());
  }
  // Photograph 6 is checked only in the second database. Applying the file must clear it, since
  // the file does not name it.
  ASSERT_EQ(second.Exec("UPDATE tPicInfo SET viewflag = 1 WHERE picinfoid = 6;"), sql::Result::kOk);

  std::optional<std::string> bytes = CheckDataFileBytes(first);
  ASSERT_TRUE(bytes);
  std::string file = (root_ / "閲覧チェックデータ.CSV").string();
  ASSERT_TRUE(files::WriteFileReplacing(file, *bytes));
  std::optional<std::string> written = files::ReadFile(file);
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, *bytes);
  // The saved file is the only new file under root_: replacing it left no temporary file beside
  // it.
  EXPECT_EQ(Snapshot(root_.string()).size(), deliveryBefore.size() + 1);  // nothing left beside it
  // The bytes: code page 932 (① as 87 40), CR LF after every line, the header first.
  EXPECT_NE(written->find("\x87\x40"), std::string::npos);
  EXPECT_TRUE(written->ends_with("\"\r\n"));
  std::vector<std::string> lines = CheckDataFileLines(*written);
  // A header plus one line for each of the four marks gives five lines, each ended by exactly one
  // CR LF.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(std::count(written->begin(), written->end(), '\n'), 5);
  EXPECT_EQ(std::count(written->begin(), written->end(), '\r'), 5);
  EXPECT_EQ(SplitCheckDataLine(lines[0]), Fields(CheckDataHeader().begin(), CheckDataHeader().end()));
  // The quoted title is written with every quote doubled inside its field.
  EXPECT_NE(written->find(cp932::FromUtf8(R"("""完成"" 写真")")), std::string::npos);

  CheckDataResult result = ApplyCheckData(second, lines);
  EXPECT_EQ(result.outcome, CheckDataOutcome::kApplied);
  // All four saved lines find their photograph in the second import, whose flags then equal the
  // first's.
  EXPECT_EQ(result.linesRead, 4);
  std::map<int, int> applied;
  sql::Statement rows = second.Prepare("SELECT picinfoid, viewflag FROM tPicInfo WHERE viewflag <> 0;");
  while (rows.Next()) applied[static_cast<int>(rows.Int(0))] = static_cast<int>(rows.Int(1));
  EXPECT_EQ(applied, marks);
  // Importing, saving and applying left every file of the delivery byte for byte as it was.
  EXPECT_EQ(Snapshot(delivery), deliveryBefore);
}

}  // namespace
}  // namespace rv::db
