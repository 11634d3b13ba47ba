/*
 * Keeps one delivery's database open per object, apart from the process-wide session. Open closes
 * any previous delivery and opens the database shared; only on success does it record the import
 * and read the works name. Close deletes the work folder.
 */
#include "viewer/db/open_delivery.h"

#include "platform/files.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/work_folder.h"

namespace rv::db {

sql::Result OpenDelivery::Open(const ImportedDelivery& imported) {
  Close();
  sql::Result result = OpenSharedDatabase(database_, imported.FileName);
  if (result != sql::Result::kOk) return result;
  imported_ = imported;
  mediaDirChosen_ = false;
  worksName_ = ReadWorksName(database_);
  return sql::Result::kOk;
}

bool OpenDelivery::Close() {
  if (!database_.IsOpen()) return false;
  database_.Close();
  DeleteWorkFolder(imported_.WorkFolder);
  imported_ = {};
  mediaDirChosen_ = false;
  worksName_.clear();
  return true;
}

void OpenDelivery::SetMediaDir(std::string_view folder) {
  imported_.MediaDir = files::StripTrailingSeparators(folder);
  mediaDirChosen_ = true;
}

std::string ReadWorksName(sql::Database& database) {
  sql::Statement info = database.Prepare("SELECT KojiName FROM tManageInfo ORDER BY ID LIMIT 1;");
  // A missing row and an empty KojiName both fall back to kDefaultWorksName.
  std::string name = info.Next() ? info.Text(0) : "";
  return name.empty() ? std::string(kDefaultWorksName) : name;
}

}  // namespace rv::db
