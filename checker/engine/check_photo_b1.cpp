/*
 * Passes when the import folder exists; otherwise reports the file as not found.
 */
#include "checker/engine/check_photo_b1.h"

#include "platform/files.h"

namespace rv::check {

bool CheckPHOTOB1::Check() {
  if (files::FolderExists(ImportFolder)) return true;
  ReportFileNotFound();
  return false;
}

}  // namespace rv::check
