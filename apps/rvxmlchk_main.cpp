// The checker. Its wizard comes with the checker's window layer; for now it answers --help
// and --version.
#include <cstdio>

#include "apps/command_line.h"

int main(int argc, char** argv) {
  auto line = rv::apps::ParseCommandLine(argc, argv, {"--report", "--format"});
  if (rv::apps::HasOption(line, "--version")) {
    std::printf("RVXMLCHK %s\n", RV_VERSION);
    return 0;
  }
  std::printf(
      "Usage: RVXMLCHK [DELIVERY-FOLDER | MANAGEMENT-FILE]\n"
      "The checker of electronic deliveries.\n"
      "  --help       this text\n"
      "  --version    the program's version\n");
  return rv::apps::HasOption(line, "--help") ? 0 : 2;
}
