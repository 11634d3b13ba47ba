// Writing findings into a run's list: the three file-level findings that every checker
// writes alike, and the turning of a set of rule codes into findings.
#pragma once

#include <string>
#include <string_view>

#include "checker/engine/rule_codes.h"
#include "common/err_log.h"
#include "platform/xml.h"

namespace rv::check {

// Where a finding comes from (SrcID1). File-level findings count in no per-source count.
enum Source : int {
  kFileLevel = 0,
  kPhotoFile = 1,
  kManagementFile = 2,
  kSupplementFile = 3,
};

ErrLog& AddFinding(ErrLogs& logs, int severity, std::string message, int source, int id2 = 0,
                   int id3 = 0);

void AddFileNotFound(ErrLogs& logs);        // "ファイルが見つかりません。"
void AddParserUnavailable(ErrLogs& logs);  // "XML ファイルの読み込み準備に失敗しました。"
void AddParseError(ErrLogs& logs, const xml::ParseError& error);

// One finding per reportable code in codes, in increasing order of the codes, each with the
// code's severity and message for itemName, from source about item itemNumber. Codes that
// never become findings (missing value, tab, line break) are passed over.
void ReportRuleFindings(ErrLogs& logs, RuleCodes codes, int source, int itemNumber,
                        std::string_view itemName);

// A finding as the report lists it: the severity prefix ("[注意] ", "[警告] ", "[エラー] ",
// with "(JS項目)" before the blank for the supplementary file) and the message.
std::string FindingText(const ErrLog& finding);

// Findings by source, walking the whole list.
int CountBySource(const ErrLogs& logs, int source);

}  // namespace rv::check
