#include "viewer/ui/photo_window/picture_loader.h"

#include <QImageReader>
#include <QMetaObject>

#include "platform/image_header.h"

namespace rv::viewer {

LoadedPicture ReadPicture(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(false);  // shown as stored; rotation is the user's own
  LoadedPicture picture;
  picture.format = reader.format();
  // The reader's allocation limit refuses a header that asks for gigabytes.
  picture.image = reader.read();
  if (picture.format == "jpeg" && !picture.image.isNull() && image::JpegCutShort(path.toStdString()))
    picture.image = QImage();
  return picture;
}

PictureLoader::PictureLoader(QObject* parent) : QObject(parent) {
  // One read at a time: a stepped-past photograph is not worth a second core.
  pool_.setMaxThreadCount(1);
}

PictureLoader::~PictureLoader() {
  ++latest_;
  pool_.waitForDone();
}

void PictureLoader::Load(const QString& path) {
  quint64 request = ++latest_;
  pool_.start([this, path, request] {
    if (request != latest_) return;  // a later request came before this one started
    LoadedPicture picture = ReadPicture(path);
    QMetaObject::invokeMethod(
        this,
        [this, path, request, picture = std::move(picture)] {
          if (request == latest_) emit Loaded(path, picture);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace rv::viewer
