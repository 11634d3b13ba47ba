// The import without windows: rvvw70 --import DELIVERY --database FILE [--force]. The
// reading runs in a work folder of its own; the finished database is copied to a temporary
// name beside FILE and renamed over it, so FILE is either the whole new database or left as
// it was. The work folder is removed in every case.
#pragma once

#include <ostream>
#include <string>

namespace rv::import {

struct HeadlessImportRequest {
  std::string delivery;  // a delivery folder or one of its management files
  std::string database;  // FILE
  bool force = false;    // replace an existing FILE
  bool showProgress = false;  // a progress line on errors, which is a terminal
};

// Exit status: 0 imported; 1 the import is incomplete (a reader failed or stopped, or nothing
// was stored: FILE holds what was read) or its database could not be made or written; 2 the
// run could not be made (bad arguments, no delivery, or a delivery whose standard is not
// recognised, so that no reader ran: FILE is not written). The import log goes to out,
// reasons and the readers' warnings to errors.
int RunHeadlessImport(const HeadlessImportRequest& request, std::ostream& out,
                      std::ostream& errors);

}  // namespace rv::import
