// The main window's photographs: the folder chosen in the tree or the search's page in the
// grid and the detail list, their columns, the sort, the selection and the steps through it,
// the status bar, the attribute pane and the photo window that follow the selection, and the
// viewing check.
#include "viewer/ui/main/frm_main.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <utility>

#include "viewer/db/display_items.h"
#include "viewer/db/photo_record.h"
#include "viewer/db/queries.h"
#include "viewer/ui/main/main_texts.h"
#include "viewer/ui/main/photo_sorter.h"
#include "viewer/ui/marks/check_data_commands.h"
#include "viewer/ui/models/attribute_model.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/search/search_panel.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

QModelIndex frmMain::CurrentNode() const { return tvwFolder_->currentIndex(); }

void frmMain::SelectNode(const QModelIndex& index) {
  if (!index.isValid() || !delivery_.IsOpen()) return;
  if (tvwFolder_->currentIndex() != index) {
    tvwFolder_->setCurrentIndex(index);  // comes back here through currentChanged
    return;
  }
  int folderId = index.data(FolderTreeModel::kFolderIdRole).toInt();
  if (currentFolder_ == folderId) {
    UpdateStatusBar();
    vfaThumbnail_->PictureEntry(true);
    return;
  }
  // The columns stay as built: only the options window changes their settings, and it has
  // them rebuilt; the widths the user dragged are saved when the mode or the delivery changes.
  currentFolder_ = folderId;
  // A picture of the new folder may ask for another disc: by then the status bar and the
  // attribute pane tell of the folder the tree shows.
  thumbs::ThumbnailGrid::DrawingHold hold(*vfaThumbnail_);
  UpdateStatusBar();
  ShowFolderPhotos(folderId);
  ShowFirstPhotoSelected();
}

void frmMain::ShowFirstPhotoSelected() {
  // As for a plain click on the first cell: the first photograph becomes the selection.
  std::vector<int> first;
  if (!photoModel_->Photos().empty()) first.push_back(photoModel_->Photos().front().picinfoId);
  SelectRows(first);
  selection_ = first;
  UpdateAttributePane();
  UpdateCommandStates();
}

void frmMain::ShowFolderPhotos(int folderId) {
  if (folderId == kRootFolderId) {
    photoModel_->SetPhotos({});
    return;
  }
  photoModel_->SetPhotos(db::ReadFolderPhotos(delivery_.Database(), folderId, representativeOnly_, RowFormat()));
}

void frmMain::ShowSearchPage(const std::vector<int>& picinfoIds) {
  if (!delivery_.IsOpen()) return;
  // Each page's rows are read from the database as it is shown, so a viewing check changed
  // on an earlier visit of the page shows as it is now.
  thumbs::ThumbnailGrid::DrawingHold hold(*vfaThumbnail_);
  photoModel_->SetPhotos(db::ReadPhotos(delivery_.Database(), picinfoIds, RowFormat()));
  lvwDetails_->header()->setSortIndicatorShown(false);
  ShowFirstPhotoSelected();
}

void frmMain::RebuildColumns() {
  columns_ = BuildListColumns(ColumnPrefix());
  photoModel_->SetColumns(columns_);
  for (std::size_t i = 0; i < columns_.size(); ++i)
    lvwDetails_->setColumnWidth(static_cast<int>(i), widgets::TwipsToPixels(columns_[i].widthTwips));
  lvwDetails_->header()->setSortIndicatorShown(false);
}

void frmMain::SaveColumns() {
  if (columns_.empty() || !delivery_.IsOpen()) return;
  std::vector<ListColumn> current = columns_;
  for (std::size_t i = 0; i < current.size(); ++i) {
    int pixels = lvwDetails_->columnWidth(static_cast<int>(i));
    if (pixels > 0) current[i].widthTwips = widgets::PixelsToTwips(pixels);
  }
  SaveListColumns(ColumnPrefix(), current);
}

