#include "viewer/ui/info/info_windows.h"

namespace rv::viewer {

// Placeholder until the information windows are built: nothing to show yet.
void ShowInfoWindow(QWidget*, sql::Database&, const detection::VersionCodes&) {}

}  // namespace rv::viewer
