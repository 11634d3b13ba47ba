/*
 * Builds the search page: a criteria pane of check boxes with lists or date pickers in a scroll
 * area above a result pane, inside a vertical splitter. LayOut places the criteria in twips from
 * LayOutCriteria, rerunning on every tick and every resize of the scroll area. Prepare fills the
 * lists from the open delivery. RunSearch gathers the ticked criteria, runs the query and keeps
 * all hit keys. ShowPage and GoToPage then hand out one page at a time through PageReady, preceded
 * by PageLeaving. The shared state is resultKeys_, pageSize_, pageCount_, currentPage_ and
 * searched_, and every paging call does nothing until a search has run.
 */
#include "viewer/ui/search/search_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "viewer/ui/models/page_strip_model.h"
#include "widgets/spoken.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

namespace {

// A caption without its access-key marker, as a screen reader says it.
constexpr int kPageCellTwips = 450;
// Minimum list width in characters, so the list is sized without measuring its items.
constexpr int kInputContentsLength = 8;
// The display format only; CriteriaShown reads dates in its own yyyyMMdd form.
constexpr std::string_view kDateFormat = "yyyy/MM/dd";

// Live links are blue with a hand pointer and bold under it; a dead link takes the colour of
// the button face, so it does not show.
constexpr const char* kLinkStyle =
    "QPushButton { border: none; background: transparent; color: blue; padding: 2px; }"
    "QPushButton:hover { font-weight: bold; }"
    "QPushButton:focus { text-decoration: underline; }"
    "QPushButton:disabled { color: palette(button); font-weight: normal; }";

QPushButton* NewLink(const char* name) {
  auto* link = new QPushButton;
  link->setObjectName(QString::fromLatin1(name));
  link->setFlat(true);
  link->setStyleSheet(QString::fromLatin1(kLinkStyle));
  // Room for the text in bold, as the pointer over the link draws it.
  QFont bold = link->font();
  bold.setBold(true);
  QFontMetrics metrics(bold);
  link->setMinimumHeight(metrics.height() + 8);
  // The minimum width is measured on a sample text in bold, so the hover style does not make the
  // link jump.
  link->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("次の100件")) + 8);
  return link;
}

