// The checker. Its wizard comes with the checker's window layer; for now it answers --help
// and --version.
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "apps/command_line.h"
#include "checker/engine/headless_check.h"

int main(int argc, char** argv) {
  auto line = rv::apps::ParseCommandLine(argc, argv, {"--report", "--format"});
  if (rv::apps::HasOption(line, "--version")) {
    std::printf("RVXMLCHK %s\n", RV_VERSION);
    return 0;
  }
  if (auto out = rv::apps::OptionValue(line, "--report")) {
    std::string format = rv::apps::OptionValue(line, "--format").value_or("json");
    if (format != "json" && format != "text") {
      std::cerr << "RVXMLCHK: --format takes json or text\n";
      return 2;
    }
    rv::check::HeadlessRequest request{line.path, *out,
                                       format == "json" ? rv::check::ReportFormat::kJson
                                                        : rv::check::ReportFormat::kText,
                                       isatty(STDERR_FILENO) == 1};
    return rv::check::RunHeadlessCheck(request, std::cerr);
  }
  std::printf(
      "Usage: RVXMLCHK [DELIVERY-FOLDER | MANAGEMENT-FILE]\n"
      "The checker of electronic deliveries.\n"
      "  --help       this text\n"
      "  --version    the program's version\n"
      "  --report OUT [--format json|text] PATH\n"
      "               check without windows; the report goes to OUT (- standard output)\n");
  return rv::apps::HasOption(line, "--help") ? 0 : 2;
}
