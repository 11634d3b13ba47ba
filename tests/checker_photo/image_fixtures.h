// Image file headers built byte by byte, for the header reader and the image checks.
#pragma once

#include <cstdint>
#include <string>

namespace rv::testing {

inline std::string Big16(unsigned v) { return {char(v >> 8), char(v & 0xFF)}; }
inline std::string Big32(std::uint32_t v) { return Big16(v >> 16) + Big16(v & 0xFFFF); }
inline std::string Little16(unsigned v) { return {char(v & 0xFF), char(v >> 8)}; }
inline std::string Little32(std::uint32_t v) { return Little16(v & 0xFFFF) + Little16(v >> 16); }

// A JPEG start: an APP0 and a comment segment, then the frame header of the given marker.
inline std::string Jpeg(unsigned width, unsigned height, unsigned char frame = 0xC0) {
  std::string app0 = "\xFF\xE0" + Big16(16) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14);
  std::string comment = "\xFF\xFE" + Big16(7) + "hello";
  std::string sof = std::string("\xFF") + char(frame) + Big16(17) + "\x08" + Big16(height) +
                    Big16(width) + "\x03" + std::string(9, '\x11');
  return "\xFF\xD8" + app0 + comment + sof + "\xFF\xDA" + Big16(8) + std::string(6, '\0');
}

inline std::string Png(std::uint32_t width, std::uint32_t height) {
  return std::string("\x89PNG\r\n\x1A\n", 8) + Big32(13) + "IHDR" + Big32(width) + Big32(height) +
         std::string("\x08\x02\0\0\0", 5) + Big32(0);
}

inline std::string Bmp(std::int32_t width, std::int32_t height) {
  return "BM" + Little32(0) + Little32(0) + Little32(54) + Little32(40) +
         Little32(static_cast<std::uint32_t>(width)) + Little32(static_cast<std::uint32_t>(height)) +
         Little16(1) + Little16(24) + std::string(24, '\0');
}

inline std::string BmpCore(unsigned width, unsigned height) {
  return "BM" + Little32(0) + Little32(0) + Little32(26) + Little32(12) + Little16(width) +
         Little16(height) + Little16(1) + Little16(24);
}

// A TIFF with its first directory after the header: a software tag first, then the width
// and height as type (3 SHORT, 4 LONG).
inline std::string Tiff(bool little, std::uint32_t width, std::uint32_t height, unsigned type = 3) {
  auto u16 = [little](unsigned v) { return little ? Little16(v) : Big16(v); };
  auto u32 = [little](std::uint32_t v) { return little ? Little32(v) : Big32(v); };
  auto value = [&](std::uint32_t v) { return type == 3 ? u16(v) + u16(0) : u32(v); };
  std::string tiff = little ? std::string("II*\0", 4) : std::string("MM\0*", 4);
  tiff += u32(8) + u16(3);
  tiff += u16(305) + u16(2) + u32(4) + u32(0);
  tiff += u16(256) + u16(type) + u32(1) + value(width);
  tiff += u16(257) + u16(type) + u32(1) + value(height);
  return tiff + u32(0);
}

}  // namespace rv::testing
