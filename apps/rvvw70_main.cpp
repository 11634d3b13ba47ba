// The viewer. Its windows come with the viewer's window layer; for now it answers --help and
// --version.
#include <cstdio>

#include "apps/command_line.h"

int main(int argc, char** argv) {
  auto line = rv::apps::ParseCommandLine(argc, argv, {"--import", "--database"});
  if (rv::apps::HasOption(line, "--version")) {
    std::printf("rvvw70 %s\n", RV_VERSION);
    return 0;
  }
  std::printf(
      "Usage: rvvw70 [MANAGEMENT-FILE]\n"
      "The photo viewer of electronic deliveries.\n"
      "  --help       this text\n"
      "  --version    the program's version\n");
  return rv::apps::HasOption(line, "--help") ? 0 : 2;
}
