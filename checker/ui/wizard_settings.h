// How the check wizard reaches the check-settings windows: which window serves the detected
// codes, and the run of one window, either applying the standard's settings unseen or shown
// for the user to choose.
#pragma once

#include <string_view>

class QWidget;

namespace rv::checkui {

struct SettingsWindowChoice {
  std::string_view window;  // "frmCheckINDEX_C03", "frmCheckPHOTO" …
  int code;                 // handed to the window's LoadCheckSetting
};

// The management-file settings window for construction code c and service code d.
SettingsWindowChoice ManagementSettingsWindow(int c, int d);
SettingsWindowChoice PhotoSettingsWindow(int p);

// Loads the chosen window with its code, then applies the standard's settings (standard) or
// shows the window modally over owner.
void RunSettingsWindow(const SettingsWindowChoice& choice, bool standard, QWidget* owner);

}  // namespace rv::checkui
