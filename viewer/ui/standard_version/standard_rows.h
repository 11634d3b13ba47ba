// The lines of the standards dialog: the construction (or, without one, the service) standard
// and the photo standard of the open delivery, by their codes.
#pragma once

#include <array>
#include <string_view>

#include "common/detection/version_codes.h"

namespace rv::viewer {

inline constexpr std::string_view kStandardDialogCaption = "XML情報";
inline constexpr std::string_view kStandardDialogHeading = "適用基準";

struct StandardRow {
  std::string_view label;
  std::string_view name;  // empty for a code without a name
};

std::array<StandardRow, 2> StandardRows(const detection::VersionCodes& codes);

}  // namespace rv::viewer
