// Reads photograph files off the window thread. Each request has a number; a picture that
// was requested before the latest request is dropped, not handed over late.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>

namespace rv::viewer {

struct LoadedPicture {
  QImage image;         // null when the file could not be read
  QByteArray format;    // as the image reader names it ("jpeg", "tiff" …)
};

// Reads path at full size; a null image for a file that is broken (a JPEG cut short too), of
// an unknown format, or whose picture would need more memory than the reader allows.
LoadedPicture ReadPicture(const QString& path);

class PictureLoader : public QObject {
  Q_OBJECT

 public:
  explicit PictureLoader(QObject* parent = nullptr);
  ~PictureLoader() override;

  // Starts reading path; the picture of any earlier request will not be delivered.
  void Load(const QString& path);
  // Drops what is being read.
  void Cancel() { ++latest_; }
  // Waits until no read is running (for tests and shutdown).
  void Wait() { pool_.waitForDone(); }

 signals:
  void Loaded(const QString& path, const rv::viewer::LoadedPicture& picture);

 private:
  QThreadPool pool_;
  std::atomic<quint64> latest_ = 0;
};

}  // namespace rv::viewer
