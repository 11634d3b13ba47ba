// The delivery the viewer has open: its photo database (in a work folder of its own), the
// folder of its medium, its standard codes and its works name. One object of this class is
// handed to the windows that show the delivery; nothing about it is process-wide.
#pragma once

#include <string>
#include <string_view>

#include "common/detection/version_codes.h"
#include "platform/database.h"

namespace rv::db {

// The root's text in the folder tree when the delivery names no works.
inline constexpr std::string_view kDefaultWorksName = "工事写真一覧";

// What an import hands over: the database it made and where it read the delivery from.
struct ImportedDelivery {
  std::string FileName;    // the photo database
  std::string WorkFolder;  // holds FileName; deleted when the delivery is closed
  std::string MediaDir;    // the folder of the medium, without a trailing separator
  detection::VersionCodes Codes;
  // The folder that holds the photo file (the PHOTO folder of the medium when there is
  // none): its PIC and DRA hold the photographs and drawings. Of a building-photo delivery,
  // the works folder imported, which holds the classification folders.
  std::string PhotoFolder;
};

class OpenDelivery {
 public:
  OpenDelivery() = default;
  ~OpenDelivery() { Close(); }
  OpenDelivery(const OpenDelivery&) = delete;
  OpenDelivery& operator=(const OpenDelivery&) = delete;

  // Closes what is open, then opens the database of imported, shared and writable. On
  // failure nothing is open, the run-time error report has shown why, and the imported work
  // folder is left to the caller.
  sql::Result Open(const ImportedDelivery& imported);
  // Releases the database and deletes its work folder with everything in it; the delivery's
  // own folder is never touched. False when nothing was open.
  bool Close();

  bool IsOpen() const { return database_.IsOpen(); }
  sql::Database& Database() { return database_; }
  const std::string& DatabasePath() const { return imported_.FileName; }
  const std::string& WorkFolder() const { return imported_.WorkFolder; }
  const std::string& MediaDir() const { return imported_.MediaDir; }
  // Another folder for the medium, as the user chose it when a file was missing: every later
  // lookup of the delivery's files starts there. Kept without a trailing separator.
  void SetMediaDir(std::string_view folder);
  // True once the user chose the medium folder; the files are then looked for in the places
  // a chosen folder may mean (imagefiles::ChosenFolderCandidates).
  bool MediaDirChosen() const { return mediaDirChosen_; }
  const detection::VersionCodes& Codes() const { return imported_.Codes; }
  const std::string& PhotoFolder() const { return imported_.PhotoFolder; }
  // "KojiName" of the delivery, or kDefaultWorksName when it has none.
  const std::string& WorksName() const { return worksName_; }

 private:
  sql::Database database_;
  ImportedDelivery imported_;
  std::string worksName_;
  bool mediaDirChosen_ = false;
};

// The works name stored in database: "KojiName" of the first management record, or
// kDefaultWorksName.
std::string ReadWorksName(sql::Database& database);

}  // namespace rv::db
