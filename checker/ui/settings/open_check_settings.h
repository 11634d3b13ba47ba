// The check settings windows by name, as the check wizard chooses them, and the run of one:
// loaded for its code, then either made to apply the standard unseen or shown to the user.
#pragma once

#include <memory>
#include <string_view>

#include "checker/ui/settings/check_settings_dialog.h"

namespace rv::checkui {

// The window named "frmCheckINDEX_C03", "frmCheckINDEX_C02", "frmCheckINDEX_D03",
// "frmCheckINDEX_D02", "frmCheckINDEX_P" or "frmCheckPHOTO", owned by owner; nullptr for
// any other name.
std::unique_ptr<CheckSettingsDialog> CreateCheckSettingsWindow(std::string_view name,
                                                               QWidget* owner);

// standard: the user chose to check by the standard, so the window applies it without being
// shown. Otherwise the window is shown modally over its owner.
void RunCheckSettingsWindow(CheckSettingsDialog& window, int code, bool standard);

}  // namespace rv::checkui
