// Runs the import wizard on behalf of the main window and hands back what the import made:
// the new photo database, its work folder, the medium folder and the delivery's codes.
#pragma once

#include <string>

#include "common/detection/version_codes.h"

class QWidget;

namespace rv::viewer {

class CXMLImport {
 public:
  // A start-up file makes the next StartWizard import it without showing any page.
  void SetStartupFile(std::string path) { startupFile_ = std::move(path); }

  // Shows the wizard modally over owner (or imports the start-up file). True when a database
  // was made; FileName() and the rest then describe it. False when the user cancelled or
  // nothing could be imported; they are then empty.
  bool StartWizard(QWidget* owner);

  const std::string& FileName() const { return fileName_; }      // the new photo database
  const std::string& WorkFolder() const { return workFolder_; }  // holds FileName
  const std::string& MediaDir() const { return mediaDir_; }      // no trailing separator
  const detection::VersionCodes& Codes() const { return codes_; }
  const std::string& PhotoFolder() const { return photoFolder_; }  // holds the photo file

 private:
  std::string startupFile_;
  std::string fileName_;
  std::string workFolder_;
  std::string mediaDir_;
  detection::VersionCodes codes_;
  std::string photoFolder_;
};

}  // namespace rv::viewer
