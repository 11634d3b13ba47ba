/*
 * Runs the photo window: a picture pane with a tab per reference drawing beside a tree grid of the
 * shown photograph's attributes and another grid for the shown drawing, plus toolbar commands and
 * the viewing check options. The constructor builds commands, then the layout, then selects
 * edition 0 and clears. Update reads the first selected record, refreshes navigation, check
 * options, grid values and tabs, and then ShowActiveTab asks PictureLoader for the file. Loaded
 * results come back through ShowLoaded and are matched against loadingPath_. Grid row heights,
 * group expansion, splitter width and window frame go to the settings store under names that carry
 * the edition's layout suffix.
 */
#include "viewer/ui/photo_window/frm_pic_info.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/settings.h"
#include "viewer/ui/photo_window/pic_info_rules.h"
#include "viewer/ui/photo_window/picture_view.h"
#include "viewer/ui/shared/find_photo_file.h"
#include "viewer/ui/shared/qt_font.h"
#include "viewer/ui/shared/viewer_settings.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

namespace {

constexpr std::string_view kCaption = "写真情報";
constexpr std::string_view kPhotoTab = "写真";
constexpr int kCaptionColumnWidth = 2400;  // twips

// The light blue of the group rows.
const QColor kGroupColour(192, 192, 255);

// Every layout setting of this window lives under the viewer key and the photo window's section.
std::string ReadLayout(const std::string& name, std::string_view fallback) {
  return settings::ReadSetting(kViewerAppKey, kPicInfoSection, name, fallback);
}
void WriteLayout(const std::string& name, std::string_view value) {
  settings::WriteSetting(kViewerAppKey, kPicInfoSection, name, value);
}

// The font item of a value cell, as its row names it.
constexpr int kFontItemRole = Qt::UserRole + 1;

// Goes through groups and their child rows only; a negative font item means the row has no
// matching display item and keeps the grid's font.
void ApplyContentFonts(QStandardItemModel& model) {
  for (int group = 0; group < model.rowCount(); ++group) {
    QStandardItem* heading = model.item(group, 0);
    for (int row = 0; row < heading->rowCount(); ++row) {
      QStandardItem* value = heading->child(row, 1);
      int item = value->data(kFontItemRole).toInt();
      if (item >= 0) ApplyContentFont(*value, item);
    }
  }
}

// Surrounding spaces are ignored; text that is empty or not an integer gives nullopt, so callers
// fall back to their defaults.
std::optional<int> Number(const QString& text) {
  bool ok = false;
  int number = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(number) : std::nullopt;
}

// The rows of a grid as its stored heights count them: each group's heading, then its items.
std::vector<QStandardItem*> GridRows(const QStandardItemModel& model) {
  // The order here is the order of the stored-height setting indexes, so it must stay the same
  // between saving and applying.
  std::vector<QStandardItem*> rows;
  for (int group = 0; group < model.rowCount(); ++group) {
    QStandardItem* heading = model.item(group, 0);
    rows.push_back(heading);
    for (int row = 0; row < heading->rowCount(); ++row) rows.push_back(heading->child(row, 0));
  }
  return rows;
}

// The caption column fits the longest caption of any row, shown or in a collapsed group, so that
// no caption is cut whichever groups the reviewer opens.
void FitCaptionColumn(QTreeView& grid) {
  const QAbstractItemModel& model = *grid.model();
  // Never narrower than the stored default width. A heading sits one indentation in and an item
  // two, so with an indentation of 20 and a hint width of 150 a heading needs 170 and an item 190.
  int widest = widgets::TwipsToPixels(kCaptionColumnWidth);
  for (int g = 0; g < model.rowCount(); ++g) {
    QModelIndex group = model.index(g, 0);
    widest = std::max(widest, grid.indentation() + grid.sizeHintForIndex(group).width());
    for (int r = 0; r < model.rowCount(group); ++r)
      widest = std::max(widest, 2 * grid.indentation() + grid.sizeHintForIndex(model.index(r, 0, group)).width());
  }
  grid.setColumnWidth(0, widest);
}

// Draws a value over as many lines as it needs within its column. The tree asks its rows'
// heights without a width, so this one measures with the column's own width.
class WrappingValueDelegate : public QStyledItemDelegate {
 public:
  explicit WrappingValueDelegate(QTreeView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  // Without a width the style would measure the whole text on one line and every row would stay
  // one line high.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem measured(option);
    // The style wraps only within a valid rectangle; its height does not matter here.
    measured.rect = QRect(0, 0, grid_->columnWidth(index.column()), option.fontMetrics.height());
    // Wrapping is forced here so the measured height counts every wrapped line.
    measured.features |= QStyleOptionViewItem::WrapText;
    return QStyledItemDelegate::sizeHint(measured, index);
  }

