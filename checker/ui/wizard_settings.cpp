#include "checker/ui/wizard_settings.h"

#include <algorithm>
#include <initializer_list>

#include "checker/ui/settings/open_check_settings.h"

namespace rv::checkui {
namespace {

bool OneOf(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

SettingsWindowChoice ManagementSettingsWindow(int c, int d) {
  if (c != 0 && d == 0) {
    if (OneOf(c, {1, 2, 4, 5, 15})) return {"frmCheckINDEX_C02", c};
    if (OneOf(c, {6, 7, 10, 11, 16, 17, 18, 19})) return {"frmCheckINDEX_C03", c};
    return {"frmCheckINDEX_P", c};
  }
  if (c == 0 && d != 0) {
    if (OneOf(d, {1, 2})) return {"frmCheckINDEX_D02", d};
    if (OneOf(d, {4, 5, 10, 11, 12, 13, 14})) return {"frmCheckINDEX_D03", d};
    return {"frmCheckINDEX_P", d};
  }
  return {"frmCheckINDEX_P", c};
}

SettingsWindowChoice PhotoSettingsWindow(int p) { return {"frmCheckPHOTO", p}; }

void RunSettingsWindow(const SettingsWindowChoice& choice, bool standard, QWidget* owner) {
  if (auto window = CreateCheckSettingsWindow(choice.window, owner))
    RunCheckSettingsWindow(*window, choice.code, standard);
}

}  // namespace rv::checkui
