/*
 * Paints a grid cell from the model's picture, title and mark roles. The painting is bracketed by
 * save and restore so that the painter's pen and state come back unchanged. The size hint is the
 * size the grid last set, the same for every index.
 */
#include "viewer/ui/thumbs/thumbnail_delegate.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "viewer/ui/models/check_mark.h"
#include "viewer/ui/models/photo_list_model.h"

namespace rv::viewer::thumbs {

namespace {

constexpr int kMarkInset = 3;
constexpr int kTitleMargin = 2;

}  // namespace

QString CellTitle(const QFontMetrics& metrics, const QString& title, int width) {
  return metrics.elidedText(title, Qt::ElideMiddle, width);
}

void ThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPalette& palette = option.palette;
  painter->save();
  painter->fillRect(option.rect, selected ? palette.highlight() : palette.window());

  // The picture area is the cell less one text line and a margin at its bottom. For example, a
  // 120-pixel cell with a 16-pixel line keeps 102 pixels, and the picture is centred there at its
  // own size, not scaled.
  int titleHeight = option.fontMetrics.height() + kTitleMargin;
  QRect pictureArea = option.rect.adjusted(0, 0, 0, -titleHeight);
  QImage picture = index.data(PhotoListModel::kPictureRole).value<QImage>();
  if (!picture.isNull()) {
    QRect at(QPoint(), picture.size());
    at.moveCenter(pictureArea.center());
    painter->drawImage(at, picture);
  }

  // The title area keeps the cell's full height but the text is bottom-aligned, 2 pixels in from
  // the sides and the bottom.
  QRect titleArea = option.rect.adjusted(kTitleMargin, 0, -kTitleMargin, -kTitleMargin);
  QString title = CellTitle(option.fontMetrics, index.data(Qt::DisplayRole).toString(), titleArea.width());
  painter->setPen(selected ? palette.highlightedText().color() : palette.windowText().color());
  painter->drawText(titleArea, Qt::AlignHCenter | Qt::AlignBottom, title);

  int mark = index.data(PhotoListModel::kViewflagRole).toInt();
  // Only the values 1 and 2 draw a mark; any other value leaves the corner bare.
  if (mark == 1 || mark == 2) {
    QRect box(option.rect.topLeft() + QPoint(kMarkInset, kMarkInset), QSize(kCheckMarkSize, kCheckMarkSize));
    // On a white ground with a grey edge the mark stays readable on any photograph.
    painter->fillRect(box, Qt::white);
    painter->setPen(Qt::gray);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    DrawCheckMark(*painter, box, mark);
  }
  if (option.state.testFlag(QStyle::State_HasFocus)) {
    painter->setPen(QPen(palette.highlight().color(), 1, Qt::DotLine));
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QSize ThumbnailDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return cell_; }

}  // namespace rv::viewer::thumbs
