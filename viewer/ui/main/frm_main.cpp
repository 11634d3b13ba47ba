#include "viewer/ui/main/frm_main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QItemSelection>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "platform/memory.h"
#include "viewer/db/display_items.h"
#include "viewer/db/photo_files.h"
#include "viewer/db/photo_folders.h"
#include "viewer/db/photo_record.h"
#include "viewer/db/queries.h"
#include "viewer/db/work_folder.h"
#include "viewer/ui/import_wizard/xml_import.h"
#include "viewer/ui/info/info_windows.h"
#include "viewer/ui/main/main_texts.h"
#include "viewer/ui/main/photo_sorter.h"
#include "viewer/ui/marks/check_data_commands.h"
#include "viewer/ui/models/attribute_model.h"
#include "viewer/ui/models/folder_item_delegate.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/options/frm_option.h"
#include "viewer/ui/options/option_texts.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/photo_window/pic_info_rules.h"
#include "viewer/ui/photo_window/picture_loader.h"
#include "viewer/ui/search/search_panel.h"
#include "viewer/ui/shared/checker_launch.h"
#include "viewer/ui/shared/find_photo_file.h"
#include "viewer/ui/shared/viewer_settings.h"
#include "viewer/ui/standard_version/frm_standard_version.h"
#include "widgets/caption_buttons.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

