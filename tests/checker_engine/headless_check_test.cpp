// The check without windows: exit status, refusal to write into the delivery, and the exact
// report formats.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "checker/engine/data_check.h"
#include "checker/engine/findings.h"
#include "checker/engine/headless_check.h"
#include "common/detection/standard_version.h"
#include "platform/settings.h"
#include "tests/platform/small_disk.h"

namespace rv::check {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class HeadlessCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("rv_headless_" + std::to_string(::getpid()));
    fs::create_directories(root_);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root_);
  }
  // A delivery written by the generator under root_/name.
  fs::path Generate(const std::string& name, const std::string& arguments) {
    fs::path out = root_ / name;
    std::string command = std::string(RV_DELIVERYGEN) + " " + arguments + " '" + out.string() +
                          "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
  }
  int Run(const std::string& path, const fs::path& out, ReportFormat format = ReportFormat::kJson) {
    errors_.str("");
    return RunHeadlessCheck({path, out.string(), format, false}, errors_);
  }
  fs::path root_;
  std::ostringstream errors_;
};

TEST_F(HeadlessCheck, RunsThatCannotBeMadeExitWithTwoAndAReason) {
  fs::path building = Generate("building", "--building");
  fs::create_directories(root_ / "nothing");
  const struct {
    std::string path;
    fs::path out;
  } cases[] = {
      {"", root_ / "r.json"},
      {(root_ / "missing").string(), root_ / "r.json"},
      {(root_ / "nothing").string(), root_ / "r.json"},
      {building.string(), building / "report.json"},  // never into the delivery
      {building.string(), root_ / "no-such-folder" / "r.json"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.path, c.out), 2) << c.path << " -> " << c.out;
    EXPECT_FALSE(errors_.str().empty()) << c.path;
  }
  EXPECT_FALSE(fs::exists(building / "report.json"));
}

// A photo file of an edition the system does not know: nothing is recognised, no check is
// made, and the JSON says so and why, naming what was read.
TEST_F(HeadlessCheck, AnUnrecognisedDeliveryWritesWhyNoCheckWasMade) {
  fs::path delivery = Generate("unknown", "--photo PHOTO03");
  fs::path photo = delivery / "PHOTO" / "PHOTO.XML";
  std::string bytes = ReadAll(photo);
  std::size_t at = bytes.find("PHOTO03.DTD");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 11, "PHOTO09.DTD");
  std::ofstream(photo, std::ios::binary | std::ios::trunc) << bytes;

  fs::path out = root_ / "report.json";
  EXPECT_EQ(Run(delivery.string(), out), 2);
  std::string json = ReadAll(out);
  EXPECT_NE(json.find("\"checked\": false, \"reason\": \"提出データの適用基準を認識できなかったため"),
            std::string::npos) << json;
  EXPECT_NE(json.find("写真管理ファイル: " + photo.string() + "（ルート要素 photodata、DTD PHOTO09.DTD"),
            std::string::npos) << json;
  EXPECT_NE(json.find("\"complete\": false"), std::string::npos);
  EXPECT_NE(json.find("\"findings\": []"), std::string::npos);
  EXPECT_NE(errors_.str().find("no check was made"), std::string::npos);

  // A path that does not exist still gets its JSON, with the reason.
  EXPECT_EQ(Run((root_ / "missing").string(), out), 2);
  EXPECT_NE(ReadAll(out).find("\"reason\": \"指定されたパスが存在しません。\""), std::string::npos);
}

TEST_F(HeadlessCheck, ABuildingPhotoDeliveryWithItsFolderPresentHasNoFinding) {
  fs::path building = Generate("building", "--building");
  fs::path out = root_ / "report.json";
  EXPECT_EQ(Run((building / "INDEX.TXT").string(), out), 0) << errors_.str();
  std::string json = ReadAll(out);
  EXPECT_NE(json.find("\"path\": \"" + building.string() + "\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"Photo\": 7"), std::string::npos) << json;
  EXPECT_NE(json.find("\"counts\": {\"total\": 0, \"management\": 0, \"supplement\": 0, "
                      "\"photo\": 0}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"findings\": []"), std::string::npos) << json;
}

