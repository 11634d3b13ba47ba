// The thumbnail grid: the photographs of the shown list as cells of the view mode's size,
// each with its reduced picture, title and viewing-check mark. The visible cells are queued
// from the bottom-right one to the top-left one so that the top-left is drawn first; the
// window thread locates each photograph (a look at the disc, or the question for another
// one) and workers read and reduce it, caching the reduction in the work folder. In mode 1
// the buttons 前の写真 and 次の写真 at the right edge step through the photographs.
#pragma once

#include <QListView>

#include <functional>
#include <string>

#include "viewer/db/display_items.h"
#include "viewer/ui/shared/view_modes.h"
#include "viewer/ui/thumbs/draw_queue.h"
#include "viewer/ui/thumbs/grid_geometry.h"

class QToolButton;

namespace rv::viewer {
class PhotoListModel;
class PhotoTitles;
}  // namespace rv::viewer

namespace rv::viewer::thumbs {

class PictureWorkers;
class ThumbnailDelegate;
struct PictureOutcome;

// Where a photograph's file is, as the window thread found it.
struct LocatedPhoto {
  enum class Outcome { kFound, kMissing, kCancelled };
  Outcome outcome = Outcome::kMissing;
  std::string path;  // kFound: an existing file
};
// Locates a photograph's file on the window thread; may ask the user for the disc.
using PhotoLocator = std::function<LocatedPhoto(const db::PhotoRow& photo)>;

class ThumbnailGrid : public QListView {
  Q_OBJECT

 public:
  // cells is the grid's model over photos.
  ThumbnailGrid(PhotoListModel* photos, PhotoTitles* cells, QWidget* parent = nullptr);
  ~ThumbnailGrid() override;

  void SetLocator(PhotoLocator locator) { locator_ = std::move(locator); }
  // The work folder of the open delivery, where the reductions are cached; empty with no
  // delivery. A new folder may report a failed cache write once again.
  void SetWorkFolder(std::string workFolder);
  // Drops every picture and lays the grid out for mode; the detail list's mode draws nothing.
  void SetViewMode(viewer::ViewMode mode);
  viewer::ViewMode Mode() const { return mode_; }
  // Sizes the grid for the shown photographs; with reset, the first photograph becomes current.
  void Layout(bool reset);
  // Queues the visible cells; with reEntry also those whose picture is in memory.
  void PictureEntry(bool reEntry);
  // While a hold lasts nothing starts drawing, so no disc is asked for: the window brings
  // everything that tells of the new list (status bar, attribute pane) up to date first. The
  // queue is drawn when the last hold ends.
  class DrawingHold {
   public:
    explicit DrawingHold(ThumbnailGrid& grid) : grid_(grid) { ++grid_.holds_; }
    ~DrawingHold() {
      if (--grid_.holds_ == 0) grid_.DrawQueued();
    }
    DrawingHold(const DrawingHold&) = delete;
    DrawingHold& operator=(const DrawingHold&) = delete;

   private:
    ThumbnailGrid& grid_;
  };
  // Drops all work and waits for the workers: called before the work folder goes.
  void Stop();
  // Selects the photograph delta rows after the current one, as a click does; nothing when
  // there is none.
  void StepPhoto(int delta);

  const GridGeometry& Geometry() const { return geometry_; }
  QSize CellPixels() const;
  // Nothing is queued or under way.
  bool Idle() const;
  bool Halted() const { return halted_; }
  // A pane that holds the grid and, over its right edge, the step buttons. An item view shows
  // only its cells to the accessibility layer; buttons that belong to the pane are read and
  // pressed like any other. Without a pane the buttons belong to the grid.
  QWidget* MakePane();
  QToolButton* PreviousButton() const { return previous_; }
  QToolButton* NextButton() const { return next_; }

 signals:
  // A picture came into its cell (position is 1-based).
  void PictureDrawn(int position);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // A click (or a drag begun) beyond the last photograph changes nothing: the selection and
  // the photo window keep what they show.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ListReplaced();
  int Count() const;
  std::pair<int, int> VisibleRows() const;
  bool IsVisible(int position) const;
  void DrawQueued();
  // False when the user cancelled the question for the disc: drawing halts.
  bool StartPicture(int position);
  void TakePicture(int position, const PictureOutcome& outcome);
  void ReportCacheFailureOnce(const QString& file);
  void PlaceButtons();

  PhotoListModel* photos_;
  PhotoTitles* cells_;
  ThumbnailDelegate* delegate_;
  PictureWorkers* workers_;
  QToolButton* previous_;
  QToolButton* next_;
  PhotoLocator locator_;
  std::string workFolder_;
  viewer::ViewMode mode_ = viewer::ViewMode::kThumbnails;
  GridGeometry geometry_;
  int visibleRows_ = 0;
  DrawQueue queue_;
  quint64 listGeneration_ = 0;  // grows whenever the shown list or its pictures are replaced
  bool halted_ = false;         // the user cancelled the question for a disc
  bool starting_ = false;       // a locate step may run the event loop: no second dispatch then
  bool cacheFailureReported_ = false;
  bool pressBeyondCells_ = false;
  int holds_ = 0;  // DrawingHolds alive  // the mouse button went down where no photograph is
};

}  // namespace rv::viewer::thumbs
