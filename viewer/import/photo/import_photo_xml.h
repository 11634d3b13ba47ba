// The readers of the XML photo file: ImportPHOTO01, ImportPHOTO02, ImportPHOTO03 and
// ImportPHOTO05 read a delivery's PHOTO.XML into the work database. They share every step;
// what the editions differ in is their element tree and the test of the root, given as data.
#pragma once

#include <string>

#include "common/models/editions.h"
#include "common/progress.h"

namespace rv::import {

// How an edition recognises its document.
struct PhotoEdition {
  models::Edition edition;
  bool rootInCapitals;  // the root may be written "PHOTODATA" too
  bool testsVersion;    // "DTD_version" must be one that the edition reads
};

class ImportPhotoXml {
 public:
  virtual ~ImportPhotoXml() = default;

  std::string DatabaseFile;  // the work database
  std::string PhotoFile;     // the photo management file
  std::string MessageTitle;  // caption of the warnings

  // Runs the whole import once. False when the database or the parser could not be opened,
  // or a row or the commit failed; a photo file that is missing or does not parse imports
  // nothing and gives true. Progress is raised before each child of the root; Yield after it
  // is where Abort takes effect.
  bool ImportXML(ProgressSink& progress = SilentProgress());
  void Abort() { abortFlag_ = true; }
  bool AbortFlag() const { return abortFlag_; }
  // Why the reader stopped writing (the row or commit that failed, with the engine's reason);
  // the whole file is then undone and AbortFlag set. Empty otherwise.
  const std::string& WriteFailure() const { return writeFailure_; }
  // Why the file gave no photograph although it exists (unreadable, another edition's root or
  // DTD_version, broken further on); empty when it was read.
  const std::string& NotImportedReason() const { return notImported_; }

 protected:
  explicit ImportPhotoXml(PhotoEdition edition) : edition_(edition) {}

 private:
  bool WriteFailed(const std::string& reason);
  bool NotImported(std::string reason) {
    notImported_ = std::move(reason);
    return true;
  }

  PhotoEdition edition_;
  bool abortFlag_ = false;
  std::string notImported_;
  std::string writeFailure_;
};

class ImportPHOTO01 : public ImportPhotoXml {
 public:
  ImportPHOTO01() : ImportPhotoXml({models::Edition::kPhoto01, true, false}) {}
};

class ImportPHOTO02 : public ImportPhotoXml {
 public:
  ImportPHOTO02() : ImportPhotoXml({models::Edition::kPhoto02, true, true}) {}
};

class ImportPHOTO03 : public ImportPhotoXml {
 public:
  ImportPHOTO03() : ImportPhotoXml({models::Edition::kPhoto03, false, true}) {}
};

class ImportPHOTO05 : public ImportPhotoXml {
 public:
  ImportPHOTO05() : ImportPhotoXml({models::Edition::kPhoto05, false, true}) {}
};

}  // namespace rv::import
