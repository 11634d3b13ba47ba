#include "widgets/error_report_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QShortcut>
#include <QUrl>

#include <utility>

#include "widgets/text.h"

namespace rv::widgets {
namespace {

// The report joins lines with CR LF; a label breaks lines at LF.
QString DisplayText(const std::string& text) {
  return Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void RestoreDefaultCursor() {
  // A failing routine may have set the busy pointer more than once.
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace

void ShowWarningBox(const WarningBox& box) {
  QMessageBox message(QMessageBox::Warning, Q(box.title), DisplayText(box.text),
                      QMessageBox::Ok, QApplication::activeWindow());
  message.setProperty("helpFile", Q(box.helpFile));
  message.setProperty("helpContext", static_cast<qlonglong>(box.helpContext));
  if (!box.helpFile.empty()) {
    QString helpFile = Q(box.helpFile);
    auto* help = new QShortcut(QKeySequence::HelpContents, &message);
    QObject::connect(help, &QShortcut::activated, [helpFile] {
      if (QFileInfo::exists(helpFile)) QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
    });
  }
  message.exec();
}

void InstallErrorReportWindows(std::function<void()> closeAllFiles) {
  InstallErrorReportHooks({ShowWarningBox, RestoreDefaultCursor, std::move(closeAllFiles)});
}

}  // namespace rv::widgets
