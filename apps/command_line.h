// What both programs share of their command lines: --help and --version, and the rule that
// the arguments that are not options, joined by one blank, form the one path a user gives.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rv::apps {

struct CommandLine {
  std::vector<std::string> options;  // "--name" or "--name=value" as given, in order
  std::vector<std::string> values;   // values of options that take one, by position
  std::string path;                  // the non-option arguments joined by one blank
};

// Splits argv. takesValue lists the options followed by a separate value ("--report").
CommandLine ParseCommandLine(int argc, char** argv, const std::vector<std::string>& takesValue);
bool HasOption(const CommandLine& line, const std::string& name);
// Value of an option that takes one, or nothing.
std::optional<std::string> OptionValue(const CommandLine& line, const std::string& name);

}  // namespace rv::apps
