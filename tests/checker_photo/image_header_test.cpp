// The pixel size from image headers: every format the photo files use, and files that are
// cut short, empty, of another kind, lying or hostile.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/image_header.h"
#include "tests/checker_photo/image_fixtures.h"

namespace rv::image {
namespace {

using namespace rv::testing;

// One table row: a label printed on failure, the raw bytes given to ImageSizeOfBytes, and the
// expected size, where nullopt means the bytes must be refused.
struct SizeCase {
  const char* what;
  std::string bytes;
  std::optional<ImageSize> size;
};

std::vector<SizeCase> Cases() {
  // Offset 2 is right after the two start bytes, so the three FF bytes land before the first
  // marker and the reader must skip them rather than take FF FF as a marker with a length.
  std::string filled = Jpeg(640, 480);
  filled.insert(2, "\xFF\xFF\xFF");  // fill bytes before the first marker
  // The marker inserted at offset 2 has no length field; a reader that read two length bytes after
  // it would lose its place and miss the frame header.
  std::string restart = Jpeg(33, 44);
  restart.insert(2, "\xFF\xD0");  // a marker without length
  // A segment length counts its own two bytes, so 65535 is followed by 65533 payload bytes and the
  // next marker starts at offset 4 + 65535 = 65539; substr(2) drops the second start pair of the
  // appended JPEG.
  std::string bigApp = "\xFF\xD8\xFF\xE1" + Big16(65535) + std::string(65533, 'x');
  bigApp += Jpeg(4000, 3000).substr(2);
  // The table is rebuilt on every call, so each test below gets its own copies of the strings.
  return {
      {"baseline JPEG", Jpeg(160, 120), ImageSize{160, 120}},
      {"progressive JPEG", Jpeg(1280, 960, 0xC2), ImageSize{1280, 960}},
      {"JPEG after fill bytes", filled, ImageSize{640, 480}},
      {"JPEG after a restart marker", restart, ImageSize{33, 44}},
      {"JPEG after a 64 KiB Exif segment", bigApp, ImageSize{4000, 3000}},
      {"JPEG whose table segment comes first", "\xFF\xD8\xFF\xC4" + Big16(4) + "ab" +
                                                    Jpeg(7, 9).substr(2),
       ImageSize{7, 9}},
      {"JPEG of height 0", Jpeg(100, 0), std::nullopt},
      {"JPEG scan before any frame", "\xFF\xD8\xFF\xDA" + Big16(8) + std::string(6, '\0'),
       std::nullopt},
      {"JPEG with a segment length below 2", "\xFF\xD8\xFF\xE0" + Big16(1) + Jpeg(1, 1),
       std::nullopt},
      {"JPEG frame header shorter than its fields", "\xFF\xD8\xFF\xC0" + Big16(5) + "\x08\x01",
       std::nullopt},
      {"JPEG of empty segments only",
       [] {
         // Each segment of length 2 carries no payload, so the reader must walk 100000 markers
         // (400002 bytes) without meeting a frame header and still give nullopt.
         std::string s = "\xFF\xD8";
         for (int i = 0; i < 100000; ++i) s += "\xFF\xE0" + Big16(2);
         return s;
       }(),
       std::nullopt},
      {"PNG", Png(800, 600), ImageSize{800, 600}},
      {"PNG without IHDR first", std::string(Png(8, 6)).replace(12, 4, "IDAT"), std::nullopt},
      {"PNG of width above 2^31", Png(0x80000000u, 1), std::nullopt},
      {"BMP", Bmp(1024, 768), ImageSize{1024, 768}},
      {"BMP stored top down", Bmp(1024, -768), ImageSize{1024, 768}},
      {"BMP of the oldest header", BmpCore(300, 200), ImageSize{300, 200}},
      {"BMP of negative width", Bmp(-5, 5), std::nullopt},
      {"BMP of the smallest height", Bmp(5, INT32_MIN), std::nullopt},
      {"TIFF, Intel order, SHORT", Tiff(true, 2048, 1536), ImageSize{2048, 1536}},
      {"TIFF, Motorola order, LONG", Tiff(false, 100000, 70000, 4), ImageSize{100000, 70000}},
      {"TIFF whose directory lies past the end",
       std::string("II*\0", 4) + Little32(0x7FFFFFF0) + "xx", std::nullopt},
      {"TIFF of 65535 entries and no more bytes",
       std::string("MM\0*", 4) + Big32(8) + Big16(65535), std::nullopt},
      {"TIFF without a height", Tiff(true, 10, 0), std::nullopt},
      {"empty file", "", std::nullopt},
      {"text file", "PHOTO.XML is not an image", std::nullopt},
      {"GIF", "GIF89a\x10\0\x10\0", std::nullopt},
  };
}

// Each whole row is compared: a size for good headers, nullopt for every refused input, with
// c.what naming the failing row.
TEST(ImageHeader, SizesOfEveryFormatAndOfBrokenFiles) {
  for (const SizeCase& c : Cases()) EXPECT_EQ(ImageSizeOfBytes(c.bytes), c.size) << c.what;
}

// Every cut of a good header gives nothing or the right size, never more.
TEST(ImageHeader, EveryTruncationOfAGoodHeaderIsSafe) {
  for (const SizeCase& c : Cases()) {
    // Rows expected to give nullopt are skipped; only headers that yield a size are cut.
    if (!c.size) continue;
    // Cuts run from 0 bytes up to at most 300, so the row with the 64 KiB segment is only tried on
    // prefixes that end inside that segment.
    for (std::size_t length = 0; length < std::min<std::size_t>(c.bytes.size(), 300); ++length) {
      std::optional<ImageSize> size = ImageSizeOfBytes(c.bytes.substr(0, length));
      // A prefix may give nothing, but any size it gives must equal the whole header's size; a
      // partial or invented size fails here.
      if (size) EXPECT_EQ(size, c.size) << c.what << " cut at " << length;
    }
  }
}

TEST(ImageHeader, ReadsFilesAndRefusesWhatIsNoRegularFile) {
  // The process id in the folder name keeps test processes running at once from sharing files.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rv_image_header_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "a.jpg", std::ios::binary) << Jpeg(321, 123);
  // A FIFO with no writer: a blocking open for reading would wait forever, so this test would hang
  // if ReadImageSize opened it that way.
  ASSERT_EQ(mkfifo((folder / "pipe.jpg").c_str(), 0600), 0);  // opening it must not wait

  // The extra parentheses keep the braced ImageSize from being split at its comma into two macro
  // arguments.
  EXPECT_EQ(ReadImageSize((folder / "a.jpg").string()), (ImageSize{321, 123}));
  EXPECT_EQ(ReadImageSize((folder / "pipe.jpg").string()), std::nullopt);
  // A directory and, on the next line, a missing path both give nullopt rather than failing the
  // test.
  EXPECT_EQ(ReadImageSize(folder.string()), std::nullopt);
  EXPECT_EQ(ReadImageSize((folder / "missing.jpg").string()), std::nullopt);
  std::filesystem::remove_all(folder);
}

TEST(ImageHeader, AJpegCutShortIsKnownByItsLastScan) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rv_jpeg_cut_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // head is the start pair followed by a scan segment of length 4, whose two payload bytes are
  // "ab".
  const std::string head = "\xFF\xD8\xFF\xDA" + Big16(4) + "ab";
  // 200000 scan bytes make the file span several 64 KiB blocks, so the end marker can only be
  // found by reading back from the end.
  const std::string scan(200000, 'x');
  // The file is read from its end in blocks of 64 KiB: here the end marker's FF is the last byte
  // of one block and its D9 the first byte of the next.
  const std::string split = head + scan + "\xFF\xD9" + std::string(65535, 'z');
  // cut is the expected result: true only when the last scan has no end marker after it. In the
  // thumbnail row the first end marker does not count, because a later scan follows it.
  const struct {
    const char* what;
    std::string bytes;
    bool cut;
  } cases[] = {
      {"whole", head + scan + "\xFF\xD9", false},
      {"cut in its scan", head + scan, true},
      {"padding after the end marker", head + scan + "\xFF\xD9" + std::string(300, '\0'), false},
      // A thumbnail in the header ends before the main picture's scan, which is cut.
      {"whole thumbnail, cut picture", head + "\xFF\xD9" + head + scan, true},
      {"end marker across two blocks", split, false},
      {"no scan at all", "\xFF\xD8", false},
      {"empty", "", false},
  };
  // With no scan at all, or an empty file, nothing can be cut, so those rows expect false.
  for (const auto& c : cases) {
    // trunc rewrites the same file for each row, so bytes from a longer earlier row never remain
    // at its end.
    std::ofstream(folder / "p.jpg", std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(JpegCutShort((folder / "p.jpg").string()), c.cut) << c.what;
  }
  // A missing file and a directory both give false rather than true.
  EXPECT_FALSE(JpegCutShort((folder / "missing.jpg").string()));
  EXPECT_FALSE(JpegCutShort(folder.string()));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace rv::image
