// What the import says about files it could not read: for a delivery whose standard was not
// recognised, what detection found in each file, so that the user learns why nothing was read.
#pragma once

#include <string>

#include "common/detection/standard_version.h"

namespace rv::import {

// One line per fact: the file, its root element, its document type declaration, its
// DTD_version and the applied standard it names. An absent file gives no lines.
std::string DescribeFile(std::string_view caption, const std::string& path,
                         const std::string& appliedStandard);

// The log of a reading in which no reader ran: why, and what was read from the main file and
// the photo file.
std::string NothingReadLog(const detection::StandardVersion& detector);

}  // namespace rv::import
