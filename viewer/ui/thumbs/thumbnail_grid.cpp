/*
 * Lays the photo list out as cells of the mode's size and feeds the pictures of the visible cells
 * through a draw queue to the workers. Layout derives the geometry from the mode and the widget
 * size. PictureEntry then drops work for cells out of view and queues the visible ones, and
 * DrawQueued starts as many as the workers' capacity allows; TakePicture stores each result in the
 * cell model and starts more. listGeneration_ grows on every mode change, list replacement or
 * stop, so a locate step that ran the event loop can tell its list is gone. Holds, halted_ and
 * starting_ gate every start.
 */
#include "viewer/ui/thumbs/thumbnail_grid.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "common/error_report.h"
#include "platform/files.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/thumbs/picture_workers.h"
#include "viewer/ui/thumbs/thumbnail_delegate.h"
#include "widgets/window_geometry.h"

namespace rv::viewer::thumbs {

namespace {

constexpr int kButtonHeight = 40;  // pixels
constexpr int kButtonGap = 2;      // pixels

QToolButton* StepButton(const QString& caption, Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setText(caption);
  button->setToolTip(caption);
  button->setAccessibleName(caption);
  button->hide();
  return button;
}

// The factor handed to ComputeGrid is never below 1, whatever the conversion returns.
int TwipsPerPixel() { return std::max(1, widgets::PixelsToTwips(1)); }

}  // namespace

ThumbnailGrid::ThumbnailGrid(PhotoListModel* photos, PhotoTitles* cells, QWidget* parent)
    : QListView(parent),
      photos_(photos),
      cells_(cells),
      delegate_(new ThumbnailDelegate(this)),
      workers_(new PictureWorkers(this)),
      previous_(StepButton(QStringLiteral("前の写真"), Qt::UpArrow, this)),
      next_(StepButton(QStringLiteral("次の写真"), Qt::DownArrow, this)) {
  setModel(cells_);
  setItemDelegate(delegate_);
  setViewMode(QListView::ListMode);
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setMovement(QListView::Static);
  // Static, uniform, wrapping cells with no spacing form a plain grid, so a row follows from
  // gridSize alone, as VisibleRows relies on.
  setUniformItemSizes(true);
  setSpacing(0);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Without horizontal scrolling the viewport width alone decides the columns in Layout.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The cells take the window's colour; what lies beyond the last cell, the grid's own.
  QPalette colours = palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Mid));
  setPalette(colours);

  // A replaced list restarts all drawing through ListReplaced.
  connect(cells_, &QAbstractItemModel::modelReset, this, &ThumbnailGrid::ListReplaced);
  // A scroll or a new selection queues what came into view, and resumes a halted drawing.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PictureEntry(false); });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { PictureEntry(false); });
  connect(workers_, &PictureWorkers::Finished, this, &ThumbnailGrid::TakePicture);
  connect(previous_, &QToolButton::clicked, this, [this] { StepPhoto(-1); });
  connect(next_, &QToolButton::clicked, this, [this] { StepPhoto(1); });
}

ThumbnailGrid::~ThumbnailGrid() { Stop(); }

void ThumbnailGrid::SetWorkFolder(std::string workFolder) {
  workFolder_ = std::move(workFolder);
  cacheFailureReported_ = false;
}

