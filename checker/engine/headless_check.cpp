/*
 * Runs one check without windows, from a command-line request. It checks the paths, detects the
 * delivery's standards, starts a DataCheck with headless prompts and optional terminal progress,
 * and writes either a JSON or a text report. The header records whether a check was made, why not,
 * and which parts were left unchecked. Findings are taken from the run only when a check was made.
 * The status is 2 for a bad request, no check or a failed write, 1 when there are findings, and 0
 * when there are none.
 */
#include "checker/engine/headless_check.h"

#include <cstdio>
#include <iostream>
#include <ostream>

#include "checker/engine/data_check.h"
#include "checker/engine/findings.h"
#include "checker/engine/run_outcome.h"
#include "common/detection/standard_version.h"
#include "common/json.h"
#include "common/models/editions.h"
#include "common/terminal_progress.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/replacing_file.h"

namespace rv::check {
namespace {

// Empty when the report was written, else why not. A report file is replaced only by a
// whole new one: a failed write leaves the old report as it was.
std::string WriteReport(const std::string& out, const std::string& report) {
  // "-" means standard output; a stream in a failed state after the flush counts as a failed
  // write.
  if (out == "-") {
    std::cout << report << std::flush;
    return std::cout ? "" : "standard output closed";
  }
  std::string error;
  return files::WriteFileReplacing(out, report, &error) ? "" : error;
}

// {"part": "management", "file": "…", "cause": "notRecognised", "rootElement": …, "systemId": …,
// "dtdVersion": …, "message": "…"}; what the file declares only for a file not recognised.
std::string UncheckedPartJson(const UncheckedPart& part) {
  std::string json = "{\"part\": " + JsonString(part.key) + ", \"file\": " + JsonString(part.file) +
                     ", \"cause\": " + JsonString(CauseKey(part.state));
  // The root element, system id and DTD version are added only for a part that was not recognised;
  // other causes end with the message.
  if (part.state == PartState::kNotRecognised)
    json += ", \"rootElement\": " + JsonString(part.declared.rootElement) +
            ", \"systemId\": " + JsonString(part.declared.systemId) +
            ", \"dtdVersion\": " + JsonString(part.declared.dtdVersion);
  return json + ", \"message\": " + JsonString(part.message) + "}";
}

}  // namespace

std::string JsonReport(const ReportHeader& header, const ErrLogs& findings) {
  const detection::VersionCodes& c = header.codes;
  std::string json = "{\"path\": " + JsonString(header.path) +
                     ", \"mainFile\": " + JsonString(header.mainFile) +
                     ", \"photoFile\": " + JsonString(header.photoFile) + ",\n \"codes\": {";
  // The codes are written in this fixed order, the first without a leading comma, for example
  // "IndexC": 6, "IndexD": 4.
  const std::pair<const char*, int> codes[] = {
      {"IndexC", c.IndexC},     {"IndexD", c.IndexD},     {"Photo", c.Photo},
      {"Drawing", c.Drawing},   {"DrawingS", c.DrawingS}, {"DrawingF", c.DrawingF},
      {"Survey", c.Survey},     {"Boring", c.Boring}};
  for (std::size_t i = 0; i < std::size(codes); ++i)
    json += (i ? ", \"" : "\"") + std::string(codes[i].first) + "\": " +
            std::to_string(codes[i].second);
  // Which photo edition the photo file was checked as, so that a reader of the report need not
  // know the codes.
  json += "}, \"photoEdition\": " + JsonString(models::PhotoEditionLabel(c.Photo));
  json += std::string(",\n \"checked\": ") + (header.checked ? "true" : "false");
  // A reason appears only when checked is false.
  if (!header.checked) json += ", \"reason\": " + JsonString(header.reason);
  // complete is true only when a check was made and notChecked is empty.
  json += std::string(", \"complete\": ") +
          (header.checked && header.notChecked.empty() ? "true" : "false") + ", \"notChecked\": [";
  for (std::size_t i = 0; i < header.notChecked.size(); ++i)
    json += (i ? ", " : "") + JsonString(header.notChecked[i].key);
  // notChecked stays a list of part names; each part's file and cause follow in the same order.
  json += "], \"notCheckedFiles\": [";
  for (std::size_t i = 0; i < header.notChecked.size(); ++i)
    json += (i ? ", " : "") + UncheckedPartJson(header.notChecked[i]);
  json += "],\n \"counts\": {\"total\": " + std::to_string(findings.Count()) +
          ", \"management\": " + std::to_string(CountBySource(findings, kManagementFile)) +
          ", \"supplement\": " + std::to_string(CountBySource(findings, kSupplementFile)) +
          ", \"photo\": " + std::to_string(CountBySource(findings, kPhotoFile)) +
          "},\n \"findings\": [";
  // first stays true for an empty list, so the list closes as "]}" on the same line; a list with
  // findings closes on a line of its own.
  bool first = true;
  for (const ErrLog& f : findings) {
    json += first ? "\n  " : ",\n  ";
    first = false;
    json += "{\"severity\": " + std::to_string(f.ErrType) +
            ", \"number\": " + std::to_string(f.ErrNumber) +
            ", \"message\": " + JsonString(f.ErrMessage) +
            ", \"source\": " + std::to_string(f.SrcID1) + ", \"id2\": " + std::to_string(f.SrcID2) +
            ", \"id3\": " + std::to_string(f.SrcID3) + ", \"id4\": " + std::to_string(f.SrcID4) +
            ", \"id5\": " + std::to_string(f.SrcID5) + "}";
  }
  return json + (first ? "]}\n" : "\n ]}\n");
}

std::string TextReport(const ErrLogs& findings) {
  std::string text;
  for (const ErrLog& finding : findings) {
    std::string line = FindingText(finding);
    // Line breaks inside a message become blanks, so each finding stays on one line of the text
    // report.
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
    text += line + '\n';
  }
  return text;
}

int RunHeadlessCheck(const HeadlessRequest& request, std::ostream& errors) {
  // A request that lacks the path or the output gets status 2, and nothing is written.
  if (request.path.empty() || request.out.empty()) {
    errors << "RVXMLCHK: --report needs a report file and a delivery path\n";
    return 2;
  }
  bool pathExists = files::PathExists(request.path);
  // For a file path, its folder is checked. A folder path loses its trailing separators, so that
  // LiesInside compares paths of the same form.
  std::string folder = files::IsFile(request.path) ? files::ParentFolder(request.path)
                                                    : files::StripTrailingSeparators(request.path);
  // A report that would land inside the delivery folder is refused; standard output and a delivery
  // path that does not exist skip this test.
  if (pathExists && request.out != "-" && files::LiesInside(request.out, folder)) {
    errors << "RVXMLCHK: " << request.out << ": the report may not be written into the delivery\n";
    return 2;
  }
  detection::StandardVersion detected;
  // Detection runs only on a path that exists; its result feeds WhyNotChecked, whose non-empty
  // reason keeps the check from starting.
  bool found = pathExists && detected.GetVersion(folder);
  ReportHeader header{folder, detected.MainFilePath(), detected.PhotoFilePath(), detected.Codes(),
                      true, WhyNotChecked(pathExists, found, detected), {}};

  HeadlessPrompts prompts;
  TerminalProgress progress(errors);
  DataCheck check;
  // An empty reason means the path and detection allow a check.
  if (header.reason.empty()) {
    // The terminal shows progress only on request; otherwise the run uses its own sink.
    if (request.showProgress) check.SetProgress(&progress);
    check.SetPrompts(&prompts);
    // The detected codes are set first, because StartonChkWizard uses the codes already set and
    // does not run detection again.
    check.StandardTypeIndexC = detected.Codes().IndexC;
    check.StandardTypeIndexD = detected.Codes().IndexD;
    check.StandardTypePhoto = detected.Codes().Photo;
    check.StartonChkWizard(folder, detected);
    progress.Clear();
    // A run in which no checker ran counts as no check.
    if (!check.Run()->Ran()) header.reason = kNoCheckerForStandards;
  }
  header.checked = header.reason.empty();
  // Run() is not null here, since checked needs an empty reason and an empty reason started a run
  // above.
  if (header.checked) header.notChecked = UncheckedParts(*check.Run(), detected);
  const ErrLogs empty;
  // Without a check, the report lists no findings in either format.
  const ErrLogs& findings = header.checked ? check.Run()->ErrorLogs() : empty;
  std::string report = request.format == ReportFormat::kJson ? JsonReport(header, findings)
                                                              : TextReport(findings);
  if (std::string failure = WriteReport(request.out, report); !failure.empty()) {
    // The message tells whether an older report file still exists after the failed write, or
    // whether no report was made.
    errors << "RVXMLCHK: " << request.out << ": the report could not be written (" << failure
           << "); " << (request.out != "-" && files::PathExists(request.out) ? "the old report is unchanged" : "no report was made") << "\n";
    return 2;
  }
  if (!header.checked)
    errors << "RVXMLCHK: " << request.path << ": no check was made: " << header.reason << "\n";
  // The text report holds findings only; what was left unchecked is said beside it.
  for (const UncheckedPart& part : header.notChecked) errors << "RVXMLCHK: " << part.message << "\n";
  // For example, a checked run with 3 findings returns 1, one with none returns 0, and no check
  // returns 2; unchecked parts do not change the status.
  int status = !header.checked ? 2 : findings.Count() == 0 ? 0 : 1;
  // The finished callback, when set, receives the status before it is returned.
  if (request.finished) request.finished(status);
  return status;
}

}  // namespace rv::check
