// The viewer's own settings: its application key, the sections and value names it reads and
// writes, and their defaults.
#pragma once

#include <string>
#include <string_view>

namespace rv::viewer {

inline constexpr std::string_view kViewerAppKey = "RokuviaXMLビューア7.0";
inline constexpr std::string_view kCommonSection = "Common";
inline constexpr std::string_view kOptionsSection = "Options";

struct SettingDef {
  std::string_view section;
  std::string_view name;
  std::string_view defaultValue;
};

inline constexpr SettingDef kProgramPath{kCommonSection, "Path", ""};
inline constexpr SettingDef kWindowState{kCommonSection, "State", "2"};
inline constexpr SettingDef kWindowLeft{kCommonSection, "Left", "0"};
inline constexpr SettingDef kWindowTop{kCommonSection, "Top", "0"};
inline constexpr SettingDef kWindowWidth{kCommonSection, "Width", "9600"};
inline constexpr SettingDef kWindowHeight{kCommonSection, "Height", "6000"};
inline constexpr SettingDef kShowFirstOpen{kOptionsSection, "ShowFirstOpen", "1"};
inline constexpr SettingDef kAllNodesOpen{kOptionsSection, "AllNodesOpen", "1"};
inline constexpr SettingDef kNodeOpenLevel{kOptionsSection, "NodeOpenLevel", "3"};
inline constexpr SettingDef kColorCheck{kOptionsSection, "ColorCheck", "1"};

// The stored text, or the default when it is missing or empty.
std::string ReadViewerSetting(const SettingDef& setting);
void WriteViewerSetting(const SettingDef& setting, std::string_view value);
// A number setting; the default when the stored text is not a whole number.
int ReadViewerNumber(const SettingDef& setting);
// A flag setting: any non-zero number counts as true ("-1" as well as "1").
bool ReadViewerFlag(const SettingDef& setting);

}  // namespace rv::viewer