 private:
  QTreeView* grid_;
};

}  // namespace

frmPicInfo::frmPicInfo(db::OpenDelivery& delivery, QWidget* owner)
    // A dialog-typed window is transient for its owner: the window manager keeps it above the
    // (often maximised) main window instead of letting a click there bury it.
    : QMainWindow(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      delivery_(delivery) {
  // The object names of the window, its toolbars and its actions are the names used to find them.
  setObjectName(QStringLiteral("frmPicInfo"));
  setWindowTitle(Q(kCaption));
  loader_ = new PictureLoader(this);
  connect(loader_, &PictureLoader::Loaded, this, &frmPicInfo::ShowLoaded);
  BuildCommands();
  BuildLayout();
  // photoCode_ starts at -1, so this call always differs from it and builds the attribute grid and
  // applies the stored layout with position.
  SetPhotoVersion(0);
  // The cleared state is reached through Update with surely set, so the same path that empties the
  // window later is used at construction.
  ClearPhoto();
}

frmPicInfo::~frmPicInfo() = default;

// ---------------------------------------------------------------------------------------
// Layout

void frmPicInfo::BuildCommands() {
  toolbar_ = new QToolBar(Q(kCaption), this);
  toolbar_->setObjectName(QStringLiteral("tbrPicInfo"));
  toolbar_->setOrientation(Qt::Vertical);
  toolbar_->setMovable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  gridToolbar_ = new QToolBar(this);
  gridToolbar_->setObjectName(QStringLiteral("tbrGrid"));
  gridToolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const PicInfoCommand& command : PicInfoCommands()) {
    auto* action = new QAction(Q(command.caption), this);
    action->setObjectName(Q(command.key));
    // Without its own tooltip an action shows its caption with the mnemonic ampersands removed.
    action->setToolTip(command.tooltip.empty() ? QString(Q(command.caption)).remove('&') : Q(command.tooltip));
    action->setCheckable(command.checkable);
    (command.gridToolbar ? gridToolbar_ : toolbar_)->addAction(action);
    std::string key(command.key);
    if (command.checkable) {
      // Check commands listen to toggled, so their handler runs however the state changes,
      // including setChecked calls made in code; Zoom and ResetZoom rely on this.
      connect(action, &QAction::toggled, this, [this, key] { RunCommand(key); });
    } else {
      connect(action, &QAction::triggered, this, [this, key] { RunCommand(key); });
    }
    actions_[key] = action;
  }
  {
    // Blocked because fitMode_ already starts true and there is nothing for the handler to do.
    QSignalBlocker quiet(Command("IDM_PICVIEW"));  // fit mode is on from the start
    Command("IDM_PICVIEW")->setChecked(true);
  }
  addToolBar(Qt::LeftToolBarArea, toolbar_);

  checkFrame_ = new QGroupBox(QStringLiteral("閲覧チェック"));
  checkFrame_->setObjectName(QStringLiteral("fraCheck"));
  auto* checkLayout = new QVBoxLayout(checkFrame_);
  checkOptions_ = new QButtonGroup(this);
  const char* options[] = {"未チェック(&N)", "チェック済(&F)", "不合格(&D)"};
  // The button id in the group is the viewflag value itself, 0 to 2.
  for (int viewflag = 0; viewflag < 3; ++viewflag) {
    auto* option = new QRadioButton(QString::fromUtf8(options[viewflag]));
    option->setObjectName(QStringLiteral("optCheck%1").arg(viewflag));
    checkOptions_->addButton(option, viewflag);
    checkLayout->addWidget(option);
  }
  // The check is stored when an option becomes chosen, by a click, the keyboard or the
  // accessibility layer alike; options set from the record are set with the group silent.
  connect(checkOptions_, &QButtonGroup::idToggled, this, [this](int viewflag, bool checked) {
    // idToggled also fires for the option losing its check; only the newly chosen one is stored.
    if (checked) ChooseCheck(viewflag);
  });
  toolbar_->addSeparator();
  toolbar_->addWidget(checkFrame_);
}

