// The viewer: the main window (with a management file to import at start), or headless
// --help, --version and --import.
#include <cstdio>
#include <iostream>

#include "apps/command_line.h"
#include "platform/console.h"
#include "viewer/import/headless_import.h"
#include "viewer/ui/main/viewer_app.h"

namespace {

void PrintUsage() {
  std::printf(
      "Usage: rvvw70 [MANAGEMENT-FILE]\n"
      "       rvvw70 --import DELIVERY --database FILE [--force]\n"
      "The photo viewer of electronic deliveries.\n"
      "  --import DELIVERY  read the delivery (its folder or a management file) without windows\n"
      "  --database FILE    where the imported photo database is kept; the import log goes to\n"
      "                     stdout, warnings to stderr (exit 0 imported; 1 incomplete, FILE holds\n"
      "                     what was read; 2 bad arguments or no standard recognised, no FILE)\n"
      "  --force            replace an existing FILE\n"
      "  --help             this text\n"
      "  --version          the program's version\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Both options consume the following argument, so the delivery and database names never reach
  // line.path.
  auto line = rv::apps::ParseCommandLine(argc, argv, {"--import", "--database"});
  // Checked before --help, so a command line with both prints only the version.
  if (rv::apps::HasOption(line, "--version")) {
    std::printf("rvvw70 %s\n", RV_VERSION);
    return 0;
  }
  if (rv::apps::HasOption(line, "--help")) {
    PrintUsage();
    return 0;
  }
  // Either option alone selects the headless import; a missing one, or one given last without a
  // value, reaches the request as an empty string.
  if (rv::apps::HasOption(line, "--import") || rv::apps::HasOption(line, "--database")) {
    // Any stray non-option word stops the run with status 2 before an import is tried.
    if (!line.path.empty()) {
      std::cerr << "rvvw70: unexpected argument " << line.path << "\n";
      return 2;
    }
    rv::import::HeadlessImportRequest request{
        rv::apps::OptionValue(line, "--import").value_or(""),
        rv::apps::OptionValue(line, "--database").value_or(""),
        rv::apps::HasOption(line, "--force"), rv::console::StandardErrorIsTerminal()};
    // The import's own status becomes the exit status: the log goes to stdout, warnings to stderr.
    return rv::import::RunHeadlessImport(request, std::cout, std::cerr);
  }
  // Without options every argument belongs to the one path of the start-up file.
  if (line.options.empty()) return rv::viewer::RunViewer(argc, argv, line.path);
  // Any other option, such as --force without --import or an unknown one, prints the usage and
  // fails with status 2.
  PrintUsage();
  return 2;
}
