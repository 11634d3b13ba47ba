// The main window's controller without a window: stepping through the photographs shown and
// the direction of each column's sort.
#include <gtest/gtest.h>

#include <vector>

#include "viewer/ui/main/main_controller.h"

namespace rv::viewer {
namespace {

// The window sets the controller's state as it draws; here the test does.
struct Controller : MainController {
  using MainController::columns_;
  using MainController::selection_;
  using MainController::showMode_;
};

std::vector<db::PhotoRow> Photos(std::vector<int> ids) {
  std::vector<db::PhotoRow> rows;
  for (int id : ids) rows.push_back(db::PhotoRow{.picinfoId = id});
  return rows;
}

TEST(MainController, StepsSelectOnePhotographFromTheFirstSelected) {
  Controller controller;
  std::vector<db::PhotoRow> shown = Photos({11, 12, 13, 14});
  EXPECT_FALSE(controller.StepSelection(PhotoStep::kNext, {}));
  EXPECT_TRUE(controller.Selection().empty());
  EXPECT_TRUE(controller.StepSelection(PhotoStep::kLast, shown));  // nothing selected: the first
  EXPECT_EQ(controller.Selection(), std::vector<int>{11});
  controller.selection_ = {13, 11};  // several, the first selected in the third row
  EXPECT_TRUE(controller.StepSelection(PhotoStep::kNext, shown));
  EXPECT_EQ(controller.Selection(), std::vector<int>{14});
  EXPECT_TRUE(controller.StepSelection(PhotoStep::kNext, shown));
  EXPECT_EQ(controller.Selection(), std::vector<int>{14});
  EXPECT_TRUE(controller.StepSelection(PhotoStep::kPrevious, shown));
  EXPECT_EQ(controller.Selection(), std::vector<int>{13});
  controller.selection_ = {99};  // no longer shown
  EXPECT_TRUE(controller.StepSelection(PhotoStep::kNext, shown));
  EXPECT_EQ(controller.Selection(), std::vector<int>{11});
}

TEST(MainController, EachColumnSortsAscendingFirstThenTurnsPerShowMode) {
  Controller controller;
  controller.columns_ = {{1, "写真ファイル名"}, {6, "写真タイトル"}};
  EXPECT_FALSE(controller.SortFor(2));
  EXPECT_FALSE(controller.SortFor(-1));
  ASSERT_TRUE(controller.SortFor(1));
  EXPECT_EQ(controller.SortFor(1)->item, 6);
  EXPECT_FALSE(controller.SortFor(1)->descending);
  controller.Sorted(1, false);
  EXPECT_TRUE(controller.SortFor(1)->descending);
  EXPECT_FALSE(controller.SortFor(0)->descending);  // another column starts ascending
  controller.Sorted(1, true);
  EXPECT_FALSE(controller.SortFor(1)->descending);
  // The search's list keeps directions of its own.
  controller.Sorted(1, false);
  controller.showMode_ = ShowMode::kSearch;
  EXPECT_FALSE(controller.SortFor(1)->descending);
  EXPECT_EQ(controller.ColumnPrefix(), kSearchColumns);
}

}  // namespace
}  // namespace rv::viewer