namespace {

constexpr int kAttributePaneHeight = 3000;   // twips, while 管理項目 is checked
constexpr int kAttributeMarkerWidth = 150;   // twips
constexpr int kAttributeCaptionWidth = 2200;  // twips
constexpr int kTreeIndent = 300;              // twips
constexpr int kSelectionPollMs = 100;
constexpr int kShowPicinfoDelayMs = 500;

std::optional<db::ImportedDelivery> ImportWithWizard(QWidget* owner, const std::string& startupFile) {
  CXMLImport import;
  if (!startupFile.empty()) import.SetStartupFile(startupFile);
  if (!import.StartWizard(owner)) return std::nullopt;
  return db::ImportedDelivery{import.FileName(), import.WorkFolder(), import.MediaDir(), import.Codes(),
                              import.PhotoFolder()};
}

// The version the checker beside the viewer reports for itself; empty when it is not there.
std::string CheckerVersion(const std::string& programFolder) {
  std::string checker = files::Join(programFolder, "RVXMLCHK");
  if (!files::IsFile(checker)) return {};
  QProcess process;
  process.start(QString::fromStdString(checker), {QStringLiteral("--version")});
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(1000);
    return {};
  }
  QStringList words = QString::fromUtf8(process.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
  return words.size() >= 2 ? words[1].trimmed().toStdString() : std::string();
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
  tmrSelChk_->setSingleShot(true);
  tmrSelChk_->setInterval(kSelectionPollMs);
  connect(tmrSelChk_, &QTimer::timeout, this, &frmMain::TakeSelectionFromView);
  tmrShowPicinfo_ = new QTimer(this);
  tmrShowPicinfo_->setObjectName(QStringLiteral("tmrShowPicinfo"));
  tmrShowPicinfo_->setSingleShot(true);
  tmrShowPicinfo_->setInterval(kShowPicinfoDelayMs);
  connect(tmrShowPicinfo_, &QTimer::timeout, this, [this] {
    if (!photoWindow_->isVisible()) emit PhotoWindowRequested(false);
  });

  BuildLayout();
  BuildCommands();
  RebuildColumns();
  RefreshState();
  SetViewMode(ViewMode::kThumbnails);
  SetAttributePane(true);
  RestoreGeometry();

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
// Layout

void frmMain::BuildLayout() {
  tvwFolder_ = new QTreeView;
  tvwFolder_->setObjectName(QStringLiteral("tvwFolder"));
  tvwFolder_->setAccessibleName(Q(kFolderListFrame));
  tvwFolder_->setModel(treeModel_);
  tvwFolder_->setHeaderHidden(true);
  tvwFolder_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvwFolder_->setIndentation(widgets::TwipsToPixels(kTreeIndent));
  tvwFolder_->setItemDelegate(new FolderItemDelegate(tvwFolder_));
  tvwFolder_->setUniformRowHeights(true);  // thousands of folders stay quick to lay out
  connect(tvwFolder_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { SelectNode(current); });
  connect(tvwFolder_, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
    if (!collapsingAll_) SelectNode(index);
  });

  folderFrame_ = new QGroupBox(Q(kFolderListFrame));
  auto* folderLayout = new QVBoxLayout(folderFrame_);
  folderLayout->setContentsMargins(2, 2, 2, 2);
  folderLayout->addWidget(tvwFolder_);
  searchFrame_ = new QGroupBox(Q(kSearchFrame));
  searchFrame_->setObjectName(QStringLiteral("fraSearch"));
  searchPanel_ = new SearchPanel(delivery_);
  auto* searchLayout = new QVBoxLayout(searchFrame_);
  searchLayout->setContentsMargins(2, 2, 2, 2);
  searchLayout->addWidget(searchPanel_);
  connect(searchPanel_, &SearchPanel::SearchRequested, this, [this] { searchPanel_->RunSearch(representativeOnly_); });
  connect(searchPanel_, &SearchPanel::PageLeaving, this, &frmMain::SaveColumns);
  connect(searchPanel_, &SearchPanel::PageReady, this, &frmMain::ShowSearchPage);

  auto* leftTop = new QWidget;
  auto* leftTopLayout = new QVBoxLayout(leftTop);
  leftTopLayout->setContentsMargins(0, 0, 0, 0);
  leftTopLayout->addWidget(folderFrame_);
  leftTopLayout->addWidget(searchFrame_);

  vfaPicInfo_ = new QTableView;
  vfaPicInfo_->setObjectName(QStringLiteral("vfaPicInfo"));
  vfaPicInfo_->setAccessibleName(QStringLiteral("管理項目"));
  vfaPicInfo_->setModel(attributeModel_);
  vfaPicInfo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vfaPicInfo_->setSelectionMode(QAbstractItemView::SingleSelection);
  vfaPicInfo_->horizontalHeader()->hide();
  vfaPicInfo_->verticalHeader()->hide();
  vfaPicInfo_->setColumnWidth(AttributeModel::kMarkerColumn, widgets::TwipsToPixels(kAttributeMarkerWidth));
  vfaPicInfo_->setColumnWidth(AttributeModel::kCaptionColumn, widgets::TwipsToPixels(kAttributeCaptionWidth));
  vfaPicInfo_->horizontalHeader()->setSectionResizeMode(AttributeModel::kValueColumn, QHeaderView::ResizeToContents);
  vfaPicInfo_->verticalHeader()->setDefaultSectionSize(widgets::TwipsToPixels(300));
  vfaPicInfo_->setContextMenuPolicy(Qt::CustomContextMenu);
  vfaPicInfo_->viewport()->installEventFilter(this);
  connect(vfaPicInfo_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { attributePopup_->popup(vfaPicInfo_->viewport()->mapToGlobal(at)); });

  leftSplitter_ = new QSplitter(Qt::Vertical);
  leftSplitter_->addWidget(leftTop);
  leftSplitter_->addWidget(vfaPicInfo_);
  leftSplitter_->setStretchFactor(0, 1);

  vfaThumbnail_ = new thumbs::ThumbnailGrid(photoModel_, photoTitles_);
  vfaThumbnail_->setObjectName(QStringLiteral("vfaThumbnail"));
  vfaThumbnail_->setAccessibleName(QStringLiteral("サムネイル"));
  vfaThumbnail_->SetLocator([this](const db::PhotoRow& photo) { return LocatePhotoFile(photo); });
  connect(vfaThumbnail_, &QAbstractItemView::doubleClicked, this, [this] { tmrShowPicinfo_->start(); });

  lvwDetails_ = new QTreeView;
  lvwDetails_->setObjectName(QStringLiteral("lvwDetails"));
  lvwDetails_->setAccessibleName(QStringLiteral("詳細"));
  lvwDetails_->setModel(photoModel_);
  lvwDetails_->setRootIsDecorated(false);
  lvwDetails_->setItemsExpandable(false);
  lvwDetails_->setUniformRowHeights(true);
  lvwDetails_->setAllColumnsShowFocus(true);
  lvwDetails_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvwDetails_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvwDetails_->header()->setSectionsClickable(true);
  lvwDetails_->header()->setStretchLastSection(false);
  connect(lvwDetails_->header(), &QHeaderView::sectionClicked, this, &frmMain::SortByColumn);

  for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(vfaThumbnail_),
                                  static_cast<QAbstractItemView*>(lvwDetails_)}) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
      UpdateCommandStates();
      thumbnailPopup_->popup(view->viewport()->mapToGlobal(at));
    });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tmrSelChk_->start(); });
  }
  connect(lvwDetails_, &QAbstractItemView::doubleClicked, this, [this] {
    if (!photoWindow_->isVisible()) emit PhotoWindowRequested(false);
  });

  photoViews_ = new QStackedWidget;
  photoViews_->addWidget(vfaThumbnail_->MakePane());
  photoViews_->addWidget(lvwDetails_);

  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->setObjectName(QStringLiteral("splitter"));
  splitter_->addWidget(leftSplitter_);
  splitter_->addWidget(photoViews_);
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({300, 700});
  setCentralWidget(splitter_);

  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("status"));
  statusBar()->addWidget(status_, 1);
}

