// The columns of the report's photo list: which photo data stand beside each finding, in
// which order and how wide. The layout is kept per user as one binary value of 23 records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/err_log.h"
#include "common/records/pic_info3.h"

namespace rv::checkui {

enum class Alignment : std::int32_t { kLeft = 0, kRight = 1, kCentre = 2 };

struct PhotoColumn {
  std::int32_t kind = 0;  // 0 the finding, 1..22 a member of the photo record
  std::int32_t captionNumber = 0;
  std::int32_t width = 0;  // pixels
  bool visible = false;
  bool multiLine = false;
  Alignment alignment = Alignment::kLeft;
  std::int32_t reserved = 0;
};

inline constexpr int kPhotoColumnKinds = 23;
using PhotoColumns = std::array<PhotoColumn, kPhotoColumnKinds>;  // in display order

// The widths the column dialog accepts: a narrower column would make the findings vanish.
inline constexpr int kMinColumnWidth = 10;
inline constexpr int kMaxColumnWidth = 600;
constexpr bool IsColumnWidth(int width) {
  return width >= kMinColumnWidth && width <= kMaxColumnWidth;
}

PhotoColumns DefaultPhotoColumns();
std::string_view ColumnCaption(int kind);

// The stored form: 28 bytes per column, little-endian, in display order.
std::string PhotoColumnsBytes(const PhotoColumns& columns);
// The layout in bytes when it is usable (23 records, every kind once, some width, a visible
// column); captions, line modes and alignments always come from the defaults.
std::optional<PhotoColumns> ParsePhotoColumns(std::string_view bytes);

// The user's layout, or the defaults when none usable is stored.
PhotoColumns ReadPhotoColumns();
void WritePhotoColumns(const PhotoColumns& columns);

// The severity prefix and message of a finding as the report lists it.
// The text of one column for a finding about photo (nullptr: no record).
std::string PhotoColumnText(int kind, const ErrLog& finding, const records::PicInfo3* photo);

}  // namespace rv::checkui
