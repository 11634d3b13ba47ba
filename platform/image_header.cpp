#include "platform/image_header.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  explicit FileSource(int fd) : fd_(fd) {}
  bool ReadAt(std::uint64_t offset, unsigned char* out, std::size_t count) const override {
    std::size_t done = 0;
    while (done < count) {
      ssize_t n = pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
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

// Walks the segments after the start of image to the first frame header. A real file has a
// few dozen segments before it; the bound keeps a file of empty segments from taking long.
std::optional<ImageSize> JpegSize(const ByteSource& source) {
  constexpr int kMaxSegments = 4096;
  std::uint64_t at = 2;
  for (int segment = 0; segment < kMaxSegments; ++segment) {
    unsigned char head[4];
    if (!source.ReadAt(at, head, 2) || head[0] != 0xFF) return std::nullopt;
    unsigned marker = head[1];
    if (marker == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (StandsAlone(marker)) {
      at += 2;
      continue;
    }
    if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
    if (!source.ReadAt(at + 2, head + 2, 2)) return std::nullopt;
    std::uint32_t length = Big16(head + 2);
    if (length < 2) return std::nullopt;
    if (IsFrameMarker(marker)) {
      unsigned char frame[5];  // precision, height, width
      if (length < 7 || !source.ReadAt(at + 4, frame, sizeof frame)) return std::nullopt;
      return Sized(Big16(frame + 3), Big16(frame + 1));
    }
    at += 2 + length;
  }
  return std::nullopt;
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

std::optional<ImageSize> SizeOf(const ByteSource& source) {
  unsigned char magic[8];
  if (!source.ReadAt(0, magic, 2)) return std::nullopt;
  if (magic[0] == 0xFF && magic[1] == 0xD8) return JpegSize(source);
  if (magic[0] == 'B' && magic[1] == 'M') return BmpSize(source);
  if (!source.ReadAt(0, magic, sizeof magic)) return std::nullopt;
  if (std::memcmp(magic, "II*\0", 4) == 0) return TiffSize(source, true);
  if (std::memcmp(magic, "MM\0*", 4) == 0) return TiffSize(source, false);
  if (std::memcmp(magic, "\x89PNG\r\n\x1A\n", 8) == 0) return PngSize(source);
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ImageSizeOfBytes(std::string_view bytes) {
  return SizeOf(MemorySource(bytes));
}

std::optional<ImageSize> ReadImageSize(std::string_view path) {
  // Non-blocking, so that a named pipe in a delivery cannot stall the open.
  int fd = open(std::string(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status;
  std::optional<ImageSize> size;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) size = SizeOf(FileSource(fd));
  close(fd);
  return size;
}

bool JpegCutShort(std::string_view path) {
  int fd = open(std::string(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status;
  bool cut = false;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    // Read from the end, where a whole file has its end marker, so that one block usually answers.
    constexpr std::uint64_t kBlock = 64 * 1024;
    FileSource file(fd);
    std::string block;
    std::uint64_t end = static_cast<std::uint64_t>(status.st_size);
    int following = -1;  // the first byte of the block after this one, for a marker split between them
    bool decided = false;
    while (end > 0 && !decided) {
      std::uint64_t start = end > kBlock ? end - kBlock : 0;
      block.resize(end - start);
      if (!file.ReadAt(start, reinterpret_cast<unsigned char*>(block.data()), block.size())) break;
      if (following >= 0) block.push_back(static_cast<char>(following));
      for (std::size_t i = block.size() - 1; i-- > 0;) {
        if (block[i] != '\xFF' || (block[i + 1] != '\xD9' && block[i + 1] != '\xDA')) continue;
        cut = block[i + 1] == '\xDA';
        decided = true;
        break;
      }
      following = static_cast<unsigned char>(block[0]);
      end = start;
    }
  }
  close(fd);
  return cut;
}

}  // namespace rv::image
