// Draws a folder of the tree with its count "(n)" in blue, or the picture of its
// viewing-check mark, 3 pixels after the folder's name. The root gets nothing.
#pragma once

#include <QStyledItemDelegate>

namespace rv::viewer {

class FolderItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace rv::viewer
