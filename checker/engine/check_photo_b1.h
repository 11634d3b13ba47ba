// The building-photo checker: a building-photo delivery is a folder tree without a photo
// management file, and the check only asks whether that folder is there.
#pragma once

#include "checker/engine/file_checker.h"

namespace rv::check {

class CheckPHOTOB1 : public FileChecker {
 public:
  bool Check() override;

 protected:
  int Source() const override { return kPhotoFile; }
  std::string_view ItemName(int) const override { return {}; }
};

}  // namespace rv::check
