/*
 * Builds, stores and reads back the photo list's column layout. A constant table indexed by kind
 * gives each column's caption, the photo record member it shows and its default width, visibility,
 * line mode and alignment, and the default layout puts the kinds in table order. PhotoColumnsBytes
 * writes a layout as seven little-endian 32-bit values per column. ParsePhotoColumns reads back
 * only width, visibility and the reserved value, and ReadPhotoColumns falls back to the defaults
 * whenever the stored bytes fail its checks. PhotoColumnText picks a column's text through the
 * table's member pointer.
 */
#include "checker/ui/photo_columns.h"

#include "checker/engine/findings.h"
#include "platform/settings.h"

namespace rv::checkui {
namespace {

// Each kind's caption number is this plus the kind: kind 3 gets 2504.
constexpr int kFirstCaptionNumber = 2501;
// Seven 4-byte values per column: kind, caption number, width, visible, multi-line, alignment and
// reserved; 23 columns make 644 bytes.
constexpr std::size_t kRecordBytes = 28;
// The sum of 0 through 22, which is 253: what the kinds of a layout add up to when each appears
// once.
constexpr int kKindSum = kPhotoColumnKinds * (kPhotoColumnKinds - 1) / 2;

struct ColumnKind {
  std::string_view caption;
  std::string records::PicInfo3::*member;  // nullptr for the finding itself
  std::int32_t width;
  bool visible;
  bool multiLine;
  Alignment alignment;
};

using P = records::PicInfo3;
constexpr Alignment L = Alignment::kLeft;
constexpr Alignment R = Alignment::kRight;

// The row index is the kind, so the row order must match the kind numbers kept in stored layouts.
// Only row 0 has no member, and PhotoColumnText relies on that.
constexpr ColumnKind kKinds[kPhotoColumnKinds] = {
    {"内容", nullptr, 240, true, false, L},
    {"シリアル番号", &P::SerialNo, 52, false, false, R},
    {"写真ファイル名", &P::PicFileName, 110, true, false, L},
    {"写真ファイル日本語名", &P::PicFileNameJP, 180, false, true, L},
    {"メディア番号", &P::MediaNo, 52, false, false, R},
    {"写真MIME", &P::PicFileMIME, 60, false, false, L},
    {"写真ファイル情報予備", &P::PicFileNote, 180, false, true, L},
    {"写真-大分類", &P::Folder1, 80, true, false, L},
    {"写真区分", &P::Folder2, 80, true, false, L},
    {"工種", &P::Folder3, 110, true, false, L},
    {"種別", &P::Folder4, 110, true, false, L},
    {"細別", &P::Folder5, 110, true, false, L},
    {"写真タイトル", &P::PicFileTitle, 150, true, true, L},
    {"工種区分予備", &P::FolderNote, 180, false, true, L},
    {"撮影箇所", &P::Place, 150, true, true, L},
    {"撮影年月日", &P::ShootDate, 90, true, true, L},
    {"撮影情報予備", &P::ShootNote, 180, false, true, L},
    {"施工管理値", &P::KanriText, 180, false, true, L},
    {"施工管理値予備", &P::KanriNote, 180, false, true, L},
    {"状況説明予備", &P::StateNote, 180, false, true, L},
    {"請負者説明文", &P::ContractorNote, 180, false, true, L},
    {"写真情報予備", &P::PicInfoNote, 180, false, true, L},
    {"代表写真", &P::KeyFlags, 62, false, true, L},
};

constexpr std::string_view kAppKey = "Rokuvia\\7.0";
constexpr std::string_view kSection = "dtchk";
constexpr std::string_view kValueName = "CheckPhotoCols";

// Appends value low byte first: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF.
void PutInt(std::string& bytes, std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
}

// Reads back the 4 bytes at offset as PutInt wrote them, starting from the highest byte; the
// caller must keep offset + 4 within bytes.
std::int32_t GetInt(std::string_view bytes, std::size_t offset) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i)
    bits = bits << 8 | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(bits);
}

// Flags are stored as the classic true (-1) and false (0).
std::int32_t FlagValue(bool flag) { return flag ? -1 : 0; }