QMenu* frmMain::BuildMenu(const CommandListDef& list, QWidget* parent) {
  auto* menu = new QMenu(Q(list.caption), parent);
  menu->setObjectName(Q(list.key));
  for (std::string_view entry : list.entries) {
    if (entry == kSeparator) {
      menu->addSeparator();
    } else if (QAction* action = Command(entry)) {
      menu->addAction(action);
    }
  }
  return menu;
}

void frmMain::BuildCommands() {
  std::map<std::string_view, QActionGroup*> groups;
  for (const CommandDef& command : Commands()) {
    auto* action = new QAction(Q(command.caption), this);
    action->setObjectName(Q(command.key));
    action->setToolTip(Q(command.tooltip));
    action->setStatusTip(Q(command.tooltip));
    action->setCheckable(command.checkable);
    if (!command.shortcut.empty()) action->setShortcut(QKeySequence(Q(command.shortcut)));
    if (!command.group.empty()) {
      QActionGroup*& group = groups[command.group];
      if (group == nullptr) {
        group = new QActionGroup(this);
        group->setObjectName(Q(command.group));
        group->setExclusive(true);
      }
      group->addAction(action);
    }
    std::string key(command.key);
    // A check command runs on its new state, however it was set; the others when triggered.
    if (command.checkable) {
      connect(action, &QAction::toggled, this, [this, key](bool checked) { CommandToggled(key, checked); });
    } else {
      connect(action, &QAction::triggered, this, [this, key] { RunCommand(key); });
    }
    actions_[key] = action;
  }
  for (const CommandListDef& menu : MenuBar()) menuBar()->addMenu(BuildMenu(menu, this));
  thumbnailPopup_ = BuildMenu(ThumbnailPopup(), this);
  attributePopup_ = BuildMenu(AttributePopup(), this);
  for (const CommandListDef& list : Toolbars()) {
    QToolBar* toolbar = addToolBar(Q(list.caption));
    toolbar->setObjectName(Q(list.key));
    for (std::string_view entry : list.entries) {
      if (entry == kSeparator) {
        toolbar->addSeparator();
      } else if (QAction* action = Command(entry)) {
        toolbar->addAction(action);
      }
    }
    toolbars_[std::string(list.caption)] = toolbar;
  }
}

QAction* frmMain::Command(std::string_view key) const {
  auto found = actions_.find(key);
  return found == actions_.end() ? nullptr : found->second;
}