void frmPicInfo::BuildLayout() {
  tabs_ = new QTabBar;
  tabs_->setObjectName(QStringLiteral("tabPicInfo"));
  tabs_->setAccessibleName(QStringLiteral("写真と参考図"));
  tabs_->addTab(Q(kPhotoTab));
  tabs_->setTabData(0, QStringLiteral("pic"));
  connect(tabs_, &QTabBar::currentChanged, this, [this] { ShowActiveTab(); });

  picture_ = new PictureView;
  connect(picture_, &PictureView::ZoomedByClick, this, [this] {
    // The state is set directly and the action is unchecked with signals blocked, so its handler
    // does not run a second time.
    fitMode_ = false;
    QSignalBlocker quiet(Command("IDM_PICVIEW"));
    Command("IDM_PICVIEW")->setChecked(false);
  });
  auto* picturePane = new QWidget;
  auto* pictureLayout = new QVBoxLayout(picturePane);
  pictureLayout->setContentsMargins(0, 0, 0, 0);
  pictureLayout->setSpacing(0);
  pictureLayout->addWidget(tabs_);
  pictureLayout->addWidget(picture_, 1);

  auto makeGrid = [this](const QString& name, const QString& accessible, QStandardItemModel*& model) {
    model = new QStandardItemModel(0, 2, this);
    auto* grid = new QTreeView;
    grid->setObjectName(name);
    grid->setAccessibleName(accessible);
    grid->setModel(model);
    grid->setHeaderHidden(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(true);
    grid->setAlternatingRowColors(false);
    grid->header()->setStretchLastSection(true);
    // Starts at the default caption width; FitCaptionColumn widens it once rows exist.
    grid->setColumnWidth(0, widgets::TwipsToPixels(kCaptionColumnWidth));
    // Long values wrap; the rows take their new heights whenever the value column's width
    // changes with the pane.
    grid->setItemDelegateForColumn(1, new WrappingValueDelegate(grid));
    connect(grid->header(), &QHeaderView::sectionResized, grid, [grid](int column, int, int) {
      // Rows keep their old heights until the items are laid out again with the new value column
      // width.
      if (column == 1) grid->doItemsLayout();
    });
    return grid;
  };
  attributeGrid_ = makeGrid(QStringLiteral("vfaPicInfo"), QStringLiteral("写真の属性"), attributeModel_);
  drawingGrid_ = makeGrid(QStringLiteral("vfaPicDra"), QStringLiteral("参考図の属性"), drawingModel_);
  // The drawing grid's structure is built once from the empty drawing; later fills change only its
  // values, and it stays expanded with no way to collapse.
  FillGrid(*drawingModel_, DrawingGroups(nullptr), true);
  FitCaptionColumn(*drawingGrid_);
  drawingGrid_->expandAll();
  drawingGrid_->setItemsExpandable(false);
  grids_ = new QStackedWidget;
  grids_->addWidget(attributeGrid_);
  grids_->addWidget(drawingGrid_);
  auto* gridPane = new QWidget;
  auto* gridLayout = new QVBoxLayout(gridPane);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->setSpacing(0);
  gridLayout->addWidget(gridToolbar_);
  gridLayout->addWidget(grids_, 1);

  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->setObjectName(QStringLiteral("splPicInfo"));
  splitter_->setOpaqueResize(false);  // a bar follows the pointer; the panes change on release
  splitter_->setChildrenCollapsible(false);
  picturePane->setMinimumWidth(widgets::TwipsToPixels(kMinPaneWidth));
  gridPane->setMinimumWidth(widgets::TwipsToPixels(kMinPaneWidth));
  splitter_->addWidget(picturePane);
  splitter_->addWidget(gridPane);
  splitter_->setStretchFactor(0, 1);
  // The picture pane's width is stored the moment the bar is released, so it is kept even if the
  // window is never closed normally, and a fitted picture is refitted to the new pane.
  connect(splitter_, &QSplitter::splitterMoved, this, [this] {
    WriteLayout(PicWidthSettingName(LayoutSuffix(grid_)),
                std::to_string(widgets::PixelsToTwips(splitter_->sizes().value(0))));
    if (fitMode_) picture_->ZoomToFit();
  });
  setCentralWidget(splitter_);

  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("lblStatus"));
  statusBar()->addWidget(status_, 1);
}

