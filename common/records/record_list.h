// The list classes of the photo records: ordered, 1-based, optionally keyed collections whose
// Add creates the new member in place. Each list owns its members.
#pragma once

#include <cstddef>
#include <string_view>

#include "common/collection.h"

namespace rv::records {

template <class T>
class RecordList {
 public:
  // Appends a new member, stored under key when key is not empty; nullptr when the key is
  // already taken (nothing is added then).
  T* Add(std::string_view key = {}) { return members_.Add(T{}, key); }
  // The member at a 1-based position or under a key; nullptr when there is none.
  T* Item(std::size_t position) { return members_.Item(position); }
  const T* Item(std::size_t position) const { return members_.Item(position); }
  T* Item(std::string_view key) { return members_.Item(key); }
  const T* Item(std::string_view key) const { return members_.Item(key); }
  std::size_t Count() const { return members_.Count(); }
  bool Remove(std::size_t position) { return members_.Remove(position); }
  bool Remove(std::string_view key) { return members_.Remove(key); }
  void Clear() { members_.Clear(); }

  auto begin() { return members_.begin(); }
  auto end() { return members_.end(); }
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

 private:
  Collection<T> members_;
};

}  // namespace rv::records