const std::map<std::string_view, frmMain::CommandHandler, std::less<>>& frmMain::CommandHandlers() {
  static const std::map<std::string_view, CommandHandler, std::less<>> handlers{
      {"IDM_DBOPEN", [](frmMain& w) { w.OpenDeliveryCommand(); }},
      {"IDM_DBCLOSE", [](frmMain& w) { w.CloseDeliveryCommand(); }},
      {"IDM_CHECKOPEN", [](frmMain& w) { w.OpenCheckDataCommand(); }},
      {"IDM_CHECKSAVE", [](frmMain& w) { SaveCheckData(&w, w.delivery_); }},
      {"IDM_QUIT", [](frmMain& w) { w.close(); }},
      {"IDM_EDIT_COPY", [](frmMain& w) { w.CopyCommand(); }},
      {"IDM_EDITB_COPY", [](frmMain& w) { w.CopyCommand(); }},
      {"IDM_EDITC_COPY", [](frmMain& w) { w.CopyCommand(); }},
      {"IDM_VIEWCHECK", [](frmMain& w) { w.ViewCheckCommand(); }},
      {"IDM_VIEWCHECKB", [](frmMain& w) { w.ViewCheckCommand(); }},
      {"IDM_EXPAND", [](frmMain& w) { w.ExpandAll(); }},
      {"IDM_COLLAPSE", [](frmMain& w) { w.CollapseAll(); }},
      {"IDM_KOJIINFO", [](frmMain& w) { w.ShowInformation(); }},
      {"IDM_KOJIINFOB", [](frmMain& w) { w.ShowInformation(); }},
      {"IDM_PICINFO", [](frmMain& w) { emit w.PhotoWindowRequested(true); }},
      {"IDM_PICINFOB", [](frmMain& w) { emit w.PhotoWindowRequested(true); }},
      {"IDM_STANDARDVERSION", [](frmMain& w) { w.ShowStandardVersion(); }},
      {"IDM_MODE_LIST", [](frmMain& w) { w.SetShowMode(ShowMode::kFolderList); }},
      {"IDM_MODE_SEARCH", [](frmMain& w) { w.SetShowMode(ShowMode::kSearch); }},
      {"IDM_VIEW_SIZE1", [](frmMain& w) { w.SetViewMode(ViewMode::kOne); }},
      {"IDM_VIEW_SIZE2", [](frmMain& w) { w.SetViewMode(ViewMode::kTwo); }},
      {"IDM_VIEW_SIZE3", [](frmMain& w) { w.SetViewMode(ViewMode::kThree); }},
      {"IDM_VIEW_THUMBNAIL", [](frmMain& w) { w.SetViewMode(ViewMode::kThumbnails); }},
      {"IDM_VIEW_DETAIL", [](frmMain& w) { w.SetViewMode(ViewMode::kDetails); }},
      {"IDM_DAIHYO", [](frmMain& w) { w.SetRepresentativeOnly(w.Command("IDM_DAIHYO")->isChecked()); }},
      {"IDM_KANRI", [](frmMain& w) { w.SetAttributePane(w.Command("IDM_KANRI")->isChecked()); }},
      {"IDM_EDIT_LIST", [](frmMain& w) { w.ShowOptions(kColumnTab); }},
      {"IDM_OPTION", [](frmMain& w) { w.ShowOptions(kGeneralTab); }},
      {"IDM_XMLCHECK", [](frmMain& w) { w.StartChecker(); }},
      {"IDM_CONTENTS", [](frmMain& w) { w.ShowHelpContents(); }},
      {"IDM_DEMO", [](frmMain& w) { w.RunDemo(); }},
      {"IDM_HOMEPAGE", [](frmMain& w) { w.OpenWebPage(kHomePageUrl); }},
      {"IDM_SUPPORT", [](frmMain& w) { w.OpenWebPage(kSupportPageUrl); }},
      {"IDM_VERSION", [](frmMain& w) { w.ShowVersion(); }},
  };
  return handlers;
}

void frmMain::RunCommand(std::string_view key) {
  auto handler = CommandHandlers().find(key);
  if (handler != CommandHandlers().end()) handler->second(*this);
}

void frmMain::CommandToggled(std::string_view key, bool checked) {
  // The states being set from the window's own state have had their effect already.
  if (applyingStates_) return;
  const CommandDef* command = FindCommand(key);
  if (command != nullptr && !command->group.empty() && !checked) {
    // A command of a radio group leaves its state only for another one, which runs then; the
    // one that is on cannot be turned off by itself, so it is set back.
    QActionGroup* group = Command(key)->actionGroup();
    QList<QAction*> members = group != nullptr ? group->actions() : QList<QAction*>();
    if (std::none_of(members.begin(), members.end(), [](QAction* member) { return member->isChecked(); }))
      UpdateCommandStates();
    return;
  }
  RunCommand(key);
}

// ---------------------------------------------------------------------------------------
// Geometry

