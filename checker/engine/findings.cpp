/*
 * Builds findings in a run's list. One adder fills the severity, message and source ids, and the
 * three file-level findings are built on it. A rule-code bit set is expanded into one finding per
 * reportable bit. The findings can be counted by source and given the text form the reports use.
 */
#include "checker/engine/findings.h"

#include <cerrno>
#include <utility>

#include "common/unread_file_text.h"

namespace rv::check {

ErrLog& AddFinding(ErrLogs& logs, int severity, std::string message, int source, int id2,
                   int id3) {
  // The new entry is returned so that callers can set the fields the adder does not take, such as
  // ErrNumber or SrcID4.
  ErrLog& log = logs.Add();
  log.ErrType = severity;
  log.ErrMessage = std::move(message);
  log.SrcID1 = source;
  log.SrcID2 = id2;
  log.SrcID3 = id3;
  return log;
}

namespace {

// 「PHOTO.XML」, or nothing for a file without a name (a delivery that lacks it).
std::string Quoted(std::string_view fileName) {
  // With an empty name the message reads "ファイルが見つかりません。", with no brackets around a name.
  return fileName.empty() ? std::string() : "「" + std::string(fileName) + "」";
}

}  // namespace

void AddFileNotFound(ErrLogs& logs, int source, std::string_view fileName) {
  // ENOENT in ErrNumber marks the missing file; a parse error instead carries the parser's own
  // code.
  AddFinding(logs, kError, "ファイル" + Quoted(fileName) + "が見つかりません。", source).ErrNumber =
      ENOENT;
}

void AddParserUnavailable(ErrLogs& logs, int source, std::string_view fileName) {
  AddFinding(logs, kError,
             "ファイル" + Quoted(fileName) + "を読み込めません。XML ファイルの読み込み準備に失敗しました。",
             source);
}

void AddParseError(ErrLogs& logs, int source, std::string_view fileName,
                   const xml::ParseError& error) {
  ErrLog& finding = AddFinding(logs, kError, UnreadFileText(fileName, error), source);
  finding.SrcID4 = static_cast<std::int32_t>(error.Line);
  finding.SrcID5 = static_cast<std::int32_t>(error.linepos);
  finding.ErrNumber = static_cast<std::int32_t>(error.errorCode);
}

void ReportRuleFindings(ErrLogs& logs, RuleCodes codes, int source, int itemNumber,
                        std::string_view itemName) {
  // Each set bit is cleared once handled, so the loop ends as soon as no bits are left. For
  // example, codes 0b101 handle bit 1, then bit 4, and then stop.
  for (RuleCodes bit = 1; codes != 0 && bit != 0; bit <<= 1) {
    if (!(codes & bit)) continue;
    codes &= ~bit;
    // A bit whose severity is 0 is passed over without a finding.
    if (int severity = RuleSeverity(bit); severity != 0)
      AddFinding(logs, severity, RuleMessage(bit, itemName), source, itemNumber);
  }
}

int CountBySource(const ErrLogs& logs, int source) {
  int count = 0;
  for (const ErrLog& log : logs)
    if (log.SrcID1 == source) ++count;
  return count;
}

std::string FindingText(const ErrLog& finding) {
  static constexpr std::string_view kPrefixes[] = {"[注意]", "[警告]", "[エラー]"};
  std::string text;
  // A severity outside kNote..kError gets the bare message with no prefix.
  if (finding.ErrType >= kNote && finding.ErrType <= kError) {
    text = kPrefixes[finding.ErrType - kNote];
    if (finding.SrcID1 == kSupplementFile) text += "(JS項目)";
    text += ' ';
  }
  return text + finding.ErrMessage;
}

}  // namespace rv::check
