/*
 * Creates, opens and closes the viewer's working photo databases. CreateDatabase builds a private
 * work folder with its image subfolders and a fresh database file holding the schema.
 * OpenWorkDatabase opens a file and applies the speed-over-durability setting; OpenSharedDatabase
 * adds an error report on failure. A process-wide SessionState reached through Session holds one
 * open database, its path parts and a delivery folder; OpenDatabase closes the previous one first,
 * and CloseDatabase deletes its folder. WriteVersionCodes replaces the version-code record in
 * tSYSOPTION through its own exclusive connection.
 */
#include "viewer/db/photo_database.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/error_report.h"
#include "platform/files.h"
#include "platform/private_files.h"
#include "viewer/db/schema.h"
#include "viewer/db/work_folder.h"

namespace rv::db {
namespace {

struct SessionState {
  sql::Database database;
  std::string path;
  std::string folder;
  std::string fileName;
  std::string deliveryFolder;
};

SessionState& Session() {
  // A function-local static, created on first use and shared by every caller of the session
  // functions.
  static SessionState state;
  return state;
}

// A folder for this user only; one that is there already must be a folder.
bool MakeFolder(const std::string& path) {
  files::Creation made = files::CreatePrivateFolder(path);
  // A name already taken counts as success only when it is a folder, so rerunning on an existing
  // work folder works while a file in the way fails.
  return made == files::Creation::kCreated || (made == files::Creation::kTaken && files::FolderExists(path));
}

bool MakeFolders(std::string_view workFolder) {
  // An empty work folder fails at once.
  if (workFolder.empty() || !MakeFolder(std::string(workFolder))) return false;
  for (std::string_view sub : kImageFolders) {
    std::string path(workFolder);
    // A sub of the form "a", separator, "b" creates workFolder/a and then workFolder/a/b, each
    // private, one level at a time.
    for (std::string_view rest = sub; !rest.empty();) {
      std::size_t end = std::min(rest.find(files::kSeparator), rest.size());
      path = files::Join(path, rest.substr(0, end));
      if (!MakeFolder(path)) return false;
      // The min keeps remove_prefix in range when the last piece has no separator after it.
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
  }
  return true;
}

bool MakeDatabaseFile(const std::string& path) {
  std::error_code error;
  // A failed removal is ignored here; the private create below must still report kCreated.
  std::filesystem::remove(path, error);  // a fresh copy replaces whatever had the name
  // Made empty first, readable by this user only; the engine then writes into it and gives
  // its journals the same permissions.
  if (files::CreatePrivateFile(path) != files::Creation::kCreated) return false;
  sql::Database database;
  if (database.Open(path, sql::OpenMode::kCreate) != sql::Result::kOk) return false;
  return sql::Succeeded(database.FavourSpeedOverDurability()) &&
         sql::Succeeded(CreateSchema(database));
}

// The pending error that the run-time error report shows for a database that cannot be
// opened.
PendingError OpenFailure(sql::Result result, std::string_view path) {
  // Missing files and access problems use the report's named codes; an unrecognised format and
  // every other failure carry their own number and a description naming the path.
  PendingError error;
  error.Source = "rvvw70";
  switch (result) {
    case sql::Result::kMissing:
      error.Number = error_code::kFileNotFound;
      break;
    case sql::Result::kReadOnly:
    case sql::Result::kBusy:
      error.Number = error_code::kPathFileAccessError;
      break;
    case sql::Result::kNotADatabase:
      error.Number = 3343;
      error.Description = "データベースの形式 '" + std::string(path) + "' を認識できません。";
      break;
    default:
      error.Number = 3051;
      error.Description = "ファイル '" + std::string(path) + "' を開けません。";
      break;
  }
  return error;
}

}  // namespace

CreateOutcome CreateDatabase(std::string_view workFolder) {
  if (!MakeFolders(workFolder)) return CreateOutcome::kFolderFailed;
  std::string path = files::Join(workFolder, kDatabaseFileName);
  // A failed build removes the partial file so that no half-made database remains; the folders
  // stay.
  if (!MakeDatabaseFile(path)) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return CreateOutcome::kDatabaseFailed;
  }
  return files::IsFile(path) ? CreateOutcome::kCreated : CreateOutcome::kDatabaseFailed;
}

sql::Result OpenWorkDatabase(sql::Database& database, std::string_view path, sql::OpenMode mode) {
  sql::Result result = database.Open(path, mode);
  if (result != sql::Result::kOk) return result;
  // If the setting fails, the connection is closed so the caller never holds a half-configured
  // database; any successful result of the setting is reported as kOk.
  result = database.FavourSpeedOverDurability();
  if (!sql::Succeeded(result)) {
    database.Close();
    return result;
  }
  return sql::Result::kOk;
}

bool WriteVersionCodes(std::string_view databasePath, const detection::VersionCodes& codes) {
  sql::Database database;
  // Exclusive mode keeps other connections out while the record is replaced.
  if (OpenWorkDatabase(database, databasePath, sql::OpenMode::kExclusive) != sql::Result::kOk) {
    return false;
  }
  auto bytes = detection::ToBytes(codes);
  // The delete and the insert succeed or fail together; an early return leaves the transaction
  // uncommitted.
  sql::Transaction transaction(database);
  // Rows of DataType 2 are removed first, so only one version-code record remains.
  if (!database.Prepare("DELETE FROM tSYSOPTION WHERE DataType = ?;").Bind(1, 2).Run()) {
    return false;
  }
  sql::Statement append = database.Prepare(
      "INSERT INTO tSYSOPTION (ID, DataType, DataSource, Comments) VALUES (?, ?, ?, ?);");
  append.BindAll(2, 2)
      .BindBlob(3, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
      .Bind(4, kVersionCodesComment);
  if (!append.Run()) return false;
  return transaction.Commit() == sql::Result::kOk;
}

sql::Result OpenSharedDatabase(sql::Database& database, std::string_view path) {
  sql::Result result = OpenWorkDatabase(database, path, sql::OpenMode::kShared);
  if (result != sql::Result::kOk) {
    // Raising and then reporting shows the pending error at once, before the result is returned.
    RaiseError(OpenFailure(result, path));
    ReportPendingError();
  }
  return result;
}

sql::Result OpenDatabase(std::string_view path) {
  // The previous database and its work folder go even when the new open fails; the session's path
  // fields then stay cleared.
  CloseDatabase();
  SessionState& session = Session();
  sql::Result result = OpenSharedDatabase(session.database, path);
  if (result != sql::Result::kOk) return result;
  session.path = std::string(path);
  session.folder = files::ParentFolder(path);
  session.fileName = files::FileNamePart(path);
  return sql::Result::kOk;
}

bool CloseDatabase() {
  SessionState& session = Session();
  if (!session.database.IsOpen()) return false;
  session.database.Close();
  // The folder is the database's parent, so deleting it removes the database file as well.
  DeleteWorkFolder(session.folder);
  session.path.clear();
  session.folder.clear();
  session.fileName.clear();
  return true;
}

sql::Database* CurrentDatabase() {
  SessionState& session = Session();
  // Returns null when nothing is open, so callers must check before use.
  return session.database.IsOpen() ? &session.database : nullptr;
}

std::string DatabasePath() { return Session().path; }
std::string DatabaseFolder() { return Session().folder; }
std::string DatabaseFileName() { return Session().fileName; }
std::string DeliveryFolder() { return Session().deliveryFolder; }
void SetDeliveryFolder(std::string_view path) { Session().deliveryFolder = std::string(path); }

}  // namespace rv::db
