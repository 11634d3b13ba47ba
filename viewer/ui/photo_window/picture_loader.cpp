#include "viewer/ui/photo_window/picture_loader.h"

#include <QFile>
#include <QImageReader>
#include <QMetaObject>

#include <string_view>

namespace rv::viewer {
namespace {

// A JPEG file cut short still decodes, its lost part filled in grey: it is known by its last
// scan not being followed by the end-of-image marker. (Inside a scan a marker byte is always
// escaped, so neither marker can be mistaken for picture data.)
bool JpegCutShort(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return false;
  const uchar* data = file.map(0, file.size());
  if (data == nullptr) return false;
  std::string_view bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(file.size()));
  // The end marker lies at the end of a whole file, so the search is short for it.
  std::size_t end = bytes.rfind("\xFF\xD9");
  return bytes.find("\xFF\xDA", end == std::string_view::npos ? 0 : end + 2) != std::string_view::npos;
}

}  // namespace

LoadedPicture ReadPicture(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(false);  // shown as stored; rotation is the user's own
  LoadedPicture picture;
  picture.format = reader.format();
  // The reader's allocation limit refuses a header that asks for gigabytes.
  picture.image = reader.read();
  if (picture.format == "jpeg" && !picture.image.isNull() && JpegCutShort(path)) picture.image = QImage();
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
