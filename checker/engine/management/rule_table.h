// Helpers with which the checkers write their rule tables.
#pragma once

#include <memory>
#include <utility>

#include "checker/engine/management/rules.h"

namespace rv::check::management {

constexpr Item I(Name name, int number, std::string_view requiredBy, int kind, int maxBytes) {
  return Item{name, number, requiredBy, kind, maxBytes};
}

class RuleTable {
 public:
  template <class R, class... Args>
  RuleTable& Add(Args&&... args) {
    rules_.push_back(std::make_unique<R>(std::forward<Args>(args)...));
    return *this;
  }
  Rules Take() { return std::move(rules_); }

 private:
  Rules rules_;
};

}  // namespace rv::check::management
