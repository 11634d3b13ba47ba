/*
 * Reads and writes the viewer's settings under its application key, each found by a SettingDef's
 * section and name. The number and flag reads are built on the text read.
 */
#include "viewer/ui/shared/viewer_settings.h"

#include <charconv>

#include "platform/settings.h"

namespace rv::viewer {

namespace {
bool ParseNumber(std::string_view text, int& number) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::string ReadViewerSetting(const SettingDef& setting) {
  return settings::ReadSetting(kViewerAppKey, setting.section, setting.name, setting.defaultValue);
}

void WriteViewerSetting(const SettingDef& setting, std::string_view value) {
  settings::WriteSetting(kViewerAppKey, setting.section, setting.name, value);
}

int ReadViewerNumber(const SettingDef& setting) {
  int number = 0;
  if (ParseNumber(ReadViewerSetting(setting), number)) return number;
  // Example: a stored "abc" falls back to parsing the default, so kNodeOpenLevel reads 3.
  ParseNumber(setting.defaultValue, number);
  return number;
}

bool ReadViewerFlag(const SettingDef& setting) { return ReadViewerNumber(setting) != 0; }

}  // namespace rv::viewer
