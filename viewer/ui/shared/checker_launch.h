// Starts the checker RVXMLCHK that lies beside the viewer on a delivery folder, without
// waiting for it. The folder is passed as one argument, never through a shell.
#pragma once

#include <string_view>

namespace rv::viewer {

// False when the checker could not be started; the caller shows
// "XMLチェックウィザードを開始できませんでした。".
bool StartXmlChecker(std::string_view deliveryFolder);

}  // namespace rv::viewer
