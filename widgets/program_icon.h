// The window icons of the two programs, drawn rather than shipped as files: every window of a
// program shows its program's icon once main() has set it for the application.
#pragma once

#include <QIcon>

namespace rv::widgets {

enum class Program { kViewer, kChecker };

QIcon ProgramIcon(Program program);

}  // namespace rv::widgets
