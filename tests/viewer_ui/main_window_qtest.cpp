// The main window on generated deliveries, imported without the wizard: the folder tree, the
// status bar, the command states, closing, sorting, the representative-only filter, moving
// between folders and photographs, copying, and a delivery folder that vanishes.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QUrl>

#include <filesystem>

#include "common/detection/standard_version.h"
#include "common/detection/version_codes.h"
#include "platform/settings.h"
#include "tests/checker_ui/ui_test_support.h"
#include "tests/viewer_ui/headless_delivery.h"
#include "tests/viewer_ui/main_window_testing.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/photo_folders.h"
#include "viewer/db/queries.h"
#include "viewer/import/reading_sequence.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/main/main_texts.h"
#include "viewer/ui/main/photo_sorter.h"
#include "viewer/ui/main/viewer_app.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/shared/viewer_settings.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

using testing::ModalAnswers;
using testing::Adjust;
using testing::ImportHeadless;

namespace {

// Joins one role's text from every child row under parent with " | "; the default role is the
// accessible text, which for a folder with photographs adds the count, as in "土砂掘削2 (4)".
QString Texts(const QAbstractItemModel& model, const QModelIndex& parent, int role = Qt::AccessibleTextRole) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(parent); ++row) texts << model.index(row, 0, parent).data(role).toString();
  return texts.join(QStringLiteral(" | "));
}

// Runs a widget's accessible action as a screen reader does (press, toggle), not as a click.
void DoAccessibleAction(QWidget* widget, const QString& action) {
  // QVERIFY returns from this void helper on failure, so the action is run only when the widget
  // has an action interface offering the named action.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
  QVERIFY2(accessible->actionInterface()->actionNames().contains(action), qPrintable(action));
  accessible->actionInterface()->doAction(action);
}

// Joins one column's display text from every top-level row with single spaces, giving e.g.
// "P0000001.JPG P0000004.JPG ...".
QString Column(const QAbstractItemModel& model, int column) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row, column).data().toString();
  return texts.join(QLatin1Char(' '));
}

}  // namespace

