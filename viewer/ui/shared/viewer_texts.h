// The texts every window of the viewer shares: the program's caption, which titles the main
// window and the message boxes of the windows it opens.
#pragma once

#include <string_view>

namespace rv::viewer {

inline constexpr std::string_view kMainCaption = "Rokuvia XMLビューア官公庁用";

}  // namespace rv::viewer