void ThumbnailGrid::SetViewMode(viewer::ViewMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  // The generation grows before work is dropped, so a locate step still waiting in the event loop
  // discards its result; cached pictures go because they were made for the old mode's cell size.
  ++listGeneration_;
  queue_.Clear();
  workers_->DropAll();
  cells_->ClearPictures();
  halted_ = false;
  // In mode 1 the buttons take the place of the scroll bar.
  setVerticalScrollBarPolicy(mode == viewer::ViewMode::kOne ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  // An empty geometry makes Layout see a change and lay out again, even with reset false.
  geometry_ = {};
  PlaceButtons();
  Layout(false);
}

// Unlike a mode change, this keeps the pictures in the cells, and Layout(true) makes the first
// photograph current.
void ThumbnailGrid::ListReplaced() {
  ++listGeneration_;
  queue_.Clear();
  workers_->DropAll();
  halted_ = false;
  geometry_ = {};
  PlaceButtons();
  Layout(true);
}

int ThumbnailGrid::Count() const { return photos_->rowCount(); }

QSize ThumbnailGrid::CellPixels() const {
  return widgets::TwipsToPixels(geometry_.cellWidth, geometry_.cellHeight);
}

void ThumbnailGrid::Layout(bool reset) {
  int count = Count();
  // With nothing laid out, geometry_ stays empty, so PictureEntry and IsVisible do nothing.
  if (count <= 0 || mode_ == viewer::ViewMode::kDetails) {
    geometry_ = {};
    visibleRows_ = 0;
    PlaceButtons();
    return;
  }
  // ComputeGrid works in twips, and the cell it returns is converted back to pixels.
  QSize gridTwips(widgets::PixelsToTwips(width()), widgets::PixelsToTwips(height()));
  GridGeometry next = ComputeGrid(mode_, count, gridTwips, TwipsPerPixel());
  QSize cell = widgets::TwipsToPixels(next.cellWidth, next.cellHeight);
  // The view fills as many cells into a row as its width holds: the columns follow from the
  // width the scroll bar really leaves rather than the margin reckoned for it.
  next.columns = mode_ == viewer::ViewMode::kOne ? 1 : std::max(1, viewport()->width() / std::max(1, cell.width()));
  // This rounds up: 13 photographs in 6 columns give (12 / 6) + 1 = 3 rows.
  next.rows = (count - 1) / next.columns + 1;
  // Rounds up as well: a 500-pixel viewport with 120-pixel cells gives (500 + 119) / 120 = 5 rows,
  // the last one partly shown.
  int visibleRows = (viewport()->height() + cell.height() - 1) / std::max(1, cell.height());
  QModelIndex current = currentIndex();
  // A resize that changes neither the geometry nor adds visible rows only queues what came into
  // view; visibleRows_ therefore only grows until the next full layout.
  if (!reset && next == geometry_ && visibleRows <= visibleRows_) {
    PictureEntry(false);
    return;
  }
  geometry_ = next;
  visibleRows_ = visibleRows;
  // The delegate gets the size first, so the size hints match the new grid size.
  if (gridSize() != cell) {
    delegate_->SetCellSize(cell);
    setGridSize(cell);
  }
  // NoUpdate makes the first cell current without selecting it.
  if (reset || !current.isValid()) {
    current = model()->index(0, 0);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  }
  scrollTo(current);
  PlaceButtons();
  PictureEntry(false);
}

std::pair<int, int> ThumbnailGrid::VisibleRows() const {
  // These are 0-based rows touched by the viewport: an offset of 250, a height of 500 and
  // 120-pixel cells give rows 2 to 6.
  int cellHeight = std::max(1, gridSize().height());
  int top = verticalOffset();
  return {top / cellHeight, (top + viewport()->height() - 1) / cellHeight};
}

bool ThumbnailGrid::IsVisible(int position) const {
  // Positions are 1-based; a position outside the list, or any position while there is no
  // geometry, counts as not visible.
  if (geometry_.Empty() || position < 1 || position > geometry_.count) return false;
  auto [first, last] = VisibleRows();
  int row = geometry_.RowOf(position);
  return row >= first && row <= last;
}

void ThumbnailGrid::PictureEntry(bool reEntry) {
  if (mode_ == viewer::ViewMode::kDetails || geometry_.Empty()) return;
  // A scroll, selection or layout is what resumes drawing after a cancelled disc question.
  halted_ = false;
  // Work for cells out of view is dropped first, so the workers' capacity goes to the visible
  // ones.
  workers_->DropUnless([this](int position) { return IsVisible(position); });
  auto [first, last] = VisibleRows();
  int count = Count();
  for (int position : CellsBottomRightFirst(geometry_, first, last))
    if (position <= count && (reEntry || !cells_->HasPicture(position - 1))) queue_.Add(position);
  DrawQueued();
}

void ThumbnailGrid::DrawQueued() {
  // starting_ stops a second dispatch while a locate step runs the event loop, where a finished
  // picture or a scroll would call DrawQueued again.
  if (starting_ || halted_ || holds_ > 0) return;
  starting_ = true;
  while (workers_->RunningCount() < workers_->Capacity()) {
    std::optional<int> position = queue_.TakeFirst();
    if (!position) break;
    if (!StartPicture(*position)) {
      // Kept for the next scroll, selection or view change.
      queue_.PutBackFirst(*position);
      halted_ = true;
      break;
    }
  }
  starting_ = false;
}

bool ThumbnailGrid::StartPicture(int position) {
  int row = position - 1;
  // True for a cell that needs no work lets DrawQueued go on with the next position; only a
  // cancelled question returns false.
  if (row >= Count() || cells_->HasPicture(row) || workers_->Running(position) || !IsVisible(position)) return true;
  // Taken as a copy, so it stays valid while the locate step runs the event loop and the list may
  // be replaced.
  db::PhotoRow photo = photos_->Photos()[static_cast<std::size_t>(row)];
  PictureWork work;
  // Thumbnails keep an empty cell, so MakePicture hands over the cached reduction as read,
  // unscaled.
  if (mode_ != viewer::ViewMode::kThumbnails) work.cell = CellPixels();
  std::string cache = CacheFileOf(workFolder_, photo.picFileName, mode_);
  // An existing cache file is read without locating the photograph, so no disc is asked for.
  if (!cache.empty() && files::IsFile(cache)) {
    work.kind = PictureWork::Source::kCacheFile;
    work.source = QString::fromStdString(cache);
  } else {
    // Without a locator the cell stays empty and drawing goes on.
    if (!locator_) return true;
    quint64 generation = listGeneration_;
    // The locate step may ask for a disc, running the event loop meanwhile.
    LocatedPhoto located = locator_(photo);
    // A changed generation means the list or mode was replaced during the locate step, so its
    // result is dropped.
    if (generation != listGeneration_ || located.outcome == LocatedPhoto::Outcome::kMissing) return true;
    if (located.outcome == LocatedPhoto::Outcome::kCancelled) return false;
    work.source = QString::fromStdString(located.path);
    if (mode_ == viewer::ViewMode::kOne) {
      work.kind = PictureWork::Source::kPhotograph;
    } else if (cache.empty()) {
      return true;
    } else {
      work.kind = PictureWork::Source::kReduceToCache;
      work.cacheFile = QString::fromStdString(cache);
      // The box is converted from twips to pixels: the small box for thumbnails, the medium one
      // for the other cached modes.
      work.box = widgets::TwipsToPixels(mode_ == viewer::ViewMode::kThumbnails ? kSmallPictureBox : kMediumPictureBox);
    }
  }
  workers_->Start(position, std::move(work));
  return true;
}

void ThumbnailGrid::TakePicture(int position, const PictureOutcome& outcome) {
  if (outcome.cacheWriteFailed) ReportCacheFailureOnce(outcome.failedFile);
  // The count is checked again before the picture is stored at row position - 1.
  if (!outcome.picture.isNull() && position <= Count()) {
    cells_->SetPicture(position - 1, outcome.picture);
    emit PictureDrawn(position);
  }
  // Each finished picture frees a worker slot, so the queue is drawn on.
  DrawQueued();
}

void ThumbnailGrid::ReportCacheFailureOnce(const QString& file) {
  // One box for the whole folder: every further cell would fail for the same reason.
  if (cacheFailureReported_) return;
  cacheFailureReported_ = true;
  // The failed file goes with the error, which is reported at once.
  RaiseError({error_code::kPathFileAccessError, file.toStdString(), "rvvw70", {}, 0});
  ReportPendingError();
}

bool ThumbnailGrid::Idle() const { return queue_.Empty() && workers_->RunningCount() == 0; }

void ThumbnailGrid::Stop() {
  // The generation grows so that a locate step still running discards its result; workers_->Stop
  // then waits for every worker.
  ++listGeneration_;
  queue_.Clear();
  workers_->Stop();
}

void ThumbnailGrid::StepPhoto(int delta) {
  QModelIndexList selected = selectionModel()->selectedIndexes();
  int from = currentIndex().row();
  // Stepping counts from the lowest selected row, else from the current one: with rows 3 and 5
  // selected, delta -1 reaches row 2.
  if (!selected.isEmpty())
    from = std::min_element(selected.begin(), selected.end(), [](const QModelIndex& a, const QModelIndex& b) {
             return a.row() < b.row();
           })->row();
  int row = from + delta;
  if (from < 0 || row < 0 || row >= Count()) return;
  QModelIndex target = model()->index(row, 0);
  // ClearAndSelect leaves only the target selected, and the selection change then queues its
  // picture.
  selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
  scrollTo(target);
}

QWidget* ThumbnailGrid::MakePane() {
  auto* pane = new QWidget;
  pane->setObjectName(objectName() + QStringLiteral("Pane"));
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(this);
  // The buttons move into the pane, so that they are laid over the grid rather than inside it.
  previous_->setParent(pane);
  next_->setParent(pane);
  PlaceButtons();
  return pane;
}

void ThumbnailGrid::PlaceButtons() {
  bool shown = mode_ == viewer::ViewMode::kOne && Count() > 0;
  // In the grid's coordinates, moved to the pane's when the buttons belong to one.
  QPoint origin = previous_->parentWidget() == this ? QPoint() : geometry().topLeft();
  // The buttons fill the right margin strip, inset by kButtonGap on each side; were the margin 40
  // pixels on an 800-pixel grid, they would start at 762 and be 36 wide.
  int left = origin.x() + width() - kCellMarginWidthPixels + kButtonGap;
  int buttonWidth = kCellMarginWidthPixels - 2 * kButtonGap;
  int middle = origin.y() + height() / 2;
  // The two buttons are stacked around the vertical middle, one on each side of the gap.
  previous_->setGeometry(left, middle - kButtonHeight - kButtonGap / 2, buttonWidth, kButtonHeight);
  next_->setGeometry(left, middle + kButtonGap / 2, buttonWidth, kButtonHeight);
  for (QToolButton* button : {previous_, next_}) {
    button->setVisible(shown);
    button->setEnabled(shown);
    // Raised so they stay above the grid when they share its parent.
    button->raise();
  }
}

void ThumbnailGrid::mousePressEvent(QMouseEvent* event) {
  // A press on no cell takes focus but is not passed on, so the selection stays as it was.
  pressBeyondCells_ = !indexAt(event->position().toPoint()).isValid();
  if (pressBeyondCells_) {
    setFocus(Qt::MouseFocusReason);
    event->accept();
    return;
  }
  QListView::mousePressEvent(event);
}

void ThumbnailGrid::mouseMoveEvent(QMouseEvent* event) {
  // A drag from beyond the photographs would draw a band that selects.
  if (pressBeyondCells_ && event->buttons() != Qt::NoButton) {
    event->accept();
    return;
  }
  QListView::mouseMoveEvent(event);
}

void ThumbnailGrid::mouseReleaseEvent(QMouseEvent* event) {
  // std::exchange clears the flag in either case, so only the release that ends such a press is
  // swallowed.
  if (std::exchange(pressBeyondCells_, false)) {
    event->accept();
    return;
  }
  QListView::mouseReleaseEvent(event);
}

void ThumbnailGrid::resizeEvent(QResizeEvent* event) {
  // The base class runs first so that the viewport has its new size before Layout reads it.
  QListView::resizeEvent(event);
  PlaceButtons();
  Layout(false);
}

}  // namespace rv::viewer::thumbs
