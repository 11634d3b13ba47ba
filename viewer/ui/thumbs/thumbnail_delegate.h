// Draws one cell of the thumbnail grid: the window's background (or the selection colours),
// the reduced picture centred above the title, the title centred at the bottom, and the
// viewing-check mark 3 pixels in from the cell's top-left corner on a white ground.
#pragma once

#include <QSize>
#include <QStyledItemDelegate>

namespace rv::viewer::thumbs {

class ThumbnailDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void SetCellSize(QSize cell) { cell_ = cell; }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QSize cell_{112, 120};
};

}  // namespace rv::viewer::thumbs