void SetLive(QPushButton* link, bool live) {
  link->setEnabled(live);
  // A dead link also loses the hand pointer.
  link->setCursor(live ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Place(QWidget* widget, const TwipRect& rect) {
  // Each edge is converted from twips on its own.
  widget->setGeometry(widgets::TwipsToPixels(rect.left), widgets::TwipsToPixels(rect.top),
                      widgets::TwipsToPixels(rect.width), widgets::TwipsToPixels(rect.height));
}

void PlaceIfShown(QWidget* widget, const std::optional<TwipRect>& rect) {
  // A nullopt rectangle hides the widget and leaves its geometry as it was.
  widget->setVisible(rect.has_value());
  if (rect) Place(widget, *rect);
}

}  // namespace

SearchPanel::SearchPanel(db::OpenDelivery& delivery, QWidget* parent) : QWidget(parent), delivery_(delivery) {
  setObjectName(QStringLiteral("SearchPanel"));
  criteriaPane_ = new QWidget;
  criteriaPane_->setObjectName(QStringLiteral("criteria"));
  // The criteria are built first: the scroll area, the page size list, ShowResultLabels and LayOut
  // below all use the widgets made here and in BuildResultPane.
  BuildCriteria(criteriaPane_);

  scrSearch_ = new QScrollArea;
  scrSearch_->setObjectName(QStringLiteral("scrSearch"));
  scrSearch_->setAccessibleName(QStringLiteral("検索条件"));
  scrSearch_->setWidget(criteriaPane_);
  // The pane's size is set by LayOut, so the scroll area scrolls instead of squeezing it.
  scrSearch_->setWidgetResizable(false);
  // Its Resize events drive LayOut through eventFilter.
  scrSearch_->installEventFilter(this);

  splSearch_ = new QSplitter(Qt::Vertical);
  splSearch_->setObjectName(QStringLiteral("splSearch"));
  splSearch_->addWidget(scrSearch_);
  splSearch_->addWidget(BuildResultPane());
  // Extra height goes to the criteria; ShowResultLabels gives the result pane what it needs.
  splSearch_->setStretchFactor(0, 1);
  splSearch_->setChildrenCollapsible(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splSearch_);

  // The page sizes are offered once in the window's life; later visits keep the choice.
  for (const std::string& item : PageSizeItems()) cboViewNum_->addItem(QString::fromStdString(item));
  cboViewNum_->setCurrentIndex(0);
  ShowResultLabels(false);
  LayOut();
}

void SearchPanel::BuildCriteria(QWidget* pane) {
  cmdPicSearch_ = new QPushButton(Q(kSearchButton), pane);
  cmdPicSearch_->setObjectName(QStringLiteral("cmdPicSearch"));
  connect(cmdPicSearch_, &QPushButton::clicked, this, &SearchPanel::SearchRequested);

  QDate today = QDate::currentDate();
  // One check box per entry of SearchCriteria(). A date criterion gets a start and an end bound,
  // each a check box with a picker, and no list. Every other criterion gets a list. Each widget
  // gets the event filter, so that Enter runs the search.
  for (int i = 0; i < kCriteria; ++i) {
    const CriterionDef& criterion = SearchCriteria()[static_cast<std::size_t>(i)];
    auto at = static_cast<std::size_t>(i);
    auto* check = new QCheckBox(Q(criterion.caption), pane);
    check->setObjectName(QStringLiteral("chkSearch%1").arg(i));
    check->installEventFilter(this);
    // Ticking or unticking reruns LayOut, which shows or hides that criterion's inputs.
    connect(check, &QCheckBox::toggled, this, &SearchPanel::LayOut);
    checks_[at] = check;
    if (criterion.input == CriterionInput::kDates) {
      // Index 0 is the start bound and 1 is the end bound, as CriteriaShown reads them.
      for (std::size_t bound = 0; bound < 2; ++bound) {
        std::string_view label = bound == 0 ? kStartDateLabel : kEndDateLabel;
        // A bound that is not ticked holds no date: the search runs without it.
        auto* boundCheck = new QCheckBox(Q(label), pane);
        boundCheck->setObjectName(bound == 0 ? QStringLiteral("chkDateStart") : QStringLiteral("chkDateEnd"));
        boundCheck->setChecked(true);
        boundCheck->installEventFilter(this);
        auto* picker = new QDateEdit(today, pane);
        picker->setObjectName(QStringLiteral("dtpSearch%1").arg(bound));
        picker->setDisplayFormat(Q(kDateFormat));
        picker->setCalendarPopup(true);
        picker->setAccessibleName(Spoken(criterion.caption) + QLatin1Char(' ') + Q(label));
        picker->installEventFilter(this);
        // An unticked bound disables its picker.
        connect(boundCheck, &QCheckBox::toggled, picker, &QWidget::setEnabled);
        dateBounds_[bound] = boundCheck;
        datePickers_[bound] = picker;
      }
      continue;
    }
    auto* input = new QComboBox(pane);
    input->setObjectName(QStringLiteral("cboSearch%1").arg(i));
    input->setAccessibleName(Spoken(criterion.caption));
    // Screen readers on Linux name a list by the label it is the buddy of (its own name is its
    // value); the check box above it shows the caption, this label only speaks it.
    auto* spoken = new QLabel(Spoken(criterion.caption), pane);
    spoken->setBuddy(input);
    spoken->hide();
    input->installEventFilter(this);
    // The layout sets the width; a list of thousands of titles is never measured for it.
    input->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    input->setMinimumContentsLength(kInputContentsLength);
    if (criterion.input == CriterionInput::kNames) {
      input->setEditable(true);
      // Typed text is searched as written but is never added to the list.
      input->setInsertPolicy(QComboBox::NoInsert);
      input->lineEdit()->setAccessibleName(Spoken(criterion.caption));
      // Keys go to the line edit of an editable list, so it needs the filter too.
      input->lineEdit()->installEventFilter(this);
    }
    inputs_[at] = input;
  }
  pageSizeLabel_ = new QLabel(Q(kPageSizeLabel), pane);
  cboViewNum_ = new QComboBox(pane);
  cboViewNum_->setObjectName(QStringLiteral("cboViewNum"));
  // The colon of the visible label is dropped from the spoken name.
  cboViewNum_->setAccessibleName(Spoken(kPageSizeLabel).remove(QLatin1Char(':')));
  cboViewNum_->installEventFilter(this);
  pageSizeLabel_->setBuddy(cboViewNum_);
}

QWidget* SearchPanel::BuildResultPane() {
  auto* pane = new QWidget;
  pane->setObjectName(QStringLiteral("scrViewNum"));
  resultTitle_ = new QLabel(Q(kResultTitle));
  lblSearchResult1_ = new QLabel(QString::fromStdString(viewer::CountLabel(0, {})));
  lblSearchResult1_->setObjectName(QStringLiteral("lblSearchResult1"));
  pnlSRPrev_ = NewLink("pnlSRPrev");
  pnlSRNext_ = NewLink("pnlSRNext");
  // Prev and Next step one page; GoToPage ignores a step outside 1 to pageCount_.
  connect(pnlSRPrev_, &QPushButton::clicked, this, [this] { GoToPage(currentPage_ - 1); });
  connect(pnlSRNext_, &QPushButton::clicked, this, [this] { GoToPage(currentPage_ + 1); });

  pages_ = new PageStripModel(this);
  vfaSearch_ = new QTableView;
  vfaSearch_->setObjectName(QStringLiteral("vfaSearch"));
  vfaSearch_->setAccessibleName(QStringLiteral("ページ"));
  vfaSearch_->setModel(pages_);
  vfaSearch_->horizontalHeader()->hide();
  vfaSearch_->verticalHeader()->hide();
  vfaSearch_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vfaSearch_->setSelectionMode(QAbstractItemView::NoSelection);
  vfaSearch_->setShowGrid(true);
  // Cells are square; the fixed height fits one row, the horizontal scroll bar and both frame
  // edges.
  int cell = widgets::TwipsToPixels(kPageCellTwips);
  vfaSearch_->horizontalHeader()->setDefaultSectionSize(cell);
  vfaSearch_->horizontalHeader()->setMinimumSectionSize(cell);
  vfaSearch_->verticalHeader()->setDefaultSectionSize(cell);
  vfaSearch_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vfaSearch_->setFixedHeight(cell + vfaSearch_->horizontalScrollBar()->sizeHint().height() + 2 * vfaSearch_->frameWidth());
  // Mouse tracking delivers MouseMove without a pressed button, which the hover highlight in
  // eventFilter needs.
  vfaSearch_->setMouseTracking(true);
  vfaSearch_->viewport()->installEventFilter(this);
  // A click, a double click or Enter on a blue cell shows its page.
  for (auto signal : {&QAbstractItemView::clicked, &QAbstractItemView::activated})
    connect(vfaSearch_, signal, this, [this](const QModelIndex& index) {
      // Cells that are not live, such as the current page, are ignored.
      if (index.data(PageStripModel::kLiveRole).toBool()) GoToPage(index.data(PageStripModel::kPageRole).toInt());
    });

  auto* links = new QHBoxLayout;
  links->addWidget(pnlSRPrev_);
  links->addStretch();
  links->addWidget(pnlSRNext_);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(resultTitle_);
  layout->addWidget(lblSearchResult1_);
  layout->addLayout(links);
  layout->addWidget(vfaSearch_);
  layout->addStretch();
  return pane;
}

// ---------------------------------------------------------------------------------------
// Layout

CriteriaSizes SearchPanel::MeasureSizes() const {
  // Sizes come from the widgets' size hints, turned into twips. The first check box, list and
  // picker stand for all of them, so criterion 0 must be one with a list.
  auto twips = [](int pixels) { return widgets::PixelsToTwips(pixels); };
  CriteriaSizes sizes;
  sizes.buttonWidth = twips(cmdPicSearch_->sizeHint().width());
  sizes.buttonHeight = twips(cmdPicSearch_->sizeHint().height());
  int checkWidth = 0;
  for (QCheckBox* check : checks_) checkWidth = std::max(checkWidth, check->sizeHint().width());
  sizes.checkWidth = twips(checkWidth);
  sizes.checkHeight = twips(checks_[0]->sizeHint().height());
  sizes.listHeight = twips(inputs_[0]->sizeHint().height());
  sizes.pickerWidth = twips(datePickers_[0]->sizeHint().width());
  sizes.pickerHeight = twips(datePickers_[0]->sizeHint().height());
  sizes.dateLabelWidth = twips(std::max(dateBounds_[0]->sizeHint().width(), dateBounds_[1]->sizeHint().width()));
  sizes.labelHeight = twips(dateBounds_[0]->sizeHint().height());
  sizes.pageSizeLabelWidth = twips(pageSizeLabel_->sizeHint().width());
  return sizes;
}

void SearchPanel::LayOut() {
  // Only the tick states and the scroll area's inner size (frame subtracted) decide the layout.
  std::array<bool, kCriteria> ticked{};
  for (std::size_t i = 0; i < ticked.size(); ++i) ticked[i] = checks_[i]->isChecked();
  CriteriaSizes sizes = MeasureSizes();
  int frame = 2 * scrSearch_->frameWidth();
  CriteriaLayout layout = LayOutCriteria(ticked, widgets::PixelsToTwips(scrSearch_->width() - frame),
                                         widgets::PixelsToTwips(scrSearch_->height() - frame), sizes);
  Place(cmdPicSearch_, layout.button);
  // right tracks the rightmost edge placed, so that the pane is wide enough for a horizontal
  // scroll bar to appear when needed.
  int right = layout.button.Right();
  for (std::size_t i = 0; i < checks_.size(); ++i) {
    Place(checks_[i], layout.checks[i]);
    // A criterion without a list has no input to place.
    if (inputs_[i] != nullptr) PlaceIfShown(inputs_[i], layout.inputs[i]);
    if (layout.inputs[i]) right = std::max(right, layout.inputs[i]->Right());
  }
  for (std::size_t bound = 0; bound < 2; ++bound) {
    PlaceIfShown(dateBounds_[bound], layout.dateLabels[bound]);
    PlaceIfShown(datePickers_[bound], layout.datePickers[bound]);
    if (layout.datePickers[bound]) right = std::max(right, layout.datePickers[bound]->Right());
  }
  Place(pageSizeLabel_, layout.pageSizeLabel);
  Place(cboViewNum_, layout.pageSizeList);
  right = std::max(right, layout.pageSizeList.Right());
  constexpr int kRightMargin = 120;
  // 120 twips of margin right of the widest input; the height is the layout's scroll height.
  criteriaPane_->resize(widgets::TwipsToPixels(right + kRightMargin), widgets::TwipsToPixels(layout.scrollHeight));
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event) {
  // The filter is shared by the scroll area, the page strip's viewport and every input. Each event
  // is checked for all three roles.
  if (watched == scrSearch_ && event->type() == QEvent::Resize) LayOut();
  if (vfaSearch_ != nullptr && watched == vfaSearch_->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      QModelIndex cell = vfaSearch_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      // Only a live cell is highlighted, and only when there is more than one page.
      bool live = cell.data(PageStripModel::kLiveRole).toBool() && pageCount_ > 1;
      pages_->SetHovered(live ? cell.column() : -1);
      vfaSearch_->viewport()->setCursor(live ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } else if (event->type() == QEvent::Leave) {
      // Leaving the strip clears the highlight.
      pages_->SetHovered(-1);
    }
  }
  if (event->type() == QEvent::KeyPress) {
    // Enter without Shift, Ctrl or Alt in any input runs the search, as the button does.
    auto* key = static_cast<QKeyEvent*>(event);
    bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Both Return and the keypad's Enter count. The event is consumed, so the widget itself never
    // sees it.
    if (enter && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
      emit SearchRequested();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Preparing, searching and paging

void SearchPanel::Prepare() {
  // Every visit starts with no result: keys, page counters and the page strip are cleared, and the
  // result pane is hidden, even when no delivery is open.
  searched_ = false;
  resultKeys_.clear();
  pageCount_ = currentPage_ = 0;
  pages_->Clear();
  ShowResultLabels(false);
  if (!delivery_.IsOpen()) return;
  for (int i = 0; i < db::kTextCriteria; ++i) {
    std::vector<std::string> values = db::OfferedValues(delivery_.Database(), i);
    // A folder name is offered once, as first spelled; titles and places come distinct.
    constexpr int kFolderCriteria = 5;
    if (i < kFolderCriteria) values = FirstSpellings(values);
    QComboBox* input = inputs_[static_cast<std::size_t>(i)];
    QStringList items;
    items.reserve(static_cast<qsizetype>(values.size()));
    for (const std::string& value : values) items << QString::fromStdString(value);
    input->clear();
    input->addItems(items);
    // No value is preselected: index -1 with an empty edit text.
    input->setCurrentIndex(-1);
    input->setEditText(QString());
  }
  QComboBox* states = inputs_[kCheckStateCriterion];
  states->clear();
  for (std::string_view item : kCheckStateItems) states->addItem(Q(item));
  // The check-state list is filled from fixed items, with the first one chosen.
  states->setCurrentIndex(0);
}

db::SearchCriteria SearchPanel::CriteriaShown(bool representativeOnly) const {
  db::SearchCriteria criteria;
  for (std::size_t i = 0; i < criteria.texts.size(); ++i)
    if (checks_[i]->isChecked()) criteria.texts[i] = inputs_[i]->currentText().toStdString();
  criteria.dateTicked = checks_[kDateCriterion]->isChecked();
  if (criteria.dateTicked) {
    auto bound = [this](std::size_t which) {
      // A ticked bound becomes its date as an eight-digit yyyyMMdd number; an unticked bound
      // becomes 0.
      return dateBounds_[which]->isChecked() ? datePickers_[which]->date().toString(QStringLiteral("yyyyMMdd")).toInt() : 0;
    };
    criteria.startDate = bound(0);
    criteria.endDate = bound(1);
  }
  if (checks_[kCheckStateCriterion]->isChecked())
    criteria.viewflag = std::max(inputs_[kCheckStateCriterion]->currentIndex(), 0);
  criteria.representativeOnly = representativeOnly;
  return criteria;
}

void SearchPanel::Warn(std::string_view text) {
  // The warning takes the window's title as its caption.
  QMessageBox::warning(this, window()->windowTitle(), Q(text));
}

void SearchPanel::RunSearch(bool representativeOnly) {
  db::SearchCriteria criteria = CriteriaShown(representativeOnly);
  // With nothing ticked the warning is shown and the previous result stays as it was.
  if (!criteria.AnyTicked()) return Warn(kNoCriterionMessage);
  if (!delivery_.IsOpen()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The shown page is left and emptied before the query runs; currentPage_ 0 makes ShowPage start
  // at page 1.
  emit PageLeaving();
  currentPage_ = 0;
  emit PageReady({});
  db::SearchHits hits = db::SearchPhotos(delivery_.Database(), criteria);
  QApplication::restoreOverrideCursor();
  searched_ = true;
  resultKeys_ = std::move(hits.picinfoIds);
  // The page size is read at search time, so a later change to the list only counts from the next
  // search.
  pageSize_ = PageSizeOf(cboViewNum_->currentText().toStdString());
  pageCount_ = viewer::PageCount(static_cast<int>(resultKeys_.size()), pageSize_);
  // Both warnings can come before the page; a search with no hits still goes on to ShowPage, so
  // the counts read zero.
  if (hits.read == 0) Warn(kNothingFoundMessage);
  if (hits.Capped()) Warn(TooManyHitsMessage(hits.read));
  ShowPage();
}

void SearchPanel::ShowPage() {
  if (!searched_) return;
  int hits = static_cast<int>(resultKeys_.size());
  std::vector<int> page;
  if (hits > 0) {
    // Brings currentPage_ into 1 to pageCount_; with no hits it stays 0 and an empty page is sent.
    currentPage_ = std::clamp(currentPage_, 1, pageCount_);
    PageRange range = RangeOfPage(hits, pageSize_, currentPage_);
    // first is 1-based and last is inclusive: a range of 201 to 250 copies elements 200 to 249.
    page.assign(resultKeys_.begin() + (range.first - 1), resultKeys_.begin() + range.last);
  }
  emit PageReady(page);
  ShowResultLabels(true);
  WritePagingLabels();
}

void SearchPanel::GoToPage(int page) {
  // Only a real change of page emits PageLeaving; it comes before currentPage_ moves.
  if (!searched_ || page < 1 || page > pageCount_ || page == currentPage_) return;
  emit PageLeaving();
  currentPage_ = page;
  ShowPage();
}

void SearchPanel::ShowResultLabels(bool shown) {
  // Before the first search of a visit the result pane shows nothing.
  for (QWidget* widget : std::initializer_list<QWidget*>{resultTitle_, lblSearchResult1_, pnlSRPrev_, pnlSRNext_, vfaSearch_})
    widget->setVisible(shown);
  if (!shown) return;
  // The result pane gets the room its labels need; the criteria keep the rest.
  QList<int> sizes = splSearch_->sizes();
  int needed = splSearch_->widget(1)->sizeHint().height();
  // Example: sizes 600 and 100 with 180 needed become 520 and 180; a pane already tall enough is
  // left alone.
  if (sizes.size() == 2 && sizes[1] < needed) {
    int total = sizes[0] + sizes[1];
    splSearch_->setSizes({std::max(total - needed, 0), needed});
  }
}

void SearchPanel::WritePagingLabels() {
  int hits = static_cast<int>(resultKeys_.size());
  lblSearchResult1_->setText(
      QString::fromStdString(viewer::CountLabel(hits, RangeOfPage(hits, pageSize_, currentPage_))));
  pnlSRPrev_->setText(QString::fromStdString(PreviousLinkText(pageSize_)));
  pnlSRNext_->setText(QString::fromStdString(NextLinkText(pageSize_)));
  // With no hits both links are dead whatever the page.
  SetLive(pnlSRPrev_, hits > 0 && PreviousLinkLive(currentPage_));
  SetLive(pnlSRNext_, hits > 0 && NextLinkLive(currentPage_, pageCount_));
  pages_->SetPages(pageCount_, currentPage_);
  // Page n is column n - 1 of the strip; page 0 (no hits) scrolls nowhere.
  if (currentPage_ >= 1) vfaSearch_->scrollTo(pages_->index(0, currentPage_ - 1));
}

}  // namespace rv::viewer
