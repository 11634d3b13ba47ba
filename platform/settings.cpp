#include "platform/settings.h"

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdlib>

#include "platform/readable_file.h"

namespace rv::settings {
namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One INI section per application key, with the section as a group inside it. The INI
// writer escapes a "\" in a key ("Rokuvia\7.0"), so that key stays one name.
QString GroupOf(std::string_view appKey, std::string_view section) {
  return Q(appKey) + QLatin1Char('/') + Q(section);
}

// The INI reader opens its file blocking: a named pipe or a device in the file's place would
// hang whoever reads a setting (the start of either program). Such a store is not used: values
// read as their defaults and writes fail.
bool StoreIsRegularOrAbsent() {
  files::ReadableFile file;
  return file.Open(SettingsFilePath()) != files::ReadOpen::kNotRegular;
}

bool IsAddressable(std::string_view appKey, std::string_view name) {
  return !appKey.empty() && !name.empty() && StoreIsRegularOrAbsent();
}

bool Store(std::string_view appKey, std::string_view section, std::string_view name,
           const QVariant& value) {
  if (!IsAddressable(appKey, name)) return false;
  QSettings store(QString::fromStdString(SettingsFilePath()), QSettings::IniFormat);
  store.beginGroup(GroupOf(appKey, section));
  store.setValue(Q(name), value);
  store.endGroup();
  store.sync();
  return store.status() == QSettings::NoError;
}

QVariant Load(std::string_view appKey, std::string_view section, std::string_view name) {
  if (!IsAddressable(appKey, name)) return {};
  QSettings store(QString::fromStdString(SettingsFilePath()), QSettings::IniFormat);
  store.beginGroup(GroupOf(appKey, section));
  return store.value(Q(name));
}

}  // namespace

std::string SettingsFilePath() {
  // XDG: a relative $XDG_CONFIG_HOME is to be ignored.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  QString folder = configHome && configHome[0] == '/'
                       ? QString::fromLocal8Bit(configHome)
                       : QDir::homePath() + QStringLiteral("/.config");
  return (folder + QStringLiteral("/Rokuvia/settings.ini")).toStdString();
}

std::string ReadSetting(std::string_view appKey, std::string_view section,
                        std::string_view name, std::string_view defaultValue) {
  QVariant value = Load(appKey, section, name);
  return value.isValid() ? value.toString().toStdString() : std::string(defaultValue);
}

bool WriteSetting(std::string_view appKey, std::string_view section, std::string_view name,
                  std::string_view value) {
  return Store(appKey, section, name, Q(value));
}

std::string ReadBinarySetting(std::string_view appKey, std::string_view section,
                              std::string_view name) {
  return Load(appKey, section, name).toByteArray().toStdString();
}

bool WriteBinarySetting(std::string_view appKey, std::string_view section,
                        std::string_view name, std::string_view bytes) {
  return Store(appKey, section, name,
               QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void DeleteSetting(std::string_view appKey, std::string_view section, std::string_view name) {
  if (appKey.empty() || !StoreIsRegularOrAbsent()) return;
  QSettings store(QString::fromStdString(SettingsFilePath()), QSettings::IniFormat);
  QString group = GroupOf(appKey, section);
  store.remove(name.empty() ? group : group + QLatin1Char('/') + Q(name));
  store.sync();
}

}  // namespace rv::settings
