// The pixel and size notes of the file phase at the exact edges of their thresholds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "checker/engine/image_file.h"
#include "tests/checker_photo/image_fixtures.h"

namespace rv::check {
namespace {

using namespace rv::testing;
namespace fs = std::filesystem;

// Every case writes the same file name, so the fixture's folder holds at most one image at a time.
class ImageFileCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps separate test processes from sharing or removing each other's folder.
    folder_ = fs::temp_directory_path() / ("rv_image_file_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A file of the header padded to bytes (when more than the header).
  std::string Write(std::string header, std::size_t bytes) {
    // Zero bytes pad the header to the requested size; with 0 or fewer bytes than the header, the
    // file is the header alone, e.g. Jpeg(8, 8) with 500 * 1024 gives exactly 512000 bytes.
    if (header.size() < bytes) header.resize(bytes, '\0');
    std::string path = (folder_ / "P0000001.JPG").string();
    // Truncation makes each case replace the previous file completely.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << header;
    return path;
  }

  // In the expected strings, the numbers after the type are SrcID1, then 12 from PhotoID, then the
  // subId, so subId 2 marks a drawing note.
  std::vector<std::string> Check(const std::string& path, int subId,
                                 const ImageCheckSettings& settings) {
    records::CFile file;
    file.PhotoID = 12;
    file.SubID = subId;
    ErrLogs logs;
    CheckImageFile(path, file, "P0000001.JPG", settings, logs);
    std::vector<std::string> found;
    for (const ErrLog& log : logs)
      found.push_back(std::to_string(log.ErrType) + " " + std::to_string(log.SrcID1) + " " +
                      std::to_string(log.SrcID2) + " " + std::to_string(log.SrcID3) + " " +
                      log.ErrMessage);
    return found;
  }

  fs::path folder_;
};

// With data 80, the cases put the pixel edge at 800,000: 1000×800 passes, while 799,999×1 is
// noted.
ImageCheckSettings Pixels(int data, bool drawings = false, bool photos = true) {
  ImageCheckSettings s;
  s.PicPixels = photos;
  s.PicPixelsData = data;
  s.DraPixels = drawings;
  return s;
}

// Limits are in KB, so 500 means 512000 bytes; a file exactly at the upper limit is too large and
// one exactly at the lower limit is too small.
ImageCheckSettings Sizes(bool upper, int upperKb, bool lower, int lowerKb, bool drawings = false) {
  ImageCheckSettings s;
  s.PicFileSize = upper;
  s.PicFileSizeData = upperKb;
  s.PicFileSizeLw = lower;
  s.PicFileSizeDataL = lowerKb;
  s.DraFileSize = drawings;
  return s;
}

const std::string kFewPixels = "1 1 12 0 写真ファイル 'P0000001.JPG' の画素数が足りません。";
const std::string kDrawingFewPixels = "1 1 12 2 参考図ファイル 'P0000001.JPG' の画素数が足りません。";
const std::string kLarge = "1 1 12 0 写真ファイル 'P0000001.JPG' のファイルサイズが大きすぎます。";
const std::string kSmall = "1 1 12 0 写真ファイル 'P0000001.JPG' のファイルサイズが小さすぎます。";
const std::string kDrawingLarge =
    "1 1 12 2 参考図ファイル 'P0000001.JPG' のファイルサイズが大きすぎます。";

// A drawing's pixel or size note needs both the photo switch and its drawing switch; an unreadable
// header drops only the pixel note, so a 12-byte file against a 0 KB maximum is still too large.
TEST_F(ImageFileCheck, ThresholdsAtTheirEdges) {
  const struct {
    const char* what;
    std::string header;
    std::size_t bytes;
    int subId;
    ImageCheckSettings settings;
    std::vector<std::string> expected;
  } cases[] = {
      {"exactly 800,000 pixels", Jpeg(1000, 800), 0, 0, Pixels(80), {}},
      {"one pixel less", Png(799999, 1), 0, 0, Pixels(80), {kFewPixels}},
      {"pixel test off", Png(1, 1), 0, 0, Pixels(80, true, false), {}},
      {"drawing, drawing pixels on", Jpeg(10, 10), 0, 2, Pixels(80, true), {kDrawingFewPixels}},
      {"drawing, drawing pixels off", Jpeg(10, 10), 0, 2, Pixels(80), {}},
      {"drawing pixels without photo pixels", Jpeg(10, 10), 0, 2, Pixels(80, true, false), {}},
      {"header unreadable: no pixel finding", "not an image", 0, 0, Pixels(80), {}},
      {"header unreadable, size tests still run", "not an image", 0, 0, Sizes(true, 0, false, 0),
       {kLarge}},
      {"exactly the maximum is too large", Jpeg(8, 8), 500 * 1024, 0, Sizes(true, 500, false, 0),
       {kLarge}},
      {"one byte below the maximum", Jpeg(8, 8), 500 * 1024 - 1, 0, Sizes(true, 500, false, 0), {}},
      {"exactly the minimum is too small", Jpeg(8, 8), 300 * 1024, 0,
       Sizes(false, 500, true, 300), {kSmall}},
      {"one byte above the minimum", Jpeg(8, 8), 300 * 1024 + 1, 0, Sizes(false, 500, true, 300),
       {}},
      {"overlapping limits give both", Jpeg(8, 8), 400 * 1024, 0, Sizes(true, 300, true, 500),
       {kLarge, kSmall}},
      {"drawing size with the drawing switch", Jpeg(8, 8), 2048, 2, Sizes(true, 1, false, 0, true),
       {kDrawingLarge}},
      {"drawing switch alone tests nothing", Jpeg(8, 8), 2048, 2, Sizes(false, 1, false, 0, true),
       {}},
      {"drawing size without the drawing switch", Jpeg(8, 8), 2048, 2, Sizes(true, 1, false, 0),
       {}},
  };
  // Each case rewrites the file before checking it, so no case sees another's bytes.
  for (const auto& c : cases)
    EXPECT_EQ(Check(Write(c.header, c.bytes), c.subId, c.settings), c.expected) << c.what;
}

// No finding appears even though a 0 KB maximum and a 100 KB minimum would catch a file of any
// size.
TEST_F(ImageFileCheck, AFileThatIsNotThereGivesNothing) {
  EXPECT_TRUE(Check((folder_ / "gone.jpg").string(), 0, Sizes(true, 0, true, 100)).empty());
}

// After a failed read, the name and dimensions are empty and zero, so nothing from the earlier
// good read is kept.
TEST(ImageFileInfo, KeepsTheLastGoodReadOnly) {
  fs::path path = fs::temp_directory_path() / ("rv_info_" + std::to_string(getpid()) + ".jpg");
  std::ofstream(path, std::ios::binary) << Jpeg(65535, 65535);
  ImageFileInfo info;
  ASSERT_TRUE(info.GetFileInfo(path.string()));
  EXPECT_EQ(info.FileName(), path.string());
  // 65535 × 65535 is 4,294,836,225, which exceeds a 32-bit int, so the product is compared as long
  // long.
  EXPECT_EQ(info.ImagePixels(), 65535LL * 65535LL);
  EXPECT_FALSE(info.GetFileInfo(path.string() + ".missing"));
  EXPECT_EQ(info.FileName(), "");
  EXPECT_EQ(info.ImageWidth(), 0);
  EXPECT_EQ(info.ImageHeight(), 0);
  fs::remove(path);
}

}  // namespace
}  // namespace rv::check
