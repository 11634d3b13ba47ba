// Registered orderer codes. The agriculture ministry's 2005 editions write orderer codes such
// as "01Z00001" whose "Z" breaks the number rule; a code listed in the orderer-code store
// "NNOrder3.dat" is accepted all the same.
#pragma once

#include <string>
#include <string_view>

#include "checker/engine/rule_codes.h"

namespace rv::check {

inline constexpr const char* kOrdererStoreName = "NNOrder3.dat";

// The folder that holds the checker's data files: the value "Path" of section "Common" of
// "Rokuvia\7.0", by default the folder of the running program; one trailing "/" removed.
std::string DataFolder();

// Clears code 8 from codes when value is a registered orderer code: length characters in the
// form two digits, "Z", five digits, listed in the store. A missing or unreadable store leaves
// codes as they are.
void CheckRegisteredOrdererCode(RuleCodes& codes, std::string_view value, int length);

}  // namespace rv::check
