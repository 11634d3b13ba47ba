// Draws one cell of the thumbnail grid: the window's background (or the selection colours),
// the reduced picture centred above the title, the title centred at the bottom (shortened in
// its middle when it is too long), and the viewing-check mark 3 pixels in from the cell's
// top-left corner on a white ground.
#pragma once

#include <QSize>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace rv::viewer::thumbs {

// The title as a cell shows it within width: a title too long loses its middle, so that
// titles which differ only at their end ("… 1", "… 2") can still be told apart. The whole
// title is the cell's tooltip and accessible text.
QString CellTitle(const QFontMetrics& metrics, const QString& title, int width);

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
