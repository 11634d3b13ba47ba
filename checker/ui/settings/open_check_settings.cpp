/*
 * Maps a window name to a factory through a fixed table and runs a created window. Running always
 * loads the settings for the given code first, then either applies the standard without showing
 * the window or shows it modally over its owner.
 */
#include "checker/ui/settings/open_check_settings.h"

#include "checker/ui/settings/management_settings_form.h"
#include "checker/ui/settings/photo_settings_window.h"

namespace rv::checkui {
namespace {

template <class Window>
std::unique_ptr<CheckSettingsDialog> Create(QWidget* owner) {
  return std::make_unique<Window>(owner);
}

struct WindowSlot {
  std::string_view name;
  std::unique_ptr<CheckSettingsDialog> (*create)(QWidget* owner);
};

constexpr WindowSlot kWindows[] = {
    {"frmCheckINDEX_C03", &Create<frmCheckINDEX_C03>},
    {"frmCheckINDEX_C02", &Create<frmCheckINDEX_C02>},
    {"frmCheckINDEX_D03", &Create<frmCheckINDEX_D03>},
    {"frmCheckINDEX_D02", &Create<frmCheckINDEX_D02>},
    {"frmCheckINDEX_P", &Create<frmCheckINDEX_P>},
    {"frmCheckPHOTO", &Create<frmCheckPHOTO>},
};

}  // namespace

std::unique_ptr<CheckSettingsDialog> CreateCheckSettingsWindow(std::string_view name,
                                                               QWidget* owner) {
  // A linear search over the table in order, so the first entry whose name matches wins; an
  // unknown name yields nullptr, which the caller must check before running the window.
  for (const WindowSlot& slot : kWindows)
    if (slot.name == name) return slot.create(owner);
  return nullptr;
}

void RunCheckSettingsWindow(CheckSettingsDialog& window, int code, bool standard) {
  window.LoadCheckSetting(code);
  if (standard) {
    window.AutoSetting();
    return;
  }
  window.setModal(true);
  window.exec();
}

}  // namespace rv::checkui
