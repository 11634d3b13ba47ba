// The viewer's windows as a window manager sees them: the splash gone before any other window
// shows, the caption buttons of each fixed dialog, the photo window kept above the main window,
// and the controls of the main window that a screen reader must reach.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QSplashScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>

#include "platform/database.h"
#include "tests/checker_ui/ui_test_support.h"
#include "tests/viewer_ui/main_window_testing.h"
#include "viewer/ui/import_wizard/frm_import_xml.h"
#include "viewer/ui/info/contract_info_window.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/main/viewer_app.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/options/frm_option.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/search/search_panel.h"
#include "viewer/ui/standard_version/frm_standard_version.h"
#include "widgets/replace_disk.h"

namespace rv::viewer {

namespace {

using DialogMaker = std::function<std::unique_ptr<QWidget>()>;

bool SplashShowing() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QStringLiteral("frmSplash") && window->isVisible()) return true;
  return false;
}

// Every control under node that the accessibility layer reads as a button: its name.
void CollectButtons(QAccessibleInterface* node, QStringList& names) {
  if (node == nullptr) return;
  if (node->role() == QAccessible::PushButton && !node->state().invisible) names << node->text(QAccessible::Name);
  for (int i = 0; i < node->childCount(); ++i) CollectButtons(node->child(i), names);
}

// The first folder under node that holds photographs.
QModelIndex FolderWithPhotos(const FolderTreeModel& model, const QModelIndex& node) {
  if (node.parent().isValid() && node.data(FolderTreeModel::kCountRole).toInt() > 0) return node;
  for (int row = 0; row < model.rowCount(node); ++row)
    if (QModelIndex found = FolderWithPhotos(model, model.index(row, 0, node)); found.isValid()) return found;
  return {};
}

}  // namespace

class WindowFramesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir temp_;
  QString delivery_;

 private slots:
  void initTestCase() {
    QVERIFY(temp_.isValid());
    testing::UseFreshSettings(temp_);
    testing::CancelDiskPrompts();
    delivery_ = temp_.filePath(QStringLiteral("納品"));
    QVERIFY(testing::Generate(delivery_, {"--main", "INDE_C03", "--photos", "3", "--folders", "1", "--no-images"}));
  }

  // Without a start-up file the first activation opens the import wizard: the splash, which
  // stays on top of the program's windows, is gone by then.
  void theSplashIsGoneBeforeTheWizardShows() {
    std::unique_ptr<QSplashScreen> splash = MakeSplash();
    splash->show();
    QVERIFY(SplashShowing());
    frmMain window(RV_BIN_DIR "/apps");
    bool asked = false;
    bool splashOverWizard = true;
    window.SetImporter([&](QWidget*, const std::string&) {
      asked = true;
      splashOverWizard = SplashShowing();
      return std::optional<db::ImportedDelivery>();
    });
    ShowMainWindowAfterSplash(std::move(splash), window);
    QTRY_VERIFY(asked);
    QVERIFY(!splashOverWizard);
  }

  void aClickClosesTheSplash() {
    std::unique_ptr<QSplashScreen> splash = MakeSplash();
    QCOMPARE(splash->windowType(), Qt::SplashScreen);  // borderless, no task-bar entry
    QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
    QTest::mouseClick(splash.get(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!splash->isVisible());
  }

  // No fixed dialog can be minimised or maximised; some have a close box.
  void fixedDialogsHaveTheirCaptionButtonsOnly_data() {
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<bool>("closeBox");
    static sql::Database closed;
    QTest::newRow("import wizard") << DialogMaker([] { return std::make_unique<frmImportXML>(); }) << false;
    QTest::newRow("disk change") << DialogMaker([] { return std::make_unique<widgets::frmReplaceDisk>(); }) << false;
    QTest::newRow("options") << DialogMaker([] { return std::make_unique<frmOption>(); }) << true;
    QTest::newRow("standard version")
        << DialogMaker([] { return std::make_unique<frmStandardVersion>(detection::VersionCodes{}); }) << true;
    QTest::newRow("construction information") << DialogMaker([] {
      return std::make_unique<ContractInfoWindow>(InfoWindowKind::kKojiInfoC, 6, closed);
    }) << true;
  }
  void fixedDialogsHaveTheirCaptionButtonsOnly() {
    QFETCH(DialogMaker, make);
    QFETCH(bool, closeBox);
    std::unique_ptr<QWidget> dialog = make();
    Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::CustomizeWindowHint);  // only the buttons asked for
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeBox);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
  }

  void theVersionBoxHasACloseBoxOnly() {
    frmMain window(RV_BIN_DIR "/apps");
    window.SetImporter([](QWidget*, const std::string&) { return std::optional<db::ImportedDelivery>(); });
    testing::ModalAnswers answers;
    Qt::WindowFlags flags;
    bool fixed = false;
    answers.Dialog([&](QWidget* box) {
      flags = box->windowFlags();
      fixed = box->minimumSize() == box->maximumSize();
      box->close();
    });
    window.Command("IDM_VERSION")->trigger();
    QVERIFY(answers.Done());
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(fixed);
  }

  // The photo window is transient for the main window: a click in the main window, maximised
  // or not, never buries it. It keeps the buttons of an ordinary window.
  void thePhotoWindowStaysAboveTheMainWindow() {
    frmMain window(RV_BIN_DIR "/apps");
    window.SetImporter([](QWidget*, const std::string&) { return std::optional<db::ImportedDelivery>(); });
    window.show();
    frmPicInfo* photo = window.PhotoWindow();
    photo->show();
    QVERIFY(QTest::qWaitForWindowExposed(photo));
    QCOMPARE(photo->windowType(), Qt::Dialog);
    QCOMPARE(photo->windowHandle()->transientParent(), window.windowHandle());
    QVERIFY(photo->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(photo->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(photo->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(photo->minimumSize() != photo->maximumSize());
  }

  // What a screen reader reads of the main window: the step buttons of the one-photo mode and
  // the search result's count as it stands on the screen.
  void theStepButtonsAndTheSearchCountAreRead() {
    std::unique_ptr<frmMain> window = testing::MainWindowOver(delivery_);
    window->resize(1000, 700);
    window->show();
    QTRY_VERIFY(window->Delivery().IsOpen());
    QModelIndex folder = FolderWithPhotos(*window->TreeModel(), window->TreeModel()->RootIndex());
    QVERIFY(folder.isValid());
    window->SelectNode(folder);
    window->Command("IDM_VIEW_SIZE1")->trigger();
    QStringList buttons;
    CollectButtons(QAccessible::queryAccessibleInterface(window.get()), buttons);
    QVERIFY2(buttons.contains(QStringLiteral("前の写真")), qPrintable(buttons.join(',')));
    QVERIFY2(buttons.contains(QStringLiteral("次の写真")), qPrintable(buttons.join(',')));

    auto* count = window->Search()->findChild<QLabel*>(QStringLiteral("lblSearchResult1"));
    QVERIFY(count);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(count);
    QVERIFY(!count->text().isEmpty());
    QCOMPARE(spoken->text(QAccessible::Name), count->text());
    {
      testing::ModalAnswers answers;
      answers.Box(QMessageBox::Yes);
      QVERIFY(window->CloseDeliveryCommand());
    }
  }
};

}  // namespace rv::viewer

QTEST_MAIN(rv::viewer::WindowFramesTest)
#include "window_frames_qtest.moc"
