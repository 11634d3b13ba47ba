/*
 * Maps a stored level from "1" to "5" to its list index, so "3" gives 2 and anything else gives
 * -1.
 */
#include "viewer/ui/options/option_texts.h"

namespace rv::viewer {

int NodeLevelIndex(std::string_view stored) {
  for (std::size_t level = 1; level <= kNodeLevels.size(); ++level)
    if (stored == std::to_string(level)) return static_cast<int>(level) - 1;
  return -1;
}

}  // namespace rv::viewer
