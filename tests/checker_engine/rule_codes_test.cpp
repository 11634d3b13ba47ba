// Rule-code messages and the turning of a set of codes into findings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "checker/engine/findings.h"
#include "checker/engine/rule_codes.h"

namespace rv::check {
namespace {

// One row per single code: the text that follows an item name, the text used with no item name,
// and the severity RuleSeverity must give.
struct MessageCase {
  RuleCodes code;
  const char* withItem;  // after the item name
  const char* alone;
  int severity;
};

// Shared text for the three rows whose strings are empty (524288, 1048576 and 2097152). The test
// rebuilds their expected messages from it.
const std::string kMachineDependent =
    "機種依存文字が使用されています。地名や人名などで特殊な文字が必要なときは、平仮名もしくは片仮名などを使用して下さい。";

// Covers code 0 and every single bit from 1 to 8388608. Severities are 0, 1 or 2, and codes 1,
// 1024 and 2048 have severity 0.
const MessageCase kMessages[] = {
    {0, "にはエラーはありません。", "エラーはありません。", 0},
    {1, "が入力されていません。", "入力されていません。", 0},
    {2, "の入力文字数が最大数を超えています。", "入力文字数が最大数を超えています。", 2},
    {4, "の文字数が正しくありません。", "文字数が正しくありません。", 2},
    {8, "に使用禁止文字が使用されています。", "使用禁止文字が使用されています。", 2},
    {16, "に無効なパラメータが渡されました。", "無効なパラメータが渡されました。", 2},
    {32, "に誤って文字が入力されています。空白にしてください。",
     "誤って文字が入力されています。空白にしてください。", 2},
    {64, "に誤ったデータが設定されています。", "誤ったデータが設定されています。", 2},
    {128, "の日付の順番が正しくありません。", "日付の順番が正しくありません。", 1},
    {256, "が全角(2 バイト)文字になっていません。", "全角(2 バイト)文字になっていません。", 2},
    {512, "に XML 予約文字([\"] [&] ['] [<] [>])が使用されています。",
     "XML 予約文字([\"] [&] ['] [<] [>])が使用されています。", 1},
    {1024, "にタブコードが使用されています。", "タブコードが使用されています。", 0},
    {2048, "に改行コードが使用されています。", "改行コードが使用されています。", 0},
    {4096, "に半角数字が使用されています。", "半角数字が使用されています。", 2},
    {8192, "に半角英小文字が使用されています。", "半角英小文字が使用されています。", 2},
    {16384, "に半角英字(半角記号含む)が使用されています。",
     "半角英字(半角記号含む)が使用されています。", 2},
    {32768, "に半角カタカナが使用されています。", "半角カタカナが使用されています。", 2},
    {65536, "に全角数字が使用されています。", "全角数字が使用されています。", 2},
    {131072, "に全角英字が使用されています。", "全角英字が使用されています。", 2},
    {262144, "に半角で使用しなければいけないのに全角で使用している文字があります。",
     "半角で使用しなければいけないのに全角で使用している文字があります。", 2},
    {524288, "", "", 2},
    {1048576, "", "", 2},
    {2097152, "", "", 2},
    {4194304,
     "に外字が使用されています。地名や人名などで特殊な文字が必要なときは、平仮名もしくは片仮名などを使用して下さい。",
     "外字が使用されています。地名や人名などで特殊な文字が必要なときは、平仮名もしくは片仮名などを使用して下さい。",
     2},
    {8388608,
     "に Windows ファイル名の禁止文字([\\] [/] [:] [,] [;] [*] [?] [\"] [<] [>] [|]))が使用されています。",
     "Windows ファイル名の禁止文字([\\] [/] [:] [,] [;] [*] [?] [\"] [<] [>] [|]))が使用されています。",
     2},
};

// An empty alone string marks a machine-dependent row. Its item form is the item name, then "に",
// then the shared text. With an empty item name the message is just the alone text; code 0 gives
// "エラーはありません。".
TEST(RuleMessage, GivesEveryCodesTextWithAndWithoutItemName) {
  for (const MessageCase& m : kMessages) {
    bool machine = std::string(m.alone).empty();
    std::string alone = machine ? kMachineDependent : m.alone;
    std::string withItem = machine ? "に" + kMachineDependent : m.withItem;
    EXPECT_EQ(RuleMessage(m.code, "工事名称"), "工事名称" + withItem) << m.code;
    EXPECT_EQ(RuleMessage(m.code, ""), alone) << m.code;
    EXPECT_EQ(RuleSeverity(m.code), m.severity) << m.code;
  }
}

// A value that is not exactly one listed code gets an empty message and severity 0. This includes
// two bits together (3 = 1|2, 6 = 2|4), a bit above the table (16777216), the top bit and all
// bits.
TEST(RuleMessage, IsEmptyForAnythingButOneCode) {
  for (RuleCodes code : {3u, 6u, 16777216u, 0x80000000u, 0xFFFFFFFFu}) {
    EXPECT_EQ(RuleMessage(code, "工事名称"), "") << code;
    EXPECT_EQ(RuleSeverity(code), 0) << code;
  }
}

using Finding = std::pair<int, std::string>;  // severity, message

// Runs ReportRuleFindings for item 19 of the management file. It checks that every log carries
// ErrNumber 0, source kManagementFile and SrcID2 19, and that the other three ids add to zero. It
// returns only severity and message for comparison.
std::vector<Finding> Report(RuleCodes codes) {
  ErrLogs logs;
  ReportRuleFindings(logs, codes, kManagementFile, 19, "工事名称");
  std::vector<Finding> findings;
  for (const ErrLog& log : logs) {
    EXPECT_EQ(log.ErrNumber, 0);
    EXPECT_EQ(log.SrcID1, kManagementFile);
    EXPECT_EQ(log.SrcID2, 19);
    EXPECT_EQ(log.SrcID3 + log.SrcID4 + log.SrcID5, 0);
    findings.emplace_back(log.ErrType, log.ErrMessage);
  }
  return findings;
}

// Findings come in ascending bit order, not in argument order. kTooLong is followed by kDateOrder,
// then kXmlReserved, even though the list names them in reverse. kMissing, kTab and kLineBreak add
// nothing. Two machine-dependent bits give two identical findings. An unknown top bit beside
// kBadKind is ignored.
TEST(ReportRuleFindings, AddsOneFindingPerReportableCodeInCodeOrder) {
  const std::string item = "工事名称";
  const struct {
    RuleCodes codes;
    std::vector<Finding> expected;
  } cases[] = {
      {0, {}},
      {kMissing | kTab | kLineBreak, {}},
      {kTab | kLineBreak | kSingleKatakana, {{2, item + "に半角カタカナが使用されています。"}}},
      {kMachineDependent1 | kMachineDependent3,
       {{2, item + "に" + kMachineDependent}, {2, item + "に" + kMachineDependent}}},
      {kXmlReserved | kDateOrder | kTooLong,
       {{2, item + "の入力文字数が最大数を超えています。"},
        {1, item + "の日付の順番が正しくありません。"},
        {1, item + "に XML 予約文字([\"] [&] ['] [<] [>])が使用されています。"}}},
      {kFileNameChar | kNotDoubleByte,
       {{2, item + "が全角(2 バイト)文字になっていません。"},
        {2, item + "に Windows ファイル名の禁止文字([\\] [/] [:] [,] [;] [*] [?] [\"] [<] [>] "
                    "[|]))が使用されています。"}}},
      {kBadKind | 0x80000000u, {{2, item + "に無効なパラメータが渡されました。"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Report(c.codes), c.expected) << c.codes;
}

// Adds two file-not-found findings, a parser-unavailable finding and a parse error, then checks
// each by position. Item is 1-based: Item(1) is the first one added.
TEST(UnreadFileFindings, NameTheFileInTheListOfItsContents) {
  ErrLogs logs;
  AddFileNotFound(logs, kPhotoFile, "PHOTO.XML");
  AddParserUnavailable(logs, kManagementFile, "INDEX_C.XML");
  xml::ParseError error;
  error.errorCode = 0x4D;
  error.reason = "Premature end of data in tag photodata line 2";
  error.Line = 12;
  error.linepos = 7;
  AddParseError(logs, kPhotoFile, "PHOTO.XML", error);
  AddFileNotFound(logs, kManagementFile, "");
  ASSERT_EQ(logs.Count(), 4u);
  EXPECT_EQ(logs.Item(1)->ErrMessage, "ファイル「PHOTO.XML」が見つかりません。");
  // Unlike rule findings, a file-not-found finding carries a nonzero ErrNumber. The parse error
  // instead passes the parser's own code, 0x4D, through.
  EXPECT_NE(logs.Item(1)->ErrNumber, 0);
  EXPECT_EQ(logs.Item(2)->ErrMessage,
            "ファイル「INDEX_C.XML」を読み込めません。XML ファイルの読み込み準備に失敗しました。");
  const ErrLog& parse = *logs.Item(3);
  EXPECT_EQ(parse.ErrNumber, 0x4D);
  EXPECT_EQ(parse.ErrMessage,
            "ファイル「PHOTO.XML」を読み込めません。12 行目 7 文字目で XML の書式が正しくありません。"
            "（詳細: Premature end of data in tag photodata line 2）");
  // Line and position as numbers too, where no photo serial is looked up.
  EXPECT_EQ(parse.SrcID2, 0);
  EXPECT_EQ(parse.SrcID4, 12);
  EXPECT_EQ(parse.SrcID5, 7);
  // With an empty file name, the 「…」 part is dropped from the message rather than left empty.
  EXPECT_EQ(logs.Item(4)->ErrMessage, "ファイルが見つかりません。");
  for (const ErrLog& log : logs) EXPECT_EQ(log.ErrType, kError);
  // CountBySource counts by the source given when the finding was added. Two came from kPhotoFile
  // and two from kManagementFile, and kFileLevel received none.
  EXPECT_EQ(CountBySource(logs, kPhotoFile), 2);
  EXPECT_EQ(CountBySource(logs, kManagementFile), 2);
  EXPECT_EQ(CountBySource(logs, kFileLevel), 0);
}

}  // namespace
}  // namespace rv::check
