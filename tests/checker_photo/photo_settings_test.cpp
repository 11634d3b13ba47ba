// The photo check switches as the settings store and the standard code decide them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "checker/engine/photo/photo_settings.h"
#include "platform/settings.h"

namespace rv::check::photo {
namespace {

TEST(PhotoCheckSettings, StandardSettingsFixMostSwitchesAndReadTheRest) {
  // One configuration folder per process; XDG_CONFIG_HOME points the settings store into it.
  std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("rv_photo_settings_" + std::to_string(getpid()));
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  using S = PhotoCheckSettings;
  const struct {
    const char* what;
    int type;
    // Keys split at their last '/': "dtchk\PHOTO/Contents" is section dtchk\PHOTO and name
    // Contents, while "dtchk/PHOTO" is section dtchk and name PHOTO.
    std::vector<std::pair<const char*, const char*>> stored;  // "section/name", value
    std::vector<std::pair<int S::*, int>> expected;
  } cases[] = {
      {"nothing stored, general standard", 9, {},
       {{&S::Contents, 1}, {&S::ShootDate, 1}, {&S::PicPixels, 0}, {&S::PicFileSize, 0},
        {&S::FolderData, 0}, {&S::FolderData2, 1}, {&S::KojiNoType, 3}}},
      {"standard settings ignore what they fix, read the rest", 2,
       {{"dtchk\\PHOTO/Contents", "0"}, {"dtchk\\PHOTO/Place", "1"}, {"dtchk\\PHOTO/ShootDate", "0"},
        {"dtchk\\INDEX_P/Kasen", "1"}, {"dtchk\\INDEX_P/KojiNoType", "1"}},
       {{&S::Contents, 1}, {&S::Place, 1}, {&S::ShootDate, 0}, {&S::Kasen, 1}, {&S::KojiNoType, 3}}},
      {"the 2006 highway standard limits sizes", 10,
       {{"dtchk\\PHOTO/ShootDate", "0"}, {"dtchk\\PHOTO/PicFileSizeData", "50"}},
       {{&S::ShootDate, 1}, {&S::PicFileSize, 1}, {&S::PicFileSizeData, 500}, {&S::DraFileSize, 1}}},
      {"sewage works limits pixels and sizes", 12, {{"dtchk\\PHOTO/PicPixelsData", "10"}},
       {{&S::PicPixels, 1}, {&S::PicPixelsData, 100}, {&S::PicFileSize, 1},
        {&S::PicFileSizeData, 600}, {&S::PicFileSizeLw, 1}, {&S::PicFileSizeDataL, 300}}},
      {"own settings: sewage read defaults", 13, {{"dtchk/PHOTO", "0"}, {"Common/RulePhotoJSType", "2"}},
       {{&S::PicPixels, 1}, {&S::PicPixelsData, 100}, {&S::PicFileSizeData, 600},
        {&S::RulePhotoJSType, 2}}},
      {"own settings: stored values, unreadable ones take defaults", 2,
       {{"dtchk/PHOTO", "0"}, {"dtchk\\PHOTO/Contents", "0"}, {"dtchk\\PHOTO/PicPixelsData", "x"},
        {"dtchk/INDEX_C", "0"}, {"dtchk\\INDEX_P/KojiNoType", "1"}, {"Common/RulePhotoJSType", "2"}},
       {{&S::Contents, 0}, {&S::PicPixelsData, 80}, {&S::KojiNoType, 1}, {&S::RulePhotoJSType, 0}}},
      {"the construction information follows the construction mode, not the photo mode", 2,
       {{"dtchk/PHOTO", "0"}, {"dtchk\\INDEX_P/Nendo", "0"}, {"dtchk\\PHOTO/Bunrui", "0"}},
       {{&S::Nendo, 1}, {&S::Bunrui, 0}}},
      {"the construction information under its own mode", 2,
       {{"dtchk/INDEX_C", "0"}, {"dtchk\\INDEX_P/Nendo", "0"}, {"dtchk\\PHOTO/Bunrui", "0"}},
       {{&S::Nendo, 0}, {&S::Bunrui, 1}}},
      {"the 1999 standard: numbers-only contract number, free photo title", 1,
       {{"dtchk\\PHOTO/PicTitle", "0"}, {"dtchk\\PHOTO/DraTitle", "0"}, {"dtchk\\INDEX_P/Order3", "1"}},
       {{&S::KojiNoType, 1}, {&S::PicTitle, 0}, {&S::DraTitle, 0}, {&S::Order3, 1}, {&S::InfoDateData, 1}}},
      {"code 9 locks both titles", 9,
       {{"dtchk\\PHOTO/PicTitle", "0"}, {"dtchk\\PHOTO/DraTitle", "0"}},
       {{&S::PicTitle, 1}, {&S::DraTitle, 1}}},
      {"code 2 locks the photo title only", 2,
       {{"dtchk\\PHOTO/PicTitle", "0"}, {"dtchk\\PHOTO/DraTitle", "0"}},
       {{&S::PicTitle, 1}, {&S::DraTitle, 0}}},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty store, so values from the previous case cannot leak in.
    std::filesystem::remove_all(config);
    for (const auto& [key, value] : c.stored) {
      std::string k = key;
      std::size_t slash = k.rfind('/');
      settings::WriteSetting("Rokuvia\\7.0", k.substr(0, slash), k.substr(slash + 1), value);
    }
    // All of a case's values are written before this single read.
    PhotoCheckSettings settings = ReadPhotoCheckSettings(c.type);
    // settings.*field reads the member that the pointer names.
    for (const auto& [field, value] : c.expected) EXPECT_EQ(settings.*field, value) << c.what;
  }
  std::filesystem::remove_all(config);
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace rv::check::photo
