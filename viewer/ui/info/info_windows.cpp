/*
 * Opens the information window chosen from the delivery's version codes, modally and centred over
 * parent, and only while the database is open.
 */
#include "viewer/ui/info/info_windows.h"

#include "viewer/ui/info/contract_info_window.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

void ShowInfoWindow(QWidget* parent, sql::Database& database,
                    const detection::VersionCodes& codes) {
  if (!database.IsOpen()) return;
  InfoChoice choice = ChooseInfoWindow(codes);
  ContractInfoWindow window(choice.kind, choice.ruleType, database, parent);
  widgets::PlaceCentred(window, 3.0);
  window.exec();
}

}  // namespace rv::viewer
