// Detection of the standards a delivery follows: which management files are present and
// which edition of which agency's rules each declares. The viewer's import and the checker
// each run it once per delivery and read the codes and texts it found.
#pragma once

#include <string>
#include <string_view>

#include "common/detection/probes.h"
#include "common/detection/version_codes.h"

namespace rv::detection {

// A file that is there but could not be read as XML, with the parser's account of where and
// why. Detection treats such a file as one without declaration and content; whoever reads the
// delivery afterwards must still say that the file was not read.
struct UnreadFile {
  std::string path;
  xml::ParseError error;
  explicit operator bool() const { return !path.empty(); }
};

class StandardVersion {
 public:
  // folder: the delivery root, its "PHOTO" folder, or a building-photo folder. True when a
  // management file or a building-photo folder was found; false with every code 0 and every
  // text empty otherwise. Nothing under folder is ever written.
  bool GetVersion(std::string_view folder);
  // True when a standard was recognised: a management, service or photo code is set.
  bool Recognised() const;

  const VersionCodes& Codes() const { return codes_; }
  VersionCodes& Codes() { return codes_; }

  const std::string& MainFilePath() const { return texts_.MainFilePath; }
  const std::string& PhotoFilePath() const { return texts_.PhotoFilePath; }
  void SetMainFilePath(std::string path) { texts_.MainFilePath = std::move(path); }
  void SetPhotoFilePath(std::string path) { texts_.PhotoFilePath = std::move(path); }
  const std::string& AppliedStandard() const { return texts_.AppliedStandard; }
  const std::string& PhotoAppliedStandard() const { return texts_.PhotoAppliedStandard; }
  const std::string& MediaNote() const { return texts_.MediaNote; }
  const std::string& SoftwareName() const { return texts_.SoftwareName; }
  const std::string& ContractCode() const { return texts_.ContractCode; }
  const std::string& ContractName() const { return texts_.ContractName; }
  const std::string& StartDate() const { return texts_.StartDate; }  // yyyy/mm/dd
  const std::string& EndDate() const { return texts_.EndDate; }
  // What the main file and the photo file declare, recognised or not; empty for a file that
  // is missing or could not be read.
  const DeclaredHeader& MainFileDeclared() const { return mainDeclared_; }
  const DeclaredHeader& PhotoFileDeclared() const { return photoDeclared_; }
  // The main construction or service file, when it is there but does not parse.
  const UnreadFile& ManagementFileUnread() const { return managementUnread_; }
  // The photo file (the main file of a photo-only delivery, else PHOTO/PHOTO.XML), when it is
  // there but does not parse; PhotoFilePath then names it only for a photo-only delivery.
  const UnreadFile& PhotoFileUnread() const { return photoUnread_; }

 private:
  bool Detect(const std::string& folder);

  VersionCodes codes_;
  DetectedTexts texts_;
  DeclaredHeader mainDeclared_;
  DeclaredHeader photoDeclared_;
  UnreadFile managementUnread_;
  UnreadFile photoUnread_;
};

}  // namespace rv::detection
