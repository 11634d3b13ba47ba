// The photo database of the open delivery: making it in a fresh work folder, opening it for
// the windows, closing it (which deletes the work folder), and the process-wide state that
// says which database and delivery are open.
#pragma once

#include <string>
#include <string_view>

#include "common/detection/version_codes.h"
#include "platform/database.h"

namespace rv::db {

inline constexpr std::string_view kDatabaseFileName = "picinfo.pvw";
// Folders made with the database, for images that the viewer copies or converts.
inline constexpr std::string_view kImageFolders[] = {"PHOTO/PIC", "PHOTO/DRA", "PHOTO/FIG"};
inline constexpr std::string_view kFolderCreationFailedMessage = "フォルダの作成に失敗しました。";
inline constexpr std::string_view kVersionCodesComment = "適用要領・基準(案)設定";

enum class CreateOutcome {
  kCreated,
  kFolderFailed,    // the caller shows kFolderCreationFailedMessage and does not import
  kDatabaseFailed,  // the file could not be made; the caller ends without import
};

// Makes workFolder (again, if needed) with its image folders and an empty database file
// "picinfo.pvw" in it. A file that could not be made whole is not left behind.
CreateOutcome CreateDatabase(std::string_view workFolder);

// Opens a work database for one piece of work (a reader, the standard codes). The file is a
// scratch file, so the connection favours speed over durability.
sql::Result OpenWorkDatabase(sql::Database& database, std::string_view path, sql::OpenMode mode);

// Records the delivery's standard codes in "tSYSOPTION" in one transaction, holding the file
// exclusively; false, with nothing changed, on any failure.
bool WriteVersionCodes(std::string_view databasePath, const detection::VersionCodes& codes);

// Opens path shared and writable into database for the windows; on failure the run-time
// error report shows why and the reason is returned (kMissing, kNotADatabase, kReadOnly,
// kBusy, kError).
sql::Result OpenSharedDatabase(sql::Database& database, std::string_view path);

// Closes any open database (deleting its work folder), then opens path shared and writable
// for all windows and records its path, folder and file name. On failure nothing is open and
// the reason is returned (kMissing, kNotADatabase, kReadOnly, kBusy, kError).
sql::Result OpenDatabase(std::string_view path);
// Releases the open database, deletes its work folder with everything in it and clears the
// path state; false when no database was open. The delivery folder is left as it is.
bool CloseDatabase();

// The open database, or nullptr.
sql::Database* CurrentDatabase();
std::string DatabasePath();
std::string DatabaseFolder();
std::string DatabaseFileName();
// The root of the delivery the open database was imported from.
std::string DeliveryFolder();
void SetDeliveryFolder(std::string_view path);

}  // namespace rv::db
