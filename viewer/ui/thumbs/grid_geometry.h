// The thumbnail grid's geometry: the cell size and the number of columns and rows of each
// view mode, worked out in twips as the window stores its sizes, and the sizes pictures are
// reduced to. Plain arithmetic, tested without a window.
#pragma once

#include <QSize>

#include <vector>

#include "viewer/ui/shared/view_modes.h"

namespace rv::viewer::thumbs {

inline constexpr int kThumbnailCellWidth = 1680;   // twips
inline constexpr int kThumbnailCellHeight = 1800;  // twips
// What a grid keeps free beside its thumbnails: room for the vertical scroll bar.
inline constexpr int kThumbnailGridMargin = 315;  // twips
// Beside and below the cells of modes 1, 2 and 3: room for the scroll bar or the buttons.
inline constexpr int kCellMarginWidthPixels = 24;
inline constexpr int kCellMarginHeightPixels = 10;
// The sides of the squares the cached pictures fit into: a small one fills 80 % of a
// thumbnail cell's height, a medium one keeps the same ratio to it that the two always had.
inline constexpr int kSmallPictureBox = 1440;   // twips
inline constexpr int kMediumPictureBox = 4480;  // twips

struct GridGeometry {
  int cellWidth = 0;   // twips
  int cellHeight = 0;  // twips
  int columns = 0;
  int rows = 0;
  int count = 0;  // photographs in the grid

  bool Empty() const { return columns == 0 || rows == 0; }
  // Cells of the last row that hold no photograph; drawn in the grid's background colour.
  int EmptyCells() const { return Empty() ? 0 : rows * columns - count; }
  // The 0-based row and column of photograph position (1-based).
  int RowOf(int position) const { return (position - 1) / columns; }
  int ColumnOf(int position) const { return (position - 1) % columns; }
  friend bool operator==(const GridGeometry&, const GridGeometry&) = default;
};

// The grid for count photographs in mode on a grid of the given size (twips); twipsPerPixel
// converts the pixel margins. No rows and no columns for no photograph or the detail list.
GridGeometry ComputeGrid(ViewMode mode, int count, QSize gridTwips, int twipsPerPixel);

// The size a picture of pictureSize takes when it is reduced, aspect kept, to fit a square of
// side box: the longer side becomes box.
QSize ReducedSize(QSize pictureSize, int box);

// The size a picture takes in a cell of modes 1, 2 and 3: 90 % of the cell's width when the
// cell is relatively taller than the picture, else 80 % of its height, aspect kept.
QSize FittedToCell(QSize pictureSize, QSize cell);

// The 1-based positions of the cells whose rows lie between firstRow and lastRow (0-based,
// inclusive), from the bottom-right cell to the top-left one: the order in which visible cells
// are queued, so that inserting each at the front leaves the top-left cell first.
std::vector<int> CellsBottomRightFirst(const GridGeometry& grid, int firstRow, int lastRow);

}  // namespace rv::viewer::thumbs
