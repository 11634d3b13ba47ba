/*
 * Plain arithmetic for the thumbnail grid: the cell sizes and counts of each view mode, the sizes
 * pictures are reduced to, and the order in which visible cells are queued.
 */
#include "viewer/ui/thumbs/grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace rv::viewer::thumbs {

namespace {

int PerRow(ViewMode mode) {
  switch (mode) {
    case ViewMode::kOne: return 1;
    case ViewMode::kTwo: return 2;
    case ViewMode::kThree: return 3;
    // Only modes 2 and 3 divide by this value. Thumbnails and the detail list get 0 and never
    // reach the division.
    default: return 0;
  }
}

}  // namespace

GridGeometry ComputeGrid(ViewMode mode, int count, QSize gridTwips, int twipsPerPixel) {
  GridGeometry grid;
  if (count <= 0 || mode == ViewMode::kDetails) return grid;
  int marginWidth = kCellMarginWidthPixels * twipsPerPixel;
  int marginHeight = kCellMarginHeightPixels * twipsPerPixel;
  int perRow = PerRow(mode);
  if (mode == ViewMode::kThumbnails) {
    grid.cellWidth = kThumbnailCellWidth;
    grid.cellHeight = kThumbnailCellHeight;
  } else if (mode == ViewMode::kOne) {
    grid.cellWidth = gridTwips.width() - marginWidth;
    grid.cellHeight = gridTwips.height() - marginHeight;
  } else {
    // Example: a grid 9000 twips wide at 15 twips per pixel, in mode 2, keeps 360 twips of margin.
    // Each square cell is then (9000 - 360) / 2 = 4320 twips.
    grid.cellWidth = (gridTwips.width() - marginWidth) / perRow;
    grid.cellHeight = grid.cellWidth;
  }
  // A grid too small for one cell still shows one, however cut off.
  grid.cellWidth = std::max(grid.cellWidth, twipsPerPixel);
  grid.cellHeight = std::max(grid.cellHeight, twipsPerPixel);
  grid.columns = mode == ViewMode::kOne
                     ? 1
                     : std::max(1, (gridTwips.width() - kThumbnailGridMargin) / grid.cellWidth);
  grid.rows = (count - 1) / grid.columns + 1;
  grid.count = count;
  return grid;
}

QSize ReducedSize(QSize pictureSize, int box) {
  if (pictureSize.isEmpty() || box <= 0) return {};
  double ratio = static_cast<double>(pictureSize.width()) / pictureSize.height();
  // Example: 4000 by 3000 into a 1440 box gives 1440 by 1080, and a portrait 3000 by 4000 gives
  // 1080 by 1440.
  if (ratio >= 1) return {box, std::max(1, static_cast<int>(std::lround(box / ratio)))};
  return {std::max(1, static_cast<int>(std::lround(box * ratio))), box};
}

QSize FittedToCell(QSize pictureSize, QSize cell) {
  if (pictureSize.isEmpty() || cell.isEmpty()) return {};
  double byHeight = static_cast<double>(cell.height()) / pictureSize.height();
  double byWidth = static_cast<double>(cell.width()) / pictureSize.width();
  // Example: for a 4000 by 3000 picture in a 4320-twip square, byHeight 1.44 exceeds byWidth 1.08.
  // The scale is then 4320 × 0.9 / 4000 = 0.972, giving 3888 by 2916.
  double scale = byHeight > byWidth ? cell.width() * 0.9 / pictureSize.width()
                                    : cell.height() * 0.8 / pictureSize.height();
  return {std::max(1, static_cast<int>(pictureSize.width() * scale)),
          std::max(1, static_cast<int>(pictureSize.height() * scale))};
}

std::vector<int> CellsBottomRightFirst(const GridGeometry& grid, int firstRow, int lastRow) {
  std::vector<int> cells;
  if (grid.Empty()) return cells;
  firstRow = std::max(firstRow, 0);
  lastRow = std::min(lastRow, grid.rows - 1);
  for (int row = lastRow; row >= firstRow; --row)
    for (int column = grid.columns - 1; column >= 0; --column) cells.push_back(row * grid.columns + column + 1);
  return cells;
}

}  // namespace rv::viewer::thumbs
