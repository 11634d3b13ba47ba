/*
 * Lets the default delegate draw each folder row, then appends either the mark picture or a blue
 * count just after the text, reading both from the tree model's roles. sizeHint widens every row
 * to leave room for whichever is shown.
 */
#include "viewer/ui/models/folder_item_delegate.h"

#include <QApplication>
#include <QPainter>

#include "viewer/ui/models/check_mark.h"
#include "viewer/ui/models/folder_tree_model.h"

namespace rv::viewer {

namespace {

constexpr int kGapAfterText = 3;
constexpr int kExtraItemHeight = 4;  // folders are drawn a little taller than the default

}  // namespace

void FolderItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  // The root stops here; a folder with no mark and no photographs gets nothing more.
  if (!index.parent().isValid()) return;  // the root
  int mark = index.data(FolderTreeModel::kMarkRole).toInt();
  int count = index.data(FolderTreeModel::kCountRole).toInt();
  if (mark == 0 && count == 0) return;

  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
  int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  // Where the suffix starts: the style's text rectangle plus the focus frame margin and one pixel,
  // then the width of the name and a 3 pixel gap.
  int x = textRect.left() + margin + item.fontMetrics.horizontalAdvance(item.text) + kGapAfterText;
  // A mark replaces the count, so a checked or rejected folder never shows its number.
  if (mark == 1 || mark == 2) {
    QRect box(x, textRect.center().y() - kCheckMarkSize / 2, kCheckMarkSize, kCheckMarkSize);
    DrawCheckMark(*painter, box, mark);
    return;
  }
  painter->save();
  painter->setFont(item.font);
  painter->setPen(Qt::blue);
  QRect countRect(x, textRect.top(), option.rect.right() - x, textRect.height());
  painter->drawText(countRect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("(%1)").arg(count));
  painter->restore();
}

QSize FolderItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  QString suffix = QStringLiteral("(%1)").arg(index.data(FolderTreeModel::kCountRole).toInt());
  // Reserves the wider of the 16 pixel picture and the "(n)" text, since either may be drawn, and
  // makes every row 4 pixels taller.
  size.rwidth() += kGapAfterText + std::max(kCheckMarkSize, option.fontMetrics.horizontalAdvance(suffix));
  size.rheight() += kExtraItemHeight;
  return size;
}

}  // namespace rv::viewer
