/*
 * Chooses the captions of the contract lines from which index code a delivery has. It also names
 * the standard a delivery follows, from the text its files give or, when that is empty, from a
 * small table keyed by one code field.
 */
#include "common/detection/delivery_display.h"

namespace rv::detection {
namespace {

constexpr DeliveryCaptions kConstruction{"工事情報:", "工事番号:", "工事名称:", "工期開始日:",
                                         "工期終了日:"};
constexpr DeliveryCaptions kService{"業務情報:", "設計書コード:", "業務名称:", "履行期間-着手:",
                                    "履行期間-完了:"};
constexpr DeliveryCaptions kBeforeDetection{"XML情報", "工事番号:", "工事名称:", "工期開始日:",
                                            "工期終了日:"};

// family points at one field of VersionCodes, so a single table can match on IndexC or on IndexD.
struct StandardByCode {
  std::int32_t VersionCodes::*family;
  int code;
  std::string_view name;
};

// Deliveries whose files name no standard: the photo-only editions and the old editions.
constexpr StandardByCode kStandardsByCode[] = {
    {&VersionCodes::IndexC, 8, "デジタル写真管理情報基準(案) 平成11年8月 国土交通省"},
    {&VersionCodes::IndexC, 9, "デジタル写真管理情報基準(案) 平成14年7月 国土交通省"},
    {&VersionCodes::IndexC, 1, "土木200108-01"},
    {&VersionCodes::IndexC, 2, "電通200307-01"},
    {&VersionCodes::IndexD, 1, "土木設計業務等の電子納品要領(案) 平成13年8月 国土交通省"},
    {&VersionCodes::IndexD, 2,
     "土木設計業務等の電子納品要領(案) 電気通信設備編 平成15年7月 国土交通省"},
};

}  // namespace

const DeliveryCaptions& DefaultDeliveryCaptions() { return kBeforeDetection; }

std::optional<DeliveryCaptions> CaptionsFor(const VersionCodes& codes) {
  // When both codes are set, or neither is, no caption set fits.
  if (codes.IndexC != 0 && codes.IndexD == 0) return kConstruction;
  if (codes.IndexC == 0 && codes.IndexD != 0) return kService;
  return std::nullopt;
}

std::string ShownStandard(const VersionCodes& codes, std::string_view appliedStandard) {
  if (!appliedStandard.empty()) return std::string(appliedStandard);
  // Rows are tried in order and the first whose field equals its code gives the name. The IndexC
  // rows are therefore checked before the IndexD rows.
  for (const StandardByCode& row : kStandardsByCode)
    if (codes.*row.family == row.code) return std::string(row.name);
  return {};
}

}  // namespace rv::detection
