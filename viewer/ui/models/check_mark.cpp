/*
 * Paints a tick or cross inside a box on a painter whose state is saved and restored, so the
 * caller's pen and hints survive.
 */
#include "viewer/ui/models/check_mark.h"

#include <QPainter>
#include <QPainterPath>

namespace rv::viewer {

void DrawCheckMark(QPainter& painter, const QRect& box, int mark) {
  if (mark != 1 && mark != 2) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(mark == 1 ? QColor(0, 140, 0) : QColor(200, 0, 0), 2.5);
  painter.setPen(pen);
  // Inset by 3 pixels on each side: a kCheckMarkSize box of 16 leaves a 10 by 10 area.
  QRectF inner = QRectF(box).adjusted(3, 3, -3, -3);
  if (mark == 1) {
    QPainterPath tick;
    tick.moveTo(inner.left(), inner.center().y());
    // The tick bends on the bottom edge at 40 percent of the width: 4 pixels in for a 10 pixel
    // area.
    tick.lineTo(inner.left() + inner.width() * 0.4, inner.bottom());
    tick.lineTo(inner.right(), inner.top());
    painter.drawPath(tick);
  } else {
    painter.drawLine(inner.topLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomLeft());
  }
  painter.restore();
}

}  // namespace rv::viewer
