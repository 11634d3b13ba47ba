// The thumbnail grid's rules without a window: the cells and columns of each view mode, the
// sizes pictures are reduced and fitted to, the order of the visible cells, the draw queue
// and the names of the cache files.
#include <gtest/gtest.h>

#include "viewer/ui/thumbs/draw_queue.h"
#include "viewer/ui/thumbs/grid_geometry.h"
#include "viewer/ui/thumbs/picture_work.h"

namespace rv::viewer::thumbs {
namespace {

constexpr int kTwipsPerPixel = 15;  // 96 pixels per inch

TEST(GridGeometry, EachViewModeSizesItsCellsAndColumnsFromTheGrid) {
  struct Case {
    ViewMode mode;
    int count;
    QSize grid;
    GridGeometry expected;
  } cases[] = {
      // (5000 − 315) ÷ 1680 = 2 columns; 7 photographs fill 4 rows, the last with one empty cell.
      {ViewMode::kThumbnails, 7, {5000, 4000}, {1680, 1800, 2, 4, 7}},
      {ViewMode::kThumbnails, 7, {315 + 3 * 1680, 4000}, {1680, 1800, 3, 3, 7}},
      {ViewMode::kThumbnails, 3, {1000, 4000}, {1680, 1800, 1, 3, 3}},  // at least one column
      {ViewMode::kThumbnails, 1, {5000, 4000}, {1680, 1800, 2, 1, 1}},
      // (grid width − 24 pixels) ÷ 2 or 3, square.
      {ViewMode::kTwo, 5, {6000, 4000}, {2820, 2820, 2, 3, 5}},
      {ViewMode::kThree, 5, {6000, 4000}, {1880, 1880, 3, 2, 5}},
      // The grid less 24 pixels across and 10 down; one photograph a row.
      {ViewMode::kOne, 4, {6000, 4500}, {5640, 4350, 1, 4, 4}},
      {ViewMode::kThumbnails, 0, {5000, 4000}, {}},
      {ViewMode::kDetails, 7, {5000, 4000}, {}},
  };
  for (const Case& c : cases) {
    GridGeometry grid = ComputeGrid(c.mode, c.count, c.grid, kTwipsPerPixel);
    EXPECT_EQ(grid, c.expected) << static_cast<int>(c.mode) << " " << c.count << " " << c.grid.width();
  }
  GridGeometry seven = ComputeGrid(ViewMode::kThumbnails, 7, {5000, 4000}, kTwipsPerPixel);
  EXPECT_EQ(seven.EmptyCells(), 1);
  EXPECT_EQ(seven.RowOf(7), 3);
  EXPECT_EQ(seven.ColumnOf(7), 0);
  EXPECT_EQ(seven.ColumnOf(6), 1);
}

TEST(GridGeometry, PicturesKeepTheirAspectWhenReducedAndFitted) {
  EXPECT_EQ(ReducedSize({4000, 3000}, 96), QSize(96, 72));
  EXPECT_EQ(ReducedSize({3000, 4000}, 96), QSize(72, 96));
  EXPECT_EQ(ReducedSize({50, 50}, 96), QSize(96, 96));
  EXPECT_EQ(ReducedSize({0, 50}, 96), QSize());
  // A cell relatively taller than the picture: 90 % of its width; else 80 % of its height.
  EXPECT_EQ(FittedToCell({400, 300}, {400, 400}), QSize(360, 270));
  EXPECT_EQ(FittedToCell({300, 400}, {400, 400}), QSize(240, 320));
  EXPECT_EQ(FittedToCell({4000, 3000}, {600, 300}), QSize(320, 240));
}

TEST(DrawQueue, VisibleCellsWalkedFromTheBottomRightLeaveTheTopLeftFirst) {
  GridGeometry grid = ComputeGrid(ViewMode::kThumbnails, 20, {315 + 3 * 1680, 4000}, kTwipsPerPixel);
  EXPECT_EQ(CellsBottomRightFirst(grid, 0, 1), (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(CellsBottomRightFirst(grid, 6, 9), (std::vector<int>{21, 20, 19}));  // the last row only

  DrawQueue queue;
  for (int position : CellsBottomRightFirst(grid, 0, 1)) EXPECT_TRUE(queue.Add(position));
  // Scrolled down one row before anything was drawn: the new row comes first, nothing twice.
  int added = 0;
  for (int position : CellsBottomRightFirst(grid, 1, 2)) added += queue.Add(position) ? 1 : 0;
  EXPECT_EQ(added, 3);
  std::vector<int> order;
  while (std::optional<int> position = queue.TakeFirst()) order.push_back(*position);
  EXPECT_EQ(order, (std::vector<int>{7, 8, 9, 1, 2, 3, 4, 5, 6}));

  queue.Add(4);
  queue.Add(2);
  EXPECT_EQ(queue.TakeFirst(), 2);
  queue.PutBackFirst(2);
  EXPECT_EQ(queue.Size(), 2u);
  EXPECT_EQ(queue.TakeFirst(), 2);
}

TEST(CacheFiles, AreNamedAfterThePhotographInTheWorkFolder) {
  EXPECT_EQ(CacheFileOf("/tmp/rvvwdt", "P0000001.JPG", ViewMode::kThumbnails), "/tmp/rvvwdt/PHOTO/PIC/P0000001.TNS");
  EXPECT_EQ(CacheFileOf("/tmp/rvvwdt", "P0000001.JPG", ViewMode::kTwo), "/tmp/rvvwdt/PHOTO/PIC/P0000001.TNM");
  EXPECT_EQ(CacheFileOf("/tmp/rvvwdt", "P0000001.JPG", ViewMode::kThree), "/tmp/rvvwdt/PHOTO/PIC/P0000001.TNM");
  EXPECT_EQ(CacheFileOf("/tmp/rvvwdt", "a.b.jpg", ViewMode::kThumbnails), "/tmp/rvvwdt/PHOTO/PIC/a.b.TNS");
  EXPECT_EQ(CacheFileOf("/tmp/rvvwdt", "P0000001.JPG", ViewMode::kOne), "");  // the photograph itself
  // A name that would reach out of the photo folder has no cache file.
  for (const char* name : {"../P0000001.JPG", "SUB/P0000001.JPG", "..\\P1.JPG", "..", ".JPG", ""})
    EXPECT_EQ(CacheFileOf("/tmp/rvvwdt", name, ViewMode::kThumbnails), "") << name;
}

}  // namespace
}  // namespace rv::viewer::thumbs
