// Deliveries written by deliverygen, as a producer that follows the standards writes them,
// pass their management-file checks; the generator's faults show up as the findings that
// belong to them.
#include <cstdlib>

#include <sstream>

#include "checker/engine/headless_check.h"
#include "management_support.h"
#include "platform/files.h"

namespace rv::check::testing_support {
namespace {

class GeneratedDeliveries : public ManagementCheckTest {
 protected:
  std::string Generate(const std::string& arguments) {
    std::string out = (root_ / "delivery").string();
    std::string command = std::string(RV_DELIVERYGEN) + " '" + out + "' --no-images " +
                          arguments + " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
  }
  std::string File(const std::string& folder, const std::string& name) {
    return files::FindChild(folder, name).value_or(folder + "/" + name);
  }
};

TEST_F(GeneratedDeliveries, FindingsOfEveryEditionAndFault) {
  const std::string kMainWorkTooLong = "主な業務の内容の入力文字数が最大数を超えています。";
  const std::string kMainWorkForbidden = "主な業務の内容に使用禁止文字が使用されています。";
  const struct {
    const char* arguments;
    const char* checker;
    const char* file;
    int code;
    std::vector<Finding> expected;
  } cases[] = {
      {"--main INDE_C03", "CheckINDEX_C03", "INDEX_C.XML", 6, {}},
      {"--main IND_EC03", "CheckINDEX_C03", "INDEX_EC.XML", 7, {}},
      {"--main INDE_C02", "CheckINDEX_C02", "INDEX_C.XML", 1, {}},
      {"--main INDE_C03 --supplement", "CheckINDEX_CJ01", "INDEX_CJ.XML", 19, {}},
      {"--main INDE_D03 --supplement", "CheckINDEX_DJ01", "INDEX_DJ.XML", 14, {}},
      // The generator writes a facility name where the machinery rules want the ledger folder.
      {"--main IND_MC02", "CheckINDEX_C03", "INDEX_MC.XML", 16,
       {{2, "'施設名称' は不明なタグ名です。", 2, 0}, {1, "台帳フォルダを記入して下さい。", 2, 81}}},
      // ... and a text where the service rules want a one-digit code.
      {"--main INDE_D03", "CheckINDEX_D03", "INDEX_D.XML", 4,
       {{2, kMainWorkTooLong, 2, 59}, {2, kMainWorkForbidden, 2, 59}}},
      {"--main INDE_D02", "CheckINDEX_D02", "INDEX_D.XML", 1,
       {{1, "TECRIS登録番号は「0」記入以外は10文字で記入してください。", 2, 14},
        {2, "水系路線名が全角(2 バイト)文字になっていません。", 2, 20},
        {2, "水系路線名に半角数字が使用されています。", 2, 20},
        {2, "受注者コードの入力文字数が最大数を超えています。", 2, 52},
        {2, kMainWorkTooLong, 2, 54},
        {2, kMainWorkForbidden, 2, 54}}},
      {"--main INDE_C03 --fault missing-item", "CheckINDEX_C03", "INDEX_C.XML", 6,
       {{2, "工事名称を記入して下さい。", 2, 19}}},
      {"--main INDE_C03 --fault bad-date", "CheckINDEX_C03", "INDEX_C.XML", 6, {}},
      {"--main INDE_C03 --fault period-reversed", "CheckINDEX_C03", "INDEX_C.XML", 6,
       {{1, "工期開始日が工期終了日より後になっています。", 2, 27}}},
      {"--main INDE_D03 --fault period-reversed", "CheckINDEX_D03", "INDEX_D.XML", 4,
       {{2, kMainWorkTooLong, 2, 59}, {2, kMainWorkForbidden, 2, 59}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    std::string folder = Generate(c.arguments);
    Result result = Run(c.checker, File(folder, c.file), c.code);
    EXPECT_TRUE(result.checked);
    EXPECT_EQ(result.findings, c.expected);
    std::filesystem::remove_all(folder);
  }
}

// A cut-off file is one finding of the management list that names the file and its line.
TEST_F(GeneratedDeliveries, ACutOffFileIsOneFindingNamingTheFile) {
  std::string folder = Generate("--main INDE_C03 --fault malformed-main");
  Result result = Run("CheckINDEX_C03", File(folder, "INDEX_C.XML"), 6);
  EXPECT_FALSE(result.checked);
  ASSERT_EQ(result.findings.size(), 1u);
  EXPECT_EQ(result.findings[0].severity, 3);
  EXPECT_EQ(result.findings[0].source, 2);
  EXPECT_EQ(result.findings[0].message.rfind("ファイル「INDEX_C.XML」を読み込めません。", 0), 0u)
      << result.findings[0].message;
}

TEST_F(GeneratedDeliveries, PeriodAndMediaReachThePhotoChecks) {
  std::string folder = Generate("--main INDE_D03 --fault period-reversed --media 2");
  Result result = Run("CheckINDEX_D03", File(folder + "/MEDIA1", "INDEX_D.XML"), 4);
  EXPECT_GT(result.dateMin, result.dateMax);  // services have no order test; handed on as found
  EXPECT_EQ(result.mediaMax, 2);
}

// The run driver picks the checkers by the detected codes and hands the supplement its file.
TEST_F(GeneratedDeliveries, HeadlessRunOfASewageAgencyDelivery) {
  std::string folder = Generate(
      "--main INDE_C03 --supplement --photo none --fault period-reversed "
      "--applied '工事完成図書電子納品要領(案) 平成19年8月 日本下水道事業団'");
  std::string report = (root_ / "report.json").string();
  std::ostringstream errors;
  EXPECT_EQ(RunHeadlessCheck({folder, report, ReportFormat::kJson}, errors), 1) << errors.str();
  std::ifstream in(report);
  std::string json((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(json.find("\"IndexC\": 19"), std::string::npos) << json;
  EXPECT_NE(json.find("工期開始日が工期終了日より後になっています。"), std::string::npos) << json;
}

}  // namespace
}  // namespace rv::check::testing_support
