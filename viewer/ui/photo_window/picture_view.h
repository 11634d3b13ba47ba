// The picture pane of the photo window: one picture at a zoom, dragged with the hand in drag
// mode, else zoomed by magnifier clicks that bring the clicked point to the centre; rotated
// in 90° steps for display only.
#pragma once

#include <QGraphicsView>
#include <QImage>

class QGraphicsPixmapItem;

namespace rv::viewer {

class PictureView : public QGraphicsView {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  void Clear();
  bool HasPicture() const;
  // The picture as shown: rotated, not zoomed.
  QImage DisplayedPicture() const;

  double Zoom() const { return zoom_; }
  void SetZoom(double percent);  // clamped to 10–400
  void ZoomToFit();
  void SetDragMode(bool on);
  bool DragMode() const { return dragMode_; }
  // Quarter turns: +1 to the right, -1 to the left.
  void Rotate(int quarterTurns);

 signals:
  // A magnifier click changed the zoom.
  void ZoomedByClick();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ApplyTransform();

  QGraphicsPixmapItem* item_ = nullptr;
  double zoom_ = 100;
  int quarterTurns_ = 0;
  bool dragMode_ = false;
};

}  // namespace rv::viewer
