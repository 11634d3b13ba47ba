// The vocabulary of the management and photo files: one enumerator per name, so that readers
// and checkers speak of an element by identifier and its text exists in one place only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rv::models {

enum class Name : std::uint16_t {
  None,
#define RV_NAME(id, text) id,
#include "common/models/element_names.def"
#undef RV_NAME
};

// The text of a name as the files write it (UTF-8); empty for None.
std::string_view Text(Name name);

// The name written as text, compared exactly; nothing for an unknown text.
std::optional<Name> NameOfText(std::string_view text);

}  // namespace rv::models
