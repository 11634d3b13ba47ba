#include "platform/image_header.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace rv::image {
namespace {

// Reads bytes at an offset; false when fewer than asked for are there.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual bool ReadAt(std::uint64_t offset, unsigned char* out, std::size_t count) const = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  bool ReadAt(std::uint64_t offset, unsigned char* out, std::size_t count) const override {
    if (offset > bytes_.size() || bytes_.size() - offset < count) return false;
    std::memcpy(out, bytes_.data() + offset, count);
    return true;
  }

 private:
  std::string_view bytes_;
};

class FileSource : public ByteSource {
 public:
  explicit FileSource(const files::ReadableFile& file) : file_(file) {}
  bool ReadAt(std::uint64_t offset, unsigned char* out, std::size_t count) const override {
    return file_.ReadAt(offset, out, count);
  }

 private:
  const files::ReadableFile& file_;
};

std::uint32_t Big16(const unsigned char* p) { return (p[0] << 8) | p[1]; }
std::uint32_t Big32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (p[2] << 8) | p[3];
}
std::uint32_t Little16(const unsigned char* p) { return (p[1] << 8) | p[0]; }
std::uint32_t Little32(const unsigned char* p) {
  return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (p[1] << 8) | p[0];
}

std::optional<ImageSize> Sized(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) return std::nullopt;
  return ImageSize{width, height};
}

bool IsFrameMarker(unsigned marker) {
  // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool StandsAlone(unsigned marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);  // TEM, RSTn
}

bool IsMultiScanFrame(unsigned marker) {
  // Progressive (C2, C6, CA, CE) and lossless (C3, C7, CB, CF) frames keep the whole image.
  unsigned process = marker & 0x03;
  return process == 2 || process == 3;
}

// Walks the segments after the start of image to the first frame header, and on to the
// header of the first scan, which tells whether the components come in scans of their own.
// A real file has a few dozen segments before it; the bound keeps a file of empty segments
// from taking long.
std::optional<ImageLayout> JpegLayout(const ByteSource& source) {
  constexpr int kMaxSegments = 4096;
  std::optional<ImageLayout> layout;
  std::uint64_t at = 2;
  for (int segment = 0; segment < kMaxSegments; ++segment) {
    unsigned char head[4];
    if (!source.ReadAt(at, head, 2) || head[0] != 0xFF) return layout;
    unsigned marker = head[1];
    if (marker == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (StandsAlone(marker)) {
      at += 2;
      continue;
    }
    if (marker == 0xD8 || marker == 0xD9) return layout;
    if (!source.ReadAt(at + 2, head + 2, 2)) return layout;
    std::uint32_t length = Big16(head + 2);
    if (length < 2) return layout;
    if (marker == 0xDA) {
      unsigned char count = 0;
      if (layout && source.ReadAt(at + 4, &count, 1) && count < layout->components.size())
        layout->wholeImageCoefficients = true;
      return layout;
    }
    if (IsFrameMarker(marker) && !layout) {
      unsigned char frame[6] = {};  // precision, height, width, component count
      if (length < 7 || !source.ReadAt(at + 4, frame, 5)) return std::nullopt;
      std::optional<ImageSize> size = Sized(Big16(frame + 3), Big16(frame + 1));
      if (!size) return std::nullopt;
      layout = ImageLayout{ImageLayout::Kind::kJpeg, *size, {}, IsMultiScanFrame(marker)};
      // Components that cannot be read count as the three of a colour photograph.
      if (length < 8 || !source.ReadAt(at + 9, frame + 5, 1)) frame[5] = 0;
      for (unsigned i = 0; i < frame[5]; ++i) {
        unsigned char component[3];  // identifier, sampling factors, table
        if (!source.ReadAt(at + 10 + 3ull * i, component, sizeof component)) break;
        std::uint32_t horizontal = component[1] >> 4, vertical = component[1] & 0x0F;
        layout->components.push_back({horizontal == 0 ? 1 : horizontal, vertical == 0 ? 1 : vertical});
      }
      if (layout->components.empty()) layout->components.assign(3, {});
    }
    at += 2 + length;
  }
  return layout;
}

// ImageWidth (256) and ImageLength (257) of the first directory, as SHORT or LONG.
std::optional<ImageSize> TiffSize(const ByteSource& source, bool little) {
  constexpr std::uint32_t kMaxEntries = 4096;
  auto u16 = [little](const unsigned char* p) { return little ? Little16(p) : Big16(p); };
  auto u32 = [little](const unsigned char* p) { return little ? Little32(p) : Big32(p); };
  unsigned char header[8];
  if (!source.ReadAt(0, header, sizeof header)) return std::nullopt;
  std::uint64_t directory = u32(header + 4);
  unsigned char countBytes[2];
  if (directory < 8 || !source.ReadAt(directory, countBytes, 2)) return std::nullopt;
  std::uint32_t count = u16(countBytes);
  if (count == 0 || count > kMaxEntries) return std::nullopt;
  std::uint32_t width = 0, height = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    unsigned char entry[12];
    if (!source.ReadAt(directory + 2 + 12ull * i, entry, sizeof entry)) return std::nullopt;
    std::uint32_t tag = u16(entry), type = u16(entry + 2);
    std::uint32_t value;
    if (type == 3) {
      value = u16(entry + 8);
    } else if (type == 4) {
      value = u32(entry + 8);
    } else {
      continue;
    }
    if (tag == 256) width = value;
    if (tag == 257) height = value;
  }
  return Sized(width, height);
}

