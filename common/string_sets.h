// Ordered sets of strings. Each string is stored once, in insertion order, and is its own
// key; a string that differs from a member only in the letter case of A to Z counts as
// present. Item gives the empty string for a position or text that names no member (the
// empty string is never a member).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "common/collection.h"

namespace rv {

class ColString {
 public:
  // False for an empty text or one already present.
  bool Add(std::string_view text);
  bool FindKey(std::string_view text) const { return members_.HasKey(text); }
  std::string Item(std::size_t position) const;  // 1-based
  std::string Item(std::string_view text) const;
  std::size_t Count() const { return members_.Count(); }
  bool Remove(std::size_t position) { return members_.Remove(position); }
  bool Remove(std::string_view text) { return members_.Remove(text); }
  void Clear() { members_.Clear(); }

  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

 private:
  Collection<std::string, CaseInsensitiveKey> members_;
};

// A ColString with positioned insertion and notifications. FindKey compares exactly, letter
// case included; Add still refuses a text that differs from a member only in letter case.
class CString {
 public:
  // Where Add puts a text: beside the member with this text or at this 1-based position;
  // nothing, an absent member or a position outside 1..Count appends at the end.
  using Anchor = std::variant<std::monostate, long, std::string>;

  // Inserts before `before` when it names a member, else after `after`, else at the end.
  bool Add(std::string_view text, const Anchor& before = {}, const Anchor& after = {});
  bool FindKey(std::string_view text) const;
  std::string Item(std::size_t position) const;
  std::string Item(std::string_view text) const;
  std::size_t Count() const { return members_.Count(); }
  bool Remove(std::size_t position);
  bool Remove(std::string_view text);
  void Clear();

  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

  // Raised after a successful Add or Remove with the text concerned, and after a Clear that
  // removed at least one member.
  std::function<void(const std::string&)> onAdded;
  std::function<void(const std::string&)> onRemoved;
  std::function<void()> onCleared;

 private:
  std::size_t PositionOf(const Anchor& anchor) const;
  Collection<std::string, CaseInsensitiveKey> members_;
};

}  // namespace rv
