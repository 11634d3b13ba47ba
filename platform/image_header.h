// The pixel size of an image file as its header declares it. Nothing is decoded: a JPEG is
// read up to its first frame header, a TIFF up to the entries of its first directory, a BMP
// or PNG up to its fixed header fields. Files come from deliveries and may be cut short,
// empty, of another kind or hostile; every read is bounded and checked, and a file that does
// not state a size (or states zero) gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

// A JPEG file cut short still decodes, its lost part filled in grey. It is known by its last scan
// (FF DA) not being followed by the end-of-image marker (FF D9): inside a scan a marker byte is
// always escaped, so neither can be mistaken for picture data. False for a file that cannot be
// read or holds neither marker.
bool JpegCutShort(std::string_view path);

}  // namespace rv::image