// The core header (12 bytes) holds 16-bit sizes, the later ones signed 32-bit sizes; a
// negative height means rows run top down.
std::optional<ImageSize> BmpSize(const ByteSource& source) {
  unsigned char header[26];
  if (!source.ReadAt(0, header, 18)) return std::nullopt;
  std::uint32_t infoSize = Little32(header + 14);
  if (infoSize == 12) {
    if (!source.ReadAt(18, header + 18, 4)) return std::nullopt;
    return Sized(Little16(header + 18), Little16(header + 20));
  }
  if (infoSize < 40 || !source.ReadAt(18, header + 18, 8)) return std::nullopt;
  auto width = static_cast<std::int32_t>(Little32(header + 18));
  auto height = static_cast<std::int32_t>(Little32(header + 22));
  if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
  return Sized(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(std::abs(height)));
}

std::optional<ImageSize> PngSize(const ByteSource& source) {
  unsigned char header[24];
  if (!source.ReadAt(0, header, sizeof header) || std::memcmp(header + 12, "IHDR", 4) != 0)
    return std::nullopt;
  std::uint32_t width = Big32(header + 16), height = Big32(header + 20);
  if (width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return Sized(width, height);
}

std::optional<ImageLayout> OfKind(ImageLayout::Kind kind, std::optional<ImageSize> size) {
  if (!size) return std::nullopt;
  return ImageLayout{kind, *size, {}, false};
}

std::optional<ImageLayout> LayoutOf(const ByteSource& source) {
  using Kind = ImageLayout::Kind;
  unsigned char magic[8];
  if (!source.ReadAt(0, magic, 2)) return std::nullopt;
  if (magic[0] == 0xFF && magic[1] == 0xD8) return JpegLayout(source);
  if (magic[0] == 'B' && magic[1] == 'M') return OfKind(Kind::kBmp, BmpSize(source));
  if (!source.ReadAt(0, magic, sizeof magic)) return std::nullopt;
  if (std::memcmp(magic, "II*\0", 4) == 0) return OfKind(Kind::kTiff, TiffSize(source, true));
  if (std::memcmp(magic, "MM\0*", 4) == 0) return OfKind(Kind::kTiff, TiffSize(source, false));
  if (std::memcmp(magic, "\x89PNG\r\n\x1A\n", 8) == 0) return OfKind(Kind::kPng, PngSize(source));
  return std::nullopt;
}

std::optional<ImageSize> SizeOf(const ByteSource& source) {
  std::optional<ImageLayout> layout = LayoutOf(source);
  if (!layout) return std::nullopt;
  return layout->size;
}

std::uint64_t CeilDiv(std::uint64_t a, std::uint64_t b) { return (a + b - 1) / b; }

std::uint64_t PixelBytes(ImageSize size, std::uint64_t bytesPerPixel) {
  return std::uint64_t{size.width} * size.height * bytesPerPixel;
}

// The eighth of the JPEG's size (1/8 … 8/8) the decoder scales to for output.
ImageSize JpegDecodedSize(ImageSize full, ImageSize output) {
  for (std::uint64_t eighths = 1; eighths < 8; ++eighths) {
    ImageSize scaled{static_cast<std::uint32_t>(CeilDiv(std::uint64_t{full.width} * eighths, 8)),
                     static_cast<std::uint32_t>(CeilDiv(std::uint64_t{full.height} * eighths, 8))};
    if (scaled.width >= output.width && scaled.height >= output.height) return scaled;
  }
  return full;
}

// 64 coefficients of two bytes for every block of every component, in whole units of the
// largest sampling factors, as the decoder keeps them.
std::uint64_t CoefficientBytes(const ImageLayout& layout) {
  std::uint32_t maxH = 1, maxV = 1;
  for (const ImageLayout::Sampling& s : layout.components) {
    maxH = std::max(maxH, s.horizontal);
    maxV = std::max(maxV, s.vertical);
  }
  std::uint64_t unitsAcross = CeilDiv(layout.size.width, 8ull * maxH);
  std::uint64_t unitsDown = CeilDiv(layout.size.height, 8ull * maxV);
  std::uint64_t blocks = 0;
  for (const ImageLayout::Sampling& s : layout.components) blocks += unitsAcross * s.horizontal * unitsDown * s.vertical;
  return blocks * 64 * 2;
}

}  // namespace

