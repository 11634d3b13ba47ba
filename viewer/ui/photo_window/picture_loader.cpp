#include "viewer/ui/photo_window/picture_loader.h"

#include <QMetaObject>
#include <QThreadPool>

#include <mutex>
#include <thread>

namespace rv::viewer {

struct PictureLoader::Shared {
  std::atomic<quint64> latest = 0;
  std::mutex mutex;
  PictureLoader* receiver = nullptr;  // null once the loader is gone; guarded by mutex
};

LoadedPicture ReadPicture(const QString& path) {
  PictureRead read = ReadPictureFile(path, PictureRequest{{}, kFullPictureBudget, {}});
  return {std::move(read.image), std::move(read.format), read.fault};
}

PictureLoader::PictureLoader(QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()), pool_(new QThreadPool) {
  shared_->receiver = this;
  // One read at a time: a stepped-past photograph is not worth a second core.
  pool_->setMaxThreadCount(1);
}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->receiver = nullptr;
  }
  ++shared_->latest;
  if (pool_->waitForDone(kEndWaitMs)) {
    delete pool_;
    return;
  }
  // A read still under way (a slow or stuck file system) is left to finish on its own: the
  // pool goes with it then, and the window closes now.
  std::thread([pool = pool_] {
    pool->waitForDone();
    delete pool;
  }).detach();
}

void PictureLoader::Cancel() { ++shared_->latest; }

void PictureLoader::Wait() { pool_->waitForDone(); }

void PictureLoader::Load(const QString& path) {
  quint64 request = ++shared_->latest;
  pool_->start([shared = shared_, path, request] {
    if (request != shared->latest) return;  // a later request came before this one started
    LoadedPicture picture = ReadPicture(path);
    std::lock_guard lock(shared->mutex);
    PictureLoader* loader = shared->receiver;
    if (loader == nullptr || request != shared->latest) return;
    // Posted while the loader is known to live; a loader deleted before the call runs takes
    // its posted calls with it.
    QMetaObject::invokeMethod(
        loader,
        [loader, path, request, picture = std::move(picture)] {
          if (request == loader->shared_->latest) emit loader->Loaded(path, picture);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace rv::viewer
