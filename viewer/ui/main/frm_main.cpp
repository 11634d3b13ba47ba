/*
 * Runs the viewer's main window: it owns the models, timers and widgets and holds the one open
 * delivery. Opening goes from OpenDeliveryCommand through the importer to OpenImported, which
 * opens the delivery and calls RefreshState. RefreshState resets what is shown and either rebuilds
 * the tree into folder-list mode or shows the empty, closed window. Closing stops the thumbnail
 * and sort workers before the delivery and its work folder are closed. Mode and filter changes go
 * through SetShowMode, SetViewMode and SetRepresentativeOnly, and each ends by updating the
 * command states.
 */
#include "viewer/ui/main/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "platform/memory.h"
#include "viewer/db/photo_files.h"
#include "viewer/db/work_folder.h"
#include "viewer/ui/import_wizard/xml_import.h"
#include "viewer/ui/main/main_texts.h"
#include "viewer/ui/main/photo_sorter.h"
#include "viewer/ui/models/attribute_model.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/search/search_panel.h"
#include "viewer/ui/shared/find_photo_file.h"
#include "viewer/ui/shared/viewer_settings.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

namespace {

// Converted to pixels by TwipsToPixels whenever the pane is shown.
constexpr int kAttributePaneHeight = 3000;  // twips, while 管理項目 is checked
// Interval of the single-shot timer that reads the selection from the view.
constexpr int kSelectionPollMs = 100;
// Delay before the photo window is requested after its timer starts.
constexpr int kShowPicinfoDelayMs = 500;

// The default importer. A non-empty start-up file is handed to the wizard, and a cancelled or
// failed wizard gives nullopt.
std::optional<db::ImportedDelivery> ImportWithWizard(QWidget* owner, const std::string& startupFile) {
  CXMLImport import;
  if (!startupFile.empty()) import.SetStartupFile(startupFile);
  if (!import.StartWizard(owner)) return std::nullopt;
  return db::ImportedDelivery{import.FileName(), import.WorkFolder(), import.MediaDir(), import.Codes(),
                              import.PhotoFolder()};
}

}  // namespace

frmMain::frmMain(std::string programFolder, QWidget* parent)
    : QMainWindow(parent),
      programFolder_(std::move(programFolder)),
      importer_(ImportWithWizard),
      urlOpener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(Q(kMainCaption));
  treeModel_ = new FolderTreeModel(this);
  photoModel_ = new PhotoListModel(this);
  photoTitles_ = new PhotoTitles(this);
  photoTitles_->setSourceModel(photoModel_);
  attributeModel_ = new AttributeModel(this);
  sorter_ = new PhotoSorter(this);
  // A new list, new columns or a closed delivery drop a sort under way.
  connect(photoModel_, &QAbstractItemModel::modelReset, sorter_, &PhotoSorter::Cancel);
  tmrSelChk_ = new QTimer(this);
  tmrSelChk_->setObjectName(QStringLiteral("tmrSelChk"));
  // Single-shot: each start reads the selection once, 100 ms later.
  tmrSelChk_->setSingleShot(true);
  tmrSelChk_->setInterval(kSelectionPollMs);
  connect(tmrSelChk_, &QTimer::timeout, this, &frmMain::TakeSelectionFromView);
  tmrShowPicinfo_ = new QTimer(this);
  tmrShowPicinfo_->setObjectName(QStringLiteral("tmrShowPicinfo"));
  tmrShowPicinfo_->setSingleShot(true);
  tmrShowPicinfo_->setInterval(kShowPicinfoDelayMs);
  // Sends a non-forced request only if the photo window is still hidden when the delay ends.
  connect(tmrShowPicinfo_, &QTimer::timeout, this, [this] {
    if (!photoWindow_->isVisible()) emit PhotoWindowRequested(false);
  });

  // Order matters: RefreshState uses splitter_, status_ and the toolbars_ entries, so the layout
  // and commands must exist before it runs.
  BuildLayout();
  BuildCommands();
  RebuildColumns();
  RefreshState();
  SetViewMode(ViewMode::kThumbnails);
  SetAttributePane(true);
  RestoreGeometry();

  // Created after the first RefreshState, so CloseDelivery checks photoWindow_ for null.
  photoWindow_ = new frmPicInfo(delivery_, this);
  connect(this, &frmMain::PhotoWindowRequested, this, &frmMain::ShowPhotoWindow);
  connect(photoWindow_, &frmPicInfo::MoveRequested, this, &frmMain::Move);
  connect(photoWindow_, &frmPicInfo::MoveFolderRequested, this, &frmMain::MoveFolder);
  connect(photoWindow_, &frmPicInfo::PhotoCheck, this, &frmMain::ShowPhotoCheck);
}

frmMain::~frmMain() {
  // The workers stop before the delivery's work folder goes with delivery_.
  vfaThumbnail_->Stop();
  sorter_->Stop();
}

