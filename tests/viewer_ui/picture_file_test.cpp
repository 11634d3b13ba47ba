// Reading photographs within a budget: what a decode would allocate is taken from the header
// (a progressive or multi-scan JPEG keeps every coefficient of the whole image, whatever the
// scale), a picture that claims too much is refused before anything is decoded, and an intact
// camera photograph of 50 million pixels, progressive too, is shown whole and in a grid cell.
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "platform/image_header.h"
#include "tests/viewer_db/scratch_folder.h"
#include "viewer/ui/photo_window/picture_loader.h"
#include "viewer/ui/shared/picture_file.h"
#include "viewer/ui/thumbs/picture_work.h"

namespace rv::viewer {
namespace {

std::string Big16(unsigned value) { return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)}; }

// The header of a JPEG up to its first scan: frame marker, size, the sampling factor byte of
// each component, and how many components the first scan holds.
std::string JpegHeader(unsigned width, unsigned height, unsigned char frame, const std::string& sampling,
                       unsigned scanComponents) {
  std::string sof = std::string("\xFF") + static_cast<char>(frame) + Big16(8 + 3 * static_cast<unsigned>(sampling.size())) +
                    "\x08" + Big16(height) + Big16(width) + static_cast<char>(sampling.size());
  for (std::size_t i = 0; i < sampling.size(); ++i) sof += std::string{static_cast<char>(i + 1), sampling[i], 0};
  std::string sos = "\xFF\xDA" + Big16(6 + 2 * scanComponents) + static_cast<char>(scanComponents);
  for (unsigned i = 0; i < scanComponents; ++i) sos += std::string{static_cast<char>(i + 1), 0};
  return "\xFF\xD8" + sof + sos + std::string(3, '\0');
}

image::ImageLayout Layout(const std::string& bytes) {
  std::optional<image::ImageLayout> layout = image::ImageLayoutOfBytes(bytes);
  EXPECT_TRUE(layout);
  return layout.value_or(image::ImageLayout{});
}

TEST(DecodeBudget, CountsWhatTheDecodeAllocates) {
  const std::string k420("\x22\x11\x11", 3), k444("\x11\x11\x11", 3);
  struct Case {
    const char* what;
    std::string header;
    image::ImageSize output;
    std::uint64_t bytes;
  };
  const Case cases[] = {
      {"baseline 12 Mpx whole", JpegHeader(4000, 3000, 0xC0, k420, 3), {4000, 3000}, 48'000'000},
      {"baseline at an eighth", JpegHeader(4000, 3000, 0xC0, k420, 3), {500, 375}, 750'000},
      {"baseline into a cell: decoded at an eighth, then reduced", JpegHeader(4000, 3000, 0xC0, k420, 3), {160, 120},
       160 * 120 * 4 + 750'000},
      {"progressive keeps every coefficient", JpegHeader(1600, 1600, 0xC2, k444, 1), {200, 200},
       200 * 200 * 4 + 200ull * 200 * 3 * 128},
      {"progressive 4:2:0 whole", JpegHeader(1600, 1600, 0xC2, k420, 1), {1600, 1600},
       1600ull * 1600 * 4 + (100ull * 100 * 4 + 2 * 100 * 100) * 128},
      {"baseline in a scan per component", JpegHeader(1000, 1000, 0xC0, k444, 1), {1000, 1000},
       4'000'000 + 125ull * 125 * 3 * 128},
  };
  for (const Case& c : cases) EXPECT_EQ(image::DecodeBytes(Layout(c.header), c.output), c.bytes) << c.what;
}

TEST(DecodeBudget, ACameraPhotographFitsAndABombDoesNot) {
  const std::string k444("\x11\x11\x11", 3);
  // 100 million pixels, progressive, full colour: shown whole.
  EXPECT_LE(image::DecodeBytes(Layout(JpegHeader(12000, 8400, 0xC2, k444, 1)), {12000, 8400}), kFullPictureBudget);
  // 15,800² progressive: refused whole and in a grid cell, though under 250 million pixels.
  image::ImageLayout bomb = Layout(JpegHeader(15800, 15800, 0xC2, k444, 1));
  EXPECT_GT(image::DecodeBytes(bomb, {15800, 15800}), kFullPictureBudget);
  EXPECT_GT(image::DecodeBytes(bomb, {160, 160}), kReducedPictureBudget);
  // The same size in one baseline scan costs little at an eighth.
  EXPECT_LE(image::DecodeBytes(Layout(JpegHeader(15800, 15800, 0xC0, k444, 3)), {160, 160}), kReducedPictureBudget);
}

class PictureFileTest : public ::testing::Test {
 protected:
  db::testing::ScratchFolder temp_;
};

TEST_F(PictureFileTest, AProgressiveBombIsRefusedWithoutADecode) {
  std::string path = temp_.path() + "/P0000001.JPG";
  {
    std::ofstream out(path, std::ios::binary);
    out << JpegHeader(15800, 15800, 0xC2, std::string("\x11\x11\x11", 3), 1) << std::string(1 << 20, '\x55') << "\xFF\xD9";
  }
  auto start = std::chrono::steady_clock::now();
  LoadedPicture whole = ReadPicture(QString::fromStdString(path));
  EXPECT_TRUE(whole.image.isNull());
  EXPECT_EQ(whole.fault, PictureFault::kTooLarge);
  EXPECT_TRUE(thumbs::ReadReduced(QString::fromStdString(path), 160).isNull());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(PictureFileTest, A50MegapixelCameraPhotographIsShownWholeAndInACell) {
  QImage photograph(8660, 5774, QImage::Format_RGB32);
  photograph.fill(QColor(40, 90, 160));
  for (int y = 1000; y < 3000; ++y) {
    auto* row = reinterpret_cast<QRgb*>(photograph.scanLine(y));
    for (int x = 1000; x < 4000; ++x) row[x] = qRgb(200, 120, (x ^ y) & 0xFF);
  }
  for (bool progressive : {false, true}) {
    std::string path = temp_.path() + (progressive ? "/P2.JPG" : "/P1.JPG");
    QImageWriter writer(QString::fromStdString(path), "jpeg");
    writer.setProgressiveScanWrite(progressive);
    ASSERT_TRUE(writer.write(photograph)) << path;
    LoadedPicture whole = ReadPicture(QString::fromStdString(path));
    ASSERT_FALSE(whole.image.isNull()) << path;
    EXPECT_EQ(whole.image.size(), photograph.size());
    EXPECT_EQ(whole.fault, PictureFault::kNone);
    whole = {};
    QImage cell = thumbs::ReadReduced(QString::fromStdString(path), 160);
    ASSERT_FALSE(cell.isNull()) << path;
    EXPECT_EQ(std::max(cell.width(), cell.height()), 160);
  }
}

}  // namespace
}  // namespace rv::viewer
