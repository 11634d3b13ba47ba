// The construction and service information windows. The main window's 工事情報 command hands
// them the open delivery's database and codes; which window opens depends on the codes.
#pragma once

#include "common/detection/version_codes.h"

class QWidget;

namespace rv::sql {
class Database;
}

namespace rv::viewer {

// Shows, modally over parent, the information window that suits codes, read from database.
void ShowInfoWindow(QWidget* parent, sql::Database& database,
                    const detection::VersionCodes& codes);

}  // namespace rv::viewer
