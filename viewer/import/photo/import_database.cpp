/*
 * Opens the work database for one photo import and, before any row is written, checks that each
 * named table exists, reporting every failure through the import warnings.
 */
#include "viewer/import/photo/import_database.h"

#include <string>

#include "platform/files.h"
#include "viewer/db/photo_database.h"
#include "viewer/import/import_warnings.h"

namespace rv::import {

namespace {

bool HasTables(sql::Database& database, std::initializer_list<std::string_view> tables) {
  for (std::string_view table : tables) {
    // The names are the program's own.
    if (!database.Prepare("SELECT * FROM " + std::string(table) + " LIMIT 0;").IsValid()) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool OpenImportDatabase(sql::Database& database, std::string_view path, std::string_view title,
                        std::initializer_list<std::string_view> tables) {
  if (!files::IsFile(path)) {
    ShowImportWarning("", std::string(kDataFileMissingMessage));
    return false;
  }
  if (db::OpenWorkDatabase(database, path, sql::OpenMode::kExclusive) != sql::Result::kOk ||
      !HasTables(database, tables)) {
    // Closed before the warning so the exclusive open is not left held.
    database.Close();
    ShowImportWarning(std::string(title), std::string(kDatabaseNotOpenedMessage));
    return false;
  }
  return true;
}

}  // namespace rv::import
