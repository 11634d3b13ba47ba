/*
 * Looks for the checker in the viewer's own folder and launches it detached, with the delivery
 * folder as its single argument when one is given, returning whether the launch succeeded.
 */
#include "viewer/ui/shared/checker_launch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace rv::viewer {

bool StartXmlChecker(std::string_view deliveryFolder) {
  QString checker = QDir(QCoreApplication::applicationDirPath()).filePath("RVXMLCHK");
  if (!QFileInfo(checker).isExecutable()) return false;
  QStringList arguments;
  if (!deliveryFolder.empty())
    arguments << QString::fromUtf8(deliveryFolder.data(), static_cast<qsizetype>(deliveryFolder.size()));
  return QProcess::startDetached(checker, arguments);
}

}  // namespace rv::viewer
