/*
 * Edits a copy of a photo column layout. The list shows one row per column in display order, with
 * a visibility check box and the width in a second cell. The side buttons move the current row and
 * show or hide it, and the width box edits its width. Handlers write columns_ first and then
 * update the list to match. filling_ is set while the code itself changes items, so that the
 * list's change signals do not write back into columns_. The caller reads Columns() after OK.
 */
#include "checker/ui/set_cols.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

#include "widgets/window_geometry.h"

namespace rv::checkui {
namespace {

QPushButton* Button(const char* objectName, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(objectName);
  // With auto-default off, Enter does not press whichever side button has focus.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

frmSetCols::frmSetCols(const PhotoColumns& columns, QWidget* owner)
    : QDialog(owner),
      columns_(columns),
      list_(new QTreeWidget),
      up_(Button("cmdUp", QStringLiteral("上へ(&U)"))),
      down_(Button("cmdDown", QStringLiteral("下へ(&D)"))),
      show_(Button("cmdShow", QStringLiteral("表示(&S)"))),
      hide_(Button("cmdHide", QStringLiteral("非表示(&H)"))),
      width_(new QLineEdit),
      widthRule_(new QLabel) {
  setObjectName("frmSetCols");
  setWindowTitle(QStringLiteral("表示列の設定"));
  list_->setObjectName("lvwColumns");
  list_->setAccessibleName(QStringLiteral("表示列"));  // the list has no caption on the screen
  list_->setHeaderLabels({QStringLiteral("項目名"), QStringLiteral("列幅")});
  list_->setRootIsDecorated(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  width_->setObjectName("txtWidth");
  width_->setMaxLength(3);
  // At most three digits, so the box can hold 0 to 999; the 10 to 600 rule is checked as the text
  // changes.
  width_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), width_));
  auto* widthLabel = new QLabel(QStringLiteral("列の幅(&W)"));
  widthLabel->setBuddy(width_);

  auto* side = new QVBoxLayout;
  for (QPushButton* button : {up_, down_, show_, hide_}) side->addWidget(button);
  side->addWidget(widthLabel);
  side->addWidget(width_);
  side->addStretch();
  auto* body = new QHBoxLayout;
  body->addWidget(list_, 1);
  body->addLayout(side);
  // Room for the rule's line is kept, so that the dialog does not change its size with it.
  widthRule_->setObjectName("lblWidthRule");
  widthRule_->setWordWrap(true);
  widthRule_->setStyleSheet("color: #b00000;");
  // One line's height stays reserved even while the label is empty.
  widthRule_->setMinimumHeight(widthRule_->fontMetrics().height());
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName("cmdOK");
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole)
      ->setObjectName("cmdCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &frmSetCols::AcceptIfValid);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addWidget(widthRule_);
  layout->addWidget(buttons);

  connect(up_, &QPushButton::clicked, this, [this] { Move(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { Move(1); });
  connect(show_, &QPushButton::clicked, this, [this] { SetVisible(true); });
  connect(hide_, &QPushButton::clicked, this, [this] { SetVisible(false); });
  connect(list_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem*, QTreeWidgetItem* previous) {
            if (filling_) return;
            int row = previous != nullptr ? list_->indexOfTopLevelItem(previous) : -1;
            // On leaving a row, its width cell goes back to the stored width, which drops any
            // out-of-rule text shown there.
            if (row >= 0) ShowWidthInList(row, QString::number(columns_[row].width));
            // UpdateButtons puts the new row's width in the box, and through textChanged that also
            // clears the rule line.
            UpdateButtons();
          });
  connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (filling_) return;
    // Fires when the user ticks or clears a row's box.
    columns_[list_->indexOfTopLevelItem(item)].visible = item->checkState(0) == Qt::Checked;
    UpdateButtons();
  });
  // The box and the list show the same width as it is typed; a width outside the rule is said
  // at once under the list, is not taken, and leaves the list when another row is chosen.
  connect(width_, &QLineEdit::textChanged, this, [this](const QString& text) {
    int row = Current();
    if (row < 0 || filling_) return;
    // Empty or non-numeric text gives 0, which is invalid. Typing 150 passes through 1 (invalid,
    // so the width is kept), 15 (taken) and 150 (taken).
    bool valid = IsColumnWidth(text.toInt());
    if (valid) columns_[row].width = text.toInt();
    ShowWidthInList(row, text);
    widthRule_->setText(valid ? QString() : WidthRuleText());
  });

