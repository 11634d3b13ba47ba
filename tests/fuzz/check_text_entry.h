// Fuzz entry: one value judged by every rule kind and by the file-name patterns.
#pragma once

#include <string_view>

#include "checker/engine/check_text.h"
#include "checker/engine/rule_codes.h"
#include "tests/fuzz/fuzz_input.h"

namespace rv::fuzz {

// Input: a byte limit, a byte of flags (exact, symbols), then the value.
inline void FuzzCheckText(std::string_view input) {
  int maxBytes = static_cast<int>(TakeChoice(input, 256));
  std::size_t flags = TakeChoice(input, 4);
  bool exact = flags & 1, symbols = flags & 2;
  for (int kind = check::kNumber; kind <= check::kSignedDecimal; ++kind) {
    check::RuleCodes codes = check::CheckText(input, kind, maxBytes, exact, symbols);
    // Every code handed out must be one the report can put into words.
    for (check::RuleCodes bit = 1; bit != 0; bit <<= 1)
      if ((codes & bit) && check::RuleMessage(bit, "item").empty())
        Fail("rule code without a message");
  }
  check::IsPhotoFileName(input);
  check::IsDrawingFileName(input);
  check::IsLongPhotoName(input);
  check::IsLongPhotoOrDrawingName(input);
  check::IsShortPhotoName(input);
}

}  // namespace rv::fuzz
