// The detection result as one JSON object, as the checker's --detect prints it.
#pragma once

#include <string>
#include <string_view>

#include "common/detection/standard_version.h"

namespace rv::detection {

// A JSON string literal of UTF-8 text, quotes included.
std::string JsonString(std::string_view text);
// {"found": …, "codes": {…}, "mainFile": …, …} without a trailing newline.
std::string DetectionJson(bool found, const StandardVersion& version);

}  // namespace rv::detection