// kind must lie in 0..22, because it indexes the table unchecked; reserved starts at 0.
PhotoColumn DefaultColumn(int kind) {
  const ColumnKind& k = kKinds[kind];
  return {kind, kFirstCaptionNumber + kind, k.width, k.visible, k.multiLine, k.alignment, 0};
}

}  // namespace

// Kind i sits at display position i.
PhotoColumns DefaultPhotoColumns() {
  PhotoColumns columns;
  for (int kind = 0; kind < kPhotoColumnKinds; ++kind) columns[kind] = DefaultColumn(kind);
  return columns;
}

std::string_view ColumnCaption(int kind) {
  // An out-of-range kind gets an empty caption.
  return kind >= 0 && kind < kPhotoColumnKinds ? kKinds[kind].caption : std::string_view();
}

// Columns go out in display order, with visible and multi-line as -1 or 0.
std::string PhotoColumnsBytes(const PhotoColumns& columns) {
  std::string bytes;
  for (const PhotoColumn& column : columns) {
    PutInt(bytes, column.kind);
    PutInt(bytes, column.captionNumber);
    PutInt(bytes, column.width);
    PutInt(bytes, FlagValue(column.visible));
    PutInt(bytes, FlagValue(column.multiLine));
    PutInt(bytes, static_cast<std::int32_t>(column.alignment));
    PutInt(bytes, column.reserved);
  }
  return bytes;
}

std::optional<PhotoColumns> ParsePhotoColumns(std::string_view bytes) {
  // Any length other than 644 bytes is refused before the first read, so the reads below stay in
  // range.
  if (bytes.size() != kRecordBytes * kPhotoColumnKinds) return std::nullopt;
  PhotoColumns columns;
  // long long, so that 23 widths of up to 2^31 - 1 each cannot overflow the sum.
  long long kindSum = 0, widthSum = 0;
  bool anyVisible = false;
  for (int i = 0; i < kPhotoColumnKinds; ++i) {
    std::size_t at = kRecordBytes * static_cast<std::size_t>(i);
    std::int32_t kind = GetInt(bytes, at);
    // A kind outside the table cannot be shown; it also spoils the sum below.
    if (kind < 0 || kind >= kPhotoColumnKinds) return std::nullopt;
    // Caption number, line mode and alignment come from the stored kind's defaults. Only the width
    // at +8, the visible flag at +12 and the reserved value at +24 are read; +4, +16 and +20 are
    // skipped.
    PhotoColumn column = DefaultColumn(kind);
    column.width = GetInt(bytes, at + 8);
    // Any nonzero value counts as visible, not only the stored -1.
    column.visible = GetInt(bytes, at + 12) != 0;
    column.reserved = GetInt(bytes, at + 24);
    kindSum += kind;
    widthSum += column.width;
    anyVisible = anyVisible || column.visible;
    columns[i] = column;
  }
  // Refused when the kinds do not sum to 253, when all widths sum below 1, or when no column is
  // visible; widths are not held to IsColumnWidth here.
  if (kindSum != kKindSum || widthSum < 1 || !anyVisible) return std::nullopt;
  return columns;
}

// Any stored value that ParsePhotoColumns refuses yields the default layout.
PhotoColumns ReadPhotoColumns() {
  return ParsePhotoColumns(settings::ReadBinarySetting(kAppKey, kSection, kValueName))
      .value_or(DefaultPhotoColumns());
}

void WritePhotoColumns(const PhotoColumns& columns) {
  settings::WriteBinarySetting(kAppKey, kSection, kValueName, PhotoColumnsBytes(columns));
}

std::string PhotoColumnText(int kind, const ErrLog& finding, const records::PicInfo3* photo) {
  // Kind 0 is the finding's own text, and it is returned even when photo is null.
  if (kind == 0) return check::FindingText(finding);
  if (kind < 0 || kind >= kPhotoColumnKinds || photo == nullptr) return {};
  // Only kinds 1..22 reach here, and each of their table rows has a member.
  return photo->*kKinds[kind].member;
}

}  // namespace rv::checkui
