// The pixel size of an image file as its header declares it. Nothing is decoded: a JPEG is
// read up to its first frame header, a TIFF up to the entries of its first directory, a BMP
// or PNG up to its fixed header fields. Files come from deliveries and may be cut short,
// empty, of another kind or hostile; every read is bounded and checked, and a file that does
// not state a size (or states zero) gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/readable_file.h"

namespace rv::image {

struct ImageSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// JPEG, TIFF (either byte order), BMP and PNG. Nothing for anything else, for a path that is
// not a regular file, and for a header that is cut short or inconsistent.
std::optional<ImageSize> ReadImageSize(std::string_view path);
// The same on the bytes of a file held in memory.
std::optional<ImageSize> ImageSizeOfBytes(std::string_view bytes);

// What a decoder must hold to decode an image: its size, and for a JPEG its components with
// their sampling factors and whether the whole image's coefficients are kept at once
// (progressive and other multi-scan files, decoded scan by scan over the whole picture).
struct ImageLayout {
  enum class Kind { kJpeg, kTiff, kBmp, kPng };
  struct Sampling {
    std::uint32_t horizontal = 1;
    std::uint32_t vertical = 1;
  };
  Kind kind = Kind::kJpeg;
  ImageSize size;
  std::vector<Sampling> components;  // JPEG only
  bool wholeImageCoefficients = false;  // JPEG only
};

std::optional<ImageLayout> ReadImageLayout(std::string_view path);
std::optional<ImageLayout> ImageLayoutOfBytes(std::string_view bytes);
// The same from a file already open (read at offsets: the file's position does not move).
std::optional<ImageLayout> ImageLayoutOfFile(const files::ReadableFile& file);

// The bytes a decode of the image into a picture of output pixels (4 bytes each) allocates: the
// picture, the decoder's own picture when it decodes at another size than output (a JPEG
// at the nearest eighth of its size that covers output, any other format at full size), and
// for a multi-scan JPEG the coefficients of the whole image, which no reduced scale spares.
// A guard to be compared before anything is decoded; the header alone decides it.
std::uint64_t DecodeBytes(const ImageLayout& layout, ImageSize output);

// A JPEG file cut short still decodes, its lost part filled in grey. It is known by its last scan
// (FF DA) not being followed by the end-of-image marker (FF D9): inside a scan a marker byte is
// always escaped, so neither can be mistaken for picture data. False for a file that cannot be
// read or holds neither marker.
bool JpegCutShort(std::string_view path);
bool JpegCutShort(const files::ReadableFile& file);

}  // namespace rv::image
