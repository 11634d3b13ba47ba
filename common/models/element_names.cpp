/*
 * Builds the text of every Name from element_names.def into one array indexed by the enumerator's
 * value, with slot 0 empty for None. Beside it sits a reverse map, built lazily, for looking names
 * up by text.
 */
#include "common/models/element_names.h"

#include <array>
#include <unordered_map>

namespace rv::models {

namespace {

constexpr std::array kTexts = {
    std::string_view(),
#define RV_NAME(id, text) std::string_view(text),
#include "common/models/element_names.def"
#undef RV_NAME
};

}  // namespace

std::string_view Text(Name name) {
  auto index = static_cast<std::size_t>(name);
  return index < kTexts.size() ? kTexts[index] : std::string_view();
}

std::optional<Name> NameOfText(std::string_view text) {
  static const std::unordered_map<std::string_view, Name> byText = [] {
    std::unordered_map<std::string_view, Name> map;
    // The loop starts at 1 so that None's empty text never maps to a name. Where two entries share
    // a text, emplace keeps the first.
    for (std::size_t i = 1; i < kTexts.size(); ++i) map.emplace(kTexts[i], static_cast<Name>(i));
    return map;
  }();
  auto found = byText.find(text);
  if (found == byText.end()) return std::nullopt;
  return found->second;
}

}  // namespace rv::models