void frmMain::SortByColumn(int column) {
  if (!delivery_.IsOpen() || photoModel_->Photos().empty()) return;
  std::optional<SortChoice> sort = SortFor(column);
  if (!sort) return;
  if (photoModel_->Photos().size() < sortOffThreadFrom_) {
    std::vector<db::PhotoRow> sorted =
        db::ReadSortedPhotos(delivery_.Database(), photoModel_->PicinfoIds(), sort->item, sort->descending, RowFormat());
    if (sorted.empty()) return;  // the sort failed: the list stays as it was
    photoModel_->SetPhotos(std::move(sorted));
    ShowSorted(column, sort->descending);
    return;
  }
  // A long list sorts on a worker while the window goes on; the list it was asked for is
  // reordered when the result comes, unless it was replaced (which drops the sort) first.
  sorter_->Start({delivery_.Database().Path(), photoModel_->PicinfoIds(), sort->item, sort->descending, RowFormat()},
                 [this, column, descending = sort->descending](const std::vector<int>& sorted) {
                   if (!sorted.empty() && photoModel_->Reorder(sorted)) ShowSorted(column, descending);
                 });
}

void frmMain::ShowSorted(int column, bool descending) {
  Sorted(column, descending);
  lvwDetails_->header()->setSortIndicatorShown(true);
  lvwDetails_->header()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  SelectRows(selection_);
}

QAbstractItemView* frmMain::ActivePhotoView() const {
  return viewMode_ == ViewMode::kDetails ? static_cast<QAbstractItemView*>(lvwDetails_)
                                         : static_cast<QAbstractItemView*>(vfaThumbnail_);
}

void frmMain::SelectRows(const std::vector<int>& picinfoIds) {
  QAbstractItemView* view = ActivePhotoView();
  QAbstractItemModel* model = view->model();
  QItemSelection rows;
  QModelIndex first;
  for (int id : picinfoIds) {
    int row = photoModel_->RowOf(id);
    if (row < 0) continue;
    QModelIndex index = model->index(row, 0);
    if (!first.isValid()) first = index;
    rows.select(index, model->index(row, std::max(0, model->columnCount() - 1)));
  }
  QSignalBlocker quiet(view->selectionModel());
  view->selectionModel()->clearSelection();
  if (first.isValid()) {
    view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    view->selectionModel()->select(rows, QItemSelectionModel::Select);
    view->scrollTo(first);
  }
  view->viewport()->update();
}

void frmMain::TakeSelectionFromView() {
  // The selection is taken once the mouse button is up, so that a drag is taken whole.
  if (QApplication::mouseButtons() != Qt::NoButton) {
    tmrSelChk_->start();
    return;
  }
  QModelIndexList rows = ActivePhotoView()->selectionModel()->selectedRows();
  std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  selection_.clear();
  for (const QModelIndex& row : rows) selection_.push_back(row.data(PhotoListModel::kPicinfoIdRole).toInt());
  UpdateAttributePane();
  UpdateCommandStates();
}

void frmMain::Move(PhotoStep step) {
  if (!StepSelection(step, photoModel_->Photos())) return;
  SelectRows(selection_);
  UpdateAttributePane();
  UpdateCommandStates();
}

void frmMain::MoveFolder(FolderStep step) {
  if (showMode_ != ShowMode::kFolderList || !delivery_.IsOpen()) return;
  QModelIndex target = step == FolderStep::kNext ? treeModel_->NextFolder(CurrentNode())
                                                 : treeModel_->PreviousFolder(CurrentNode());
  if (!target.isValid()) return;
  tvwFolder_->scrollTo(target);
  SelectNode(target);
  if (photoModel_->Photos().empty()) emit PhotoWindowRequested(false);
}

