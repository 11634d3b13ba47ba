#include "checker/ui/settings/open_check_settings.h"

#include <QWidget>

#include <initializer_list>

#include "checker/ui/settings/management_settings_form.h"
#include "checker/ui/settings/photo_settings_window.h"

namespace rv::checkui {
namespace {

bool OneOf(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

template <class Window>
std::unique_ptr<CheckSettingsDialog> Loaded(int code, QWidget* owner) {
  auto window = std::make_unique<Window>(owner);
  window->LoadCheckSetting(code);
  return window;
}

void Open(std::unique_ptr<CheckSettingsDialog> window, QWidget* wizard, bool standard) {
  if (standard) {
    window->AutoSetting();
  } else {
    window->setModal(true);
    window->exec();
  }
  if (wizard) wizard->update();
}

}  // namespace

std::unique_ptr<CheckSettingsDialog> ManagementSettingsWindow(int c, int d, QWidget* owner) {
  if (c != 0 && d == 0) {
    if (OneOf(c, {1, 2, 4, 5, 15})) return Loaded<frmCheckINDEX_C02>(c, owner);
    if (OneOf(c, {6, 7, 10, 11, 16, 17, 18, 19})) return Loaded<frmCheckINDEX_C03>(c, owner);
  } else if (c == 0 && d != 0) {
    if (OneOf(d, {1, 2})) return Loaded<frmCheckINDEX_D02>(d, owner);
    if (OneOf(d, {4, 5, 10, 11, 12, 13, 14})) return Loaded<frmCheckINDEX_D03>(d, owner);
    return Loaded<frmCheckINDEX_P>(d, owner);
  }
  return Loaded<frmCheckINDEX_P>(c, owner);
}

std::unique_ptr<CheckSettingsDialog> PhotoSettingsWindow(int p, QWidget* owner) {
  return Loaded<frmCheckPHOTO>(p, owner);
}

void OpenManagementCheckSettings(QWidget* wizard, int c, int d, bool standard) {
  Open(ManagementSettingsWindow(c, d, wizard), wizard, standard);
}

void OpenPhotoCheckSettings(QWidget* wizard, int p, bool standard) {
  Open(PhotoSettingsWindow(p, wizard), wizard, standard);
}

}  // namespace rv::checkui
