// Text as the headless outputs write it into their JSON.
#pragma once

#include <string>
#include <string_view>

namespace rv {

// A JSON string literal, quotes included: the text made valid UTF-8 (an invalid sequence
// becomes U+FFFD), '"' and '\' escaped and every control character written as \u00XX.
std::string JsonString(std::string_view text);

}  // namespace rv
