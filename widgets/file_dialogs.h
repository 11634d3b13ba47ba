// Qt's own file dialog as the programs show it: never the platform's (whose language, look and
// behaviour vary with the desktop and the packages installed), in Japanese like the rest of the
// programs, and wide enough for its columns.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace rv::widgets {

// Makes dialog Qt's own and gives it room for its detail columns. Call it before exec().
void PrepareFileDialog(QFileDialog& dialog);

// The folder the user chooses in a folder browser titled title, opened at start; empty when
// the user cancelled.
QString BrowseForFolder(QWidget* owner, const QString& title, const QString& start);

}  // namespace rv::widgets
