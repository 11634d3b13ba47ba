// Which file checkers a run creates for the standard codes of a delivery (C construction,
// D service, P photo), and the table through which checker classes are created by name.
#pragma once

#include <memory>
#include <string_view>

#include "checker/engine/file_checker.h"

namespace rv::check {

// Names of the checker classes; empty when the codes call for none.
std::string_view SelectIndexChecker(int c, int d);
std::string_view SelectSupplementChecker(int c, int d);
std::string_view SelectPhotoChecker(int c, int d, int p);

// The photo checkers of editions 01 and 02 are told whether the delivery has a construction or
// service management file of its own (or the run asks for it through portalFlags).
bool TakesPortal(std::string_view checkerName);
bool IsPortal(int portalFlags, int c, int d);

// A new checker of the named class; nullptr for an empty name or a class not built into
// this program.
std::unique_ptr<FileChecker> CreateChecker(std::string_view name);

}  // namespace rv::check
