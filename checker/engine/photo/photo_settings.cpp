#include "checker/engine/photo/photo_settings.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/settings.h"

namespace rv::check::photo {
namespace {

constexpr std::string_view kAppKey = "Rokuvia\\7.0";
constexpr std::string_view kPhotoSection = "dtchk\\PHOTO";
constexpr std::string_view kInfoSection = "dtchk\\INDEX_P";
constexpr std::string_view kCommonSection = "Common";

constexpr int kRead = -1;  // read even under standard settings

using Field = int PhotoCheckSettings::*;

struct SwitchRow {
  std::string_view section;
  std::string_view name;
  Field field;
  int readDefault;
  int standard;                     // the value under standard settings, or kRead
  std::array<int, 5> only;  // the standard codes the row is for; none: every code
};

// The first row of a name that is for the code wins, so rows for some codes come first.
const SwitchRow kRows[] = {
    {kInfoSection, "Contents", &PhotoCheckSettings::InfoContents, 1, 1, {}},
    {kInfoSection, "Nendo", &PhotoCheckSettings::Nendo, 1, 1, {}},
    {kInfoSection, "KojiNo", &PhotoCheckSettings::KojiNo, 1, 1, {}},
    {kInfoSection, "Kasen", &PhotoCheckSettings::Kasen, 0, kRead, {}},
    {kInfoSection, "KojiName", &PhotoCheckSettings::KojiName, 1, 1, {}},
    {kInfoSection, "Place", &PhotoCheckSettings::KojiPlace, 1, 1, {}},
    {kInfoSection, "Order1", &PhotoCheckSettings::Order1, 1, 1, {}},
    {kInfoSection, "Order2", &PhotoCheckSettings::Order2, 0, kRead, {}},
    {kInfoSection, "Order3", &PhotoCheckSettings::Order3, 0, kRead, {}},
    {kInfoSection, "OrderCode", &PhotoCheckSettings::OrderCode, 1, 1, {}},
    {kInfoSection, "Comp", &PhotoCheckSettings::Comp, 1, 1, {}},
    {kInfoSection, "CompCode", &PhotoCheckSettings::CompCode, 0, kRead, {}},
    {kInfoSection, "KojiNoType", &PhotoCheckSettings::KojiNoType, 3, 3, {}},
    {kInfoSection, "DateData", &PhotoCheckSettings::InfoDateData, 1, 1, {}},

    {kPhotoSection, "Contents", &PhotoCheckSettings::Contents, 1, 1, {}},
    {kPhotoSection, "Bunrui", &PhotoCheckSettings::Bunrui, 1, 1, {}},
    {kPhotoSection, "BunruiData", &PhotoCheckSettings::BunruiData, 1, 1, {}},
    {kPhotoSection, "Kubun", &PhotoCheckSettings::Kubun, 1, 1, {}},
    {kPhotoSection, "KubunData", &PhotoCheckSettings::KubunData, 1, 1, {}},
    {kPhotoSection, "PicTitle", &PhotoCheckSettings::PicTitle, 1, 1, {}},
    {kPhotoSection, "DraTitle", &PhotoCheckSettings::DraTitle, 1, 1, {}},
    {kPhotoSection, "ShootDate", &PhotoCheckSettings::ShootDate, 1, 1, {9, 10, 11, 12, 13}},
    {kPhotoSection, "ShootDate", &PhotoCheckSettings::ShootDate, 1, kRead, {}},
    {kPhotoSection, "Place", &PhotoCheckSettings::Place, 0, kRead, {}},
    {kPhotoSection, "DateData", &PhotoCheckSettings::DateData, 0, kRead, {}},
    {kPhotoSection, "KanriText", &PhotoCheckSettings::KanriText, 0, kRead, {}},
    {kPhotoSection, "FolderData", &PhotoCheckSettings::FolderData, 0, kRead, {}},
    {kPhotoSection, "FolderData2", &PhotoCheckSettings::FolderData2, 1, kRead, {}},

    // The sewage works standards prescribe pixel and size limits of their own.
    {kPhotoSection, "PicPixels", &PhotoCheckSettings::PicPixels, 1, 1, {12, 13}},
    {kPhotoSection, "PicPixelsData", &PhotoCheckSettings::PicPixelsData, 100, 100, {12, 13}},
    {kPhotoSection, "PicFileSize", &PhotoCheckSettings::PicFileSize, 1, 1, {12, 13}},
    {kPhotoSection, "PicFileSizeData", &PhotoCheckSettings::PicFileSizeData, 600, 600, {12, 13}},
    {kPhotoSection, "PicFileSizeLw", &PhotoCheckSettings::PicFileSizeLw, 1, 1, {12, 13}},
    {kPhotoSection, "PicFileSizeDataL", &PhotoCheckSettings::PicFileSizeDataL, 300, 300, {12, 13}},
    // The 2006 highway standard limits the size of photos and drawings.
    {kPhotoSection, "PicFileSize", &PhotoCheckSettings::PicFileSize, 0, 1, {10}},
    {kPhotoSection, "PicFileSizeData", &PhotoCheckSettings::PicFileSizeData, 500, 500, {10}},
    {kPhotoSection, "DraFileSize", &PhotoCheckSettings::DraFileSize, 0, 1, {10}},

    {kPhotoSection, "PicPixels", &PhotoCheckSettings::PicPixels, 0, kRead, {}},
    {kPhotoSection, "PicPixelsData", &PhotoCheckSettings::PicPixelsData, 80, kRead, {}},
    {kPhotoSection, "DraPixels", &PhotoCheckSettings::DraPixels, 0, kRead, {}},
    {kPhotoSection, "PicFileSize", &PhotoCheckSettings::PicFileSize, 0, kRead, {}},
    {kPhotoSection, "PicFileSizeData", &PhotoCheckSettings::PicFileSizeData, 500, kRead, {}},
    {kPhotoSection, "PicFileSizeLw", &PhotoCheckSettings::PicFileSizeLw, 0, kRead, {}},
    {kPhotoSection, "PicFileSizeDataL", &PhotoCheckSettings::PicFileSizeDataL, 300, kRead, {}},
    {kPhotoSection, "DraFileSize", &PhotoCheckSettings::DraFileSize, 0, kRead, {}},

    {kCommonSection, "RulePhotoJSType", &PhotoCheckSettings::RulePhotoJSType, 0, kRead, {}},
};

bool IsFor(const SwitchRow& row, int standardType) {
  return row.only[0] == 0 ||
         std::find(row.only.begin(), row.only.end(), standardType) != row.only.end();
}

// A stored value that is no whole number counts as missing.
int ReadNumber(std::string_view section, std::string_view name, int defaultValue) {
  std::string text = settings::ReadSetting(kAppKey, section, name, std::to_string(defaultValue));
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

}  // namespace

PhotoCheckSettings ReadPhotoCheckSettings(int standardType) {
  bool standard = ReadNumber("dtchk", "PHOTO", 1) != 0;
  PhotoCheckSettings settings;
  std::span<const SwitchRow> rows(kRows);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SwitchRow& row = rows[i];
    if (!IsFor(row, standardType)) continue;
    bool taken = std::any_of(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i),
                             [&](const SwitchRow& earlier) {
                               return earlier.field == row.field && IsFor(earlier, standardType);
                             });
    if (taken) continue;
    settings.*row.field = standard && row.standard != kRead
                              ? row.standard
                              : ReadNumber(row.section, row.name, row.readDefault);
  }
  return settings;
}

}  // namespace rv::check::photo
