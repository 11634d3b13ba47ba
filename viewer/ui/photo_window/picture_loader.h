// Reads photograph files off the window thread. Each request has a number; a picture that
// was requested before the latest request is dropped, not handed over late. A read that never
// ends (a file system that stopped answering) does not hold up the window's end: the loader
// waits for it only a moment when it is destroyed, and leaves it behind.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

#include "viewer/ui/shared/picture_file.h"

class QThreadPool;

namespace rv::viewer {

struct LoadedPicture {
  QImage image;         // null when the file could not be read
  QByteArray format;    // as the image reader names it ("jpeg", "tiff" …)
  PictureFault fault = PictureFault::kNone;
};

// Reads path at full size, within kFullPictureBudget; a null image for a file that is broken (a
// JPEG cut short too), of an unknown format, not a regular file, or too large to decode.
LoadedPicture ReadPicture(const QString& path);

class PictureLoader : public QObject {
  Q_OBJECT

 public:
  explicit PictureLoader(QObject* parent = nullptr);
  ~PictureLoader() override;

  // Starts reading path; the picture of any earlier request will not be delivered.
  void Load(const QString& path);
  // Drops what is being read.
  void Cancel();
  // Waits until no read is running (for tests).
  void Wait();

  // How long the destructor waits for a read under way.
  static constexpr int kEndWaitMs = 500;

 signals:
  void Loaded(const QString& path, const rv::viewer::LoadedPicture& picture);

 private:
  struct Shared;  // outlives the loader for as long as a read it started runs
  std::shared_ptr<Shared> shared_;
  QThreadPool* pool_;  // left behind at the end when a read is stuck in it
};

}  // namespace rv::viewer
