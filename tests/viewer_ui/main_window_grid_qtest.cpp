// The thumbnail grid in the main window over a generated delivery with real photographs: the
// pictures of a folder in modes 6, 2 and 1, the cells read through the accessibility layer,
// the photo window half a second after a double click, the workers stopped before the work
// folder goes, and a delivery that is never written to.
#include <QAccessible>
#include <QAction>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <filesystem>

#include "tests/checker_ui/ui_test_support.h"
#include "tests/viewer_db/scratch_folder.h"
#include "tests/viewer_ui/headless_delivery.h"
#include "tests/viewer_ui/main_window_testing.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/photo_window/frm_pic_info.h"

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
};

}  // namespace rv::viewer

QTEST_MAIN(rv::viewer::MainWindowGridTest)
#include "main_window_grid_qtest.moc"