void frmMain::RestoreGeometry() {
  QSize size = widgets::TwipsToPixels(ReadViewerNumber(kWindowWidth), ReadViewerNumber(kWindowHeight));
  QPoint at(widgets::TwipsToPixels(ReadViewerNumber(kWindowLeft)), widgets::TwipsToPixels(ReadViewerNumber(kWindowTop)));
  // Left and Top are the frame's corner, title bar included; kept on the screen.
  widgets::PlaceStored(*this, at, size);
  if (ReadViewerNumber(kWindowState) == 2) setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::SaveGeometry() {
  if (!isMinimized()) WriteViewerSetting(kWindowState, isMaximized() ? "2" : "0");
  // The last normal placement, whatever the window's state is now.
  QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  QPoint frameCorner = normal.topLeft() - (geometry().topLeft() - frameGeometry().topLeft());
  WriteViewerSetting(kWindowLeft, std::to_string(widgets::PixelsToTwips(frameCorner.x())));
  WriteViewerSetting(kWindowTop, std::to_string(widgets::PixelsToTwips(frameCorner.y())));
  WriteViewerSetting(kWindowWidth, std::to_string(widgets::PixelsToTwips(normal.width())));
  WriteViewerSetting(kWindowHeight, std::to_string(widgets::PixelsToTwips(normal.height())));
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (activated_) return;
  activated_ = true;
  if (!startupFile_.empty() || ReadViewerFlag(kShowFirstOpen))
    QTimer::singleShot(0, this, &frmMain::OpenDeliveryCommand);
}

void frmMain::closeEvent(QCloseEvent* event) {
  SaveColumns();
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
  if (watched == vfaPicInfo_->viewport() && event->type() == QEvent::MouseButtonPress)
    attributePaneClicked_ = true;
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Opening and closing

void frmMain::OpenDeliveryCommand() {
  SaveColumns();
  if (delivery_.IsOpen() && !CloseDeliveryCommand()) return;
  std::string startupFile = std::exchange(startupFile_, {});
  std::optional<db::ImportedDelivery> imported = importer_(this, startupFile);
  if (!imported) return;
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
  if (delivery_.Open(imported) != sql::Result::kOk) db::DeleteWorkFolder(imported.WorkFolder);
  vfaThumbnail_->SetWorkFolder(delivery_.IsOpen() ? delivery_.WorkFolder() : std::string());
  RefreshState();
  // The import's documents are gone; the delivery stays open for hours with what is left.
  platform::ReleaseFreedMemory();
  QApplication::restoreOverrideCursor();
}

bool frmMain::CloseDeliveryCommand() {
  SaveColumns();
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
  delivery_.Close();
  representativeOnly_ = false;
  RefreshState();
}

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
    toolbars_[std::string(kFolderListToolbar)]->hide();
    toolbars_[std::string(kSearchToolbar)]->hide();
    UpdateCommandStates();
    return;
  }
  BuildTree();
  ExpandToSetting();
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
  if (!delivery_.IsOpen()) return;
  bool leaving = mode != showMode_;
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
    searchPanel_->RunSearch(on);
  }
  UpdateCommandStates();
}