std::uint64_t DecodeBytes(const ImageLayout& layout, ImageSize output) {
  constexpr std::uint64_t kOutputBytesPerPixel = 4;
  // A PNG or TIFF of 16 bits a sample is decoded at 8 bytes a pixel before it is converted.
  constexpr std::uint64_t kWidestBytesPerPixel = 8;
  if (output.width == 0 || output.height == 0) output = layout.size;
  std::uint64_t bytes = PixelBytes(output, kOutputBytesPerPixel);
  if (layout.kind != ImageLayout::Kind::kJpeg) {
    return bytes + PixelBytes(layout.size, kWidestBytesPerPixel);
  }
  ImageSize decoded = JpegDecodedSize(layout.size, output);
  if (!(decoded == output)) bytes += PixelBytes(decoded, kOutputBytesPerPixel);
  if (layout.wholeImageCoefficients) bytes += CoefficientBytes(layout);
  return bytes;
}

std::optional<ImageLayout> ImageLayoutOfBytes(std::string_view bytes) { return LayoutOf(MemorySource(bytes)); }

std::optional<ImageLayout> ImageLayoutOfFile(const files::ReadableFile& file) {
  if (!file.IsOpen()) return std::nullopt;
  return LayoutOf(FileSource(file));
}

std::optional<ImageLayout> ReadImageLayout(std::string_view path) {
  files::ReadableFile file;
  if (file.Open(path) != files::ReadOpen::kOk) return std::nullopt;
  return ImageLayoutOfFile(file);
}

std::optional<ImageSize> ImageSizeOfBytes(std::string_view bytes) {
  return SizeOf(MemorySource(bytes));
}

std::optional<ImageSize> ReadImageSize(std::string_view path) {
  files::ReadableFile file;
  if (file.Open(path) != files::ReadOpen::kOk) return std::nullopt;
  return SizeOf(FileSource(file));
}

bool JpegCutShort(std::string_view path) {
  files::ReadableFile file;
  if (file.Open(path) != files::ReadOpen::kOk) return false;
  return JpegCutShort(file);
}

bool JpegCutShort(const files::ReadableFile& file) {
  if (!file.IsOpen()) return false;
  // Read from the end, where a whole file has its end marker, so that one block usually answers.
  constexpr std::uint64_t kBlock = 64 * 1024;
  FileSource source(file);
  std::string block;
  std::uint64_t end = file.Size();
  int following = -1;  // the first byte of the block after this one, for a marker split between them
  while (end > 0) {
    std::uint64_t start = end > kBlock ? end - kBlock : 0;
    block.resize(end - start);
    if (!source.ReadAt(start, reinterpret_cast<unsigned char*>(block.data()), block.size())) return false;
    if (following >= 0) block.push_back(static_cast<char>(following));
    for (std::size_t i = block.size() - 1; i-- > 0;) {
      if (block[i] != '\xFF' || (block[i + 1] != '\xD9' && block[i + 1] != '\xDA')) continue;
      return block[i + 1] == '\xDA';
    }
    following = static_cast<unsigned char>(block[0]);
    end = start;
  }
  return false;
}

}  // namespace rv::image
