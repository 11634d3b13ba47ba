/*
 * Runs each position's picture work on a thread pool and hands the outcome back to the window
 * thread as Finished. Each start carries its own shared flag, stored in running_ under its
 * position. Dropping sets that flag and forgets the entry, so the worker skips the work or its
 * hand-over, and Deliver ignores a queued outcome flagged in the meantime.
 */
#include "viewer/ui/thumbs/picture_workers.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>

namespace rv::viewer::thumbs {

PictureWorkers::PictureWorkers(QObject* parent) : QObject(parent) {
  pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

PictureWorkers::~PictureWorkers() { Stop(); }

void PictureWorkers::Start(int position, PictureWork work) {
  auto dropped = std::make_shared<std::atomic_bool>(false);
  // A second Start for a position still under way drops the earlier run, so only the newest
  // outcome arrives.
  if (auto earlier = running_.find(position); earlier != running_.end()) *earlier->second = true;
  running_[position] = dropped;
  pool_.start([this, position, dropped, work = std::move(work)] {
    PictureOutcome outcome;
    if (!*dropped) outcome = MakePicture(work);
    // Checked again because a drop can come while MakePicture runs; its result is then discarded.
    if (*dropped) return;
    // Handed over as a queued call: the window thread takes it in when it is free.
    QMetaObject::invokeMethod(
        this, [this, position, dropped, outcome = std::move(outcome)] { Deliver(position, dropped, outcome); },
        Qt::QueuedConnection);
  });
}

void PictureWorkers::Deliver(int position, const Dropped& dropped, const PictureOutcome& outcome) {
  // The flag may have been set after the call was queued, so the outcome could belong to work that
  // was dropped.
  if (*dropped) return;
  running_.erase(position);
  emit Finished(position, outcome);
}

void PictureWorkers::DropUnless(const std::function<bool(int position)>& keep) {
  for (auto it = running_.begin(); it != running_.end();) {
    if (keep(it->first)) {
      ++it;
    } else {
      *it->second = true;
      it = running_.erase(it);
    }
  }
}

void PictureWorkers::DropAll() {
  DropUnless([](int) { return false; });
}

void PictureWorkers::Stop() {
  DropAll();
  pool_.waitForDone();
}

}  // namespace rv::viewer::thumbs
