#include "viewer/ui/main/photo_sorter.h"

#include <QCoreApplication>

#include <utility>

#include "platform/database.h"

namespace rv::viewer {

std::vector<int> SortedIds(const SortRequest& request) {
  sql::Database database;
  if (database.Open(request.databasePath, sql::OpenMode::kReadOnly) != sql::Result::kOk) return {};
  // The ids to sort are kept in memory, not in a scratch file.
  if (database.Exec("PRAGMA temp_store = MEMORY;") != sql::Result::kOk) return {};
  return db::SortPhotoIds(database, request.picinfoIds, request.item, request.descending, request.format);
}

PhotoSorter::PhotoSorter(QObject* parent) : QObject(parent) {
  // One sort at a time: a newer one outruns the older, which is not worth a second core.
  pool_.setMaxThreadCount(1);
}

PhotoSorter::~PhotoSorter() { Stop(); }

void PhotoSorter::Start(SortRequest request, Done done) {
  quint64 ticket = ++latest_;
  pending_ = ticket;
  pool_.start([this, ticket, request = std::move(request), done = std::move(done)]() mutable {
    if (ticket != latest_) return;  // a later request came before this one started
    std::vector<int> ids = SortedIds(request);
    QMetaObject::invokeMethod(
        this,
        [this, ticket, ids = std::move(ids), done = std::move(done)] {
          if (ticket != latest_) return;
          pending_ = 0;
          done(ids);
        },
        Qt::QueuedConnection);
  });
}

void PhotoSorter::Stop() {
  Cancel();
  pending_ = 0;
  pool_.waitForDone();
}

void PhotoSorter::Wait() {
  pool_.waitForDone();
  QCoreApplication::sendPostedEvents(this);
}

}  // namespace rv::viewer
