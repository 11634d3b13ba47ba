// Writing findings into a run's list: the three file-level findings that every checker
// writes alike, and the turning of a set of rule codes into findings.
#pragma once

#include <string>
#include <string_view>

#include "checker/engine/rule_codes.h"
#include "common/err_log.h"
#include "platform/xml.h"

namespace rv::check {

// Where a finding comes from (SrcID1). Findings of source 0 belong to no list.
enum Source : int {
  kFileLevel = 0,
  kPhotoFile = 1,
  kManagementFile = 2,
  kSupplementFile = 3,
};

ErrLog& AddFinding(ErrLogs& logs, int severity, std::string message, int source, int id2 = 0,
                   int id3 = 0);

// A file that could not be read is a finding of the list its contents would have gone to
// (source), naming the file (fileName, its name without the folder), so that neither the
// summary nor a report list passes over a file that was never read. A parse error keeps the
// parser's line and position as SrcID4 and SrcID5, its code as ErrNumber and its own words as
// detail at the end of the message.
void AddFileNotFound(ErrLogs& logs, int source, std::string_view fileName);
void AddParserUnavailable(ErrLogs& logs, int source, std::string_view fileName);
void AddParseError(ErrLogs& logs, int source, std::string_view fileName,
                   const xml::ParseError& error);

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
