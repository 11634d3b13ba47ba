#include "viewer/ui/shared/navigation.h"

#include <algorithm>

namespace rv::viewer {

int StepTarget(PhotoStep step, bool anySelected, int firstSelectedRow, int count) {
  if (!anySelected) return 0;
  // A first selected photograph that is not shown counts as standing before the first row.
  int from = std::max(firstSelectedRow, -1);
  int target = 0;
  switch (step) {
    case PhotoStep::kFirstSelected: target = from; break;
    case PhotoStep::kFirst: target = 0; break;
    case PhotoStep::kPrevious: target = from - 1; break;
    case PhotoStep::kNext: target = from + 1; break;
    case PhotoStep::kLast: target = count - 1; break;
  }
  return std::clamp(target, 0, std::max(count - 1, 0));
}

}  // namespace rv::viewer
