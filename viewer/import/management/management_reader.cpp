#include "viewer/import/management/management_reader.h"

#include "common/unread_file_text.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "viewer/db/photo_database.h"
#include "viewer/import/import_warnings.h"
#include "viewer/import/management/management_walk.h"

namespace rv::import {
namespace {

void Warn(std::string_view text) {
  ShowImportWarning(std::string(kReadErrorTitle), std::string(text));
}

}  // namespace

bool ManagementReader::EventsRunAndNotAborted() {
  sink_->Yield();
  return !abortFlag_;
}

std::string_view ManagementReader::TableMessage() const {
  return rules_.family == models::Family::kService ? kServiceTableMessage
                                                   : kConstructionTableMessage;
}

bool ManagementReader::Import(const std::string& file) {
  if (!files::IsFile(DatabaseFile)) {
    Warn(kDataFileNotFoundMessage);
    return false;
  }
  sql::Database database;
  if (db::OpenWorkDatabase(database, files::ShortPathName(DatabaseFile),
                           sql::OpenMode::kExclusive) != sql::Result::kOk) {
    Warn(kDatabaseNotOpenedMessage);
    return false;
  }
  if (!database.Prepare("SELECT * FROM tManageInfo;").IsValid()) {
    Warn(TableMessage());
    return false;
  }
  if (!EventsRunAndNotAborted()) return false;

  std::unique_ptr<xml::Document> document = xml::CreateXmlDocument();
  if (!document || !EventsRunAndNotAborted()) return false;
  if (!files::IsFile(file)) return true;
  if (!document->Load(file)) {
    // The file is there: the warning says why it was not read, never that it was not found.
    notImported_ = UnreadFileText(files::FileNamePart(file), document->parseError());
    Warn(notImported_);
    return true;
  }
  if (!EventsRunAndNotAborted()) return false;

  models::Edition edition = EditionRead();
  const models::ElementTree* tree = models::TreeOf(edition);
  if (tree == nullptr) return true;
  models::Variant variant = edition == models::Edition::kConstructionMachinery
                                ? models::kMachineryVariant
                                : models::kStandardVariant;
  // An abort during the walk keeps what was read so far: the row is still written.
  sql::Transaction transaction(database);
  ManagementWalk walk(database, *tree, variant, rules_);
  walk.Walk(*document, [this] { return !EventsRunAndNotAborted(); });
  standardTypeName_ = walk.StandardTypeName();
  std::string failure = walk.WriteFailure();
  if (failure.empty() && !walk.SaveContractRow())
    failure = "tManageInfo: " + database.ErrorMessage();
  if (failure.empty() && transaction.Commit() != sql::Result::kOk)
    failure = "commit: " + database.ErrorMessage();
  if (failure.empty()) return true;
  // Half a file is not kept: the unit is undone and the readers after this one do not run.
  transaction.Rollback();
  abortFlag_ = true;
  writeFailure_ = failure;
  Warn(std::string(kWriteFailedMessage) + "\n" + failure);
  return false;
}

}  // namespace rv::import