// ---------------------------------------------------------------------------------------
// Window events

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The start-up open runs only on the first show.
  if (activated_) return;
  activated_ = true;
  // The zero-delay single shot runs the open from the event loop, after the window has been shown.
  if (!startupFile_.empty() || ReadViewerFlag(kShowFirstOpen))
    QTimer::singleShot(0, this, &frmMain::OpenDeliveryCommand);
}

void frmMain::closeEvent(QCloseEvent* event) {
  // Columns are saved even if the user then refuses to close.
  SaveColumns();
  // The question is asked only with a delivery open. Any answer but Yes ignores the event, and the
  // window stays open.
  if (delivery_.IsOpen() &&
      QMessageBox::question(this, Q(kMainCaption), Q(kCloseQuestion), QMessageBox::Yes | QMessageBox::No) !=
          QMessageBox::Yes) {
    event->ignore();
    return;
  }
  CloseDelivery();
  SaveGeometry();
  event->accept();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  // Only records the press in the attribute pane; the event still goes on to the base filter.
  if (watched == vfaPicInfo_->viewport() && event->type() == QEvent::MouseButtonPress)
    attributePaneClicked_ = true;
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Opening and closing

void frmMain::OpenDeliveryCommand() {
  SaveColumns();
  // An open delivery has to be closed first, and answering No abandons the open.
  if (delivery_.IsOpen() && !CloseDeliveryCommand()) return;
  // The exchange empties startupFile_, so only the first import after SetStartupFile reads that
  // file.
  std::string startupFile = std::exchange(startupFile_, {});
  std::optional<db::ImportedDelivery> imported = importer_(this, startupFile);
  if (!imported) return;
  // The import returned a database file that does not exist: the path and a warning are shown, and
  // its work folder is deleted.
  if (!files::IsFile(imported->FileName)) {
    QMessageBox::information(this, Q(kMainCaption), QString::fromStdString(imported->FileName));
    QMessageBox::warning(this, Q(kMainCaption), Q(kDatabaseMissing));
    db::DeleteWorkFolder(imported->WorkFolder);
    return;
  }
  OpenImported(*imported);
}

void frmMain::OpenImported(const db::ImportedDelivery& imported) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  representativeOnly_ = false;
  showMode_ = ShowMode::kFolderList;
  // A failed open deletes the work folder. IsOpen stays false, so RefreshState below shows the
  // closed window.
  if (delivery_.Open(imported) != sql::Result::kOk) db::DeleteWorkFolder(imported.WorkFolder);
  // An empty folder when nothing opened.
  vfaThumbnail_->SetWorkFolder(delivery_.IsOpen() ? delivery_.WorkFolder() : std::string());
  RefreshState();
  // The import's documents are gone; the delivery stays open for hours with what is left.
  platform::ReleaseFreedMemory();
  QApplication::restoreOverrideCursor();
}

bool frmMain::CloseDeliveryCommand() {
  SaveColumns();
  // Nothing open counts as closed, so OpenDeliveryCommand goes on without asking.
  if (!delivery_.IsOpen()) return true;
  if (QMessageBox::question(this, Q(kMainCaption), Q(kCloseQuestion), QMessageBox::Yes | QMessageBox::No) !=
      QMessageBox::Yes)
    return false;
  CloseDelivery();
  return true;
}

void frmMain::CloseDelivery() {
  if (photoWindow_ != nullptr) {
    photoWindow_->ClearPhoto();
    photoWindow_->hide();
  }
  // No worker reads or writes the work folder once it is being deleted.
  vfaThumbnail_->Stop();
  sorter_->Stop();
  vfaThumbnail_->SetWorkFolder({});
  // Closed only after both workers have stopped.
  delivery_.Close();
  representativeOnly_ = false;
  RefreshState();
}

// Clears the folder, selection, photographs and attribute pane in every case before branching on
// whether a delivery is open.
void frmMain::RefreshState() {
  bool open = delivery_.IsOpen();
  status_->clear();
  currentFolder_.reset();
  selection_.clear();
  photoModel_->SetPhotos({});
  attributeModel_->Show(columns_, nullptr);
  splitter_->setVisible(open);
  splitter_->setEnabled(open);
  if (!open) {
    treeModel_->Clear();
    // With nothing open, neither photo toolbar is shown.
    toolbars_[std::string(kFolderListToolbar)]->hide();
    toolbars_[std::string(kSearchToolbar)]->hide();
    UpdateCommandStates();
    return;
  }
  BuildTree();
  ExpandToSetting();
  // Setting showMode_ first lets SetShowMode see no change, so it does not save columns for this
  // fresh delivery.
  showMode_ = ShowMode::kFolderList;
  SetShowMode(ShowMode::kFolderList);
}

void frmMain::BuildTree() {
  treeModel_->Build(delivery_.Database(), QString::fromStdString(delivery_.WorksName()), representativeOnly_);
}

