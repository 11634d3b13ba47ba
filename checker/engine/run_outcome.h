// What a run that was not made, or not finished, tells its reader: why no check was made
// (for the headless report and the wizard's summary alike) and which parts a stopped run left
// unchecked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/engine/check_unit.h"
#include "common/detection/standard_version.h"

namespace rv::check {

// Why no check was made of the delivery at path, in Japanese, one line per fact; detected is
// the detection run on it. Empty when a check can be made: a standard was recognised.
std::string WhyNotChecked(bool pathExists, bool deliveryFound,
                          const detection::StandardVersion& detected);
// The reason of a run that was started yet found no checker for the recognised standards.
inline constexpr std::string_view kNoCheckerForStandards =
    "この提出データの適用基準に対応するチェックはありません。";

// The parts a stopped run left unchecked or checked only in part, as the report names them:
// "management", "photo". Empty for a run that was not stopped.
std::vector<std::string_view> UncheckedPartKeys(const CheckUnit& run);

}  // namespace rv::check
