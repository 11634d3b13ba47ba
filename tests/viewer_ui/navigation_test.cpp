// Where the photo window's steps through the main window's photographs land.
#include <gtest/gtest.h>

#include "viewer/ui/shared/navigation.h"

namespace rv::viewer {
namespace {

TEST(Navigation, StepsLandWithinTheListAndStartFromTheFirstSelected) {
  struct Case {
    PhotoStep step;
    bool anySelected;
    int firstSelected, count, row;
  };
  using enum PhotoStep;
  const Case cases[] = {
      {kNext, true, 2, 5, 3},           {kPrevious, true, 2, 5, 1},  {kFirst, true, 2, 5, 0},
      {kLast, true, 2, 5, 4},           {kFirstSelected, true, 2, 5, 2},
      // Past either end stays on the end.
      {kNext, true, 4, 5, 4},           {kPrevious, true, 0, 5, 0},
      // Nothing selected: every step lands on the first photograph, the last one too.
      {kLast, false, -1, 5, 0},         {kNext, false, -1, 5, 0},
      // The first selected is not among those shown: it counts as before the first row.
      {kNext, true, -1, 5, 0},          {kFirstSelected, true, -1, 5, 0}, {kLast, true, -1, 5, 4},
      {kPrevious, true, 0, 1, 0},       {kNext, true, 0, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepTarget(c.step, c.anySelected, c.firstSelected, c.count), c.row)
        << static_cast<int>(c.step) << " from " << c.firstSelected << " of " << c.count;
}

}  // namespace
}  // namespace rv::viewer
