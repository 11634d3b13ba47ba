// Writes one delivery as the options describe it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/deliverygen/options.h"

namespace rv::deliverygen {

struct FaultInfo {
  std::string_view name;
  std::string_view description;
};
// The faults that --fault can inject.
std::vector<FaultInfo> Faults();
bool IsFault(std::string_view name);

// False with a reason on stderr when something could not be written.
bool Generate(const Options& options);

}  // namespace rv::deliverygen
