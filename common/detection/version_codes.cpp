/*
 * Maps version codes to the names the viewer shows, packs the eight codes into the 32-byte record
 * and back, and picks a name for a delivery that states no standard. Each name lookup scans one
 * table for the first row with the code. Fields gives ToBytes and FromBytes one shared order of
 * the codes, so the two functions agree on the byte layout.
 */
#include "common/detection/version_codes.h"

#include <utility>

#include "common/models/editions.h"

namespace rv::detection {

namespace {

using NameRow = std::pair<int, std::string_view>;

// Construction names by IndexC code. There is no row for 3, so IndexCName(3) is empty.
constexpr NameRow kIndexCNames[] = {
    {1, "工事完成図書の電子納品要領(案) 平成13年8月 国土交通省"},
    {2, "工事完成図書の電子納品要領(案) 電気通信設備編 平成15年7月 国土交通省"},
    {4, "工事記録写真等撮影要領(工事編) 平成14年12月 日本道路公団"},
    {5, "工事記録写真等撮影要領(施設編) 平成16年4月 日本道路公団"},
    {6, "工事完成図書の電子納品要領(案) 平成16年6月 国土交通省"},
    {7, "工事完成図書の電子納品要領(案) 電気通信設備編 平成16年6月 国土交通省"},
    {8, "デジタル写真管理情報基準(案) 平成11年8月 国土交通省"},
    {9, "デジタル写真管理情報基準(案) 平成14年7月 国土交通省"},
    {10, "工事完成図書の電子納品要領(案) 平成17年4月 農林水産省"},
    {11, "工事完成図書の電子納品要領(案) 電気通信設備編 平成17年4月 農林水産省"},
    {12, "工事写真の撮り方 (改訂第2版) 建築編 公共建築協会"},
    {13, "工事写真の撮り方 (改訂第2版) 建築設備編 公共建築協会"},
    {14, "営繕工事電子納品要領(案) 平成14年11月 国土交通省"},
    {15, "工事記録写真等撮影要領 平成18年7月 東・中・西日本高速道路(株)"},
    {16, "工事完成図書の電子納品要領(案) 機械設備工事編 平成18年3月 国土交通省"},
    {17, "工事記録写真電子納品要領(案) 平成18年6月 日本下水道事業団"},
    {18, "工事完成図書の電子納品要領(案) 機械設備工事編 平成19年4月 農林水産省"},
    {19, "工事完成図書電子納品要領(案) 平成19年8月 日本下水道事業団"},
};

// Service names by IndexD code. There are no rows for 3, 6 and 7.
constexpr NameRow kIndexDNames[] = {
    {1, "土木設計業務等の電子納品要領(案) 平成13年8月 国土交通省"},
    {2, "土木設計業務等の電子納品要領(案) 電気通信設備編 平成15年7月 国土交通省"},
    {4, "土木設計業務等の電子納品要領(案) 平成16年6月 国土交通省"},
    {5, "土木設計業務等の電子納品要領(案) 電気通信設備編 平成16年6月 国土交通省"},
    {8, "デジタル写真管理情報基準(案) 平成11年8月 国土交通省"},
    {9, "デジタル写真管理情報基準(案) 平成14年7月 国土交通省"},
    {10, "設計業務等の電子納品要領(案) 平成17年4月 農林水産省"},
    {11, "設計業務等の電子納品要領(案) 電気通信設備編 平成17年4月 農林水産省"},
    {12, "土木設計業務等の電子納品要領(案) 機械設備工事編 平成18年3月 国土交通省"},
    {13, "設計業務等の電子納品要領(案) 機械設備工事編 平成19年4月 農林水産省"},
    {14, "実施設計業務等電子納品(案) 平成19年8月 日本下水道事業団"},
};

// Photo names by Photo code, 1 through 14 with no gaps.
constexpr NameRow kPhotoNames[] = {
    {1, "デジタル写真管理情報基準(案) 平成11年8月 国土交通省"},
    {2, "デジタル写真管理情報基準(案) 平成14年7月 国土交通省"},
    {3, "工事記録写真等撮影要領(工事編) 平成14年12月 日本道路公団"},
    {4, "工事記録写真等撮影要領(施設編) 平成16年4月 日本道路公団"},
    {5, "デジタル写真管理情報基準(案) 平成16年6月 国土交通省"},
    {6, "電子化写真データの作成要領(案) 平成17年4月 農林水産省"},
    {7, "工事写真の撮り方 (改訂第2版) 建築編 公共建築協会"},
    {8, "工事写真の撮り方 (改訂第2版) 建築設備編 公共建築協会"},
    {9, "デジタル写真管理情報基準(案) 平成18年1月 国土交通省"},
    {10, "工事記録写真等撮影要領 平成18年7月 東・中・西日本高速道路(株)"},
    {11, "電子化写真データの作成要領(案) 平成17年4月(平成18年4月正誤表対応版) 農林水産省"},
    {12, "工事記録写真電子納品要領(案) 平成18年6月 日本下水道事業団"},
    {13, "工事記録写真電子納品要領(案) 平成19年8月 日本下水道事業団"},
    // Edition 05 ("PHOTO05.DTD"); the name is ours.
    {14, "デジタル写真管理情報基準 PHOTO05"},
};

// A linear scan that returns the first row whose code matches, else an empty view. Code 0 is in no
// table, so it always gives empty.
template <std::size_t N>
std::string_view Lookup(const NameRow (&rows)[N], int code) {
  for (const NameRow& row : rows)
    if (row.first == code) return row.second;
  return {};
}

// Maps i to a field in declaration order, so IndexC takes bytes 0–3 and Boring bytes 28–31. i must
// be below 8, because the array has eight entries.
std::int32_t* Fields(VersionCodes& c, std::size_t i) {
  std::int32_t* fields[] = {&c.IndexC, &c.IndexD,   &c.Photo,  &c.Drawing,
                            &c.DrawingS, &c.DrawingF, &c.Survey, &c.Boring};
  return fields[i];
}

}  // namespace

std::array<unsigned char, 32> ToBytes(const VersionCodes& codes) {
  std::array<unsigned char, 32> bytes{};
  // Fields takes a non-const reference, so it reads from a copy rather than from codes.
  VersionCodes copy = codes;
  for (std::size_t i = 0; i < 8; ++i) {
    // The cast to unsigned keeps the bit pattern of a negative code. The shifts put the low byte
    // first: 258 (0x102) becomes 02 01 00 00.
    auto value = static_cast<std::uint32_t>(*Fields(copy, i));
    for (std::size_t b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<unsigned char>(value >> (8 * b));
  }
  return bytes;
}

VersionCodes FromBytes(const std::array<unsigned char, 32>& bytes) {
  VersionCodes codes;
  for (std::size_t i = 0; i < 8; ++i) {
    std::uint32_t value = 0;
    // Reassembles the low byte first. 0xFFFFFFFF converts back to -1, so ToBytes and FromBytes
    // round-trip every int32.
    for (std::size_t b = 0; b < 4; ++b) value |= std::uint32_t{bytes[i * 4 + b]} << (8 * b);
    *Fields(codes, i) = static_cast<std::int32_t>(value);
  }
  return codes;
}

std::string_view IndexCName(int code) { return Lookup(kIndexCNames, code); }
std::string_view IndexDName(int code) { return Lookup(kIndexDNames, code); }
std::string_view PhotoName(int code) { return Lookup(kPhotoNames, code); }

// The tests run in order and the first match wins: a photo-standard management code gives its full
// construction name, then IndexC 1 or 2 gives its short label, then an edition-02 service code
// gives its service name.
std::string_view UnstatedStandardName(const VersionCodes& codes) {
  // The two ministry rules of edition 02 are known by their short labels.
  constexpr NameRow kShortIndexCNames[] = {{1, "土木200108-01"}, {2, "電通200307-01"}};
  if (models::kPhotoStandardManagementCodes.Holds(codes.IndexC)) return IndexCName(codes.IndexC);
  if (std::string_view label = Lookup(kShortIndexCNames, codes.IndexC); !label.empty()) return label;
  if (models::kServiceCodesOfEdition02.Holds(codes.IndexD)) return IndexDName(codes.IndexD);
  // Empty when no test matched, for example when every code is 0.
  return {};
}

}  // namespace rv::detection
