// The per-user settings store. Values live under an application key ("RokuviaXMLChecker",
// "RokuviaXMLビューア7.0", "Rokuvia\7.0"), a section and a value name, as short texts;
// numbers and flags are decimal text. On Linux the store is one INI file per user under
// $XDG_CONFIG_HOME (default ~/.config). Reading never fails: a missing or unreadable value
// gives the default.
#pragma once

#include <string>
#include <string_view>

namespace rv::settings {

std::string ReadSetting(std::string_view appKey, std::string_view section,
                        std::string_view name, std::string_view defaultValue = "");
bool WriteSetting(std::string_view appKey, std::string_view section, std::string_view name,
                  std::string_view value);
// Binary values keep their bytes exactly.
std::string ReadBinarySetting(std::string_view appKey, std::string_view section,
                              std::string_view name);
bool WriteBinarySetting(std::string_view appKey, std::string_view section,
                        std::string_view name, std::string_view bytes);
// Removes one value, or a whole section when name is empty.
void DeleteSetting(std::string_view appKey, std::string_view section, std::string_view name = "");
// Full path of the INI file (for tests and diagnostics).
std::string SettingsFilePath();

}  // namespace rv::settings
