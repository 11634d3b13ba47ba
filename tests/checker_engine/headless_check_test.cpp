// The check without windows: exit status, refusal to write into the delivery, and the exact
// report formats.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "checker/engine/findings.h"
#include "checker/engine/headless_check.h"

namespace rv::check {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class HeadlessCheck : public testing::Test {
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

ErrLogs SampleFindings() {
  ErrLogs logs;
  AddFinding(logs, kError, "閉じタグ \"a\"\nがありません。", kFileLevel, 3, 14).ErrNumber = 76;
  AddFinding(logs, kWarning, "工事名称に半角カタカナが使用されています。", kManagementFile, 19);
  AddFinding(logs, kNote, "予備を記入して下さい。", kSupplementFile, 0);
  AddFinding(logs, kWarning, std::string("bad \xff\\ byte"), kPhotoFile, 5, 1).SrcID5 = 9;
  return logs;
}

TEST(HeadlessReport, JsonKeepsListOrderAndEscapesText) {
  ReportHeader header{"/d", "/d/INDEX_C.XML", "", {}};
  header.codes.IndexC = 6;
  header.codes.Photo = 9;
  EXPECT_EQ(JsonReport(header, SampleFindings()),
            "{\"path\": \"/d\", \"mainFile\": \"/d/INDEX_C.XML\", \"photoFile\": \"\",\n"
            " \"codes\": {\"IndexC\": 6, \"IndexD\": 0, \"Photo\": 9, \"Drawing\": 0, "
            "\"DrawingS\": 0, \"DrawingF\": 0, \"Survey\": 0, \"Boring\": 0},\n"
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

TEST(HeadlessReport, TextHasOneLinePerFindingWithTheReportPrefixes) {
  EXPECT_EQ(TextReport(SampleFindings()),
            "[エラー] 閉じタグ \"a\" がありません。\n"
            "[警告] 工事名称に半角カタカナが使用されています。\n"
            "[注意](JS項目) 予備を記入して下さい。\n"
            "[警告] bad \xff\\ byte\n");
}

}  // namespace
}  // namespace rv::check