void frmPicInfo::FillGrid(QStandardItemModel& model, const std::vector<GridGroup>& groups, bool structure) {
  // With structure set the model is rebuilt from the groups; without it only value texts are
  // written, which needs the model to have the same groups and row counts already.
  if (structure) model.removeRows(0, model.rowCount());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const GridGroup& group = groups[g];
    if (structure) {
      auto* heading = new QStandardItem(Q(group.name));
      heading->setBackground(kGroupColour);
      auto* blank = new QStandardItem;
      // The empty second cell gives the heading row its colour across both columns.
      blank->setBackground(kGroupColour);
      for (const GridRow& row : group.rows) {
        auto* caption = new QStandardItem(Q(row.caption));
        auto* value = new QStandardItem;
        value->setData(row.fontItem, kFontItemRole);
        heading->appendRow({caption, value});
      }
      model.appendRow({heading, blank});
    }
    // Value texts are written in both modes, so a rebuild also fills the values it is given.
    QStandardItem* heading = model.item(static_cast<int>(g), 0);
    for (std::size_t r = 0; r < group.rows.size(); ++r)
      heading->child(static_cast<int>(r), 1)->setText(Q(group.rows[r].value));
  }
  if (structure) ApplyContentFonts(model);
}

void frmPicInfo::ApplyItemFonts() {
  ApplyContentFonts(*attributeModel_);
  ApplyContentFonts(*drawingModel_);
}

void frmPicInfo::RebuildAttributeGrid() {
  FillGrid(*attributeModel_, AttributeGroups(photoCode_, record_ ? &*record_ : nullptr), true);
  // Heading rows span both columns so a group name is not cut at the caption column.
  for (int row = 0; row < attributeModel_->rowCount(); ++row) attributeGrid_->setFirstColumnSpanned(row, {}, true);
  FitCaptionColumn(*attributeGrid_);
}

QAction* frmPicInfo::Command(std::string_view key) const {
  auto found = actions_.find(key);
  return found == actions_.end() ? nullptr : found->second;
}

QString frmPicInfo::StatusText() const { return status_->text(); }

// ---------------------------------------------------------------------------------------
// Showing a photograph

void frmPicInfo::SetPhotoVersion(int photoCode) {
  // The same edition leaves the grid, its expansion and the stored layout as they are.
  if (photoCode == photoCode_) return;
  photoCode_ = photoCode;
  grid_ = GridFor(photoCode);
  RebuildAttributeGrid();
  ApplyLayout(true);
}

void frmPicInfo::Update(const std::vector<int>& photoList, const std::vector<int>& selection, bool folderListMode,
                        bool surely) {
  photoList_ = photoList;
  selection_ = selection;
  folderListMode_ = folderListMode;
  // A selection longer than the photo list is treated as nothing selected, and so is an empty one.
  // With a list of {40, 42} and a selection of {42}, id is 42.
  int id = !selection.empty() && selection.size() <= photoList.size() ? selection.front() : 0;
  UpdateNavigation();
  // The same first photograph is kept as shown only while it stays the only one selected or
  // stays one of several: a selection grown from it (Shift) or shrunk to it shows the rule of
  // its size, the picture and its commands with one photograph, neither with several.
  bool single = selection.size() == 1;
  // Navigation is refreshed before this early return, so the commands follow the new selection
  // even when the shown photograph is kept.
  if (id != 0 && id == ShownPhoto() && !surely && single == shownSingle_) return;
  shownSingle_ = single;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  record_.reset();
  // With no photograph or no open delivery the record stays empty and the grid shows captions
  // without values.
  if (id != 0 && delivery_.IsOpen()) record_ = db::ReadPhotoRecord(delivery_.Database(), id);
  {
    QSignalBlocker quiet(checkOptions_);
    // Viewflag -1 matches no button and so goes to the branch that clears every option.
    if (auto* option = checkOptions_->button(record_ ? record_->viewflag : -1)) {
      option->setChecked(true);
    } else {
      // No option is chosen for no photograph.
      checkOptions_->setExclusive(false);
      // An exclusive group refuses to leave its last checked button unchecked, so exclusivity is
      // turned off while every option is cleared.
      for (QAbstractButton* button : checkOptions_->buttons()) button->setChecked(false);
      checkOptions_->setExclusive(true);
    }
  }
  // Structure false: the grid keeps its rows and the collapsed or expanded state of its groups
  // between photographs.
  FillGrid(*attributeModel_, AttributeGroups(photoCode_, record_ ? &*record_ : nullptr), false);
  UpdateTabs();
  ShowActiveTab();
  QApplication::restoreOverrideCursor();
}

