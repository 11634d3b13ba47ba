#include "viewer/ui/thumbs/picture_work.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <atomic>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "viewer/ui/shared/picture_file.h"
#include "viewer/ui/thumbs/grid_geometry.h"

namespace rv::viewer::thumbs {

namespace {

// Far beyond any camera; a header that claims more is not decoded at all.
constexpr qint64 kMaxSourcePixels = 250'000'000;
constexpr int kCacheQuality = 100;

// The format a file's name promises, as the image reader names formats; empty when the name
// promises nothing the viewer knows.
QByteArray PromisedFormat(const QString& path) {
  QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"jpg" || suffix == u"jpeg" || suffix == u"jpe" || suffix == u"tns" || suffix == u"tnm") return "jpeg";
  if (suffix == u"tif" || suffix == u"tiff") return "tiff";
  if (suffix == u"png" || suffix == u"bmp") return suffix.toLatin1();
  return {};
}


// Writes picture as a JPEG at path, through a file of its own beside it that is renamed into
// place, so that another worker or a later open never reads half a file.
bool SaveCacheFile(const QImage& picture, const QString& path) {
  static std::atomic<unsigned> serial = 0;
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QString part = path + QStringLiteral(".part%1").arg(++serial);
  // Made new, for this user only, like everything in the work folder.
  QFile file(part);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    return false;
  QImageWriter writer(&file, "jpeg");
  writer.setQuality(kCacheQuality);
  bool written = writer.write(picture);
  file.close();
  std::error_code error;
  if (written && file.error() == QFileDevice::NoError) {
    std::filesystem::rename(part.toStdString(), path.toStdString(), error);
    if (!error) return true;
  }
  std::filesystem::remove(part.toStdString(), error);
  return false;
}

}  // namespace

std::string CacheFileOf(std::string_view workFolder, std::string_view picFileName, ViewMode mode) {
  std::string_view extension = mode == ViewMode::kThumbnails                          ? "TNS"
                               : mode == ViewMode::kTwo || mode == ViewMode::kThree ? "TNM"
                                                                                     : "";
  if (extension.empty() || picFileName.empty() || workFolder.empty()) return {};
  // A name with a folder in it is not a file of the delivery's photo folder.
  if (picFileName.find_first_of("/\\") != std::string_view::npos || picFileName == "." || picFileName == "..")
    return {};
  std::string_view base = picFileName.substr(0, picFileName.rfind('.'));
  if (base.empty()) return {};
  return files::Join(workFolder, "PHOTO/PIC/" + std::string(base) + "." + std::string(extension));
}

QImage ReadReduced(const QString& path, int box, QSize fitInto) {
  QSize target;
  PictureRequest request;
  request.budget = kReducedPictureBudget;
  request.promisedFormat = PromisedFormat(path);
  request.sizeWanted = [box, fitInto, &target](QSize size) {
    if (static_cast<qint64>(size.width()) * size.height() > kMaxSourcePixels) return QSize();
    target = box > 0 ? ReducedSize(size, box) : fitInto.isEmpty() ? size : FittedToCell(size, fitInto);
    return target;
  };
  QImage picture = ReadPictureFile(path, request).image;
  if (picture.isNull()) return {};
  if (picture.size() != target) picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return picture.convertToFormat(QImage::Format_RGB32);
}

PictureOutcome MakePicture(const PictureWork& work) {
  PictureOutcome outcome;
  switch (work.kind) {
    case PictureWork::Source::kCacheFile:
      outcome.picture = ReadReduced(work.source, 0);
      break;
    case PictureWork::Source::kReduceToCache: {
      QImage reduced = ReadReduced(work.source, work.box);
      if (reduced.isNull()) return outcome;
      if (!SaveCacheFile(reduced, work.cacheFile)) {
        outcome.cacheWriteFailed = true;
        outcome.failedFile = work.cacheFile;
        return outcome;
      }
      outcome.picture = std::move(reduced);
      break;
    }
    case PictureWork::Source::kPhotograph:
      outcome.picture = ReadReduced(work.source, 0, work.cell);
      return outcome;
  }
  if (!outcome.picture.isNull() && !work.cell.isEmpty())
    outcome.picture = outcome.picture.scaled(FittedToCell(outcome.picture.size(), work.cell), Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
  return outcome;
}

}  // namespace rv::viewer::thumbs