void frmMain::ExpandToSetting() {
  if (!ReadViewerFlag(kAllNodesOpen)) return;
  // Nodes down to depth NodeOpenLevel + 1 (the root is 1) become visible: their ancestors,
  // down to depth NodeOpenLevel, are expanded.
  int level = std::clamp(ReadViewerNumber(kNodeOpenLevel), 1, 5);
  tvwFolder_->expandToDepth(level - 1);
}

// ---------------------------------------------------------------------------------------
// Modes and filters

void frmMain::SetShowMode(ShowMode mode) {
  // Does nothing with no delivery open.
  if (!delivery_.IsOpen()) return;
  bool leaving = mode != showMode_;
  // Columns are saved only when the mode actually changes, before RebuildColumns replaces them.
  if (leaving) SaveColumns();
  showMode_ = mode;
  bool folders = mode == ShowMode::kFolderList;
  toolbars_[std::string(kSearchToolbar)]->setVisible(!folders);
  toolbars_[std::string(kFolderListToolbar)]->setVisible(folders);
  folderFrame_->setVisible(folders);
  folderFrame_->setEnabled(folders);
  searchFrame_->setVisible(!folders);
  searchFrame_->setEnabled(!folders);
  RebuildColumns();
  if (folders) {
    currentFolder_.reset();
    // Falls back to the root when no tree node is current.
    QModelIndex node = CurrentNode().isValid() ? CurrentNode() : treeModel_->RootIndex();
    SelectNode(node);
  } else {
    status_->clear();
    currentFolder_.reset();
    selection_.clear();
    photoModel_->SetPhotos({});
    UpdateAttributePane();
    searchPanel_->Prepare();
  }
  // Every mode change returns the photo view to thumbnails.
  SetViewMode(ViewMode::kThumbnails);
}

void frmMain::SetViewMode(ViewMode mode) {
  viewMode_ = mode;
  vfaThumbnail_->SetViewMode(mode);
  ShowPhotoViews();
  UpdateCommandStates();
}

void frmMain::ShowPhotoViews() {
  if (viewMode_ == ViewMode::kDetails) {
    photoViews_->setCurrentWidget(lvwDetails_);
  } else {
    // The grid sits inside a parent page of the stacked widget, and that page is what gets shown.
    photoViews_->setCurrentWidget(vfaThumbnail_->parentWidget());
  }
  // The grid scrolls to the row of the current photograph.
  SelectRows(selection_);
}

thumbs::LocatedPhoto frmMain::LocatePhotoFile(const db::PhotoRow& photo) {
  thumbs::LocatedPhoto located;
  db::PhotoFileRef ref{photo.picFileName, photo.mediaNo, false};
  // A name that can be no file of the delivery is not asked for: its cell stays empty.
  if (db::PhotoFilePath(delivery_, ref).empty()) return located;
  // A path exists but the file was not found: the user may be asked, and no answer counts as
  // kCancelled.
  if (std::optional<std::string> file = FindPhotoFileAsking(this, delivery_, ref)) {
    located.outcome = thumbs::LocatedPhoto::Outcome::kFound;
    located.path = *file;
  } else {
    located.outcome = thumbs::LocatedPhoto::Outcome::kCancelled;
  }
  return located;
}

void frmMain::SetRepresentativeOnly(bool on) {
  representativeOnly_ = on;
  if (!delivery_.IsOpen()) return;
  if (showMode_ == ShowMode::kFolderList) {
    // The tree is rebuilt with the counts of the filter; the folder shown is read again.
    int shown = currentFolder_.value_or(kRootFolderId);
    BuildTree();
    ExpandToSetting();
    currentFolder_.reset();
    QModelIndex node = treeModel_->IndexOfFolder(shown);
    SelectNode(node.isValid() ? node : treeModel_->RootIndex());
  } else {
    // In search mode the current search is run again with the new filter.
    searchPanel_->RunSearch(on);
  }
  UpdateCommandStates();
}

void frmMain::SetAttributePane(bool shown) {
  attributePaneShown_ = shown;
  vfaPicInfo_->setVisible(shown);
  if (shown) {
    int pane = widgets::TwipsToPixels(kAttributePaneHeight);
    // With a pane of P pixels, the upper part gets the rest of the splitter height but never less
    // than 100.
    leftSplitter_->setSizes({std::max(100, leftSplitter_->height() - pane), pane});
  }
  UpdateCommandStates();
}

void frmMain::ExpandAll() {
  tvwFolder_->expandAll();
  SelectNode(treeModel_->RootIndex());
}

void frmMain::CollapseAll() {
  QModelIndex root = treeModel_->RootIndex();
  // Only the root's direct children are collapsed, so the root stays expanded. The flag is set
  // only around the loop, so these collapses do not select anything on their own.
  collapsingAll_ = true;
  for (int row = 0; row < treeModel_->rowCount(root); ++row) tvwFolder_->collapse(treeModel_->index(row, 0, root));
  collapsingAll_ = false;
  SelectNode(root);
}

}  // namespace rv::viewer
