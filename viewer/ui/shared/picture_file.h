// Reading a photograph or drawing file into a picture, for every window that shows or copies
// one. The file is opened as any outside file is (files::ReadableFile: never a named pipe or a
// device), and what its decode would allocate is measured from its header before anything is
// decoded: a file that claims more than the caller's budget is refused at once, and the image
// reader is allowed exactly that budget. Call it off the window thread.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

namespace rv::viewer {

// A whole camera photograph of 100 million pixels, progressive and in full colour included,
// fits; a picture that claims more is not decoded.
inline constexpr std::uint64_t kFullPictureBudget = 1ull << 30;
// A reduced picture is decoded at a reduced scale where the format allows it (a JPEG, at
// eighths of its size); the budget holds a 50-million-pixel TIFF decoded whole.
inline constexpr std::uint64_t kReducedPictureBudget = 512ull << 20;

enum class PictureFault {
  kNone,
  kMissing,
  kNotRegular,     // a folder, a named pipe, a device
  kUnreadable,
  kWrongFormat,    // not an image, or not the format its name promises
  kTooLarge,       // its decode would need more than the budget
  kBroken,         // the decoder failed, or a JPEG is cut short
};

struct PictureRead {
  QImage image;       // null unless fault is kNone
  QByteArray format;  // as the image reader names it ("jpeg", "tiff" …)
  PictureFault fault = PictureFault::kNone;
};

struct PictureRequest {
  // The size wanted, from the size the header states; nothing set: the stored size.
  std::function<QSize(QSize stored)> sizeWanted;
  std::uint64_t budget = kFullPictureBudget;
  QByteArray promisedFormat;  // empty: any format the reader knows
};

PictureRead ReadPictureFile(const QString& path, const PictureRequest& request);

}  // namespace rv::viewer