void frmPicInfo::ClearPhoto() { Update({}, {}, folderListMode_, true); }

void frmPicInfo::UpdateNavigation() {
  auto first = selection_.empty() ? photoList_.end() : std::find(photoList_.begin(), photoList_.end(), selection_.front());
  int row = first == photoList_.end() ? -1 : static_cast<int>(first - photoList_.begin());
  NavigationState state =
      NavigationFor(row, static_cast<int>(selection_.size()), static_cast<int>(photoList_.size()), folderListMode_);
  for (const PicInfoCommand& command : PicInfoCommands())
    if (std::optional<bool> enabled = NavigationAllows(command.rule, state)) Command(command.key)->setEnabled(*enabled);
}

void frmPicInfo::UpdateTabs() {
  // Title, check options, tabs and picture commands are enabled only for exactly one selected
  // photograph with a record.
  bool one = selection_.size() == 1 && record_;
  setWindowTitle(one ? Q(kCaption) + QStringLiteral(" - ") + Q(record_->Field("PicFileName")) : Q(kCaption));
  checkFrame_->setEnabled(one);
  tabs_->setEnabled(one);
  SetPictureCommandsEnabled(one);
  int drawings = one ? static_cast<int>(record_->drawings.size()) : 0;
  int active = tabs_->currentIndex();
  QSignalBlocker quiet(tabs_);
  while (tabs_->count() > drawings + 1) tabs_->removeTab(tabs_->count() - 1);
  // Tabs are trimmed or added so there is one photo tab plus one per drawing; with two drawings
  // the tabs are 0, 1 and 2. Signals are blocked because Update calls ShowActiveTab itself.
  for (int n = tabs_->count(); n <= drawings; ++n) {
    tabs_->addTab(Q(DrawingTabCaption(n)));
    tabs_->setTabData(n, Q(DrawingTabKey(n)));
  }
  // The tab that was active stays active when it still exists, otherwise the photo tab is chosen.
  tabs_->setCurrentIndex(active >= 0 && active < tabs_->count() ? active : 0);
}

void frmPicInfo::SetPictureCommandsEnabled(bool enabled) {
  for (const PicInfoCommand& command : PicInfoCommands())
    if (command.rule == PicInfoRule::kOnePhoto) Command(command.key)->setEnabled(enabled);
}

void frmPicInfo::ShowActiveTab() {
  int tab = tabs_->currentIndex();
  bool drawing = tab > 0;
  grids_->setCurrentWidget(drawing ? drawingGrid_ : attributeGrid_);
  // Without exactly one photograph the drawing grid is emptied and the picture cleared, and no
  // file is looked for.
  if (selection_.size() != 1 || !record_) {
    FillGrid(*drawingModel_, DrawingGroups(nullptr), false);
    return ClearPicture();
  }
  db::PhotoFileRef file{record_->Field("PicFileName"), record_->Field("MediaNo"), drawing};
  // A drawing tab shows that drawing's file name and values; on the photo tab the photograph's own
  // file is used.
  if (drawing && tab <= static_cast<int>(record_->drawings.size())) {
    const db::DrawingRecord& shown = record_->drawings[static_cast<std::size_t>(tab - 1)];
    FillGrid(*drawingModel_, DrawingGroups(&shown), false);
    file.fileName = shown.fileName;
  }
  // The old picture and any pending load are dropped before the file is looked for, so a missing
  // file leaves an empty pane.
  ClearPicture();
  std::optional<std::string> path = FindPhotoFileAsking(this, delivery_, file);
  if (!path) return;
  loadingPath_ = QString::fromStdString(*path);
  loader_->Load(loadingPath_);
}

