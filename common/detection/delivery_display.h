// How the wizards show a detected delivery: the captions of its contract lines and the name of
// the standard it follows when the management files give none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/detection/version_codes.h"

namespace rv::detection {

struct DeliveryCaptions {
  std::string_view frame;
  std::string_view number;
  std::string_view name;
  std::string_view start;
  std::string_view end;
};

// The captions before any detection.
const DeliveryCaptions& DefaultDeliveryCaptions();

// The construction captions for a delivery with only a construction code, the service
// captions for one with only a service code; nothing otherwise (the captions stay as they are).
std::optional<DeliveryCaptions> CaptionsFor(const VersionCodes& codes);

// The applied standard shown for a delivery: the text its files give, else a name known for
// its code, else empty.
std::string ShownStandard(const VersionCodes& codes, std::string_view appliedStandard);

}  // namespace rv::detection
