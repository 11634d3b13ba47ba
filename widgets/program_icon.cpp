#include "widgets/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace rv::widgets {
namespace {

// A rounded tile in the programs' blue with a white mark: a photograph for the viewer, a
// tick over a sheet for the checker.
QPixmap Drawn(Program program, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 32.0, size / 32.0);
  QLinearGradient tile(0, 0, 0, 32);
  tile.setColorAt(0, QColor(0x5f, 0xa8, 0xe8));
  tile.setColorAt(1, QColor(0x0b, 0x3d, 0x91));
  painter.setPen(Qt::NoPen);
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  painter.setBrush(Qt::white);
  if (program == Program::kViewer) {
    painter.drawRoundedRect(QRectF(6, 10, 20, 14), 2, 2);  // the camera's body
    painter.drawRect(QRectF(10, 7, 6, 4));
    painter.setBrush(QColor(0x0b, 0x3d, 0x91));
    painter.drawEllipse(QPointF(16, 17), 4.5, 4.5);  // its lens
  } else {
    painter.drawRect(QRectF(8, 5, 16, 22));  // the sheet
    QPainterPath tick;
    tick.moveTo(11, 16);
    tick.lineTo(15, 21);
    tick.lineTo(22, 10);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x1a, 0x8f, 0x3c), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
  }
  return pixmap;
}

}  // namespace

QIcon ProgramIcon(Program program) {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(Drawn(program, size));
  return icon;
}

}  // namespace rv::widgets
