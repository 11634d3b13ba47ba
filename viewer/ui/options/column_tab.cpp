/*
 * Shows a ColumnChoice as a checkable list with up and down buttons, next to a preview table whose
 * headers are the ticked items. Each tick or move goes to the choice first, and the list rows are
 * redrawn from it. Then the widths dragged in the preview are taken back into the choice, and only
 * after that is the preview rebuilt, so dragged widths survive the rebuild. Save refuses an empty
 * preview and writes the slots under the tab's prefix.
 */
#include "viewer/ui/options/column_tab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "viewer/ui/options/option_labels.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

ColumnTab::ColumnTab(const ColumnTabDef& def, QWidget* parent)
    : QWidget(parent), def_(def), choice_(ReadColumnSlots(def.prefix)) {
  QString suffix = Q(def.objectSuffix);
  auto* title = new QLabel(Q(def.title));
  title->setObjectName("lblTitle" + suffix);
  list_ = new QListWidget;
  list_->setObjectName("lstItems" + suffix);
  list_->setToolTip(Q(kColumnListTip));
  QLabel* listLabel = LabelFor(kColumnListLabel, list_);
  up_ = new QPushButton(Q(kMoveUpCaption));
  up_->setObjectName("cmdUp" + suffix);
  up_->setToolTip(Q(kMoveUpTip));
  down_ = new QPushButton(Q(kMoveDownCaption));
  down_->setObjectName("cmdDown" + suffix);
  down_->setToolTip(Q(kMoveDownTip));
  // Enter presses OK whichever button has the focus.
  for (QPushButton* button : {up_, down_}) button->setAutoDefault(false);
  auto* note = new QLabel(Q(kFileNameNote));
  note->setObjectName("lblNote" + suffix);

  preview_ = new QTableWidget(0, 0);
  preview_->setObjectName("lvwPreview" + suffix);
  preview_->setAccessibleName(Q(kPreviewFrame));
  preview_->setToolTip(Q(kPreviewTip));
  preview_->verticalHeader()->hide();
  // Interactive headers let the user drag column widths, which TakeWidths reads back as twips.
  preview_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  preview_->horizontalHeader()->setStretchLastSection(false);
  preview_->setFixedHeight(widgets::TwipsToPixels(900));
  auto* previewFrame = new QGroupBox(Q(kPreviewFrame));
  (new QVBoxLayout(previewFrame))->addWidget(preview_);

  auto* grid = new QGridLayout(this);
  grid->addWidget(title, 0, 0, 1, 2);
  grid->addWidget(listLabel, 1, 0);
  grid->addWidget(list_, 2, 0, 3, 1);
  grid->addWidget(up_, 2, 1);
  grid->addWidget(down_, 3, 1);
  grid->setRowStretch(4, 1);
  grid->addWidget(note, 5, 0, 1, 2);
  grid->addWidget(previewFrame, 6, 0, 1, 2);

  // The list is filled before its signals are connected, so filling it calls neither Toggle nor
  // UpdateButtons.
  FillList();
  connect(list_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(list_, &QListWidget::itemChanged, this, &ColumnTab::Toggle);
  connect(up_, &QPushButton::clicked, this, [this] { Move(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { Move(1); });
  list_->setCurrentRow(0);
  UpdateButtons();
  RebuildPreview();
}

void ColumnTab::FillList() {
  QSignalBlocker quiet(list_);
  list_->clear();
  for (std::size_t row = 0; row < choice_.Entries().size(); ++row) {
    auto* item = new QListWidgetItem(list_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    ShowEntry(static_cast<int>(row));
  }
}

void ColumnTab::ShowEntry(int row) {
  // The blocker keeps setCheckState from emitting itemChanged, which would call Toggle and write
  // the shown state back into the choice.
  QSignalBlocker quiet(list_);
  const ColumnEntry& entry = choice_.Entries()[static_cast<std::size_t>(row)];
  QListWidgetItem* item = list_->item(row);
  item->setText(Q(entry.caption));
  item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
}

void ColumnTab::UpdateButtons() {
  // With no current row, row is -1 and both Can methods refuse, so both buttons are disabled.
  int row = list_->currentRow();
  up_->setEnabled(choice_.CanMoveUp(row));
  down_->setEnabled(choice_.CanMoveDown(row));
}

void ColumnTab::Toggle(QListWidgetItem* item) {
  int row = list_->row(item);
  // A refused untick leaves the list item unticked while the choice still holds it ticked, so
  // ShowEntry redraws it from the choice.
  if (!choice_.SetTicked(row, item->checkState() == Qt::Checked)) {
    ShowEntry(row);  // the file name stays ticked
    return;
  }
  // Widths are read from the preview before the rebuild, because the rebuild sets every column
  // from the stored widths.
  TakeWidths();
  RebuildPreview();
}

void ColumnTab::Move(int step) {
  int row = list_->currentRow();
  int moved = choice_.Move(row, step);
  if (moved == row) return;
  // Both swapped rows are redrawn from the choice, and the current row then follows the moved
  // entry.
  ShowEntry(row);
  ShowEntry(moved);
  list_->setCurrentRow(moved);
  UpdateButtons();
  TakeWidths();
  RebuildPreview();
}

void ColumnTab::TakeWidths() {
  // The preview may still show the columns as they were before a change: each column's
  // header names its item. A column the user left alone keeps its width in twips exactly,
  // which pixels would round.
  std::vector<ListColumn> dragged;
  for (int column = 0; column < preview_->columnCount(); ++column) {
    // The header's UserRole data is the display item that RebuildPreview put there.
    int item = preview_->horizontalHeaderItem(column)->data(Qt::UserRole).toInt();
    int pixels = preview_->columnWidth(column);
    // A column counts as dragged only when its pixel width differs from its stored width converted
    // to pixels; the others keep their stored twips untouched.
    if (pixels != widgets::TwipsToPixels(choice_.Width(item))) dragged.push_back({item, {}, widgets::PixelsToTwips(pixels)});
  }
  choice_.TakeWidths(dragged);
}

void ColumnTab::RebuildPreview() {
  std::vector<ListColumn> columns = choice_.Preview();
  // setColumnCount adds or drops columns, and each header and width is then set anew, so a column
  // that now shows another item takes that item's width.
  preview_->setColumnCount(static_cast<int>(columns.size()));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    auto* header = new QTableWidgetItem(Q(columns[i].caption));
    header->setData(Qt::UserRole, columns[i].item);
    preview_->setHorizontalHeaderItem(static_cast<int>(i), header);
    preview_->setColumnWidth(static_cast<int>(i), widgets::TwipsToPixels(columns[i].widthTwips));
  }
}

bool ColumnTab::Save() {
  // The preview is rebuilt after every tick change, so no columns means no ticked entry.
  if (preview_->columnCount() == 0) {
    QMessageBox::warning(window(), Q(kOptionCaption), Q(def_.noColumnMessage));
    return false;
  }
  // Widths dragged since the last rebuild are taken in before the slots are written.
  TakeWidths();
  WriteColumnSlots(def_.prefix, choice_.Slots());
  return true;
}

}  // namespace rv::viewer
