/*
 * Splits argv into options, their values kept by position in a parallel vector, and one path made
 * of the remaining words joined by blanks; HasOption and OptionValue scan those vectors.
 */
#include "apps/command_line.h"

#include <algorithm>

namespace rv::apps {

CommandLine ParseCommandLine(int argc, char** argv, const std::vector<std::string>& takesValue) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // A bare "--" is too short to be an option, so it joins the path.
    if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
      line.options.push_back(arg);
      bool wantsValue = std::find(takesValue.begin(), takesValue.end(), arg) != takesValue.end();
      // Every option pushes a value, empty when it takes none or is last, so values[i] stays
      // paired with options[i].
      line.values.push_back(wantsValue && i + 1 < argc ? argv[++i] : "");
      continue;
    }
    if (!line.path.empty()) line.path += ' ';
    line.path += arg;
  }
  return line;
}

bool HasOption(const CommandLine& line, const std::string& name) {
  return std::find(line.options.begin(), line.options.end(), name) != line.options.end();
}

std::optional<std::string> OptionValue(const CommandLine& line, const std::string& name) {
  for (std::size_t i = 0; i < line.options.size(); ++i)
    if (line.options[i] == name) return line.values[i];
  return std::nullopt;
}

}  // namespace rv::apps
