/*
 * Shows one picture as a pixmap item in its own scene, scaled by the view transform and rotated on
 * the item. SetPicture resets the rotation but keeps the zoom, and Rotate and SetPicture both
 * refit the scene rectangle to the item's rotated bounds so that scrolling and fitting follow the
 * turned size. The view's own ScrollHandDrag does the dragging, and a mouse release outside drag
 * mode is a magnifier click.
 */
#include "viewer/ui/photo_window/picture_view.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QTransform>

#include "viewer/ui/photo_window/pic_info_rules.h"

namespace rv::viewer {

PictureView::PictureView(QWidget* parent) : QGraphicsView(parent) {
  setObjectName(QStringLiteral("picView"));
  setAccessibleName(QStringLiteral("写真"));
  setScene(new QGraphicsScene(this));
  setAlignment(Qt::AlignCenter);
  setBackgroundBrush(palette().dark());
  // Both anchors at the centre keep the middle of the picture in place when the zoom changes or
  // the window is resized.
  setTransformationAnchor(QGraphicsView::AnchorViewCenter);
  setResizeAnchor(QGraphicsView::AnchorViewCenter);
  // Starts with a null pixmap, so HasPicture is false until a picture is set.
  item_ = scene()->addPixmap(QPixmap());
  item_->setTransformationMode(Qt::SmoothTransformation);
  SetDragMode(false);
}

void PictureView::SetPicture(const QImage& picture) {
  quarterTurns_ = 0;
  item_->setPixmap(QPixmap::fromImage(picture));
  // Rotation turns about the picture's centre, so a quarter turn does not swing it out of the
  // scene.
  item_->setTransformOriginPoint(item_->boundingRect().center());
  item_->setRotation(0);
  // The scene rect follows the item's rotated bounds, so the scroll range matches what is shown.
  scene()->setSceneRect(item_->sceneBoundingRect());
  setAccessibleDescription(picture.isNull() ? QString() : QStringLiteral("%1 × %2").arg(picture.width()).arg(picture.height()));
  ApplyTransform();
}

void PictureView::Clear() { SetPicture(QImage()); }

bool PictureView::HasPicture() const { return !item_->pixmap().isNull(); }

QImage PictureView::DisplayedPicture() const {
  if (!HasPicture()) return {};
  // Turns the stored, unrotated pixmap by the same angle the item shows; the zoom is not applied.
  return item_->pixmap().toImage().transformed(QTransform().rotate(90.0 * quarterTurns_));
}

void PictureView::SetZoom(double percent) {
  zoom_ = ClampZoom(percent);
  ApplyTransform();
}

void PictureView::ZoomToFit() {
  QSizeF bounds = item_->sceneBoundingRect().size();
  SetZoom(FitZoom(QSizeF(viewport()->size()), bounds));
}

void PictureView::SetDragMode(bool on) {
  dragMode_ = on;
  // The hand cursors and the edge limits of a drag are the view's own.
  QGraphicsView::setDragMode(on ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
  if (!on) viewport()->setCursor(Qt::CrossCursor);
}

void PictureView::Rotate(int quarterTurns) {
  if (!HasPicture()) return;
  // The + 4 keeps the sum non-negative before the modulo: at 0 a left turn (-1) gives 3.
  quarterTurns_ = (quarterTurns_ + quarterTurns + 4) % 4;
  item_->setRotation(90.0 * quarterTurns_);
  // A quarter turn swaps width and height, so the scene rect is refitted.
  scene()->setSceneRect(item_->sceneBoundingRect());
  ApplyTransform();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  // The base handler runs first so a hand drag ends properly before the magnifier is considered.
  QGraphicsView::mouseReleaseEvent(event);
  if (dragMode_ || !HasPicture()) return;
  // Any button other than the left one zooms out.
  bool zoomIn = event->button() == Qt::LeftButton;
  if (!MagnifierZooms(zoom_, zoomIn)) return;
  // The clicked scene point is taken before the zoom changes and then centred, so the clicked spot
  // stays in view.
  QPointF point = mapToScene(event->position().toPoint());
  SetZoom(zoomIn ? ZoomedIn(zoom_) : ZoomedOut(zoom_));
  centerOn(point);
  emit ZoomedByClick();
}

// Replaces the whole view transform with a plain scale; rotation lives on the item, so it is not
// lost here.
void PictureView::ApplyTransform() { setTransform(QTransform::fromScale(zoom_ / 100, zoom_ / 100)); }

}  // namespace rv::viewer