void frmPicInfo::ShowLoaded(const QString& path, const LoadedPicture& picture) {
  // A result for a path other than the one last asked for is stale (another photograph or tab was
  // chosen since) and is ignored.
  if (path != loadingPath_) return;
  loadingPath_.clear();
  if (picture.image.isNull()) {
    std::string where = path.toStdString();
    QMessageBox::warning(this, Q(kCaption),
                         Q(picture.fault == PictureFault::kNotRegular ? NotRegularFileMessage(where)
                                                                      : UnreadableFileMessage(where)));
    return;
  }
  // Painting is held while the image is set and fitted, so it is not painted first at the old
  // zoom.
  picture_->setUpdatesEnabled(false);
  picture_->SetPicture(picture.image);
  if (fitMode_) picture_->ZoomToFit();
  picture_->setUpdatesEnabled(true);
  status_->setText(Q(PictureStatusText(picture.format.toStdString(), picture.image.width(), picture.image.height())));
}

void frmPicInfo::ClearPicture() {
  // Clearing loadingPath_ as well means a load that finishes after the cancel is ignored by
  // ShowLoaded.
  loader_->Cancel();
  loadingPath_.clear();
  picture_->Clear();
  status_->clear();
}

void frmPicInfo::WaitForPicture() {
  loader_->Wait();
  // The Loaded signal arrives as a posted event, so it is delivered here to run ShowLoaded before
  // returning.
  QCoreApplication::sendPostedEvents(loader_);
}

// ---------------------------------------------------------------------------------------
// Commands

const std::map<std::string_view, frmPicInfo::CommandHandler, std::less<>>& frmPicInfo::CommandHandlers() {
  // Keys are the action object names from the command table; the map is built once and shared by
  // every window.
  static const std::map<std::string_view, CommandHandler, std::less<>> handlers{
      {"IDM_FMOVE_PREVIOUS", [](frmPicInfo& w) { w.MoveFolder(FolderStep::kPrevious); }},
      {"IDM_MOVE_FIRST", [](frmPicInfo& w) { w.Move(PhotoStep::kFirst); }},
      {"IDM_MOVE_PREVIOUS", [](frmPicInfo& w) { w.Move(PhotoStep::kPrevious); }},
      {"IDM_MOVE_NEXT", [](frmPicInfo& w) { w.Move(PhotoStep::kNext); }},
      {"IDM_MOVE_LAST", [](frmPicInfo& w) { w.Move(PhotoStep::kLast); }},
      {"IDM_FMOVE_NEXT", [](frmPicInfo& w) { w.MoveFolder(FolderStep::kNext); }},
      {"IDM_ZOOM_UP", [](frmPicInfo& w) { w.Zoom(true); }},
      {"IDM_ZOOM_DOWN", [](frmPicInfo& w) { w.Zoom(false); }},
      {"IDM_PICVIEW", [](frmPicInfo& w) { w.SetFitMode(w.Command("IDM_PICVIEW")->isChecked()); }},
      {"IDM_MOUSESCROLL", [](frmPicInfo& w) { w.picture_->SetDragMode(w.Command("IDM_MOUSESCROLL")->isChecked()); }},
      {"IDM_PICROTATE_L", [](frmPicInfo& w) { w.Rotate(-1); }},
      {"IDM_PICROTATE_R", [](frmPicInfo& w) { w.Rotate(1); }},
      {"IDM_COPY", [](frmPicInfo& w) { w.CopyPicture(); }},
      {"IDM_CLOSE", [](frmPicInfo& w) { w.close(); }},
      {"IDM_EXPAND", [](frmPicInfo& w) { w.attributeGrid_->expandAll(); }},
      {"IDM_COLLAPSE", [](frmPicInfo& w) { w.attributeGrid_->collapseAll(); }},
  };
  return handlers;
}