void frmMain::UpdateStatusBar() {
  if (!delivery_.IsOpen() || showMode_ != ShowMode::kFolderList) return;
  QModelIndex node = CurrentNode();
  if (!node.isValid()) return status_->clear();
  if (!node.parent().isValid()) {
    int photos = db::CountRows(delivery_.Database(), "tPicInfo", representativeOnly_ ? "KeyFlags = '1'" : "");
    status_->setText(QString::fromStdString(RootStatusText(photos)));
    return;
  }
  status_->setText(QString::fromStdString(FolderStatusText(node.data(FolderTreeModel::kCountRole).toInt(),
                                                           node.data(FolderTreeModel::kTotalRole).toInt())));
}

QString frmMain::StatusText() const { return status_->text(); }

void frmMain::UpdateAttributePane() {
  const db::PhotoRow* first = nullptr;
  if (!selection_.empty()) {
    int row = photoModel_->RowOf(selection_.front());
    if (row >= 0) first = &photoModel_->Photos()[static_cast<std::size_t>(row)];
  }
  attributeModel_->Show(columns_, first);
  UpdatePhotoWindow(false);
}

void frmMain::ShowPhotoWindow(bool force) {
  if (!delivery_.IsOpen()) return;
  photoWindow_->SetPhotoVersion(delivery_.Codes().Photo);
  photoWindow_->show();
  photoWindow_->raise();
  photoWindow_->activateWindow();
  UpdatePhotoWindow(force);
}

void frmMain::UpdatePhotoWindow(bool surely) {
  if (photoWindow_ == nullptr || !photoWindow_->isVisible()) return;
  photoWindow_->SetPhotoVersion(delivery_.Codes().Photo);
  photoWindow_->Update(photoModel_->PicinfoIds(), selection_, showMode_ == ShowMode::kFolderList, surely);
}

void frmMain::ViewCheckCommand() {
  if (!delivery_.IsOpen()) return;
  QModelIndex node = CurrentNode();
  if (tvwFolder_->hasFocus()) {
    // The folder's photographs all take the state after the folder's own, also those the
    // representative-only filter hides.
    if (!node.isValid() || !node.parent().isValid()) return;
    int folderId = node.data(FolderTreeModel::kFolderIdRole).toInt();
    std::optional<int> next = CheckFolder(folderId);
    if (!next) return;
    treeModel_->RollUpFrom(delivery_.Database(), folderId);
    photoModel_->SetAllViewflags(*next);
    UpdateAttributePane();
  } else if (!selection_.empty()) {
    // Only the first selected photograph changes.
    int row = photoModel_->RowOf(selection_.front());
    if (row < 0) return;
    const db::PhotoRow& photo = photoModel_->Photos()[static_cast<std::size_t>(row)];
    std::optional<int> next = CheckPhoto(photo);
    if (!next) return;
    ShowPhotoCheck(photo.picinfoId, *next);
  }
  UpdatePhotoWindow(true);
}

void frmMain::ShowPhotoCheck(int picinfoId, int viewflag) {
  if (picinfoId == 0 || !delivery_.IsOpen()) return;
  // The photo list's entry and its file-name text follow; the grid redraws the cell's mark
  // from the list. A search page shown again is read anew, so it shows the new state too.
  photoModel_->SetViewflag(picinfoId, viewflag);
  // In the grid the changed photograph becomes the selection, as a click on its cell makes it.
  if (viewMode_ != ViewMode::kDetails && photoModel_->RowOf(picinfoId) >= 0) {
    selection_ = {picinfoId};
    SelectRows(selection_);
    UpdateCommandStates();
  }
  UpdateAttributePane();
  treeModel_->RollUpFrom(delivery_.Database(), db::FolderOfPhoto(delivery_.Database(), picinfoId));
}

void frmMain::OpenCheckDataCommand() {
  if (!delivery_.IsOpen() || !OpenCheckData(this, delivery_)) return;
  showMode_ = ShowMode::kFolderList;
  RefreshState();
  SelectNode(treeModel_->RootIndex());
}

}  // namespace rv::viewer
