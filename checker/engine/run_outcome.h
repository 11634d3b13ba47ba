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

// A part of the delivery that a run left unchecked or checked only in part.
struct UncheckedPart {
  std::string_view key;  // as the report names the part: "management", "photo"
  PartState state;       // kStopped, kNotReached or kNotRecognised
  std::string file;      // the part's file (the folder of a building-photo run)
  // What the file declares; filled for a file whose standard was not recognised.
  detection::DeclaredHeader declared;
  std::string message;   // in Japanese, as the wizard and the report window say it
};

// The parts run left unchecked: stopped or not reached, or a management file whose standard
// was not recognised beside the photo file that was checked. detected is the detection the
// run was started from. Empty for a run that checked everything it found.
std::vector<UncheckedPart> UncheckedParts(const CheckUnit& run,
                                          const detection::StandardVersion& detected);
// Why the part was not checked, as the report names it: "stopped", "notReached",
// "notRecognised".
std::string_view CauseKey(PartState state);
// The sentences of the parts that were not checked because their standard was not recognised,
// one line each; empty when there are none. The windows show them beside the findings.
std::string NotRecognisedText(const std::vector<UncheckedPart>& parts);

}  // namespace rv::check