void frmPicInfo::RunCommand(std::string_view key) {
  auto handler = CommandHandlers().find(key);
  // A key with no handler does nothing.
  if (handler != CommandHandlers().end()) handler->second(*this);
}

void frmPicInfo::Move(PhotoStep step) {
  // The layout is saved without position before the main window is asked to move, so row heights
  // and expansion are kept for the next photograph.
  SaveLayout(false);
  emit MoveRequested(step);
}

void frmPicInfo::MoveFolder(FolderStep step) {
  SaveLayout(false);
  emit MoveFolderRequested(step);
}

void frmPicInfo::Zoom(bool in) {
  picture_->SetZoom(in ? ZoomedIn(picture_->Zoom()) : ZoomedOut(picture_->Zoom()));
  // If the action was already unchecked no toggle fires, and fitMode_ is already false.
  Command("IDM_PICVIEW")->setChecked(false);  // ends fit mode through its toggle
}

void frmPicInfo::SetFitMode(bool on) {
  fitMode_ = on;
  if (fitMode_) picture_->ZoomToFit();
}

void frmPicInfo::Rotate(int quarterTurns) {
  picture_->Rotate(quarterTurns);
  if (fitMode_) picture_->ZoomToFit();
}

void frmPicInfo::CopyPicture() {
  if (!picture_->HasPicture()) return;
  QApplication::clipboard()->clear();
  // The clipboard gets the picture as displayed by the view, not the image read from the file.
  QApplication::clipboard()->setImage(picture_->DisplayedPicture());
}

void frmPicInfo::ChooseCheck(int viewflag) {
  // Ignored when no photograph is shown or for a value outside 0 to 2.
  if (!record_ || viewflag < 0 || viewflag > 2) return;
  SaveLayout(false);
  // When the database write fails the option of the stored viewflag is checked again, silently,
  // and neither the record nor the main window is told of a change.
  if (!db::WriteViewflag(delivery_.Database(), record_->picinfoId, viewflag)) {
    QSignalBlocker quiet(checkOptions_);
    if (auto* option = checkOptions_->button(record_->viewflag)) option->setChecked(true);
    return;
  }
  record_->viewflag = viewflag;
  // When the check came from code and not from a button, the matching option is checked here
  // without firing idToggled again.
  if (auto* option = checkOptions_->button(viewflag); option && !option->isChecked()) {
    QSignalBlocker quiet(checkOptions_);
    option->setChecked(true);
  }
  emit PhotoCheck(record_->picinfoId, viewflag);
}

// ---------------------------------------------------------------------------------------
// Closing and the layout

void frmPicInfo::ResetZoom() {
  picture_->SetZoom(100);
  // Turning the action on runs SetFitMode through its toggle, so the next show starts fitted.
  Command("IDM_PICVIEW")->setChecked(true);
}

void frmPicInfo::closeEvent(QCloseEvent* event) {
  ClearPicture();
  ResetZoom();
  SaveLayout(true);
  // Kept for the next photograph: the main window shows it again.
  event->ignore();
  // The close is refused and the window only hidden, so its state and loader survive for the next
  // show.
  hide();
}

void frmPicInfo::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  widgets::KeepOnScreen(*this);
}

void frmPicInfo::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The fonts may have changed while another window was active.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyItemFonts();
}

std::vector<bool> frmPicInfo::Collapsed() const {
  std::vector<bool> collapsed;
  for (int row = 0; row < attributeModel_->rowCount(); ++row)
    collapsed.push_back(!attributeGrid_->isExpanded(attributeModel_->index(row, 0)));
  return collapsed;
}

std::vector<frmPicInfo::StoredRow> frmPicInfo::StoredRows() const {
  std::vector<StoredRow> stored;
  std::vector<QStandardItem*> attributes = GridRows(*attributeModel_);
  for (std::size_t row = 0; row < attributes.size(); ++row)
    stored.push_back({attributes[row], RowHeightSettingName(LayoutSuffix(grid_), static_cast<int>(row))});
  // The heading of the drawing grid keeps its height.
  std::vector<QStandardItem*> drawing = GridRows(*drawingModel_);
  // Starts at 1 so the drawing heading is skipped, and the drawing settings are numbered from 1.
  for (std::size_t row = 1; row < drawing.size(); ++row)
    stored.push_back({drawing[row], DrawingRowHeightSettingName(static_cast<int>(row))});
  return stored;
}

