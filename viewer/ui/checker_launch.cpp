#include "viewer/ui/checker_launch.h"

namespace rv::viewer {

// Placeholder until the launch is built.
bool StartXmlChecker(std::string_view) { return false; }

}  // namespace rv::viewer
