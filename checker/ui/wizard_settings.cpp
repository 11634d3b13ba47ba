/*
 * Picks the settings window and the code it loads for a management file's construction or service
 * code, or for photos, and runs the chosen window.
 */
#include "checker/ui/wizard_settings.h"

#include "checker/ui/settings/open_check_settings.h"
#include "common/models/editions.h"

namespace rv::checkui {

using namespace models;

// Only one nonzero code selects an edition-specific window. When both codes are zero or both are
// nonzero, the result is "frmCheckINDEX_P" with c. For example, c=0 and d=5, with 5 held by
// neither edition set, gives {"frmCheckINDEX_P", 5}.
SettingsWindowChoice ManagementSettingsWindow(int c, int d) {
  if (c != 0 && d == 0) {
    if (kConstructionCodesOfEdition02.Holds(c)) return {"frmCheckINDEX_C02", c};
    if (kConstructionCodesOfEdition03.Holds(c)) return {"frmCheckINDEX_C03", c};
    return {"frmCheckINDEX_P", c};
  }
  if (c == 0 && d != 0) {
    if (kServiceCodesOfEdition02.Holds(d)) return {"frmCheckINDEX_D02", d};
    if (kServiceCodesOfEdition03.Holds(d)) return {"frmCheckINDEX_D03", d};
    return {"frmCheckINDEX_P", d};
  }
  return {"frmCheckINDEX_P", c};
}

SettingsWindowChoice PhotoSettingsWindow(int p) { return {"frmCheckPHOTO", p}; }

// Nothing runs when CreateCheckSettingsWindow yields no window for the name.
void RunSettingsWindow(const SettingsWindowChoice& choice, bool standard, QWidget* owner) {
  if (auto window = CreateCheckSettingsWindow(choice.window, owner))
    RunCheckSettingsWindow(*window, choice.code, standard);
}

}  // namespace rv::checkui
