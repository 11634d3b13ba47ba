// ImportPHOTOB1: the reader of a building-photo delivery, a folder tree of ".JPG" photos with
// small text files instead of XML. The folders between the import folder and a photo are its
// classification (ten levels), a ".BMP" beside it its drawing and a ".TXT" its attributes.
#pragma once

#include <string>

#include "common/progress.h"

namespace rv::import {

class ImportPHOTOB1 {
 public:
  std::string DatabaseFile;  // the work database
  std::string ImportFolder;  // the delivery's folder
  std::string MessageTitle;  // caption of the warnings

  // Runs the import once; true when it got as far as walking the folder's photos. Each photo
  // raises Progress and UpdateInfo; Yield after each item is where Abort takes effect.
  bool ImportStructrue(ProgressSink& progress = SilentProgress());
  void Abort() { abortFlag_ = true; }
  bool AbortFlag() const { return abortFlag_; }
  // Why the reader stopped writing (the row or commit that failed); the whole folder is then
  // undone and AbortFlag set. Empty otherwise.
  const std::string& WriteFailure() const { return writeFailure_; }

 private:
  bool WriteFailed(const std::string& reason);

  bool abortFlag_ = false;
  std::string writeFailure_;
};

}  // namespace rv::import
