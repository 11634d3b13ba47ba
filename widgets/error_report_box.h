// The windows' side of the run-time error report: the warning box and the mouse pointer.
#pragma once

#include <functional>

#include "common/error_report.h"

namespace rv::widgets {

// A modal warning box with a single OK button, over the active window. F1 opens the help
// file when there is one.
void ShowWarningBox(const WarningBox& box);

// Installs the box and the pointer reset as the error report's hooks; closeAllFiles is run
// before the box when memory ran out.
void InstallErrorReportWindows(std::function<void()> closeAllFiles = {});

}  // namespace rv::widgets
