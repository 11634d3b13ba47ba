// The detection result as one JSON object, as the checker's --detect prints it.
#pragma once

#include <string>
#include <string_view>

#include "common/detection/standard_version.h"

namespace rv::detection {

// {"found": …, "codes": {…}, "mainFile": …, …, "mainFileDeclares": {…}, "photoFileDeclares":
// {…}} without a trailing newline. found: a standard was recognised; the declared headers say
// what was read when none was.
std::string DetectionJson(const StandardVersion& version);

}  // namespace rv::detection
