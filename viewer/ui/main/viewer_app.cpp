/*
 * Starts the viewer in a fixed order. It sets up the application, removes abandoned work folders
 * and finds the start-up file. It then shows the splash, runs the colour check over it and stores
 * the program folder in the settings. Only after that is the main window built and, once the
 * splash is gone, shown before the event loop runs.
 */
#include "viewer/ui/main/viewer_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>

#include <memory>

#include "platform/files.h"
#include "viewer/db/work_folder.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/main/main_texts.h"
#include "viewer/ui/shared/viewer_settings.h"
#include "widgets/error_report_box.h"
#include "widgets/program_icon.h"
#include "widgets/translations.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

namespace {

// The splash picture: the program's name on a plain field.
QPixmap SplashPicture() {
  QPixmap picture(480, 240);
  picture.fill(QColor(32, 78, 140));
  QPainter painter(&picture);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPointSize(18);
  font.setBold(true);
  painter.setFont(font);
  // The name is centred in the picture less its bottom 40 pixels, and the version in the part from
  // 100 pixels down, so the two lines sit apart.
  painter.drawText(picture.rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, QString::fromUtf8(kMainCaption.data()));
  font.setPointSize(10);
  font.setBold(false);
  painter.setFont(font);
  painter.drawText(picture.rect().adjusted(0, 100, 0, 0), Qt::AlignCenter,
                   QStringLiteral("Version %1").arg(QStringLiteral(RV_VIEWER_VERSION)));
  return picture;
}

}  // namespace

std::unique_ptr<QSplashScreen> MakeSplash() {
  auto splash = std::make_unique<QSplashScreen>(SplashPicture(), Qt::WindowStaysOnTopHint);
  splash->setObjectName(QStringLiteral("frmSplash"));
  widgets::PlaceCentred(*splash, 3);
  return splash;
}

void ShowMainWindowAfterSplash(std::unique_ptr<QSplashScreen> splash, QWidget& window) {
  // Not QSplashScreen::finish: it runs the event loop until the main window is exposed, and
  // with it the first activation's wizard, while the splash is still up.
  if (splash) splash->close();
  // The splash is destroyed here, before the window shows, and not left to the end of the scope.
  splash.reset();
  window.show();
}

void CheckColourDepth(QWidget* parent, int bitsPerPixel) {
  // With the setting off, no depth is tested at all.
  if (!ReadViewerFlag(kColorCheck)) return;
  auto warning = ColourWarning(bitsPerPixel);
  if (!warning) return;
  QMessageBox::warning(parent, QString::fromUtf8(kColourWarningTitle.data()), QString::fromStdString(*warning));
}

int RunViewer(int& argc, char** argv, const std::string& commandLinePath) {
  QApplication app(argc, argv);
  widgets::InstallQtTranslations(app);
  app.setWindowIcon(widgets::ProgramIcon(widgets::Program::kViewer));
  widgets::InstallErrorReportWindows();
  // A viewer that was killed left its work folder; one still running keeps its own.
  db::RemoveAbandonedWorkFolders();
  std::string startupFile = StartupFileFrom(commandLinePath, [](const std::string& path) { return files::IsFile(path); });

  std::unique_ptr<QSplashScreen> splash = MakeSplash();
  splash->show();
  // Painted at once, since no event loop runs yet and the colour warning below may block.
  splash->repaint();
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen 24 bits are assumed, which gives no warning.
  CheckColourDepth(splash.get(), screen ? screen->depth() : 24);

  std::string programFolder = files::StripTrailingSeparators(QCoreApplication::applicationDirPath().toStdString());
  // Stored before the main window is built, so the setting is already written when frmMain starts.
  WriteViewerSetting(kProgramPath, programFolder);

  frmMain window(programFolder);
  window.SetStartupFile(startupFile);
  ShowMainWindowAfterSplash(std::move(splash), window);
  return app.exec();
}

}  // namespace rv::viewer