TEST_F(HeadlessCheck, ReportsTheDetectedFilesAndCodes) {
  fs::path delivery = Generate("c03", "--main INDE_C03");
  fs::path out = root_ / "report.json";
  Run(delivery.string(), out);
  std::string json = ReadAll(out);
  EXPECT_EQ(json.rfind("{\"path\": \"" + delivery.string() + "\", \"mainFile\": \"" +
                           (delivery / "INDEX_C.XML").string() + "\", \"photoFile\": \"" +
                           (delivery / "PHOTO" / "PHOTO.XML").string() + "\",\n \"codes\": "
                           "{\"IndexC\": 6, \"IndexD\": 0, \"Photo\": 9,",
                       0),
            0u)
      << json;
}

// A report that cannot be written whole leaves the old report as it was, whatever the
// format, and says why; nothing is left beside it.
TEST_F(HeadlessCheck, AFullDiskLeavesTheOldReportIntact) {
  fs::path delivery = Generate("c03", "--main INDE_C03 --photos 30 --no-images");
  rv::testing::SmallDisk disk((root_ / "disk").string(), 256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  fs::path out = fs::path(disk.path()) / "report.json";
  std::string old = "{\"an old\": \"report\"}\n";
  std::ofstream(out, std::ios::binary) << old;
  ASSERT_TRUE(disk.Fill());
  for (ReportFormat format : {ReportFormat::kJson, ReportFormat::kText}) {
    EXPECT_EQ(Run(delivery.string(), out, format), 2);
    EXPECT_NE(errors_.str().find("the report could not be written (No space left on device); the old report is unchanged"),
              std::string::npos)
        << errors_.str();
    EXPECT_EQ(ReadAll(out), old);
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(disk.path())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"filler", "report.json"}));
}

// A program may end its process in the hook: the report must be whole by then, and the hook
// told the status the run returns.
TEST_F(HeadlessCheck, TheFinishedHookComesAfterTheReportWithTheExitStatus) {
  fs::path delivery = Generate("c03", "--main INDE_C03 --fault missing-item");
  fs::path out = root_ / "report.json";
  HeadlessRequest request{delivery.string(), out.string(), ReportFormat::kJson, false};
  int told = -1;
  std::string reportWhenTold;
  request.finished = [&](int status) {
    told = status;
    reportWhenTold = ReadAll(out);
  };
  int status = RunHeadlessCheck(request, errors_);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(told, status);
  EXPECT_EQ(reportWhenTold, ReadAll(out));
  EXPECT_NE(reportWhenTold.find("写真タイトルを記入して下さい。"), std::string::npos) << reportWhenTold;
}

// One switch as stored (nothing stored: "") and one fault of a generated delivery: whether the
// headless check reports the line. Each switch is one the settings window shows locked or free
// for that standard; a locked one keeps the standard's value whatever is stored.
struct SwitchCase {
  const char* what;
  std::string delivery;  // deliverygen options; written in UTF-8 so that edits are plain text
  std::string file;      // the file the edits change
  std::vector<std::pair<std::string, std::string>> edits;  // text -> replacement
  std::vector<std::pair<std::string, std::string>> stored;  // "section/name" -> value
  std::string line;
  bool reported;
};

void Store(const std::vector<std::pair<std::string, std::string>>& stored) {
  for (const auto& [key, value] : stored) {
    std::size_t slash = key.rfind('/');
    settings::WriteSetting("Rokuvia\\7.0", key.substr(0, slash), key.substr(slash + 1), value);
  }
}

void EditFile(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& edits) {
  std::string text = ReadAll(path);
  for (const auto& [from, to] : edits) {
    std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    text.replace(at, from.size(), to);
  }
  std::ofstream(path, std::ios::binary) << text;
}

