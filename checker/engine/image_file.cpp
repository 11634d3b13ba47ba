/*
 * Applies the photo check's image thresholds to one existing file. ImageFileInfo reads the width
 * and height from the image header, and the byte length comes from the file system. Each is
 * compared with settings scaled to pixels and bytes, and every breach becomes a note whose message
 * calls the file a photo or a reference drawing according to its SubID.
 */
#include "checker/engine/image_file.h"

#include <limits>

#include "checker/engine/findings.h"
#include "platform/files.h"
#include "platform/image_header.h"

namespace rv::check {
namespace {

// PicPixelsData counts ten-thousands of pixels: the default 80 means 800,000, so a 1024×768 image
// (786,432 pixels) draws the note.
constexpr std::int64_t kPixelUnit = 10000;
constexpr std::int64_t kKilobyte = 1024;

void AddNote(ErrLogs& logs, const records::CFile& file, std::string_view displayName,
             std::string_view problem) {
  std::string message = file.SubID == 0 ? "写真ファイル '" : "参考図ファイル '";
  message += displayName;
  message += problem;
  AddFinding(logs, kNote, std::move(message), kPhotoFile, file.PhotoID, file.SubID);
}

}  // namespace

bool ImageFileInfo::GetFileInfo(const std::string& fileName) {
  fileName_.clear();
  width_ = height_ = 0;
  std::optional<image::ImageSize> size = image::ReadImageSize(fileName);
  // The header's unsigned sizes must fit the signed 32-bit fields; a larger width or height fails
  // the read and leaves the cleared state.
  constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
  if (!size || size->width > kMax || size->height > kMax) return false;
  fileName_ = fileName;
  width_ = static_cast<std::int32_t>(size->width);
  height_ = static_cast<std::int32_t>(size->height);
  return true;
}

void CheckImageFile(const std::string& path, const records::CFile& file,
                    std::string_view displayName, const ImageCheckSettings& settings,
                    ErrLogs& logs) {
  bool photo = file.SubID == 0;
  bool pixelTest = settings.PicPixels && (photo || settings.DraPixels);
  bool sizeTest = (settings.PicFileSize || settings.PicFileSizeLw) && (photo || settings.DraFileSize);
  if (!(pixelTest || sizeTest) || !files::IsFile(path)) return;
  if (pixelTest) {
    ImageFileInfo info;
    if (info.GetFileInfo(path) && info.ImagePixels() < settings.PicPixelsData * kPixelUnit)
      AddNote(logs, file, displayName, "' の画素数が足りません。");
  }
  if (!sizeTest) return;
  // A size that cannot be read counts as 0 bytes, so with the lower bound on and a non-negative
  // limit it draws the "too small" note.
  auto length = static_cast<std::int64_t>(files::FileSize(path).value_or(0));
  // Both bounds are inclusive: with the defaults, a file of exactly 512,000 bytes is too large and
  // one of exactly 307,200 bytes is too small.
  if (settings.PicFileSize && length >= settings.PicFileSizeData * kKilobyte)
    AddNote(logs, file, displayName, "' のファイルサイズが大きすぎます。");
  if (settings.PicFileSizeLw && length <= settings.PicFileSizeDataL * kKilobyte)
    AddNote(logs, file, displayName, "' のファイルサイズが小さすぎます。");
}

}  // namespace rv::check
