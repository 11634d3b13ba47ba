// The codes by which the system names the applied standard of each kind of management data.
// 0 always means none or not recognised.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rv::detection {

struct VersionCodes {
  std::int32_t IndexC = 0;    // construction
  std::int32_t IndexD = 0;    // service
  std::int32_t Photo = 0;
  std::int32_t Drawing = 0;   // service drawings
  std::int32_t DrawingS = 0;  // construction drawings at ordering
  std::int32_t DrawingF = 0;  // construction drawings at completion
  std::int32_t Survey = 0;
  std::int32_t Boring = 0;
  friend bool operator==(const VersionCodes&, const VersionCodes&) = default;
};

// The record as the photo database stores it: 32 bytes, each code little-endian in order.
std::array<unsigned char, 32> ToBytes(const VersionCodes& codes);
VersionCodes FromBytes(const std::array<unsigned char, 32>& bytes);

// The names that the viewer shows for a code; empty for a code without a name.
std::string_view IndexCName(int code);
std::string_view IndexDName(int code);
std::string_view PhotoName(int code);

// The name shown for a delivery whose management file states no applied standard, as the
// codes imply it; empty when they imply none.
std::string_view UnstatedStandardName(const VersionCodes& codes);

}  // namespace rv::detection
