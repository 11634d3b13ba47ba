// The thumbnail grid in the main window over a generated delivery with real photographs: the
// pictures of a folder in modes 6, 2 and 1, the cells read through the accessibility layer,
// the photo window half a second after a double click, the workers stopped before the work
// folder goes, a delivery that is never written to, clicks beyond the last photograph, and a
// folder whose pictures ask for a disc.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <filesystem>

#include "platform/database.h"
#include "tests/checker_ui/ui_test_support.h"
#include "tests/viewer_db/scratch_folder.h"
#include "tests/viewer_ui/headless_delivery.h"
#include "tests/viewer_ui/main_window_testing.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/main/main_texts.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "widgets/replace_disk.h"

namespace rv::viewer {

namespace {

constexpr int kWaitMs = 20000;


}  // namespace

class MainWindowGridTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir temp_;
  QString delivery_;
  std::unique_ptr<frmMain> window_;

  // The first folder of the tree that holds photographs.
  QModelIndex FolderWithPhotos(const QModelIndex& node) {
    FolderTreeModel* model = window_->TreeModel();
    if (node.parent().isValid() && node.data(FolderTreeModel::kCountRole).toInt() > 0) return node;
    for (int row = 0; row < model->rowCount(node); ++row)
      if (QModelIndex found = FolderWithPhotos(model->index(row, 0, node)); found.isValid()) return found;
    return {};
  }
  bool AllDrawn() {
    auto* grid = window_->ThumbnailGrid();
    for (int row = 0; row < grid->model()->rowCount(); ++row)
      if (grid->model()->index(row, 0).data(PhotoListModel::kPictureRole).isNull()) return false;
    return grid->Idle();
  }
  bool FirstDrawn() {
    auto* grid = window_->ThumbnailGrid();
    return !grid->model()->index(0, 0).data(PhotoListModel::kPictureRole).isNull() && grid->Idle();
  }

 private slots:
  void initTestCase() {
    QVERIFY(temp_.isValid());
    testing::UseFreshSettings(temp_);
    testing::CancelDiskPrompts();
    delivery_ = temp_.filePath(QStringLiteral("納品"));
    QVERIFY(testing::Generate(delivery_, {"--main", "INDE_C03", "--photos", "8", "--folders", "1", "--photo-size",
                                          "640x480", "--seed", "3"}));
  }

  void cleanup() { window_.reset(); }