void frmMain::SetAttributePane(bool shown) {
  attributePaneShown_ = shown;
  vfaPicInfo_->setVisible(shown);
  if (shown) {
    int pane = widgets::TwipsToPixels(kAttributePaneHeight);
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
  collapsingAll_ = true;
  for (int row = 0; row < treeModel_->rowCount(root); ++row) tvwFolder_->collapse(treeModel_->index(row, 0, root));
  collapsingAll_ = false;
  SelectNode(root);
}

// ---------------------------------------------------------------------------------------
// The folder and its photographs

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

void frmMain::ShowOptions(int tab) {
  SaveColumns();
  frmOption options(this);
  options.ShowTab(tab);
  options.exec();
  if (!options.Edit()) return;
  RebuildColumns();
  if (showMode_ == ShowMode::kFolderList) {
    currentFolder_.reset();
    SelectNode(CurrentNode());
  } else {
    searchPanel_->ShowPage();
  }
  if (photoWindow_ != nullptr && photoWindow_->isVisible()) {
    photoWindow_->ApplyItemFonts();
    UpdatePhotoWindow(true);
  }
}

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

void frmMain::UpdateCommandStates() {
  QModelIndex node = CurrentNode();
  SelectedNode selected =
      !node.isValid() ? SelectedNode::kNone : node.parent().isValid() ? SelectedNode::kFolder : SelectedNode::kRoot;
  applyingStates_ = true;
  for (const auto& [key, commandState] : CommandStates(CommandState(selected, attributePaneShown_))) {
    QAction* action = Command(key);
    if (action == nullptr) continue;
    QSignalBlocker quiet(action);
    action->setEnabled(commandState.enabled);
    action->setVisible(commandState.visible);
    if (action->isCheckable()) action->setChecked(commandState.checked);
    action->setText(QString::fromStdString(commandState.caption));
    action->setToolTip(QString::fromStdString(commandState.tooltip));
  }
  applyingStates_ = false;
}

// ---------------------------------------------------------------------------------------
// Commands that open other windows or programs

void frmMain::CopyCommand() {
  if (attributePaneClicked_) {
    attributePaneClicked_ = false;
    QModelIndex cell = vfaPicInfo_->currentIndex();
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(cell.isValid() ? cell.data().toString() : QString());
    return;
  }
  if (showMode_ != ShowMode::kFolderList || selection_.empty()) return;
  int row = photoModel_->RowOf(selection_.front());
  if (row < 0) return;
  const db::PhotoRow& photo = photoModel_->Photos()[static_cast<std::size_t>(row)];
  std::optional<std::string> file = FindPhotoFileAsking(this, delivery_, {photo.picFileName, photo.mediaNo, false});
  if (!file) return;
  // Read off the window thread: a photograph of 100 million pixels takes seconds to decode.
  if (copyLoader_ == nullptr) {
    copyLoader_ = new PictureLoader(this);
    connect(copyLoader_, &PictureLoader::Loaded, this, &frmMain::CopyLoaded);
  }
  copyLoader_->Load(QString::fromStdString(*file));
}

void frmMain::CopyLoaded(const QString& path, const LoadedPicture& picture) {
  if (picture.image.isNull()) {
    std::string where = path.toStdString();
    QMessageBox::warning(this, Q(kMainCaption),
                         Q(picture.fault == PictureFault::kNotRegular ? NotRegularFileMessage(where)
                                                                      : UnreadableFileMessage(where)));
    return;
  }
  QApplication::clipboard()->setImage(picture.image);
}

void frmMain::WaitForCopy() {
  if (copyLoader_ == nullptr) return;
  copyLoader_->Wait();
  QCoreApplication::sendPostedEvents(copyLoader_);
}

void frmMain::ShowInformation() {
  if (!delivery_.IsOpen()) return;
  ShowInfoWindow(this, delivery_.Database(), delivery_.Codes());
}

void frmMain::StartChecker() {
  if (!StartXmlChecker(delivery_.IsOpen() ? delivery_.MediaDir() : std::string()))
    QMessageBox::warning(this, Q(kMainCaption), Q(kCheckerFailed));
}

void frmMain::ShowVersion() {
  QDialog box(this);
  box.setObjectName(QStringLiteral("frmVersion"));
  box.setWindowTitle(Q(kVersionCaption));
  widgets::UseCaptionButtons(box, widgets::CaptionButtons::kCloseOnly);
  auto* layout = new QVBoxLayout(&box);
  auto* line = new QLabel(QString::fromStdString(VersionLine(RV_VIEWER_VERSION, CheckerVersion(programFolder_))));
  line->setObjectName(QStringLiteral("lblVersion"));
  layout->addWidget(line);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  box.exec();
}

void frmMain::ShowStandardVersion() {
  if (!delivery_.IsOpen()) return;
  frmStandardVersion dialog(delivery_.Codes(), this);
  dialog.exec();
}

void frmMain::ShowHelpContents() {
  // The help file is not part of this system; when one lies beside the viewer, the desktop
  // opens it.
  std::string help = files::Join(programFolder_, "RVVW50.chm");
  if (files::IsFile(help)) urlOpener_(QUrl::fromLocalFile(QString::fromStdString(help)));
}

void frmMain::OpenWebPage(std::string_view url) {
  QUrl page(Q(url));
  if (!urlOpener_(page)) QMessageBox::warning(this, Q(kMainCaption), Q(NoBrowserMessage(url)));
}

void frmMain::RunDemo() {
  std::string demo = files::Join(programFolder_, "MOVIE/DEMOMOV");
  if (!files::IsFile(demo) || !QProcess::startDetached(QString::fromStdString(demo), {}))
    QMessageBox::warning(this, Q(kDemoMissingTitle), Q(kDemoMissing));
}

}  // namespace rv::viewer