  Fill();
  // Makes the first row current and enables the buttons for it.
  Select(0);
  // The list is as wide as its longest item name, so that no name is cut off.
  list_->resizeColumnToContents(0);
  list_->resizeColumnToContents(1);
  // Fixed after sizing, so the name column keeps the width its longest caption needs.
  list_->header()->setSectionResizeMode(0, QHeaderView::Fixed);
  // Both columns, the vertical scroll bar, the frame on each side and 4 pixels of slack.
  list_->setMinimumWidth(list_->header()->sectionSize(0) + list_->header()->sectionSize(1) +
                         list_->verticalScrollBar()->sizeHint().width() + 2 * list_->frameWidth() + 4);
  // Room for 16 rows of the first row's height.
  list_->setMinimumHeight(list_->sizeHintForRow(0) * 16);
  widgets::FixDialogSize(*this, {});
}

QString frmSetCols::WidthRuleText() {
  return QStringLiteral("列の幅は %1 から %2 までの数値で入力してください。")
      .arg(kMinColumnWidth)
      .arg(kMaxColumnWidth);
}

void frmSetCols::ShowWidthInList(int row, const QString& width) {
  // The list fires itemChanged for this text change; filling_ makes that handler return without
  // acting.
  filling_ = true;
  list_->topLevelItem(row)->setText(1, width);
  filling_ = false;
}

void frmSetCols::AcceptIfValid() {
  // Only the box's text counts here. An out-of-rule value keeps the dialog open with a warning and
  // refocuses the box with its text selected for retyping.
  if (Current() >= 0 && width_->isEnabled() && !IsColumnWidth(width_->text().toInt())) {
    QMessageBox::warning(this, windowTitle(), WidthRuleText());
    width_->setFocus();
    width_->selectAll();
    return;
  }
  accept();
}

void frmSetCols::Fill() {
  filling_ = true;
  // Clearing and re-adding items changes the current item, and filling_ keeps both handlers quiet,
  // so columns_ is left untouched.
  list_->clear();
  for (const PhotoColumn& column : columns_) {
    // ColumnCaption returns a view that is not null-terminated, so its data and size are passed
    // together.
    auto* item = new QTreeWidgetItem(
        list_, {QString::fromUtf8(ColumnCaption(column.kind).data(),
                                  static_cast<int>(ColumnCaption(column.kind).size())),
                QString::number(column.width)});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, column.visible ? Qt::Checked : Qt::Unchecked);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
  filling_ = false;
}

int frmSetCols::Current() const {
  // -1 when no row is current.
  return list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
}

void frmSetCols::Select(int row) {
  list_->setCurrentItem(list_->topLevelItem(row));
  UpdateButtons();
}

void frmSetCols::Move(int step) {
  int row = Current();
  int target = row + step;
  // A step past the first or last row does nothing.
  if (row < 0 || target < 0 || target >= kPhotoColumnKinds) return;
  std::swap(columns_[row], columns_[target]);
  // Rebuilds every row from columns_ in the new order; any text typed in the box that was not
  // taken is dropped.
  Fill();
  Select(target);
}

void frmSetCols::SetVisible(bool visible) {
  int row = Current();
  if (row < 0) return;
  columns_[row].visible = visible;
  // Also ticks the row's box. The itemChanged this fires sets the same value again.
  list_->topLevelItem(row)->setCheckState(0, visible ? Qt::Checked : Qt::Unchecked);
  UpdateButtons();
}

void frmSetCols::UpdateButtons() {
  int row = Current();
  up_->setEnabled(row > 0);
  // Up is off on row 0 and down on row 22; show is off on a visible row and hide on a hidden one.
  down_->setEnabled(row >= 0 && row < kPhotoColumnKinds - 1);
  show_->setEnabled(row >= 0 && !columns_[row].visible);
  hide_->setEnabled(row >= 0 && columns_[row].visible);
  width_->setEnabled(row >= 0);
  // Setting the text runs the textChanged handler for the new row.
  width_->setText(row >= 0 ? QString::number(columns_[row].width) : QString());
}

}  // namespace rv::checkui
