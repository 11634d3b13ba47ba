// The code lists of the photo classification and the rule of each photo category for the
// work classification below it (work type, kind and detail): required, to be left blank, or
// free. One table per list gives both the allowed categories (in the order the messages list
// them) and their rules.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rv::check::photo {

enum class Mark { kFree, kRequired, kBlank };

struct CategoryRule {
  std::string_view category;
  Mark kosyu, shubetsu, saibetsu;
};

// The major class under which categories and their rules apply.
inline constexpr std::string_view kWorksClass = "工事";

// The major classes allowed under this standard code.
std::span<const std::string_view> MajorClasses(int standardType);
// The categories allowed under this standard code, with their rules. jsType is the kind of
// sewage works (0 civil and building works, 1 machinery, 2 electrical), used by codes 12, 13.
std::span<const CategoryRule> CategoryRules(int standardType, int jsType);
// Names joined with "・", as the messages list them.
std::string JoinedNames(std::span<const std::string_view> names);
std::string JoinedCategories(std::span<const CategoryRule> rules);

}  // namespace rv::check::photo