void frmPicInfo::SaveLayout(bool withPosition) {
  std::string_view suffix = LayoutSuffix(grid_);
  // Heights are saved in twips from each row's size hint, the minimum ApplyLayout set, not the
  // height the row wrapped to.
  for (const StoredRow& row : StoredRows())
    WriteLayout(row.setting, std::to_string(widgets::PixelsToTwips(row.item->sizeHint().height())));
  WriteLayout(ExpandSettingName(suffix), ExpansionText(Collapsed()));
  WriteLayout(PicWidthSettingName(suffix), std::to_string(widgets::PixelsToTwips(splitter_->sizes().value(0))));
  if (!withPosition) return;
  QRect frame = geometry();
  // The frame is written as x,y,width,height in twips, the form ApplyLayout reads back.
  WriteLayout(FormSettingName(suffix), std::to_string(widgets::PixelsToTwips(frame.x())) + "," +
                                           std::to_string(widgets::PixelsToTwips(frame.y())) + "," +
                                           std::to_string(widgets::PixelsToTwips(frame.width())) + "," +
                                           std::to_string(widgets::PixelsToTwips(frame.height())));
}

void frmPicInfo::ApplyLayout(bool withPosition) {
  std::string_view suffix = LayoutSuffix(grid_);
  if (withPosition) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    // Parts that are not numbers are skipped; a frame is used only when exactly four numbers
    // remain and width and height are above zero.
    QStringList parts = QString::fromStdString(ReadLayout(FormSettingName(suffix), "")).split(',');
    std::vector<int> twips;
    for (const QString& part : parts)
      if (auto number = Number(part)) twips.push_back(*number);
    if (twips.size() == 4 && twips[2] > 0 && twips[3] > 0) {
      QRect stored(widgets::TwipsToPixels(twips[0]), widgets::TwipsToPixels(twips[1]),
                   widgets::TwipsToPixels(twips[2]), widgets::TwipsToPixels(twips[3]));
      setGeometry(PlacedOnScreen(stored, area));
    } else {
      // Without a usable stored frame the window takes 80 percent of the available area and is
      // centred.
      resize(area.size() * 0.8);
      widgets::PlaceCentred(*this, 3);
    }
  }
  // A stored height is the least a row takes; a longer value wraps onto more lines.
  for (const StoredRow& row : StoredRows()) {
    // A missing or unreadable height takes the default, and a negative stored height counts as
    // zero.
    int twips = Number(QString::fromStdString(ReadLayout(row.setting, ""))).value_or(kDefaultRowHeight);
    row.item->setSizeHint(QSize(-1, widgets::TwipsToPixels(std::max(twips, 0))));
  }
  // When nothing is stored, the default text has one '1' per group of the attribute grid.
  std::vector<bool> collapsed =
      CollapsedGroups(ReadLayout(ExpandSettingName(suffix), std::string(static_cast<std::size_t>(attributeModel_->rowCount()), '1')),
                      attributeModel_->rowCount());
  for (int row = 0; row < attributeModel_->rowCount(); ++row)
    attributeGrid_->setExpanded(attributeModel_->index(row, 0), !collapsed[static_cast<std::size_t>(row)]);
  // By default the picture pane gets the window's width less the grids' width in twips.
  int defaultWidth = widgets::PixelsToTwips(width()) - kGridsWidth;
  auto picWidth = Number(QString::fromStdString(ReadLayout(PicWidthSettingName(suffix), std::to_string(defaultWidth))));
  int picture = widgets::TwipsToPixels(picWidth.value_or(defaultWidth));
  picture = std::max(picture, widgets::TwipsToPixels(kMinPaneWidth));
  // Both panes are held at least at the minimum pane width, even if together they then exceed the
  // window's width.
  splitter_->setSizes({picture, std::max(width() - picture, widgets::TwipsToPixels(kMinPaneWidth))});
}

}  // namespace rv::viewer
