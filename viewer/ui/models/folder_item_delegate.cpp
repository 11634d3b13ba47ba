#include "viewer/ui/models/folder_item_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include "viewer/ui/models/folder_tree_model.h"

namespace rv::viewer {

namespace {

constexpr int kGapAfterText = 3;
constexpr int kMarkSize = 16;
constexpr int kExtraItemHeight = 4;  // folders are drawn a little taller than the default

// The check picture: a green tick for a checked folder, a red cross for a rejected one.
void DrawMark(QPainter& painter, const QRect& box, int mark) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(mark == 1 ? QColor(0, 140, 0) : QColor(200, 0, 0), 2.5);
  painter.setPen(pen);
  QRectF inner = QRectF(box).adjusted(3, 3, -3, -3);
  if (mark == 1) {
    QPainterPath tick;
    tick.moveTo(inner.left(), inner.center().y());
    tick.lineTo(inner.left() + inner.width() * 0.4, inner.bottom());
    tick.lineTo(inner.right(), inner.top());
    painter.drawPath(tick);
  } else {
    painter.drawLine(inner.topLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomLeft());
  }
  painter.restore();
}

}  // namespace

void FolderItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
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
  int x = textRect.left() + margin + item.fontMetrics.horizontalAdvance(item.text) + kGapAfterText;
  if (mark == 1 || mark == 2) {
    QRect box(x, textRect.center().y() - kMarkSize / 2, kMarkSize, kMarkSize);
    DrawMark(*painter, box, mark);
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
  size.rwidth() += kGapAfterText + std::max(kMarkSize, option.fontMetrics.horizontalAdvance(suffix));
  size.rheight() += kExtraItemHeight;
  return size;
}

}  // namespace rv::viewer
