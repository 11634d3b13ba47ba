// The check without windows: detection and one run over a delivery with the stored check
// settings, a missing medium skipped and missing files noted, and the findings written as
// JSON or as the report window's lines.
#pragma once

#include <iosfwd>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/engine/check_unit.h"
#include "checker/engine/run_outcome.h"
#include "common/detection/version_codes.h"

namespace rv::check {

enum class ReportFormat { kJson, kText };

struct HeadlessRequest {
  std::string path;    // delivery folder or one of its management files
  std::string out;     // report file; "-" is standard output
  ReportFormat format = ReportFormat::kJson;
  bool showProgress = false;  // progress lines on the error stream
  // Called with the exit status once the report is written, while the check's results are
  // still held: a program may end its process there rather than free them one by one.
  std::function<void(int status)> finished;
};

// The exit status: 0 no finding, 1 some finding, 2 no run could be made (the reason is
// written to errors).
int RunHeadlessCheck(const HeadlessRequest& request, std::ostream& errors);

struct ReportHeader {
  std::string path;
  std::string mainFile;
  std::string photoFile;
  detection::VersionCodes codes;
  // Whether a check was made; when not, why. A run that was stopped, or left a management file
  // unchecked because its standard was not recognised, names the parts it left unchecked
  // ("management", "photo") with their files and causes, and is not complete.
  bool checked = true;
  std::string reason;
  std::vector<UncheckedPart> notChecked;
};

std::string JsonReport(const ReportHeader& header, const ErrLogs& findings);
// One line per finding, as the report window shows it.
std::string TextReport(const ErrLogs& findings);

}  // namespace rv::check
