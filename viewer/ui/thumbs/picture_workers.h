// Makes grid pictures on worker threads, one core each, and hands each finished picture back
// on the window thread. Work that is dropped (its cell scrolled away, the list was replaced,
// the delivery is closing) is skipped if it has not begun and its result is never handed
// over. The workers create no Qt objects tied to the window thread.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <map>
#include <memory>

#include "viewer/ui/thumbs/picture_work.h"

namespace rv::viewer::thumbs {

class PictureWorkers : public QObject {
  Q_OBJECT

 public:
  explicit PictureWorkers(QObject* parent = nullptr);
  ~PictureWorkers() override;

  // Starts the picture of position; Finished follows unless it is dropped first.
  void Start(int position, PictureWork work);
  bool Running(int position) const { return running_.contains(position); }
  int RunningCount() const { return static_cast<int>(running_.size()); }
  // How many pictures are worth having under way at once: enough to keep every core busy
  // while the window thread takes in what is done.
  int Capacity() const { return 4 * pool_.maxThreadCount(); }
  // Drops the work of every position for which keep is false.
  void DropUnless(const std::function<bool(int position)>& keep);
  void DropAll();
  // Drops everything and waits until no worker runs: nothing is read or written afterwards.
  void Stop();

 signals:
  void Finished(int position, const rv::viewer::thumbs::PictureOutcome& outcome);

 private:
  using Dropped = std::shared_ptr<std::atomic_bool>;
  void Deliver(int position, const Dropped& dropped, const PictureOutcome& outcome);

  QThreadPool pool_;
  std::map<int, Dropped> running_;  // window thread only
};

}  // namespace rv::viewer::thumbs
