// The texts of the wizard's last page, built from what a run did: the summary and the two
// result lines beside the report buttons. Plain text, no window: a run that was not made,
// stopped or could not read a file must never read as "no errors".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/engine/check_unit.h"

namespace rv::checkui {

enum class StopCause { kNone, kUser, kMediumPrompt };

struct RunFacts {
  bool checked = false;  // a run was made
  std::string reason;    // why not, when not
  bool service = false;  // the management part is a service's (業務), not a construction's (工事)
  check::PartState management = check::PartState::kAbsent;
  check::PartState photo = check::PartState::kAbsent;
  StopCause stop = StopCause::kNone;
  int managementFindings = 0;  // main file and supplement
  int photoFindings = 0;
  std::vector<std::string> otherFindings;  // the texts of findings that no list shows
  // Why a file beside the checked ones was not checked (its standard was not recognised).
  std::string notRecognised;
};

struct SummaryTexts {
  std::string summary;
  std::string managementLine;
  std::string photoLine;
};

SummaryTexts SummarizeRun(const RunFacts& facts);

// "工事" or "業務", as the management part's kind is named in the windows.
std::string_view ManagementKind(bool service);

}  // namespace rv::checkui
