// The image file checks of a photo check's file phase: the pixel count from the file's own
// header and the file size, against the user's thresholds. Violations are notes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/err_log.h"
#include "common/records/cfiles.h"

namespace rv::check {

// Width and height of one image file as its header states them; the pixels are not decoded.
class ImageFileInfo {
 public:
  // True when the header could be read; otherwise everything reads empty and 0.
  bool GetFileInfo(const std::string& fileName);

  const std::string& FileName() const { return fileName_; }
  std::int32_t ImageWidth() const { return width_; }
  std::int32_t ImageHeight() const { return height_; }
  // Width times height; the product of two 32-bit sizes fits 64 bits.
  std::int64_t ImagePixels() const { return std::int64_t{width_} * height_; }

 private:
  std::string fileName_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
};

// The thresholds of the photo check settings. Pixels are in units of 10,000, sizes in
// kilobytes of 1024 bytes. The drawing switches count only together with a photo switch.
struct ImageCheckSettings {
  int PicPixels = 0;
  int PicPixelsData = 80;
  int DraPixels = 0;
  int PicFileSize = 0;
  int PicFileSizeData = 500;
  int PicFileSizeLw = 0;
  int PicFileSizeDataL = 300;
  int DraFileSize = 0;
};

// Notes about the existing file at path, which the check lists as file (a photo when its
// SubID is 0, else a drawing). displayName is the file name the messages show.
void CheckImageFile(const std::string& path, const records::CFile& file,
                    std::string_view displayName, const ImageCheckSettings& settings,
                    ErrLogs& logs);

}  // namespace rv::check