  void aFolderShowsItsPicturesInEveryModeAndTheDeliveryStaysUntouched() {
    std::string before = rv::db::testing::TreeSnapshot(delivery_.toStdString());
    window_ = testing::MainWindowOver(delivery_);
    window_->resize(1000, 700);
    window_->show();
    QTRY_VERIFY(window_->Delivery().IsOpen());
    std::string work = window_->Delivery().WorkFolder();
    QModelIndex folderNode = FolderWithPhotos(window_->TreeModel()->RootIndex());
    QVERIFY(folderNode.isValid());
    window_->SelectNode(folderNode);
    QCOMPARE(window_->PhotoModel()->rowCount(), 8);

    QTRY_VERIFY_WITH_TIMEOUT(AllDrawn(), kWaitMs);
    QVERIFY(std::filesystem::exists(work + "/PHOTO/PIC"));
    testing::Screenshot(*window_, QStringLiteral("main_window_thumbnails"));

    // Every cell says its title and mark to a screen reader.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(window_->ThumbnailGrid());
    QStringList names;
    for (int i = 0; i < grid->childCount(); ++i)
      if (QAccessibleInterface* cell = grid->child(i); cell && cell->role() == QAccessible::ListItem)
        names << cell->text(QAccessible::Name);
    QCOMPARE(names.size(), 8);
    QCOMPARE(names.first(), window_->PhotoModel()->index(0, 0).data(PhotoListModel::kTitleRole).toString());

    window_->Command("IDM_VIEW_SIZE2")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(FirstDrawn(), kWaitMs);
    testing::Screenshot(*window_, QStringLiteral("main_window_two_per_row"));

    window_->Command("IDM_VIEW_SIZE1")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(FirstDrawn(), kWaitMs);
    QVERIFY(window_->ThumbnailGrid()->NextButton()->isVisible());
    testing::Screenshot(*window_, QStringLiteral("main_window_one"));
    window_->ThumbnailGrid()->NextButton()->click();
    QTRY_COMPARE(window_->Selection().size(), std::size_t(1));
    QTRY_COMPARE(window_->Selection().front(), window_->PhotoModel()->index(1, 0).data(PhotoListModel::kPicinfoIdRole).toInt());

    // A double click opens the photo window half a second later, not at once.
    QModelIndex first = window_->ThumbnailGrid()->model()->index(0, 0);
    emit window_->ThumbnailGrid()->doubleClicked(first);
    QVERIFY(!window_->PhotoWindow()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(window_->PhotoWindow()->isVisible(), 2000);

    // Closing stops the workers before the work folder goes.
    window_->Command("IDM_VIEW_THUMBNAIL")->trigger();
    {
      testing::ModalAnswers answers;
      answers.Box(QMessageBox::Yes);
      QVERIFY(window_->CloseDeliveryCommand());
    }
    QVERIFY(!std::filesystem::exists(work));
    QVERIFY(rv::db::testing::TreeSnapshot(delivery_.toStdString()) == before);
  }

  void aClickOrDragBeyondTheLastPhotographChangesNothing() {
    window_ = testing::MainWindowOver(delivery_);
    window_->resize(1000, 700);
    window_->show();
    QTRY_VERIFY(window_->Delivery().IsOpen());
    window_->SelectNode(FolderWithPhotos(window_->TreeModel()->RootIndex()));
    thumbs::ThumbnailGrid* grid = window_->ThumbnailGrid();
    QWidget* cells = grid->viewport();
    auto* selectionTimer = window_->findChild<QTimer*>(QStringLiteral("tmrSelChk"));
    QTest::mouseClick(cells, Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
    std::vector<int> selected{grid->model()->index(1, 0).data(PhotoListModel::kPicinfoIdRole).toInt()};
    QTRY_COMPARE(window_->Selection(), selected);
    window_->Command("IDM_PICINFO")->trigger();
    QCOMPARE(window_->PhotoWindow()->ShownPhoto(), selected.front());

    // Beyond the last cell: right of it in its row, or below its row when it ends the row.
    QRect last = grid->visualRect(grid->model()->index(grid->model()->rowCount() - 1, 0));
    QPoint beyond = last.right() + 20 < cells->width() ? QPoint(cells->width() - 5, last.center().y())
                                                      : QPoint(5, last.bottom() + 10);
    QVERIFY(beyond.y() < cells->height());
    QVERIFY(!grid->indexAt(beyond).isValid());
    QTest::mouseClick(cells, Qt::LeftButton, {}, beyond);
    QTest::mouseClick(cells, Qt::LeftButton, Qt::ControlModifier, beyond);
    // A drag from there over the cells selects nothing either.
    QTest::mousePress(cells, Qt::LeftButton, {}, beyond);
    QTest::mouseMove(cells, grid->visualRect(grid->model()->index(0, 0)).center());
    QTest::mouseRelease(cells, Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    QVERIFY(!selectionTimer->isActive());  // the grid's selection never changed
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(grid->selectionModel()->selectedIndexes().front().row(), 1);
    QCOMPARE(window_->Selection(), selected);
    QCOMPARE(window_->PhotoWindow()->ShownPhoto(), selected.front());
    QVERIFY(window_->Command("IDM_EDIT_COPY")->isEnabled());
  }

  void aFolderWhosePicturesAskForADiscIsShownBeforeTheQuestion() {
    QString delivery = temp_.filePath(QStringLiteral("二つのフォルダ"));
    QVERIFY(testing::Generate(delivery, {"--main", "INDE_C03", "--photos", "7", "--folders", "2", "--photo-size",
                                         "320x240", "--seed", "4"}));
    window_ = testing::MainWindowOver(delivery);
    window_->resize(1000, 700);
    window_->show();
    QTRY_VERIFY(window_->Delivery().IsOpen());
    QModelIndex first = FolderWithPhotos(window_->TreeModel()->RootIndex());
    QModelIndex second = window_->TreeModel()->NextFolder(first);
    while (second.isValid() && second.data(FolderTreeModel::kCountRole).toInt() == 0)
      second = window_->TreeModel()->NextFolder(second);
    QVERIFY(second.isValid());
    // Folders of different sizes, so that their status lines differ.
    QVERIFY(first.data(FolderTreeModel::kCountRole) != second.data(FolderTreeModel::kCountRole));
    window_->SelectNode(first);
    QTRY_VERIFY_WITH_TIMEOUT(AllDrawn(), kWaitMs);

    // The second folder's photographs are on no disc at hand.
    sql::Statement names = window_->Delivery().Database().Prepare(
        "SELECT PicFileName FROM tPicInfo WHERE FolderID = ? ORDER BY ViewNo;");
    names.BindAll(second.data(FolderTreeModel::kFolderIdRole).toInt());
    QStringList files;
    while (names.Step() == sql::Result::kRow) files << QString::fromStdString(names.Text(0));
    QVERIFY(!files.isEmpty());
    for (const QString& file : files) QVERIFY(QFile::remove(delivery + "/PHOTO/PIC/" + file));

    // What the window shows when the question comes.
    QStringList seen;
    widgets::DiskAnswerer previous = widgets::InstallDiskAnswerer([&](QWidget*, const QString&, const QString&) {
      if (seen.isEmpty()) {
        QTableView* pane = window_->AttributePane();
        seen << window_->FolderTree()->currentIndex().data().toString() << window_->StatusText()
             << pane->model()->index(0, 2).data().toString();
      }
      return std::optional<QString>();
    });
    window_->FolderTree()->setFocus();
    window_->FolderTree()->setCurrentIndex(second);  // as a click or a key in the tree
    widgets::InstallDiskAnswerer(previous);
    int count = second.data(FolderTreeModel::kCountRole).toInt();
    QCOMPARE(seen, (QStringList{second.data().toString(), QString::fromStdString(FolderStatusText(count, count)),
                                files.front()}));
  }
};

}  // namespace rv::viewer

QTEST_MAIN(rv::viewer::MainWindowGridTest)
#include "main_window_grid_qtest.moc"
