// The viewing check in the main window: the command 閲覧チェック on a folder and on the
// first selected photograph, a check set in the photo window, in search mode, and the
// check-data file saved and read back through its dialogs. Every place a mark shows is
// looked at: the database, the tree, the detail list, the grid's cells, the attribute pane.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <map>

#include "platform/cp932.h"
#include "platform/files.h"
#include "tests/checker_ui/ui_test_support.h"
#include "tests/viewer_ui/headless_delivery.h"
#include "tests/viewer_ui/main_window_testing.h"
#include "viewer/db/check_data.h"
#include "viewer/db/display_items.h"
#include "viewer/db/photo_folders.h"
#include "viewer/db/queries.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/marks/check_data_commands.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/search/search_panel.h"
#include "widgets/text.h"

namespace rv::viewer {

using testing::Adjust;
using testing::ModalAnswers;

namespace {

// Reads the whole file, or gives an empty array when it can't be opened, so in Snapshot a file
// that can't be read and an empty file compare alike.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate makes a case file that is written again hold only the new bytes; an empty string gives
// a zero-byte file, which the "empty.CSV" case needs. A failed QVERIFY returns from this helper
// only.
void WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Every file below folder with its bytes.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
  // A std::map ordered by path, so two snapshots of the same folder compare with == file by file,
  // content included.
  std::map<QString, QByteArray> files;
  // Only files are recorded, from every subfolder; folders themselves are not, so a new empty
  // folder would not change the snapshot.
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QString path = it.next();
    files[path] = FileBytes(path);
  }
  return files;
}

}  // namespace

// Each private slot is one test and opens its own main window over the generated delivery; cleanup
// destroys that window after every slot.
class ViewCheckTest : public QObject {
  Q_OBJECT

 private:
  // Holds the settings, the home folder, the delivery and the saved check files; QTemporaryDir
  // removes it all when the test object goes.
  QTemporaryDir temp_;
  QString delivery_;
  // A unique_ptr so that cleanup can destroy the window between tests and Open can replace it.
  std::unique_ptr<frmMain> window_;

  // adjust lets a test change database rows and version codes through MainWindowOver. QTRY_VERIFY
  // processes events until the delivery reports open, so later commands act on a loaded database.
  void Open(const Adjust& adjust = {}) {
    window_ = testing::MainWindowOver(delivery_, adjust);
    window_->resize(1000, 700);
    window_->show();
    QTRY_VERIFY(window_->Delivery().IsOpen());
  }

  // Finds a tree node by the chain of its labels from the top.
  QModelIndex Node(const QStringList& path) { return testing::TreeNode(*window_->TreeModel(), path); }
  // The detail folder of the generator's folder i (0 to 2) and the work kind above it.
  QStringList KindPath(int folder) {
    // Indexed by folder, so folder must be 0, 1 or 2; the other three labels of the path are the
    // same for each folder.
    static const char* const kWorkTypes[] = {"道路土工", "舗装工", "排水構造物工"};
    return {"工事", "施工状況写真", kWorkTypes[folder], "掘削工1"};
  }
  QModelIndex Kind(int folder) { return Node(KindPath(folder)); }
  // The detail folder is numbered folder + 1: folder 0 gives "土砂掘削1", the label the tests compare
  // against.
  QModelIndex Leaf(int folder) { return Node(KindPath(folder) << QStringLiteral("土砂掘削%1").arg(folder + 1)); }
  // The tree's mark as an int; the tests compare it with the same 0, 1, 2 used for viewflag.
  int Mark(const QModelIndex& node) { return node.data(FolderTreeModel::kMarkRole).toInt(); }

