#include "viewer/ui/shared/picture_file.h"

#include <QFile>
#include <QImageReader>

#include <unistd.h>

#include <algorithm>

#include "platform/image_header.h"
#include "platform/readable_file.h"

namespace rv::viewer {

namespace {

PictureFault FaultOfOpen(files::ReadOpen opened) {
  switch (opened) {
    case files::ReadOpen::kOk: return PictureFault::kNone;
    case files::ReadOpen::kMissing: return PictureFault::kMissing;
    case files::ReadOpen::kNotRegular: return PictureFault::kNotRegular;
    case files::ReadOpen::kUnreadable:
    case files::ReadOpen::kTooLarge: break;
  }
  return PictureFault::kUnreadable;
}

PictureRead Fault(PictureFault fault, QByteArray format = {}) { return {QImage(), std::move(format), fault}; }

image::ImageSize SizeOf(QSize size) {
  return {static_cast<std::uint32_t>(std::max(0, size.width())), static_cast<std::uint32_t>(std::max(0, size.height()))};
}

}  // namespace

PictureRead ReadPictureFile(const QString& path, const PictureRequest& request) {
  std::string nativePath = path.toStdString();
  files::ReadableFile opened;
  if (PictureFault fault = FaultOfOpen(opened.Open(nativePath)); fault != PictureFault::kNone) return Fault(fault);
  // Every look at the file goes through the file that was opened, not again by its name.
  std::optional<image::ImageLayout> layout = image::ImageLayoutOfFile(opened);
  int descriptor = opened.Duplicate();
  QFile file;
  if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (descriptor >= 0) ::close(descriptor);
    return Fault(PictureFault::kUnreadable);
  }
  QImageReader reader(&file);
  reader.setAutoTransform(false);  // shown as stored; turning is the user's own
  QByteArray format = reader.format();
  if (format.isEmpty() || (!request.promisedFormat.isEmpty() && format != request.promisedFormat))
    return Fault(PictureFault::kWrongFormat, format);
  QSize stored = reader.size();
  if (stored.isEmpty()) return Fault(PictureFault::kBroken, format);
  // A format whose header is not read here (GIF …) counts as decoded whole at the widest pixel.
  if (!layout) layout = image::ImageLayout{image::ImageLayout::Kind::kTiff, SizeOf(stored), {}, false};
  QSize wanted = request.sizeWanted ? request.sizeWanted(stored) : stored;
  if (wanted.isEmpty()) return Fault(PictureFault::kBroken, format);
  if (image::DecodeBytes(*layout, SizeOf(wanted)) > request.budget) return Fault(PictureFault::kTooLarge, format);
  if (format == "jpeg" && image::JpegCutShort(opened)) return Fault(PictureFault::kBroken, format);
  // The reader's own limit (in MiB) follows the guard: what the guard let through is decoded.
  reader.setAllocationLimit(static_cast<int>((request.budget >> 20) + 1));
  // A JPEG is decoded straight at a fraction of its size (the decoder's own scaling), never from
  // a thumbnail stored in its header.
  if (wanted != stored) reader.setScaledSize(wanted);
  QImage image = reader.read();
  if (image.isNull()) return Fault(PictureFault::kBroken, format);
  return {std::move(image), std::move(format), PictureFault::kNone};
}

}  // namespace rv::viewer
