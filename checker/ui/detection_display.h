// The texts of the wizard's detection frame and confirmation page, built from a detection
// without any window: the frame's captions, the applied standard shown, the line under the
// frame that says when nothing can be checked, and the confirmation text of page 4.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/detection/standard_version.h"

namespace rv::checkui {

// Frame caption and the captions of number, name, start and end.
struct DetectionCaptions {
  std::string frame;
  std::array<std::string, 4> labels;
};

// The captions of a construction-only or service-only delivery; nullopt: keep those shown.
std::optional<DetectionCaptions> CaptionsFor(const detection::VersionCodes& codes);

// The applied standard shown: the management file's text; for the old editions that write
// none, the standard's name by its code; else the photo file's text.
std::string ShownStandard(const detection::StandardVersion& detected);

// The line under the detection frame: why no check can be made of the path typed (it does not
// exist, holds no delivery, or its standards are not recognised); empty when one can.
std::string PathNote(bool pathExists, const detection::StandardVersion& detected);

// Page 4: "適用基準: " + standard, an empty line, each caption with its value, an empty line,
// "読込元 : " + path and a final line break.
std::string ConfirmationText(const std::array<std::string, 5>& captions,
                             const std::array<std::string, 5>& values, const std::string& path);

}  // namespace rv::checkui