  // The photographs of the delivery that carry viewflag, by id.
  std::vector<int> Marked(int viewflag) {
    // Ordered by picinfoid, so the result can be compared with a literal vector of ids.
    sql::Statement rows = window_->Delivery().Database().Prepare(
        "SELECT picinfoid FROM tPicInfo WHERE viewflag = ? ORDER BY picinfoid;");
    rows.BindAll(viewflag);
    std::vector<int> ids;
    while (rows.Next()) ids.push_back(static_cast<int>(rows.Int(0)));
    return ids;
  }
  // Every photograph's id mapped to its viewflag; comparing two of these proves that a command
  // changed no mark anywhere.
  std::map<int, int> AllMarks() {
    std::map<int, int> marks;
    sql::Statement rows = window_->Delivery().Database().Prepare("SELECT picinfoid, viewflag FROM tPicInfo;");
    while (rows.Next()) marks[static_cast<int>(rows.Int(0))] = static_cast<int>(rows.Int(1));
    return marks;
  }

  // IDM_VIEWCHECK acts on the whole folder when the tree has focus and on the selected photograph
  // when the list has it, so tests set focus first. The window is activated first because a widget
  // only reports focus in the active window, and QTRY waits because activation is asynchronous.
  void FocusTree() {
    window_->activateWindow();
    window_->FolderTree()->setFocus();
    QTRY_VERIFY(window_->FolderTree()->hasFocus());
  }
  void FocusList() {
    window_->activateWindow();
    // Only the details mode uses the detail list; every other view mode shows the thumbnail grid.
    QAbstractItemView* view = window_->CurrentViewMode() == ViewMode::kDetails
                                  ? static_cast<QAbstractItemView*>(window_->DetailList())
                                  : static_cast<QAbstractItemView*>(window_->ThumbnailGrid());
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
  }

  // Every photograph shown carries viewflag, in its role, its file-name text and its cell.
  void VerifyShown(int viewflag) {
    PhotoListModel* model = window_->PhotoModel();
    // Guards against an empty list, which would let the loop below pass without checking anything.
    QVERIFY(model->rowCount() > 0);
    // The suffix added to the file name; the later tests show "(済)" for 1 and "(不)" for 2.
    QString suffix = Q(db::CheckSuffix(viewflag));
    for (int row = 0; row < model->rowCount(); ++row) {
      QCOMPARE(model->index(row, 0).data(PhotoListModel::kViewflagRole).toInt(), viewflag);
      QString name = model->index(row, 0).data(PhotoListModel::kFileNameRole).toString();
      QCOMPARE(model->index(row, 0).data().toString(), name + suffix);
      // The grid cell's accessible text is the title alone when unchecked, and otherwise the
      // title, a space and the check word.
      QString cell = window_->ThumbnailGrid()->model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
      QString title = model->index(row, 0).data(PhotoListModel::kTitleRole).toString();
      QCOMPARE(cell, viewflag == 0 ? title : title + QLatin1Char(' ') + Q(db::CheckWord(viewflag)));
    }
  }
  // Row 0, column 2 of the attribute pane; the tests compare it with the list text, suffix
  // included.
  QString AttributeFileName() { return window_->AttributePane()->model()->index(0, 2).data().toString(); }

