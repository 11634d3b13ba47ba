// The scratch photo database of the reader fuzz targets: made once from the compiled-in
// schema, copied fresh for every input, and checked to be closed again after each reader.
#pragma once

#include <string>

#include "platform/database.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_input.h"
#include "viewer/db/photo_database.h"
#include "viewer/import/import_warnings.h"

namespace rv::fuzz {

// A fresh empty photo database at scratch path "work/picinfo.pvw"; returns its path.
inline std::string FreshDatabase(ScratchFolder& scratch) {
  static const std::string bytes = [] {
    ScratchFolder maker;
    if (db::CreateDatabase(maker.Path() + "/work") != db::CreateOutcome::kCreated)
      Fail("no photo database could be made");
    // The readers warn through a hook; a fuzz run has nobody to show warnings to.
    import::InstallImportWarningHook([](const std::string&, const std::string&){});
    return files::ReadFile(files::Join(maker.Path() + "/work", db::kDatabaseFileName)).value_or("");
  }();
  return scratch.Write("work/picinfo.pvw", bytes);
}

// Every reader closes the database when it is done, whatever it read.
inline void ExpectClosed(const std::string& path) {
  sql::Database database;
  if (db::OpenWorkDatabase(database, path, sql::OpenMode::kExclusive) != sql::Result::kOk)
    Fail("the reader left the database unusable");
}

}  // namespace rv::fuzz
