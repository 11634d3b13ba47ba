/*
 * Builds a PhotoCheckSettings by copying named switches from the user's check settings into its
 * int fields, through tables of member pointers. The construction-information table is read from
 * the index switch table under the edition IndexPEdition(standardType). The photo table is read
 * from the photo switch table under standardType itself. Names such as "Contents", "Place" and
 * "DateData" occur in both tables but fill different fields, because each table is looked up in
 * its own settings.
 */
#include "checker/engine/photo/photo_settings.h"

#include <string_view>

#include "checker/engine/check_switches.h"

namespace rv::check::photo {
namespace {

using Field = int PhotoCheckSettings::*;

// One row: the switch name passed to CheckSettings::Value and the member that receives its value.
struct FieldOf {
  std::string_view name;
  Field field;
};

// The construction information inside the photo file.
constexpr FieldOf kInfoFields[] = {
    {"Contents", &PhotoCheckSettings::InfoContents}, {"Nendo", &PhotoCheckSettings::Nendo},
    {"KojiNo", &PhotoCheckSettings::KojiNo},         {"Kasen", &PhotoCheckSettings::Kasen},
    {"KojiName", &PhotoCheckSettings::KojiName},     {"Place", &PhotoCheckSettings::KojiPlace},
    {"Order1", &PhotoCheckSettings::Order1},         {"Order2", &PhotoCheckSettings::Order2},
    {"Order3", &PhotoCheckSettings::Order3},         {"OrderCode", &PhotoCheckSettings::OrderCode},
    {"Comp", &PhotoCheckSettings::Comp},             {"CompCode", &PhotoCheckSettings::CompCode},
    {"KojiNoType", &PhotoCheckSettings::KojiNoType}, {"DateData", &PhotoCheckSettings::InfoDateData},
};

// PicPixels, the file-size switches and DraPixels are members of the ImageCheckSettings base,
// reached through PhotoCheckSettings member pointers, so they come from the same photo switches as
// the photo's own flags.
constexpr FieldOf kPhotoFields[] = {
    {"Contents", &PhotoCheckSettings::Contents},
    {"Bunrui", &PhotoCheckSettings::Bunrui},
    {"BunruiData", &PhotoCheckSettings::BunruiData},
    {"Kubun", &PhotoCheckSettings::Kubun},
    {"KubunData", &PhotoCheckSettings::KubunData},
    {"PicTitle", &PhotoCheckSettings::PicTitle},
    {"DraTitle", &PhotoCheckSettings::DraTitle},
    {"ShootDate", &PhotoCheckSettings::ShootDate},
    {"Place", &PhotoCheckSettings::Place},
    {"DateData", &PhotoCheckSettings::DateData},
    {"KanriText", &PhotoCheckSettings::KanriText},
    {"FolderData", &PhotoCheckSettings::FolderData},
    {"FolderData2", &PhotoCheckSettings::FolderData2},
    {"PicPixels", &PhotoCheckSettings::PicPixels},
    {"PicPixelsData", &PhotoCheckSettings::PicPixelsData},
    {"DraPixels", &PhotoCheckSettings::DraPixels},
    {"PicFileSize", &PhotoCheckSettings::PicFileSize},
    {"PicFileSizeData", &PhotoCheckSettings::PicFileSizeData},
    {"PicFileSizeLw", &PhotoCheckSettings::PicFileSizeLw},
    {"PicFileSizeDataL", &PhotoCheckSettings::PicFileSizeDataL},
    {"DraFileSize", &PhotoCheckSettings::DraFileSize},
    {"RulePhotoJSType", &PhotoCheckSettings::RulePhotoJSType},
};

// Takes the table by array reference so its length is deduced, and assigns each switch to its
// row's field in table order.
template <std::size_t N>
void Fill(PhotoCheckSettings& settings, const FieldOf (&fields)[N], const CheckSettings& read) {
  for (const FieldOf& each : fields) settings.*each.field = read.Value(each.name);
}

}  // namespace

// Each group follows the mode of the window that edits it: the construction information that
// of the construction windows, the photos that of the photo window.
PhotoCheckSettings ReadPhotoCheckSettings(int standardType) {
  // Fields default to 0, so any field named in neither table stays 0 (off).
  PhotoCheckSettings settings;
  Fill(settings, kInfoFields, ReadCheckSettings(kIndexPSwitches, IndexPEdition(standardType)));
  Fill(settings, kPhotoFields, ReadCheckSettings(kPhotoSwitches, standardType));
  return settings;
}

}  // namespace rv::check::photo
