// Sorts a long photo list on a worker thread, through a read-only connection of its own to the
// open delivery's work database, so that the window's event loop never waits for it. Only the
// latest request is answered: a sort asked for again, cancelled or outrun by a new list is
// dropped, never applied late.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "viewer/db/display_items.h"

namespace rv::viewer {

struct SortRequest {
  std::string databasePath;
  std::vector<int> picinfoIds;  // in their order as shown
  int item = 0;
  bool descending = false;
  db::PhotoRowFormat format;
};

// The ids of request sorted as it asks, through a read-only connection opened here; empty when
// the file cannot be read or the sort fails.
std::vector<int> SortedIds(const SortRequest& request);

class PhotoSorter : public QObject {
  Q_OBJECT

 public:
  explicit PhotoSorter(QObject* parent = nullptr);
  ~PhotoSorter() override;

  // Sorts on the worker thread; done runs on the window thread with the sorted ids (empty when
  // the sort failed) unless the request is dropped first.
  using Done = std::function<void(const std::vector<int>& picinfoIds)>;
  void Start(SortRequest request, Done done);
  // Drops the request under way; its done never runs.
  void Cancel() {
    ++latest_;
    pending_ = 0;
  }
  bool Pending() const { return pending_ != 0; }
  // Drops the request under way and waits until no worker reads the file (before the work
  // folder goes).
  void Stop();
  // Waits for the request under way and hands its result over (tests).
  void Wait();

 private:
  QThreadPool pool_;
  std::atomic<quint64> latest_ = 0;
  quint64 pending_ = 0;  // the request whose done is still to run; 0: none
};

}  // namespace rv::viewer
