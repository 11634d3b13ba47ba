// The check wizard's two settings buttons: the window for the detected standard is loaded for
// its code and then either shown to the user or made to apply the standard unseen.
#pragma once

#include <memory>

class QWidget;

namespace rv::checkui {

class CheckSettingsDialog;

// The management-file settings window for the codes a detection found (construction c,
// service d), already loaded for the code that chose it.
std::unique_ptr<CheckSettingsDialog> ManagementSettingsWindow(int c, int d, QWidget* owner);
std::unique_ptr<CheckSettingsDialog> PhotoSettingsWindow(int p, QWidget* owner);

// standard: the wizard's option to check by the standard is selected, so the window applies
// it without being shown. Otherwise the window is shown modally, owned by the wizard.
void OpenManagementCheckSettings(QWidget* wizard, int c, int d, bool standard);
void OpenPhotoCheckSettings(QWidget* wizard, int p, bool standard);

}  // namespace rv::checkui