TEST_F(HeadlessCheck, TheSwitchesAWindowShowsAreTheSwitchesTheCheckUses) {
  const std::string periodOrder = "[注意] 工期開始日が工期終了日より後になっています。";
  const std::string custom = "dtchk/INDEX_C";
  const std::vector<std::pair<std::string, std::string>> noPhotoTitle = {
      {"<写真タイトル>掘削状況1</写真タイトル>", ""}};
  const std::vector<std::pair<std::string, std::string>> noDrawingTitle = {
      {"<参考図タイトル>参考図1</参考図タイトル>", ""}};
  const std::vector<std::pair<std::string, std::string>> letterNumber = {
      {"<工事番号>4753197<", "<工事番号>A-1<"}};
  const SwitchCase cases[] = {
      // The date order is free in standard mode: read, default on.
      {"C03 date order, nothing stored", "--main INDE_C03 --fault period-reversed", "", {}, {},
       periodOrder, true},
      {"C03 date order off in standard mode", "--main INDE_C03 --fault period-reversed", "", {},
       {{"dtchk\\INDEX_C03/DateData", "0"}}, periodOrder, false},
      {"C02 date order off in standard mode", "--main INDE_C02 --fault period-reversed", "", {},
       {{"dtchk\\INDEX_C02/DateData", "0"}}, periodOrder, false},
      {"photo-only date order off in standard mode", "--photo PHOTO02 --fault period-reversed",
       "", {}, {{"dtchk\\INDEX_P/DateData", "0"}}, periodOrder, false},
      // The construction information of a photo file follows the mode its window writes.
      {"construction information, standard mode", "--photo PHOTO02", "", {},
       {{"dtchk\\INDEX_P/Place", "0"}}, "[警告] 工事箇所を記入して下さい。", true},
      {"construction information under the photo mode", "--photo PHOTO02", "", {},
       {{"dtchk/PHOTO", "0"}, {"dtchk\\INDEX_P/Place", "0"}}, "[警告] 工事箇所を記入して下さい。",
       true},
      {"construction information under its own mode", "--photo PHOTO02", "", {},
       {{custom, "0"}, {"dtchk\\INDEX_P/Place", "0"}}, "[警告] 工事箇所を記入して下さい。", false},
      // The 1999 photo standard numbers its contracts in digits, the later one does not.
      {"contract number of the 1999 photo standard", "--photo PHOTO", "PHOTO/PHOTO.XML",
       letterNumber, {}, "[警告] 工事番号に使用禁止文字が使用されています。", true},
      {"contract number of the 2002 photo standard", "--photo PHOTO02", "PHOTO/PHOTO.XML",
       letterNumber, {}, "[警告] 工事番号に使用禁止文字が使用されています。", false},
      {"a stored rule does not count in standard mode", "--photo PHOTO", "PHOTO/PHOTO.XML",
       letterNumber, {{"dtchk\\INDEX_P/KojiNoType", "3"}},
       "[警告] 工事番号に使用禁止文字が使用されています。", true},
      // The orderer's middle and small classes are the user's choice in both modes.
      {"middle class not asked for", "--photo PHOTO", "", {}, {},
       "[注意] 発注者-中分類を記入して下さい。", false},
      {"middle class asked for in standard mode", "--photo PHOTO", "", {},
       {{"dtchk\\INDEX_P/Order2", "1"}}, "[注意] 発注者-中分類を記入して下さい。", true},
      // Photo titles are free under the 1999 standard, locked on under the others.
      {"photo title free under the 1999 standard", "--photo PHOTO", "PHOTO/PHOTO.XML",
       noPhotoTitle, {{"dtchk\\PHOTO/PicTitle", "0"}}, "[警告] 写真タイトルを記入して下さい。",
       false},
      {"photo title asked for, nothing stored", "--photo PHOTO", "PHOTO/PHOTO.XML", noPhotoTitle,
       {}, "[警告] 写真タイトルを記入して下さい。", true},
      {"photo title locked under the 2002 standard", "--photo PHOTO02", "PHOTO/PHOTO.XML",
       noPhotoTitle, {{"dtchk\\PHOTO/PicTitle", "0"}}, "[警告] 写真タイトルを記入して下さい。",
       true},
      // Drawing titles are locked on under codes 5, 6, 9 and 11 only.
      {"drawing title free under code 2", "--photo PHOTO02 --ref-drawings 1", "PHOTO/PHOTO.XML",
       noDrawingTitle, {{"dtchk\\PHOTO/DraTitle", "0"}}, "[警告] 参考図タイトルを記入して下さい。",
       false},
      {"drawing title asked for under code 2, nothing stored", "--photo PHOTO02 --ref-drawings 1",
       "PHOTO/PHOTO.XML", noDrawingTitle, {}, "[警告] 参考図タイトルを記入して下さい。", true},
      {"drawing title locked under code 9", "--main INDE_C03 --ref-drawings 1", "PHOTO/PHOTO.XML",
       noDrawingTitle, {{"dtchk\\PHOTO/DraTitle", "0"}}, "[警告] 参考図タイトルを記入して下さい。",
       true},
      // The supplement's content switch, written by no window: on in standard mode, read else.
      {"supplement contents in standard mode", "--main INDE_C03 --supplement", "INDEX_CJ.XML",
       {{"DTD_version=\"01\"", "DTD_version=\"9\""}}, {{"dtchk\\INDEX_CJ01/Contents", "0"}},
       "[エラー](JS項目) DTD バージョンが不明です。", true},
      {"supplement contents off in custom mode", "--main INDE_C03 --supplement", "INDEX_CJ.XML",
       {{"DTD_version=\"01\"", "DTD_version=\"9\""}},
       {{custom, "0"}, {"dtchk\\INDEX_CJ01/Contents", "0"}},
       "[エラー](JS項目) DTD バージョンが不明です。", false},
      // The machinery editions show no facility box, so a facility value stored for another
      // edition does not count.
      {"no facility box in the machinery editions", "--main IND_MC02", "INDEX_MC.XML",
       {{"<施設情報>", "<施設情報X>"}, {"</施設情報>", "</施設情報X>"}},
       {{custom, "0"}, {"dtchk\\INDEX_C03/Sisetsu", "1"}}, "[警告] 施設情報を記入して下さい。",
       false},
      {"geodetic system not asked for in machinery custom mode", "--main IND_MC02",
       "INDEX_MC.XML", {{"<測地系>01</測地系>", ""}}, {{custom, "0"}},
       "[警告] 測地系を記入して下さい。", false},
  };
  int n = 0;
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_ / "config");
    fs::path delivery = Generate("switch" + std::to_string(n++), c.delivery + " --photos 1 --utf8");
    if (!c.edits.empty()) EditFile(delivery / c.file, c.edits);
    Store(c.stored);
    fs::path out = root_ / "report.txt";
    Run(delivery.string(), out, ReportFormat::kText);
    std::string report = ReadAll(out);
    EXPECT_EQ(report.find(c.line + "\n") != std::string::npos, c.reported) << report;
  }
}