  // Chooses path in the next file dialog, which must have title.
  void ChooseInDialog(ModalAnswers& answers, const QString& title, const QString& path, QString* startedIn = nullptr) {
    // Runs when the file dialog opens modally. It checks the title and the single filter, and
    // records the starting folder before changing it. An empty path cancels; otherwise it moves to
    // the folder, types the name into the line edit named fileNameEdit and accepts.
    answers.Dialog([title, path, startedIn](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), title);
      QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("閲覧チェックファイル (*.CSV)")});
      if (startedIn) *startedIn = dialog->directory().absolutePath();
      // The lambda returns void, so returning reject() simply ends the handler after cancelling.
      if (path.isEmpty()) return dialog->reject();
      dialog->setDirectory(QFileInfo(path).absolutePath());
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
      QMetaObject::invokeMethod(dialog, "accept");
    });
  }
  // The ModalAnswers must live while SaveCheckData runs, which is why each branch calls it here.
  // With proposed, the dialog is only read for the name it suggests and then cancelled, so the
  // save returns false.
  bool Save(const QString& path, QString* startedIn = nullptr, QString* proposed = nullptr) {
    ModalAnswers answers;
    if (proposed) {
      answers.Dialog([proposed](QWidget* modal) {
        *proposed = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        // Cancelling here makes SaveCheckData return false without writing anything (checked after
        // the call).
        qobject_cast<QDialog*>(modal)->reject();
      });
      return SaveCheckData(window_.get(), window_->Delivery());
    }
    ChooseInDialog(answers, QStringLiteral("閲覧チェックデータの保存"), path, startedIn);
    return SaveCheckData(window_.get(), window_->Delivery());
  }
  // Opens path with the command; the boxes that came.
  QList<testing::SeenBox> OpenFile(const QString& path) {
    // One Ok answer is queued for a message box; the boxes seen are returned, so an empty list
    // means the file was read with no message.
    ModalAnswers answers;
    ChooseInDialog(answers, QStringLiteral("閲覧チェックデータファイルを開く"), path);
    answers.Box(QMessageBox::Ok);
    window_->Command("IDM_CHECKOPEN")->trigger();  // the dialog and the boxes are answered inside
    return answers.Boxes();
  }

 private slots:
  void initTestCase() {
    // Runs once, before the first test.
    testing::CancelDiskPrompts();
    QVERIFY(temp_.isValid());
    testing::UseFreshSettings(temp_);
    // HOME points into the temporary folder, so the first save dialog starts in its Documents
    // folder, as checked after the first save; mkpath makes sure that folder exists.
    qputenv("HOME", temp_.filePath(QStringLiteral("home")).toUtf8());
    QDir().mkpath(temp_.filePath(QStringLiteral("home/Documents")));
    // Seed 5 makes the generated photographs repeatable: P0000001, P0000004, P0000007 and P0000010
    // end up in folder 0, as the later tests rely on.
    delivery_ = temp_.filePath(QStringLiteral("delivery"));
    // Twelve photographs, four in each of three detail folders.
    QVERIFY(testing::Generate(delivery_, {"--main", "INDE_C03", "--photos", "12", "--folders", "3", "--seed", "5"}));
  }

  // Destroys the window after each test, so the next Open starts from a new window.
  void cleanup() { window_.reset(); }

  // Photographs with an empty classification: a node of their own below the root lists,
  // counts and marks them; the root's other folders are as before.
  void unfiledPhotographsHaveANodeOfTheirOwn() {
    // A separate delivery of five photographs, two of them unclassified, opened like Open but
    // without an adjust.
    QString unfiled = temp_.filePath(QStringLiteral("unfiled"));
    QVERIFY(testing::Generate(unfiled, {"--main", "INDE_C03", "--photos", "5", "--unclassified", "2", "--seed", "5"}));
    window_ = testing::MainWindowOver(unfiled);
    window_->resize(1000, 700);
    window_->show();
    QTRY_VERIFY(window_->Delivery().IsOpen());
    FolderTreeModel* tree = window_->TreeModel();
    QModelIndex root = tree->RootIndex();
    // The unclassified node is the root's last child.
    QModelIndex node = tree->index(tree->rowCount(root) - 1, 0, root);
    QCOMPARE(node.data().toString(), QStringLiteral("分類なし"));
    // The accessible text adds the node's photograph count in parentheses.
    QCOMPARE(node.data(Qt::AccessibleTextRole).toString(), QStringLiteral("分類なし (2)"));
    window_->SelectNode(node);
    QCOMPARE(window_->PhotoModel()->rowCount(), 2);
    // The two unclassified photographs have ids 1 and 2.
    QCOMPARE(window_->PhotoModel()->PicinfoIds(), (std::vector<int>{1, 2}));
    // The root shows no photograph; back on the node, its photographs come again.
    window_->SelectNode(root);
    QCOMPARE(window_->PhotoModel()->rowCount(), 0);
    window_->SelectNode(node);
    QCOMPARE(window_->PhotoModel()->rowCount(), 2);
    FocusTree();
    // The tree has focus, so the command marks both photographs of the node.
    window_->Command("IDM_VIEWCHECK")->trigger();
    QCOMPARE(Marked(1), (std::vector<int>{1, 2}));
    VerifyShown(1);
    // IndexOfFolder with kNoFolder finds the same node, which now carries the checked mark.
    QCOMPARE(Mark(tree->IndexOfFolder(db::kNoFolder)), 1);
    QCOMPARE(tree->IndexOfFolder(db::kNoFolder).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("分類なし チェック済"));
    window_->FolderTree()->expandAll();
    QApplication::processEvents();
    testing::Screenshot(*window_, QStringLiteral("unfiled_node"));
  }

  void theFolderCommandCyclesEveryPhotographOfTheFolder() {
    // Each trigger moves all four photographs of the folder one step round 0 → 1 → 2 → 0, so the
    // loop starts from unchecked.
    Open();
    window_->SelectNode(Leaf(0));
    int folderId = Leaf(0).data(FolderTreeModel::kFolderIdRole).toInt();
    FocusTree();
    for (int expected : {1, 2, 0, 1}) {
      window_->Command("IDM_VIEWCHECK")->trigger();
      QCOMPARE(db::CountRows(window_->Delivery().Database(), "tPicInfo", "folderid = ? AND viewflag = ?", folderId,
                             expected),
               4);
      // At 0 all twelve photographs are unmarked; at 1 or 2 exactly the folder's four carry the
      // mark.
      QCOMPARE(Marked(expected).size(), std::size_t{expected == 0 ? 12u : 4u});  // no other photograph changed
      VerifyShown(expected);
      QCOMPARE(Mark(Leaf(0)), expected);
      // The label's suffix comes from the mark and the folder's count of four.
      QString suffix = FolderSuffix(expected, 4);
      QCOMPARE(Leaf(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("土砂掘削1 ") + suffix);
      // The work kind above has only this folder below it: it follows a checked folder only.
      QCOMPARE(Mark(Kind(0)), expected == 1 ? 1 : 0);
      QCOMPARE(Mark(Node({"工事"})), 0);
      // The attribute pane follows the first photograph, suffix included.
      QCOMPARE(AttributeFileName(), window_->PhotoModel()->index(0, 0).data().toString());
    }
    window_->Command("IDM_VIEW_DETAIL")->trigger();
    window_->FolderTree()->expand(Kind(0));
    QApplication::processEvents();
    testing::Screenshot(*window_, QStringLiteral("view_check_folder"));

    // On the root the command does nothing.
    window_->SelectNode(window_->TreeModel()->RootIndex());
    FocusTree();
    // Compared as a whole below, to prove that the command on the root changed nothing.
    std::map<int, int> before = AllMarks();
    window_->Command("IDM_VIEWCHECK")->trigger();
    QCOMPARE(AllMarks(), before);
  }

  void theFolderCommandUnderTheFilterChangesTheHiddenPhotographsToo() {
    // Sets KeyFlags on two of folder 0's photographs, recounts the folders and sets codes.Photo to
    // 9 before the window uses the delivery.
    Open([](sql::Database& database, detection::VersionCodes& codes) {
      QCOMPARE(database.Exec("UPDATE tPicInfo SET KeyFlags = '1' WHERE PicFileName IN ('P0000001.JPG', 'P0000004.JPG');"),
               sql::Result::kOk);
      QVERIFY(db::RecountFolders(database, db::kDeepestFolderLevel));
      codes.Photo = 9;
    });
    window_->SelectNode(Leaf(0));
    // With IDM_DAIHYO on, the folder lists only the two photographs that carry KeyFlags.
    window_->Command("IDM_DAIHYO")->trigger();
    QCOMPARE(window_->PhotoModel()->rowCount(), 2);
    FocusTree();
    window_->Command("IDM_VIEWCHECK")->trigger();
    // All four photographs of the folder are marked, the two hidden ones included.
    QCOMPARE(static_cast<int>(Marked(1).size()), 4);
    VerifyShown(1);
    QCOMPARE(Mark(Leaf(0)), 0);  // never the checked mark under the filter
    // Under the filter the label shows the count of photographs listed, 2.
    QCOMPARE(Leaf(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("土砂掘削1 (2)"));
    // A second trigger turns the filter off, and the folder's checked mark appears.
    window_->Command("IDM_DAIHYO")->trigger();
    QCOMPARE(Mark(Leaf(0)), 1);
  }

  void thePhotoCommandChangesTheFirstSelectedPhotograph() {
    Open();
    window_->SelectNode(Leaf(1));
    window_->Command("IDM_VIEW_DETAIL")->trigger();
    std::vector<int> ids = window_->PhotoModel()->PicinfoIds();
    QTreeView* list = window_->DetailList();
    // Selects rows 1 and 2 as whole rows; QTRY waits until the window's selection follows.
    list->selectionModel()->select(QItemSelection(list->model()->index(1, 0), list->model()->index(2, 0)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTRY_COMPARE(window_->Selection(), (std::vector<int>{ids[1], ids[2]}));
    FocusList();
    // IDM_VIEWCHECKB changes only ids[1], the first selected photograph.
    window_->Command("IDM_VIEWCHECKB")->trigger();
    QCOMPARE(Marked(1), std::vector<int>{ids[1]});
    QCOMPARE(window_->PhotoModel()->index(1, 0).data().toString(),
             window_->PhotoModel()->index(1, 0).data(PhotoListModel::kFileNameRole).toString() + QStringLiteral("(済)"));
    QVERIFY(!window_->PhotoModel()->index(2, 0).data().toString().endsWith(QStringLiteral(")")));
    QVERIFY(AttributeFileName().endsWith(QStringLiteral("(済)")));
    // The folder stays unmarked because three of its photographs are still unchecked.
    QCOMPARE(Mark(Leaf(1)), 0);
    // With the list focused, IDM_VIEWCHECK cycles the same photograph on, from 1 to 2.
    window_->Command("IDM_VIEWCHECK")->trigger();
    QCOMPARE(Marked(2), std::vector<int>{ids[1]});
    QVERIFY(AttributeFileName().endsWith(QStringLiteral("(不)")));
    // A single rejected photograph gives its folder the rejected mark.
    QCOMPARE(Mark(Leaf(1)), 2);
    QCOMPARE(Leaf(1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("土砂掘削2 不合格"));
    QCOMPARE(Mark(Kind(1)), 0);  // a rejected photograph marks only its own folder

    // In the grid the changed photograph becomes the only one selected, as by a click.
    window_->Command("IDM_VIEW_THUMBNAIL")->trigger();
    QListView* grid = window_->ThumbnailGrid();
    int lastColumn = grid->model()->columnCount() - 1;
    // The selection spans every column of rows 2 and 3, since the grid's model may have more than
    // one column.
    grid->selectionModel()->select(QItemSelection(grid->model()->index(2, 0), grid->model()->index(3, lastColumn)),
                                   QItemSelectionModel::ClearAndSelect);
    QTRY_COMPARE(window_->Selection(), (std::vector<int>{ids[2], ids[3]}));
    FocusList();
    window_->Command("IDM_VIEWCHECK")->trigger();
    QCOMPARE(Marked(1), std::vector<int>{ids[2]});
    // After the command only the changed photograph stays selected.
    QCOMPARE(window_->Selection(), std::vector<int>{ids[2]});
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
    // Two more steps take ids[2] from 1 through 2 to 0, so no photograph is checked.
    window_->Command("IDM_VIEWCHECK")->trigger();
    window_->Command("IDM_VIEWCHECK")->trigger();
    QVERIFY(Marked(1).empty());

    // Each photograph checked in the grid: the folder and the work kind above it are checked.
    for (int row = 0; row < 4; ++row) {
      // kFirst selects the first photograph and kNext the one after it, so the command always acts
      // on the photograph of this row.
      window_->Move(row == 0 ? PhotoStep::kFirst : PhotoStep::kNext);
      FocusList();
      // ids[1] is still at 2, so it needs 2 → 0 → 1; the others go from 0 to 1.
      int presses = row == 1 ? 2 : 1;  // the rejected one goes round through unchecked
      for (int i = 0; i < presses; ++i) window_->Command("IDM_VIEWCHECKB")->trigger();
    }
    VerifyShown(1);
    QCOMPARE(Mark(Leaf(1)), 1);
    QCOMPARE(Mark(Kind(1)), 1);
    QCOMPARE(Mark(Node({"工事", "施工状況写真"})), 0);
    testing::Screenshot(*window_, QStringLiteral("view_check_grid"));
  }

  void aCheckSetInThePhotoWindowShowsInTheListAndTheTree() {
    Open();
    window_->SelectNode(Leaf(2));
    // The photo window opens on the first selected photograph.
    window_->Command("IDM_PICINFO")->trigger();
    QTRY_VERIFY(window_->PhotoWindow()->isVisible());
    int shown = window_->PhotoWindow()->ShownPhoto();
    QCOMPARE(shown, window_->Selection().front());
    // Choosing the rejected check there updates the list row, its suffix and the folder's mark.
    window_->PhotoWindow()->ChooseCheck(2);
    QCOMPARE(window_->PhotoModel()->index(0, 0).data(PhotoListModel::kViewflagRole).toInt(), 2);
    QVERIFY(window_->PhotoModel()->index(0, 0).data().toString().endsWith(QStringLiteral("(不)")));
    QCOMPARE(Mark(Leaf(2)), 2);
    // The command on the same photograph shows its new state in the photo window.
    window_->activateWindow();
    FocusList();
    // With the list focused, the command cycles the same photograph from 2 to 0, so all twelve are
    // unchecked, and the photo window's option for 0 follows.
    window_->Command("IDM_VIEWCHECK")->trigger();
    QCOMPARE(Marked(0).size(), std::size_t{12});
    QVERIFY(window_->PhotoWindow()->findChild<QAbstractButton*>(QStringLiteral("optCheck0"))->isChecked());
    QCOMPARE(Mark(Leaf(2)), 0);
    window_->PhotoWindow()->hide();
  }

  void inSearchModeTheTreeAndThePagesFollowTheMark() {
    Open([](sql::Database& database, detection::VersionCodes&) {
      // Three of the first folder's four photographs are checked already.
      QCOMPARE(database.Exec("UPDATE tPicInfo SET viewflag = 1 WHERE PicFileName IN "
                             "('P0000004.JPG', 'P0000007.JPG', 'P0000010.JPG');"),
               sql::Result::kOk);
    });
    // One of the folder's four photographs is still unchecked, so the folder has no mark.
    QCOMPARE(Mark(Leaf(0)), 0);
    window_->Command("IDM_MODE_SEARCH")->trigger();
    SearchPanel* panel = window_->Search();
    // Searching for unchecked photographs finds 12 − 3 = 9.
    panel->Check(kCheckStateCriterion)->setChecked(true);  // "0 - 未チェック"
    panel->SearchButton()->click();
    QCOMPARE(panel->ResultKeys().size(), std::size_t{9});
    int first = window_->Selection().front();
    QCOMPARE(window_->PhotoModel()->index(0, 0).data(PhotoListModel::kFileNameRole).toString(), QStringLiteral("P0000001.JPG"));
    FocusList();
    // P0000001 was the last unchecked photograph of folder 0, so the folder is now checked even
    // though the tree is hidden.
    window_->Command("IDM_VIEWCHECK")->trigger();
    QCOMPARE(window_->PhotoModel()->index(0, 0).data(PhotoListModel::kViewflagRole).toInt(), 1);
    QCOMPARE(Mark(Leaf(0)), 1);  // the hidden tree keeps the new mark
    // Leaving the page and coming back reloads it; it still starts with the same photograph, now
    // checked, so the result keys were not searched again.
    panel->GoToPage(2);
    panel->GoToPage(1);
    QCOMPARE(window_->PhotoModel()->PicinfoIds().front(), first);
    QCOMPARE(window_->PhotoModel()->index(0, 0).data(PhotoListModel::kViewflagRole).toInt(), 1);
    QCOMPARE(window_->PhotoModel()->index(0, 0).data().toString(), QStringLiteral("P0000001.JPG(済)"));
    QCOMPARE(window_->PhotoModel()->index(1, 0).data(PhotoListModel::kViewflagRole).toInt(), 0);
    window_->Command("IDM_MODE_LIST")->trigger();
    QCOMPARE(Leaf(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("土砂掘削1 チェック済"));
  }

  void theCheckDataIsSavedAndReadBackThroughItsDialogs() {
    Open();
    // Compared at the end of the saves, to prove nothing was written into the delivery.
    std::map<QString, QByteArray> deliveryBefore = Snapshot(delivery_);
    QString out = temp_.filePath(QStringLiteral("checks"));
    QDir().mkpath(out);
    {
      // Nothing marked: the warning, and no dialog.
      ModalAnswers answers;
      answers.Box(QMessageBox::Ok);
      // With no mark anywhere, the save stops at a warning and shows no dialog.
      QVERIFY(!SaveCheckData(window_.get(), window_->Delivery()));
      QCOMPARE(answers.Boxes().size(), 1);
      QCOMPARE(answers.Boxes()[0].icon, QMessageBox::Warning);
      QCOMPARE(answers.Boxes()[0].text, QStringLiteral("閲覧チェックはどの写真にもついていません。保存する必要はありません。"));
    }
    window_->SelectNode(Leaf(0));
    FocusTree();
    // Marks folder 0's four photographs as checked.
    window_->Command("IDM_VIEWCHECK")->trigger();
    window_->SelectNode(Leaf(2));
    FocusList();
    // The list has focus, so the two steps take Leaf(2)'s first photograph from 0 to 1 to 2; five
    // photographs are now marked.
    window_->Command("IDM_VIEWCHECK")->trigger();
    window_->Command("IDM_VIEWCHECK")->trigger();
    std::map<int, int> marks = AllMarks();
    QCOMPARE(Marked(1).size() + Marked(2).size(), std::size_t{5});

    QString proposed;
    // Only reads the proposed file name and cancels, so the save returns false.
    QVERIFY(!Save({}, nullptr, &proposed));
    QCOMPARE(proposed, QStringLiteral("閲覧チェックデータ.CSV"));
    QString startedIn;
    QString file = out + QStringLiteral("/閲覧チェックデータ.CSV");
    // The first dialog starts in HOME/Documents.
    QVERIFY(Save(file, &startedIn));
    QCOMPARE(startedIn, temp_.filePath(QStringLiteral("home/Documents")));
    QByteArray bytes = FileBytes(file);
    // The file is CP932 and starts with its quoted header.
    QVERIFY(bytes.startsWith(QByteArray::fromStdString(cp932::FromUtf8("\"写真ファイル名\",\"写真-大分類\""))));
    // Six CRLF and six LF in all: the header plus one line for each of the five marked
    // photographs, with no bare LF.
    QCOMPARE(bytes.count("\r\n"), 6);
    QCOMPARE(bytes.count('\n'), 6);
    QVERIFY(bytes.contains(QByteArray::fromStdString(cp932::FromUtf8("\"不合格\"\r\n"))));
    // The save wrote exactly one file into the folder.
    QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("閲覧チェックデータ.CSV")});

    // The next dialog starts where the last file went; the delivery is refused.
    {
      ModalAnswers answers;
      // This dialog starts in the folder of the last save, and a path inside the delivery is
      // refused with a warning.
      ChooseInDialog(answers, QStringLiteral("閲覧チェックデータの保存"), delivery_ + QStringLiteral("/PHOTO/checks.CSV"), &startedIn);
      answers.Box(QMessageBox::Ok);
      QVERIFY(!SaveCheckData(window_.get(), window_->Delivery()));
      QCOMPARE(startedIn, QFileInfo(out).absoluteFilePath());
      QCOMPARE(answers.Boxes().size(), 1);
      QCOMPARE(answers.Boxes()[0].icon, QMessageBox::Warning);
      QVERIFY(answers.Boxes()[0].text.startsWith(QStringLiteral("提出データのフォルダには保存できません。")));
    }
    QVERIFY(Snapshot(delivery_) == deliveryBefore);

    // Read back after the marks changed: the file's marks replace them, the root is shown.
    QCOMPARE(window_->Delivery().Database().Exec("UPDATE tPicInfo SET viewflag = 2 WHERE picinfoid = 12;"), sql::Result::kOk);
    window_->SelectNode(Leaf(1));
    // Read-back shows no box, puts the file's marks back exactly and makes the root current.
    QVERIFY(OpenFile(file).isEmpty());
    QCOMPARE(AllMarks(), marks);
    QCOMPARE(window_->FolderTree()->currentIndex(), window_->TreeModel()->RootIndex());
    QCOMPARE(Mark(Leaf(0)), 1);
    QCOMPARE(Mark(Leaf(2)), 2);
    QCOMPARE(Mark(Leaf(1)), 0);
    window_->FolderTree()->expandAll();
    QApplication::processEvents();
    testing::Screenshot(*window_, QStringLiteral("view_check_read_back"));

    // Files that apply nothing leave the marks as they are, each with its message.
    std::string header = db::CheckDataLine(std::vector<std::string>(db::CheckDataHeader().begin(), db::CheckDataHeader().end()));
    // A header one column short.
    std::string seven = db::CheckDataLine(std::vector<std::string>(db::CheckDataHeader().begin(), db::CheckDataHeader().end() - 1));
    // A data row of eight fields that matches no photograph, so nothing applies.
    std::string stranger = db::CheckDataLine({"P0000001.JPG", "工事", "", "", "", "", "x'y", "チェック済"});
    struct Case {
      const char* name;
      std::string bytes;
      QMessageBox::Icon icon;
      QString text;
    };
    const Case cases[] = {
        {"empty.CSV", "", QMessageBox::Warning, QStringLiteral("ファイルに内容がありません。")},
        {"header.CSV", cp932::FromUtf8(header + "\r\n"), QMessageBox::Information,
         QStringLiteral("閲覧チェックデータは読込みできませんでした。")},
        {"seven.CSV", cp932::FromUtf8(seven + "\r\n" + stranger + "\r\n"), QMessageBox::Warning,
         QStringLiteral("選択したファイル内のデータが不正です。")},
        {"stranger.CSV", cp932::FromUtf8(header + "\r\n" + stranger + "\r\n"), QMessageBox::Information,
         QStringLiteral("閲覧チェックデータは読込みできませんでした。")},
    };
    // Each case file gives exactly one box with its icon and text, and the marks stay as they
    // were.
    for (const Case& c : cases) {
      QString path = out + QLatin1Char('/') + QString::fromLatin1(c.name);
      WriteBytes(path, c.bytes);
      QList<testing::SeenBox> boxes = OpenFile(path);
      QCOMPARE(boxes.size(), 1);
      QCOMPARE(boxes[0].icon, c.icon);
      QCOMPARE(boxes[0].text, c.text);
      QCOMPARE(AllMarks(), marks);
    }
    {
      // A named pipe is refused at once, not waited on.
      QString pipe = out + QStringLiteral("/pipe.CSV");
      // mkfifo returns 0 when it succeeds; the read-back refuses the pipe with a message instead
      // of blocking on it.
      QCOMPARE(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
      QList<testing::SeenBox> boxes = OpenFile(pipe);
      QCOMPARE(boxes.size(), 1);
      QCOMPARE(boxes[0].icon, QMessageBox::Warning);
      QCOMPARE(boxes[0].text, QStringLiteral("通常のファイルではありません。"));
      QCOMPARE(AllMarks(), marks);
    }
    {
      // A cancelled dialog does nothing.
      ModalAnswers answers;
      ChooseInDialog(answers, QStringLiteral("閲覧チェックデータファイルを開く"), {});
      // A cancelled dialog makes OpenCheckData return false and shows no box.
      QVERIFY(!OpenCheckData(window_.get(), window_->Delivery()));
      QVERIFY(answers.Boxes().isEmpty());
    }
  }
};

}  // namespace rv::viewer

QTEST_MAIN(rv::viewer::ViewCheckTest)
#include "view_check_qtest.moc"