// Each slot builds its own window in window_; cleanup destroys it, so every slot starts with none
// while sharing the generated delivery and the settings folder.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir temp_;
  QString delivery_;
  std::unique_ptr<frmMain> window_;

  // A fresh window over the delivery, opened as at the first activation.
  void Open(const Adjust& adjust = {}) {
    // adjust receives the imported database and version codes, which the slots below use to add
    // folders, mark photographs or change codes before the window shows them.
    window_ = testing::MainWindowOver(delivery_, adjust);
    window_->show();
    // Polled, because the delivery opens only after the window is shown.
    QTRY_VERIFY(window_->Delivery().IsOpen());
  }

  QModelIndex Node(const QStringList& path) { return testing::TreeNode(*window_->TreeModel(), path); }
  // Valid only for folder 0 to 2: the index picks the work type and the last name's number, so
  // Leaf(1) is 土砂掘削2 under 舗装工.
  QModelIndex Leaf(int folder) {
    static const char* const kWorkTypes[] = {"道路土工", "舗装工", "排水構造物工"};
    return Node({"工事", "施工状況写真", kWorkTypes[folder], "掘削工1", QStringLiteral("土砂掘削%1").arg(folder + 1)});
  }
  bool Enabled(const char* key) { return window_->Command(key)->isEnabled(); }

 private slots:
  // Disc prompts are cancelled and settings isolated before the delivery is generated; the
  // delivery's folder name contains a space.
  void initTestCase() {
    testing::CancelDiskPrompts();
    QVERIFY(temp_.isValid());
    testing::UseFreshSettings(temp_);
    delivery_ = temp_.filePath(QStringLiteral("納品 データ"));
    // Twelve photographs, four in each of three detail folders.
    QVERIFY(testing::Generate(delivery_, {"--main", "INDE_C03", "--photos", "12", "--folders", "3", "--seed", "5"}));
  }

  void cleanup() { window_.reset(); }

  void noDeliveryLeavesOnlyTheCommandsThatNeedNone() {
    // An empty path and an importer that always returns no delivery keep this window without one.
    window_ = std::make_unique<frmMain>(std::string());
    window_->SetImporter([](QWidget*, const std::string&) { return std::optional<db::ImportedDelivery>(); });
    window_->show();
    // The short wait lets the window handle its first events before its states are checked.
    QTest::qWait(50);
    QVERIFY(!window_->Delivery().IsOpen());
    QVERIFY(!window_->centralWidget()->isVisible());
    for (const char* key : {"IDM_DBOPEN", "IDM_QUIT", "IDM_XMLCHECK", "IDM_VERSION", "IDM_OPTION"}) QVERIFY2(Enabled(key), key);
    for (const char* key : {"IDM_DBCLOSE", "IDM_EDIT_COPY", "IDM_EXPAND", "IDM_KOJIINFO", "IDM_MODE_LIST",
                            "IDM_VIEW_THUMBNAIL", "IDM_DAIHYO", "IDM_KANRI", "IDM_STANDARDVERSION"})
      QVERIFY2(!Enabled(key), key);
    QVERIFY(!window_->Command("IDM_CONTENTS")->isVisible());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Rokuvia XMLビューア官公庁用"));
    // The information command does nothing without a delivery, even from the keyboard.
    window_->Command("IDM_KOJIINFO")->trigger();
  }

  // State "0" is stored first so the window starts in the normal state.
  void geometryIsKeptFromTheLastNormalStateAndAMinimisedCloseKeepsTheState() {
    settings::WriteSetting(kViewerAppKey, "Common", "State", "0");
    window_ = std::make_unique<frmMain>(std::string());
    window_->SetImporter([](QWidget*, const std::string&) { return std::optional<db::ImportedDelivery>(); });
    window_->show();
    window_->setGeometry(100, 120, 600, 400);  // fits the 800 x 600 offscreen screen
    QTest::qWait(20);
    // The saved Left is compared with the frame's left edge, not with geometry()'s.
    int frameLeft = window_->frameGeometry().left();  // Left is the frame's, title bar included
    // Closing while minimised still saves State "0" and the normal 600 x 400 size, converted to
    // twips.
    window_->showMinimized();
    QVERIFY(window_->isMinimized());
    QVERIFY(window_->close());
    QCOMPARE(settings::ReadSetting(kViewerAppKey, "Common", "State"), std::string("0"));
    QCOMPARE(settings::ReadSetting(kViewerAppKey, "Common", "Width"), std::to_string(widgets::PixelsToTwips(600)));
    QCOMPARE(settings::ReadSetting(kViewerAppKey, "Common", "Height"), std::to_string(widgets::PixelsToTwips(400)));
    QCOMPARE(settings::ReadSetting(kViewerAppKey, "Common", "Left"), std::to_string(widgets::PixelsToTwips(frameLeft)));

    // A new window takes the saved values: a 600 x 400 client area with pos().x() at the earlier
    // frame left.
    window_ = std::make_unique<frmMain>(std::string());  // placed where the last one was
    QCOMPARE(window_->geometry().size(), QSize(600, 400));
    QCOMPARE(window_->pos().x(), frameLeft);
    // Closing maximised saves State "2" but keeps the normal width of 600.
    window_->showMaximized();
    QVERIFY(window_->close());
    QCOMPARE(settings::ReadSetting(kViewerAppKey, "Common", "State"), std::string("2"));
    QCOMPARE(settings::ReadSetting(kViewerAppKey, "Common", "Width"), std::to_string(widgets::PixelsToTwips(600)));
  }

  void colourCheckWarnsBelow24BitsUnlessTurnedOff() {
    QWidget parent;
    {
      ModalAnswers answers;
      answers.Box(QMessageBox::Ok);
      // Only the 16-bit call shows a box; 24 bits passes silently, so exactly one box is recorded.
      CheckColourDepth(&parent, 16);
      CheckColourDepth(&parent, 24);
      QCOMPARE(answers.Boxes().size(), 1);
      QCOMPARE(answers.Boxes()[0].title, QStringLiteral("カラーパレットの設定を変更して下さい"));
      QCOMPARE(answers.Boxes()[0].icon, QMessageBox::Warning);
      QVERIFY(answers.Boxes()[0].text.endsWith(QStringLiteral("現在のカラーパレットの設定は HighColor です。この設定では十分な画質を保つことができません。")));
    }
    // With ColorCheck "0" even 8 bits shows no box; the setting is put back to "1" so later slots
    // see the check on.
    settings::WriteSetting(kViewerAppKey, "Options", "ColorCheck", "0");
    ModalAnswers none;
    CheckColourDepth(&parent, 8);
    QVERIFY(none.Boxes().isEmpty());
    settings::WriteSetting(kViewerAppKey, "Options", "ColorCheck", "1");
  }

  void versionBoxNamesTheViewerAndTheCheckerBesideIt() {
    Open();
    ModalAnswers answers;
    QString line;
    // The handler reads the version label, checks the title and accepts, so the modal dialog
    // returns.
    answers.Dialog([&line](QWidget* box) {
      line = box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
      QCOMPARE(box->windowTitle(), QStringLiteral("バージョン情報"));
      qobject_cast<QDialog*>(box)->accept();
    });
    window_->Command("IDM_VERSION")->trigger();
    // Viewer and checker both report the build's test version, so the line shows it twice.
    QCOMPARE(line, QStringLiteral("Rokuvia XMLビューア官公庁用 %1  (データチェック %1)").arg(QStringLiteral(RV_TEST_VERSION)));
  }

  void treeShowsLevelsCountsAndTheWorksName() {
    Open();
    FolderTreeModel* model = window_->TreeModel();
    QModelIndex root = model->RootIndex();
    sql::Database& database = window_->Delivery().Database();
    // The root is labelled with the works name read from the database, not with a fixed heading.
    QCOMPARE(root.data().toString(), QString::fromStdString(db::ReadWorksName(database)));
    QVERIFY(root.data().toString() != QStringLiteral("工事写真一覧"));
    QCOMPARE(root.data(FolderTreeModel::kKeyRole).toString(), QStringLiteral("koji"));
    QCOMPARE(root.data(Qt::AccessibleTextRole).toString(), root.data().toString());
    QCOMPARE(Texts(*model, Node({"工事", "施工状況写真"})), QStringLiteral("道路土工 | 舗装工 | 排水構造物工"));
    QModelIndex leaf = Leaf(1);
    QVERIFY(leaf.isValid());
    // The leaf sits five levels deep, holds four photographs and shows them in its accessible
    // text.
    QCOMPARE(leaf.data(FolderTreeModel::kLevelRole).toInt(), 5);
    QCOMPARE(leaf.data(FolderTreeModel::kCountRole).toInt(), 4);
    QCOMPARE(leaf.data(Qt::AccessibleTextRole).toString(), QStringLiteral("土砂掘削2 (4)"));
    QCOMPARE(leaf.data(FolderTreeModel::kImageRole).toString(), QStringLiteral("close5"));
    QCOMPARE(Node({"工事"}).data(Qt::AccessibleTextRole).toString(), QStringLiteral("工事"));
    // The total counts photographs in every folder below: 3 folders of 4 make 12.
    QCOMPARE(Node({"工事"}).data(FolderTreeModel::kTotalRole).toInt(), 12);
    // Expanded down to the work types (level 3), not further.
    QTreeView* tree = window_->FolderTree();
    QVERIFY(tree->isExpanded(root));
    QVERIFY(tree->isExpanded(Node({"工事", "施工状況写真"})));
    QVERIFY(!tree->isExpanded(Node({"工事", "施工状況写真", "舗装工"})));
    // The root is selected and shows no photographs.
    QCOMPARE(tree->currentIndex(), root);
    QCOMPARE(window_->PhotoModel()->rowCount(), 0);
    testing::Screenshot(*window_, QStringLiteral("main_window_root"));
  }

  void statusBarForTheRootAFolderAndAnEmptyFolder() {
    // Adds 空のフォルダ under 工事 before the tree is built; the id FindOrCreateFolder returns for 工事
    // serves as the new folder's parent.
    Open([](sql::Database& database, detection::VersionCodes&) {
      int parent = db::FindOrCreateFolder(database, 1, "工事", 0);
      db::FindOrCreateFolder(database, 2, "空のフォルダ", parent);
    });
    // At the root the status gives the whole total, and the status bar's label named "status"
    // shows the same text.
    QCOMPARE(window_->StatusText(), QStringLiteral("12 枚の写真"));
    QCOMPARE(window_->statusBar()->findChild<QLabel*>(QStringLiteral("status"))->text(), QStringLiteral("12 枚の写真"));
    window_->SelectNode(Leaf(2));
    QCOMPARE(window_->StatusText(), QStringLiteral("4 枚の写真（下層フォルダとの合計 4枚）"));
    QCOMPARE(window_->PhotoModel()->rowCount(), 4);
    window_->SelectNode(Node({"工事"}));
    // 工事 holds no photographs itself but 12 below, so the long form starts with 0.
    QCOMPARE(window_->StatusText(), QStringLiteral("0 枚の写真（下層フォルダとの合計 12枚）"));
    window_->SelectNode(Node({"工事", "空のフォルダ"}));
    // The empty folder's total is 0, so its status is empty, as FolderStatusText(0, 0) is in the
    // rules test.
    QCOMPARE(window_->StatusText(), QString());
    QCOMPARE(window_->PhotoModel()->rowCount(), 0);
  }

  void commandStatesFollowRootFolderAndSearch() {
    Open();
    for (const char* key : {"IDM_DBCLOSE", "IDM_EXPAND", "IDM_KOJIINFO", "IDM_MODE_LIST", "IDM_EDITC_COPY", "IDM_KANRI"})
      QVERIFY2(Enabled(key), key);
    for (const char* key : {"IDM_VIEW_THUMBNAIL", "IDM_EDIT_COPY", "IDM_VIEWCHECK"}) QVERIFY2(!Enabled(key), key);
    // At the root the thumbnail command is checked though it is disabled.
    QVERIFY(window_->Command("IDM_MODE_LIST")->isChecked());
    QVERIFY(window_->Command("IDM_VIEW_THUMBNAIL")->isChecked());

    window_->SelectNode(Leaf(0));
    // Selecting a folder selects its first photograph, which enables the photograph commands.
    QCOMPARE(window_->Selection().size(), std::size_t{1});  // the first photograph
    for (const char* key : {"IDM_VIEW_THUMBNAIL", "IDM_VIEW_DETAIL", "IDM_EDIT_COPY", "IDM_EDITB_COPY", "IDM_VIEWCHECK"})
      QVERIFY2(Enabled(key), key);

    // Search mode hides the tree, shows fraSearch, disables expand, collapse and copy, and clears
    // the status.
    window_->Command("IDM_MODE_SEARCH")->trigger();
    QCOMPARE(window_->CurrentShowMode(), ShowMode::kSearch);
    QVERIFY(window_->Command("IDM_MODE_SEARCH")->isChecked());
    QVERIFY(!window_->Command("IDM_MODE_LIST")->isChecked());
    for (const char* key : {"IDM_EXPAND", "IDM_COLLAPSE", "IDM_EDIT_COPY"}) QVERIFY2(!Enabled(key), key);
    QVERIFY(Enabled("IDM_VIEW_DETAIL"));
    QVERIFY(window_->findChild<QWidget*>(QStringLiteral("fraSearch"))->isVisible());
    QVERIFY(!window_->FolderTree()->isVisible());
    QCOMPARE(window_->StatusText(), QString());

    window_->Command("IDM_MODE_LIST")->trigger();
    QVERIFY(window_->FolderTree()->isVisible());
    // Back in list mode the same folder's four photographs are shown again.
    QCOMPARE(window_->PhotoModel()->rowCount(), 4);  // the folder is shown again
    window_->Command("IDM_VIEW_DETAIL")->trigger();
    QCOMPARE(window_->CurrentViewMode(), ViewMode::kDetails);
    QVERIFY(window_->DetailList()->isVisible());
    // Choosing a grid size unchecks the details view and shows the grid.
    window_->Command("IDM_VIEW_SIZE2")->trigger();
    QVERIFY(!window_->Command("IDM_VIEW_DETAIL")->isChecked());
    QVERIFY(window_->ThumbnailGrid()->isVisible());
    testing::Screenshot(*window_, QStringLiteral("main_window_grid"));
    QCOMPARE(window_->ThumbnailGrid()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
             window_->PhotoModel()->index(0, 0).data(PhotoListModel::kTitleRole).toString());

    // Each trigger of KANRI flips the attribute pane.
    window_->Command("IDM_KANRI")->trigger();
    QVERIFY(!window_->AttributePane()->isVisible());
    window_->Command("IDM_KANRI")->trigger();
    QVERIFY(window_->AttributePane()->isVisible());
  }

  void standardsCommandShowsTheDeliverysStandards() {
    // The photograph code is set to 9 so the dialog's photograph field must read PhotoName(9).
    Open([](sql::Database&, detection::VersionCodes& codes) { codes.Photo = 9; });
    detection::VersionCodes codes = window_->Delivery().Codes();
    QVERIFY(codes.IndexC != 0);
    QStringList seen;
    ModalAnswers answers;
    // Two answers are queued because the dialog opens twice: once from the command and once from
    // the toolbar button's accessible press.
    for (int i = 0; i < 2; ++i) {
      answers.Dialog([&seen](QWidget* dialog) {
        seen << dialog->objectName() << dialog->windowTitle()
             << dialog->findChild<QLineEdit*>(QStringLiteral("txtManagement"))->text()
             << dialog->findChild<QLineEdit*>(QStringLiteral("txtPhoto"))->text();
        qobject_cast<QDialog*>(dialog)->accept();
      });
    }
    window_->Command("IDM_STANDARDVERSION")->trigger();
    // The toolbar's button as a screen reader presses it.
    DoAccessibleAction(window_->findChild<QToolBar*>(QStringLiteral("IDM_TOOLBAR"))
                           ->widgetForAction(window_->Command("IDM_STANDARDVERSION")),
                       QAccessibleActionInterface::pressAction());
    // Polled until both queued answers have been used.
    QTRY_VERIFY(answers.Done());
    QString management = QString::fromStdString(std::string(detection::IndexCName(codes.IndexC)));
    QString photo = QString::fromStdString(std::string(detection::PhotoName(9)));
    QStringList once{QStringLiteral("frmStandardVersion"), QStringLiteral("XML情報"), management, photo};
    // Both openings showed the same name, title and two fields.
    QCOMPARE(seen, once + once);
  }

  void makersPagesOpenInTheBrowserOrSayThatNoneCould() {
    window_ = std::make_unique<frmMain>(std::string());
    window_->SetImporter([](QWidget*, const std::string&) { return std::optional<db::ImportedDelivery>(); });
    QList<QUrl> opened;
    bool browser = true;
    // The opener records every URL and reports success through browser, which the test turns off
    // later.
    window_->SetUrlOpener([&](const QUrl& url) {
      opened << url;
      return browser;
    });
    window_->show();
    // Usable without a delivery.
    QVERIFY(Enabled("IDM_HOMEPAGE") && Enabled("IDM_SUPPORT"));
    window_->Command("IDM_HOMEPAGE")->trigger();
    window_->Command("IDM_SUPPORT")->trigger();
    QCOMPARE(opened, (QList<QUrl>{QUrl(QString::fromUtf8(kHomePageUrl.data(), kHomePageUrl.size())),
                                  QUrl(QString::fromUtf8(kSupportPageUrl.data(), kSupportPageUrl.size()))}));
    QVERIFY(opened[0].scheme() == QStringLiteral("https") && opened[1] != opened[0]);

    // When the opener fails, a warning box appears whose text starts with the page's URL.
    browser = false;
    ModalAnswers answers;
    answers.Box(QMessageBox::Ok);
    window_->Command("IDM_SUPPORT")->trigger();
    QCOMPARE(answers.Boxes().size(), 1);
    QCOMPARE(answers.Boxes()[0].icon, QMessageBox::Warning);
    QVERIFY(answers.Boxes()[0].text.startsWith(opened[1].toString()));
  }

  void checkCommandsHaveTheirEffectHoweverTheirStateIsSet() {
    Open();
    window_->SelectNode(Leaf(0));
    QToolBar* tools = window_->findChild<QToolBar*>(QStringLiteral("IDM_LIST"));
    auto button = [&](const char* key) { return tools->widgetForAction(window_->Command(key)); };
    const QString toggle = QAccessibleActionInterface::toggleAction();

    // 詳細 on the toolbar, as a screen reader toggles it.
    DoAccessibleAction(button("IDM_VIEW_DETAIL"), toggle);
    QCOMPARE(window_->CurrentViewMode(), ViewMode::kDetails);
    QVERIFY(window_->DetailList()->isVisible());
    QVERIFY(window_->Command("IDM_VIEW_DETAIL")->isChecked());
    QVERIFY(!window_->Command("IDM_VIEW_THUMBNAIL")->isChecked());
    // The command that is on cannot be turned off by itself: it stays on, and so does its view.
    DoAccessibleAction(button("IDM_VIEW_DETAIL"), toggle);
    // Pressing the checked button again leaves both the command and the button checked.
    QVERIFY(window_->Command("IDM_VIEW_DETAIL")->isChecked());
    QVERIFY(button("IDM_VIEW_DETAIL")->property("checked").toBool());
    QCOMPARE(window_->CurrentViewMode(), ViewMode::kDetails);
    // Set from code, as the user clicking it.
    window_->Command("IDM_VIEW_SIZE2")->setChecked(true);
    // Checking a command from code switches the view as a click would, here to two per row with
    // the grid shown.
    QCOMPARE(window_->CurrentViewMode(), ViewMode::kTwo);
    QVERIFY(window_->ThumbnailGrid()->isVisible());

    // Toggling KANRI off hides the pane; checking it from code shows it again.
    DoAccessibleAction(button("IDM_KANRI"), toggle);
    QVERIFY(!window_->Command("IDM_KANRI")->isChecked());
    QVERIFY(!window_->AttributePane()->isVisible());
    window_->Command("IDM_KANRI")->setChecked(true);
    QVERIFY(window_->AttributePane()->isVisible());

    DoAccessibleAction(button("IDM_MODE_SEARCH"), toggle);
    QCOMPARE(window_->CurrentShowMode(), ShowMode::kSearch);
    QVERIFY(window_->findChild<QWidget*>(QStringLiteral("fraSearch"))->isVisible());
    window_->Command("IDM_MODE_LIST")->setChecked(true);
    QCOMPARE(window_->CurrentShowMode(), ShowMode::kFolderList);
    QVERIFY(window_->FolderTree()->isVisible());
    // Back in list mode Leaf(0), selected earlier, shows its four photographs.
    QCOMPARE(window_->PhotoModel()->rowCount(), 4);
  }

  void closeQuestionAnsweredNoKeepsTheDelivery() {
    Open();
    std::string work = window_->Delivery().WorkFolder();
    QVERIFY(std::filesystem::exists(work));
    {
      ModalAnswers answers;
      // Each No is queued before the action that asks: the close command here, then the close box,
      // then a new import.
      answers.Box(QMessageBox::No);
      QVERIFY(!window_->CloseDeliveryCommand());
      QVERIFY(window_->Delivery().IsOpen());
      answers.Box(QMessageBox::No);
      QVERIFY(!window_->close());  // the window's close box asks the same
      QVERIFY(window_->isVisible());
      QVERIFY(window_->Delivery().IsOpen());
      answers.Box(QMessageBox::No);
      window_->Command("IDM_DBOPEN")->trigger();  // a new import asks first; No shows no wizard
      QVERIFY(window_->Delivery().IsOpen());
      QCOMPARE(window_->Delivery().WorkFolder(), work);
      // Three questions were asked; the first is the question about closing the current works.
      QCOMPARE(answers.Boxes().size(), 3);
      QCOMPARE(answers.Boxes()[0].text, QStringLiteral("現在開いている工事を終了します。よろしいですか？"));
      // A Yes then lets the close command through: the work folder is deleted, the central widget
      // hidden and DBCLOSE disabled.
      answers.Box(QMessageBox::Yes);
      window_->Command("IDM_DBCLOSE")->trigger();
    }
    QVERIFY(!window_->Delivery().IsOpen());
    QVERIFY(!std::filesystem::exists(work));
    QVERIFY(!window_->centralWidget()->isVisible());
    QVERIFY(!Enabled("IDM_DBCLOSE"));
  }

  void sortingTwiceReversesAndAnotherColumnStartsAscending() {
    Open();
    window_->SelectNode(Leaf(0));
    window_->Command("IDM_VIEW_DETAIL")->trigger();
    PhotoListModel* photos = window_->PhotoModel();
    QCOMPARE(photos->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("写真ファイル名"));
    QString inFolder = Column(*photos, 0);
    // In folder order the first leaf holds every third file, starting with P0000001.JPG.
    QCOMPARE(inFolder, QStringLiteral("P0000001.JPG P0000004.JPG P0000007.JPG P0000010.JPG"));
    // The first click sorts ascending, which matches the folder order; the second, through
    // SortByColumn, reverses it.
    window_->DetailList()->header()->sectionClicked(0);
    QCOMPARE(Column(*photos, 0), inFolder);
    window_->SortByColumn(0);
    QCOMPARE(Column(*photos, 0), QStringLiteral("P0000010.JPG P0000007.JPG P0000004.JPG P0000001.JPG"));
    // The selection follows its photograph.
    QCOMPARE(window_->DetailList()->selectionModel()->selectedRows().front().row(), 3);
    // Column 6 is the title column of the default columns.
    int title = 6;
    QCOMPARE(photos->headerData(title, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("写真タイトル"));
    window_->SortByColumn(title);
    QStringList titles = Column(*photos, title).split(' ');
    QStringList ascending = titles;
    ascending.sort();
    // The titles must come out in the order QStringList::sort gives.
    QCOMPARE(titles, ascending);
    sql::Database& database = window_->Delivery().Database();
    // After sorting no row of tPicInfo has a non-zero pickout.
    QCOMPARE(db::CountRows(database, "tPicInfo", "pickout <> 0"), 0);
  }

  void aLongListSortsOnAWorkerAndASortOutrunByANewListIsDropped() {
    Open();
    // So each SortByColumn below returns before the order changes, and Wait blocks until the
    // worker's result has been taken in.
    window_->SetSortOffThreadFrom(1);  // every list counts as long here
    window_->SelectNode(Leaf(0));
    window_->Command("IDM_VIEW_DETAIL")->trigger();
    PhotoListModel* photos = window_->PhotoModel();
    QString inFolder = Column(*photos, 0);
    window_->SortByColumn(0);
    window_->Sorter()->Wait();
    // The first sort of column 0 is ascending and keeps the folder's order.
    QCOMPARE(Column(*photos, 0), inFolder);  // ascending: the folder's order
    window_->SortByColumn(0);
    // The window went on; the list changes once the worker's result is taken in.
    QVERIFY(window_->Sorter()->Pending());
    // Until the result is taken in the list still shows the old order.
    QCOMPARE(Column(*photos, 0), inFolder);
    window_->Sorter()->Wait();
    QCOMPARE(Column(*photos, 0), QStringLiteral("P0000010.JPG P0000007.JPG P0000004.JPG P0000001.JPG"));
    QCOMPARE(window_->DetailList()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The selection moved with its photograph to row 3, and the window's selection holds that
    // photograph's id.
    QCOMPARE(window_->DetailList()->selectionModel()->selectedRows().front().row(), 3);
    QCOMPARE(window_->Selection(), std::vector<int>{photos->Photos()[3].picinfoId});

    // Another folder's list replaces the one being sorted: the old sort is never applied.
    window_->SortByColumn(0);
    QVERIFY(window_->Sorter()->Pending());
    // Selecting another folder while a sort is pending ends the pending state; waiting afterwards
    // leaves the new list as it is.
    window_->SelectNode(Leaf(1));
    QVERIFY(!window_->Sorter()->Pending());
    QString other = Column(*photos, 0);
    window_->Sorter()->Wait();
    QCOMPARE(Column(*photos, 0), other);
    QCOMPARE(db::CountRows(window_->Delivery().Database(), "tPicInfo", "pickout <> 0"), 0);

    // Closing the delivery waits for no result and leaves none to come.
    window_->SelectNode(Leaf(0));
    // A sort is started and left pending just before the delivery closes.
    window_->SortByColumn(0);
    {
      ModalAnswers answers;
      answers.Box(QMessageBox::Yes);
      QVERIFY(window_->CloseDeliveryCommand());
    }
    QVERIFY(!window_->Sorter()->Pending());
    // Posted events are delivered so that any queued result would arrive; the list stays empty.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(photos->rowCount(), 0);
  }

  void representativeFilterRebuildsTheTree() {
    Open([](sql::Database& database, detection::VersionCodes& codes) {
      // Two photographs of the first leaf get KeyFlags '1', folder counts are recomputed to the
      // deepest level, and photograph code 9 enables DAIHYO.
      QCOMPARE(database.Exec("UPDATE tPicInfo SET KeyFlags = '1' WHERE PicFileName IN ('P0000001.JPG', 'P0000004.JPG');"),
               sql::Result::kOk);
      QVERIFY(db::RecountFolders(database, db::kDeepestFolderLevel));
      codes.Photo = 9;
    });
    QVERIFY(Enabled("IDM_DAIHYO"));
    window_->SelectNode(Leaf(0));
    window_->Command("IDM_DAIHYO")->trigger();
    QVERIFY(window_->Command("IDM_DAIHYO")->isChecked());
    // With the filter on, counts include only representative photographs; a folder with none shows
    // its name without a count.
    QCOMPARE(Leaf(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("土砂掘削1 (2)"));
    QCOMPARE(Leaf(1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("土砂掘削2"));  // no count
    // The tree is rebuilt, yet the current folder stays selected.
    QCOMPARE(window_->FolderTree()->currentIndex(), Leaf(0));
    QCOMPARE(window_->PhotoModel()->rowCount(), 2);
    window_->SelectNode(Leaf(1));
    QCOMPARE(window_->PhotoModel()->rowCount(), 0);
    window_->SelectNode(window_->TreeModel()->RootIndex());
    // The root's status counts only the two representative photographs.
    QCOMPARE(window_->StatusText(), QStringLiteral("2 枚の写真"));
    window_->Command("IDM_DAIHYO")->trigger();
    // Turning the filter off restores the full counts.
    QCOMPARE(Leaf(1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("土砂掘削2 (4)"));
    QCOMPARE(window_->StatusText(), QStringLiteral("12 枚の写真"));
  }

  void movingBetweenFoldersAndPhotographs() {
    Open();
    window_->SelectNode(Node({"工事"}));
    // From 工事 the next folder is its child 施工状況写真.
    window_->MoveFolder(FolderStep::kNext);
    QCOMPARE(window_->FolderTree()->currentIndex(), Node({"工事", "施工状況写真"}));
    window_->SelectNode(Leaf(0));
    // From Leaf(0) the next folder is 舗装工, the next work type; the previous one leads back to
    // Leaf(0).
    window_->MoveFolder(FolderStep::kNext);
    QCOMPARE(window_->FolderTree()->currentIndex(), Node({"工事", "施工状況写真", "舗装工"}));
    window_->MoveFolder(FolderStep::kPrevious);
    QCOMPARE(window_->FolderTree()->currentIndex(), Leaf(0));
    window_->SelectNode(Node({"工事"}));
    window_->MoveFolder(FolderStep::kPrevious);  // never the root
    QCOMPARE(window_->FolderTree()->currentIndex(), Node({"工事"}));

    window_->SelectNode(Leaf(0));
    // The ids follow the list's order; with four photographs, Last selects ids.back() and Previous
    // from there ids[2].
    std::vector<int> ids = window_->PhotoModel()->PicinfoIds();
    window_->Move(PhotoStep::kLast);
    QCOMPARE(window_->Selection(), std::vector<int>{ids.back()});
    window_->Move(PhotoStep::kNext);  // past the end stays on the last
    QCOMPARE(window_->Selection(), std::vector<int>{ids.back()});
    window_->Move(PhotoStep::kPrevious);
    QCOMPARE(window_->Selection(), std::vector<int>{ids[2]});
    window_->Move(PhotoStep::kFirst);
    // Previous from the first photograph stays on it.
    window_->Move(PhotoStep::kPrevious);
    QCOMPARE(window_->Selection(), std::vector<int>{ids.front()});
  }

  void shiftClickSelectsFromTheAnchorAndTheAttributeCellIsCopied() {
    Open();
    window_->SelectNode(Leaf(1));
    window_->Command("IDM_VIEW_DETAIL")->trigger();
    QTreeView* list = window_->DetailList();
    auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
      QRect cell = list->visualRect(list->model()->index(row, 0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    // The plain click sets the anchor at row 1; the shift click extends the selection to rows 1 to
    // 3.
    click(1, Qt::NoModifier);
    click(3, Qt::ShiftModifier);
    std::vector<int> ids = window_->PhotoModel()->PicinfoIds();
    // Polled until the window's selection has caught up with the list's.
    QTRY_COMPARE(window_->Selection(), (std::vector<int>{ids[1], ids[2], ids[3]}));
    QVERIFY(Enabled("IDM_EDIT_COPY"));

    QTableView* pane = window_->AttributePane();
    // The pane lists one row per column: column 1 holds the caption and column 2 the value for the
    // first selected photograph, row 1.
    QCOMPARE(pane->model()->index(0, 1).data().toString(), QStringLiteral("写真ファイル名"));
    QCOMPARE(pane->model()->index(0, 2).data().toString(), window_->PhotoModel()->index(1, 0).data().toString());
    // Row 6 is the title; clicking its value cell makes it the cell EDITC_COPY copies.
    QModelIndex title = pane->model()->index(6, 2);
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pane->visualRect(title).center());
    testing::Screenshot(*window_, QStringLiteral("main_window_details"));
    // The clipboard gets a known text so a copy can be told from none.
    QApplication::clipboard()->setText(QStringLiteral("前の内容"));
    window_->Command("IDM_EDITC_COPY")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), title.data().toString());
  }

  void aVanishingDeliveryFolderLeavesTheWindowUsable() {
    QString copy = temp_.filePath(QStringLiteral("消える"));
    QVERIFY(testing::Generate(copy, {"--main", "INDE_C03", "--photos", "6", "--folders", "2"}));
    // The swaps open the window over the copy while leaving delivery_ on the shared delivery for
    // the other slots.
    std::swap(copy, delivery_);
    Open();
    std::swap(copy, delivery_);
    // The generated folder is deleted once the window has opened it.
    std::filesystem::remove_all(copy.toStdString());
    window_->SelectNode(Node({"工事", "施工状況写真", "道路土工", "掘削工1", "土砂掘削1"}));
    // Six photographs over two folders leave three in the first leaf.
    QCOMPARE(window_->PhotoModel()->rowCount(), 3);
    QApplication::clipboard()->setText(QStringLiteral("前の内容"));
    window_->Command("IDM_EDIT_COPY")->trigger();  // the photograph is gone: nothing copied
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("前の内容"));
    window_->Command("IDM_VIEW_DETAIL")->trigger();
    // The details view and sorting still work with the files gone, and the row count is unchanged.
    window_->SortByColumn(0);
    QCOMPARE(window_->PhotoModel()->rowCount(), 3);
    // Collapsing moves the current node to the root.
    window_->Command("IDM_COLLAPSE")->trigger();
    QCOMPARE(window_->FolderTree()->currentIndex(), window_->TreeModel()->RootIndex());
  }
};

}  // namespace rv::viewer

// QTEST_MAIN creates the application and runs each private slot of MainWindowTest, initTestCase
// first and cleanup after every test slot.
QTEST_MAIN(rv::viewer::MainWindowTest)
#include "main_window_qtest.moc"