// Deliveries of edition 05 as the generator writes them, clean and with each fault, checked as
// the checker's command line checks them: alone and beside a construction file.
TEST_F(HeadlessCheck, Edition05DeliveriesCleanAndWithEachFault) {
  const struct {
    std::string arguments;
    int status;
    std::vector<std::string> findings;  // text report lines
  } cases[] = {
      {"--photo PHOTO05", 0, {}},
      {"--main INDE_C03 --photo PHOTO05 --ref-drawings 1", 0, {}},
      {"--photo PHOTO05 --fault missing-classification", 1, {"[警告] 撮影工種区分を記入して下さい。"}},
      {"--photo PHOTO05 --fault missing-shooting-info", 1,
       {"[注意] 撮影年月日を記入して下さい。", "[警告] 撮影年月日を記入して下さい。"}},
      {"--photo PHOTO05 --ref-drawings 1 --fault missing-drawing-title", 1, {"[警告] 参考図タイトルを記入して下さい。"}},
      {"--photo PHOTO05 --fault missing-flags", 1,
       {"[警告] 代表写真を記入して下さい。", "[警告] 提出頻度写真を記入して下さい。"}},
      {"--main INDE_C03 --photo PHOTO05 --fault bad-flags", 1,
       {"[注意] 代表写真には '0' または '1' を記入します。", "[注意] 提出頻度写真には '0' または '1' を記入します。"}},
      {"--photo PHOTO05 --fault wrong-dtd-version", 1, {"[エラー] DTD バージョンが不明です。"}},
      {"--photo PHOTO05 --fault missing-item", 1, {"[警告] 写真タイトルを記入して下さい。"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    fs::path delivery = Generate("p05-" + std::to_string(++n), c.arguments);
    fs::path json = root_ / ("report" + std::to_string(n) + ".json");
    EXPECT_EQ(Run(delivery.string(), json), c.status) << errors_.str();
    EXPECT_NE(ReadAll(json).find("\"Photo\": 14, "), std::string::npos);
    EXPECT_NE(ReadAll(json).find("\"photoEdition\": \"05\""), std::string::npos);
    fs::path text = root_ / ("report" + std::to_string(n) + ".txt");
    Run(delivery.string(), text, ReportFormat::kText);
    std::vector<std::string> lines;
    std::istringstream report(ReadAll(text));
    for (std::string line; std::getline(report, line);) lines.push_back(line);
    EXPECT_EQ(lines, c.findings);
  }
}

// A management file beside a photo file of edition 05 that detection cannot place (a newer
// DTD, or a file that does not parse): the photo file is still checked, the exit status follows
// the findings, and the report says which file was left out and why.
TEST_F(HeadlessCheck, AManagementFileLeftOutIsNamedWhileThePhotoFileIsChecked) {
  const struct {
    std::string name;
    std::string arguments;
    std::string management;  // INDEX_C.XML written over the generated one; empty keeps it
    int status;
    std::string notChecked;  // the JSON of the parts left out
    std::vector<std::string> findings;  // text report lines
  } cases[] = {
      {"newer DTD, clean photos", "--main INDE_C09 --photo PHOTO05", "", 0,
       "\"complete\": false, \"notChecked\": [\"management\"], \"notCheckedFiles\": [{\"part\": \"management\", "
       "\"file\": \"@/INDEX_C.XML\", \"cause\": \"notRecognised\", \"rootElement\": \"constdata\", "
       "\"systemId\": \"INDE_C09.DTD\", \"dtdVersion\": \"03\", \"message\": \"管理ファイル「@/INDEX_C.XML」は"
       "適用基準を認識できなかったため、チェックされていません（ルート要素 constdata、DTD INDE_C09.DTD、"
       "DTD_version 03、適用基準「」）。\"}]",
       {}},
      {"newer DTD, a photograph missing", "--main INDE_C09 --photo PHOTO05 --fault missing-file", "", 1,
       "\"complete\": false, \"notChecked\": [\"management\"]", {"[注意] 写真ファイル '\\PIC\\P0000001.JPG' が見つかりません。"}},
      // Broken, the file is an error of the delivery in its own right.
      {"does not parse", "--main INDE_C03 --photo PHOTO05",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<constdata DTD_version=\"03\">\n<工事件名等>\n</constdata>\n", 1,
       "\"complete\": true, \"notChecked\": [], \"notCheckedFiles\": []",
       {"[エラー] ファイル「INDEX_C.XML」を読み込めません。4 行目 13 文字目で XML の書式が正しくありません。"
        "（詳細: Opening and ending tag mismatch: 工事件名等 line 3 and constdata）"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path delivery = Generate("left-out-" + std::to_string(++n), c.arguments);
    if (!c.management.empty())
      std::ofstream(delivery / "INDEX_C.XML", std::ios::binary | std::ios::trunc) << c.management;
    detection::StandardVersion detected;
    ASSERT_TRUE(detected.GetVersion(delivery.string()));
    EXPECT_EQ(detected.Codes().IndexC, 0);
    EXPECT_EQ(detected.Codes().Photo, 14);

    fs::path json = root_ / ("left-out" + std::to_string(n) + ".json");
    EXPECT_EQ(Run(delivery.string(), json), c.status) << errors_.str();
    std::string report = ReadAll(json);
    std::string notChecked = c.notChecked;
    for (std::size_t at; (at = notChecked.find('@')) != std::string::npos;)
      notChecked.replace(at, 1, delivery.string());
    EXPECT_NE(report.find(notChecked), std::string::npos) << report;
    EXPECT_NE(report.find("\"checked\": true"), std::string::npos) << report;
    EXPECT_NE(report.find("\"photoEdition\": \"05\""), std::string::npos);

    fs::path text = root_ / ("left-out" + std::to_string(n) + ".txt");
    Run(delivery.string(), text, ReportFormat::kText);
    std::vector<std::string> lines;
    std::istringstream lineStream(ReadAll(text));
    for (std::string line; std::getline(lineStream, line);) lines.push_back(line);
    EXPECT_EQ(lines, c.findings);
  }
}

ErrLogs SampleFindings() {
  ErrLogs logs;
  AddFinding(logs, kError, "閉じタグ \"a\"\nがありません。", kFileLevel, 3, 14).ErrNumber = 76;
  AddFinding(logs, kWarning, "工事名称に半角カタカナが使用されています。", kManagementFile, 19);
  AddFinding(logs, kNote, "予備を記入して下さい。", kSupplementFile, 0);
  AddFinding(logs, kWarning, std::string("bad \xff\\ byte"), kPhotoFile, 5, 1).SrcID5 = 9;
  return logs;
}

// Cancel stops the photo walk at its next record, not once the whole file has been walked.
TEST_F(HeadlessCheck, CancelStopsThePhotoWalkAtItsNextRecord) {
  fs::path delivery = Generate("many", "--main INDE_C03 --photos 400 --no-images");
  detection::StandardVersion detected;
  ASSERT_TRUE(detected.GetVersion(delivery.string()));
  // Cancels as the photo walk announces its tenth record, as the cancel button would.
  struct CancelAtTenthRecord : ProgressSink {
    int records = 0;
    void UpdateInfo(const std::string& line1, const std::string&) override {
      if (line1.rfind("写真管理ファイル", 0) == 0 && ++records == 10) Cancel();
    }
  } sink;
  DataCheck check;
  check.SetProgress(&sink);
  check.StandardTypeIndexC = detected.Codes().IndexC;
  check.StandardTypePhoto = detected.Codes().Photo;
  check.StartonChkWizard(delivery.string(), detected);
  ASSERT_EQ(sink.records, 10);
  EXPECT_EQ(check.Run()->PhotoPart(), PartState::kStopped);
  EXPECT_GT(check.Run()->PicInfos().Count(), 0u);
  EXPECT_LT(check.Run()->PicInfos().Count(), 10u);
}

TEST(HeadlessReport, JsonKeepsListOrderAndEscapesText) {
  ReportHeader header{"/d", "/d/INDEX_C.XML", "", {}};
  header.codes.IndexC = 6;
  header.codes.Photo = 9;
  EXPECT_EQ(JsonReport(header, SampleFindings()),
            "{\"path\": \"/d\", \"mainFile\": \"/d/INDEX_C.XML\", \"photoFile\": \"\",\n"
            " \"codes\": {\"IndexC\": 6, \"IndexD\": 0, \"Photo\": 9, \"Drawing\": 0, "
            "\"DrawingS\": 0, \"DrawingF\": 0, \"Survey\": 0, \"Boring\": 0}, \"photoEdition\": \"03\",\n"
            " \"checked\": true, \"complete\": true, \"notChecked\": [], \"notCheckedFiles\": [],\n"
            " \"counts\": {\"total\": 4, \"management\": 1, \"supplement\": 1, \"photo\": 1},\n"
            " \"findings\": [\n"
            "  {\"severity\": 3, \"number\": 76, \"message\": \"閉じタグ \\\"a\\\"\\u000aがありません。\", "
            "\"source\": 0, \"id2\": 3, \"id3\": 14, \"id4\": 0, \"id5\": 0},\n"
            "  {\"severity\": 2, \"number\": 0, \"message\": \"工事名称に半角カタカナが使用されています。\", "
            "\"source\": 2, \"id2\": 19, \"id3\": 0, \"id4\": 0, \"id5\": 0},\n"
            "  {\"severity\": 1, \"number\": 0, \"message\": \"予備を記入して下さい。\", "
            "\"source\": 3, \"id2\": 0, \"id3\": 0, \"id4\": 0, \"id5\": 0},\n"
            "  {\"severity\": 2, \"number\": 0, \"message\": \"bad \xef\xbf\xbd\\\\ byte\", "
            "\"source\": 1, \"id2\": 5, \"id3\": 1, \"id4\": 0, \"id5\": 9}\n"
            " ]}\n");
}

TEST(HeadlessReport, JsonSaysWhenNoCheckWasMadeOrTheRunStopped) {
  ReportHeader notChecked{"/d", "", "", {}};
  notChecked.checked = false;
  notChecked.reason = "理由";
  EXPECT_NE(JsonReport(notChecked, {}).find(
                " \"checked\": false, \"reason\": \"理由\", \"complete\": false, \"notChecked\": [],"),
            std::string::npos);
  ReportHeader stopped{"/d", "", "", {}};
  stopped.notChecked = {{"photo", PartState::kStopped, "/d/PHOTO/PHOTO.XML", {}, "中断"}};
  EXPECT_NE(JsonReport(stopped, {}).find(
                " \"checked\": true, \"complete\": false, \"notChecked\": [\"photo\"], \"notCheckedFiles\": "
                "[{\"part\": \"photo\", \"file\": \"/d/PHOTO/PHOTO.XML\", \"cause\": \"stopped\", "
                "\"message\": \"中断\"}],"),
            std::string::npos);
}

TEST(HeadlessReport, TextHasOneLinePerFindingWithTheReportPrefixes) {
  EXPECT_EQ(TextReport(SampleFindings()),
            "[エラー] 閉じタグ \"a\" がありません。\n"
            "[警告] 工事名称に半角カタカナが使用されています。\n"
            "[注意](JS項目) 予備を記入して下さい。\n"
            "[警告] bad \xff\\ byte\n");
}

}  // namespace
}  // namespace rv::check
