// The main window's widgets: the folder tree and the search frame, the attribute pane, the
// thumbnail grid and the detail list beside them, the status bar; and its stored placement.
#include "viewer/ui/main/frm_main.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <string>

#include "viewer/ui/main/main_texts.h"
#include "viewer/ui/models/attribute_model.h"
#include "viewer/ui/models/folder_item_delegate.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/search/search_panel.h"
#include "viewer/ui/shared/viewer_settings.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

namespace {

// Widths in twips, converted to pixels where they are applied.
constexpr int kAttributeMarkerWidth = 150;   // twips
constexpr int kAttributeCaptionWidth = 2200;  // twips
constexpr int kTreeIndent = 300;              // twips

}  // namespace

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
  // SelectNode also sets the current index itself, and then returns here through this signal.
  connect(tvwFolder_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { SelectNode(current); });
  // Collapsing a node selects it, except while collapsingAll_ is set, so that a collapse-all does
  // not load each folder in turn.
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
  // representativeOnly_ is read when the search is asked for, not when it is connected.
  connect(searchPanel_, &SearchPanel::SearchRequested, this, [this] { searchPanel_->RunSearch(representativeOnly_); });
  // Column widths are saved before a page is left. A ready page is shown with its picinfo ids.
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
  // Mouse events on the pane's cells pass through this window's eventFilter first.
  vfaPicInfo_->viewport()->installEventFilter(this);
  connect(vfaPicInfo_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { attributePopup_->popup(vfaPicInfo_->viewport()->mapToGlobal(at)); });

  leftSplitter_ = new QSplitter(Qt::Vertical);
  leftSplitter_->addWidget(leftTop);
  leftSplitter_->addWidget(vfaPicInfo_);
  // The folder and search part takes any extra height; the attribute pane keeps its own.
  leftSplitter_->setStretchFactor(0, 1);

  vfaThumbnail_ = new thumbs::ThumbnailGrid(photoModel_, photoTitles_);
  vfaThumbnail_->setObjectName(QStringLiteral("vfaThumbnail"));
  vfaThumbnail_->setAccessibleName(QStringLiteral("サムネイル"));
  vfaThumbnail_->SetLocator([this](const db::PhotoRow& photo) { return LocatePhotoFile(photo); });
  // A double-click starts tmrShowPicinfo_ instead of opening the photo window directly.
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
  // Sorting is done by SortByColumn. ShowSorted sets the header's indicator itself.
  connect(lvwDetails_->header(), &QHeaderView::sectionClicked, this, &frmMain::SortByColumn);

  for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(vfaThumbnail_),
                                  static_cast<QAbstractItemView*>(lvwDetails_)}) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
      // The states are refreshed first, so the popup's items match the current selection.
      UpdateCommandStates();
      thumbnailPopup_->popup(view->viewport()->mapToGlobal(at));
    });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tmrSelChk_->start(); });
  }
  connect(lvwDetails_, &QAbstractItemView::doubleClicked, this, [this] {
    // Asks for the photo window only while it is hidden.
    if (!photoWindow_->isVisible()) emit PhotoWindowRequested(false);
  });

  // Page 0 holds the thumbnail pane and page 1 the detail list.
  photoViews_ = new QStackedWidget;
  photoViews_->addWidget(vfaThumbnail_->MakePane());
  photoViews_->addWidget(lvwDetails_);

  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->setObjectName(QStringLiteral("splitter"));
  splitter_->addWidget(leftSplitter_);
  splitter_->addWidget(photoViews_);
  splitter_->setStretchFactor(1, 1);
  // Starting sizes in pixels. Extra width goes to the photo views because of the stretch factor.
  splitter_->setSizes({300, 700});
  setCentralWidget(splitter_);

  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("status"));
  statusBar()->addWidget(status_, 1);
}

// Stored values are in twips. A state of 2 is the maximized state that SaveGeometry writes.
void frmMain::RestoreGeometry() {
  QSize size = widgets::TwipsToPixels(ReadViewerNumber(kWindowWidth), ReadViewerNumber(kWindowHeight));
  QPoint at(widgets::TwipsToPixels(ReadViewerNumber(kWindowLeft)), widgets::TwipsToPixels(ReadViewerNumber(kWindowTop)));
  // Left and Top are the frame's corner, title bar included; kept on the screen.
  widgets::PlaceStored(*this, at, size);
  if (ReadViewerNumber(kWindowState) == 2) setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::SaveGeometry() {
  // While minimized, the stored state is left as it was.
  if (!isMinimized()) WriteViewerSetting(kWindowState, isMaximized() ? "2" : "0");
  // The last normal placement, whatever the window's state is now.
  QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  // The offset between the client corner and the frame corner, made up of the border and title
  // bar, is moved onto the normal placement. For example, with the frame at (100,80) and the
  // client at (108,111), the offset is (8,31), so a normal client corner of (200,150) is stored as
  // (192,119).
  QPoint frameCorner = normal.topLeft() - (geometry().topLeft() - frameGeometry().topLeft());
  WriteViewerSetting(kWindowLeft, std::to_string(widgets::PixelsToTwips(frameCorner.x())));
  WriteViewerSetting(kWindowTop, std::to_string(widgets::PixelsToTwips(frameCorner.y())));
  WriteViewerSetting(kWindowWidth, std::to_string(widgets::PixelsToTwips(normal.width())));
  WriteViewerSetting(kWindowHeight, std::to_string(widgets::PixelsToTwips(normal.height())));
}

}  // namespace rv::viewer
