// What the viewer's window tests share: a generated delivery imported without the wizard,
// with changes made to its fresh database before a window opens it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/detection/standard_version.h"
#include "viewer/db/open_delivery.h"
#include "viewer/db/photo_database.h"
#include "viewer/import/reading_sequence.h"

namespace rv::testing {

// Changes made to a fresh import before the window opens it.
using Adjust = std::function<void(sql::Database&, detection::VersionCodes&)>;

inline std::optional<db::ImportedDelivery> ImportHeadless(const std::string& folder, const Adjust& adjust) {
  detection::StandardVersion detector;
  if (!detector.GetVersion(folder)) return std::nullopt;
  import::ReadingHost host;
  import::ReadingResult result = import::ReadDelivery(detector, host);
  if (result.Stopped) return std::nullopt;
  db::ImportedDelivery imported{result.FileName, result.WorkFolder, result.MediaDir, detector.Codes(),
                                result.PhotoFolder};
  if (adjust) {
    sql::Database database;
    db::OpenWorkDatabase(database, result.FileName, sql::OpenMode::kShared);
    adjust(database, imported.Codes);
  }
  return imported;
}

}  // namespace rv::testing
