/*
 * Both sets sit on a case-insensitive Collection: ColString passes calls through, while CString
 * adds positioned insertion, an exact FindKey and callbacks raised only after a change succeeds.
 */
#include "common/string_sets.h"

namespace rv {
namespace {

// A missing member becomes the empty string, which is never a member, so empty means absent to
// Item's callers.
std::string TextOrEmpty(const std::string* member) { return member ? *member : std::string(); }

}  // namespace

bool ColString::Add(std::string_view text) {
  return !text.empty() && members_.Add(std::string(text), text) != nullptr;
}

std::string ColString::Item(std::size_t position) const {
  return TextOrEmpty(members_.Item(position));
}

std::string ColString::Item(std::string_view text) const {
  return TextOrEmpty(members_.Item(text));
}

// Gives 0 for no position: a number outside 1..Count, such as 0 or Count+1, counts as none, as
// does a text naming no member.
std::size_t CString::PositionOf(const Anchor& anchor) const {
  if (const auto* position = std::get_if<long>(&anchor)) {
    return *position >= 1 && static_cast<std::size_t>(*position) <= members_.Count()
               ? static_cast<std::size_t>(*position)
               : 0;
  }
  if (const auto* text = std::get_if<std::string>(&anchor)) return members_.PositionOf(*text);
  return 0;
}

bool CString::Add(std::string_view text, const Anchor& before, const Anchor& after) {
  if (text.empty() || members_.HasKey(text)) return false;
  std::size_t at = members_.Count() + 1;
  // before wins; with 3 members, before 2 inserts at 2 and after 3 at 4, while an unusable before
  // falls through to after.
  if (std::size_t beforePosition = PositionOf(before)) {
    at = beforePosition;
  } else if (std::size_t afterPosition = PositionOf(after)) {
    at = afterPosition + 1;
  }
  const std::string* added = members_.Insert(at, std::string(text), text);
  if (onAdded) onAdded(*added);
  return true;
}

bool CString::FindKey(std::string_view text) const {
  const std::string* member = members_.Item(text);
  // The look-up ignores case, so this comparison makes "abc" absent when the member is "ABC".
  return member && *member == text;
}

std::string CString::Item(std::size_t position) const {
  return TextOrEmpty(members_.Item(position));
}

std::string CString::Item(std::string_view text) const {
  return TextOrEmpty(members_.Item(text));
}

bool CString::Remove(std::size_t position) {
  // Copied first so that onRemoved still gets the text once the member is gone.
  std::string removed = TextOrEmpty(members_.Item(position));
  if (!members_.Remove(position)) return false;
  if (onRemoved) onRemoved(removed);
  return true;
}

bool CString::Remove(std::string_view text) {
  std::size_t position = members_.PositionOf(text);
  return position != 0 && Remove(position);
}

void CString::Clear() {
  if (members_.Count() == 0) return;
  members_.Clear();
  if (onCleared) onCleared();
}

}  // namespace rv
