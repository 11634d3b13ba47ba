// The ordered collection behind the system's sets and lists: members keep insertion order,
// are numbered from 1, and may carry a text key that finds them directly. Members live at
// stable addresses, so a reference handed out by Add stays valid until that member is
// removed. Key look-ups go through a hash index: a list of many thousand findings or photos
// never scans itself per look-up.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rv {

// Keys that must match exactly, letter case included.
struct ExactKey {
  static std::string Fold(std::string_view key) { return std::string(key); }
};

// Keys that ignore the letter case of A to Z (other characters compare exactly).
struct CaseInsensitiveKey {
  static std::string Fold(std::string_view key) {
    std::string folded(key);
    for (char& c : folded) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
  }
};

template <class T, class KeyPolicy = CaseInsensitiveKey>
class Collection {
  struct Member {
    std::unique_ptr<T> value;
    std::string foldedKey;  // empty for a member without key
  };
  using Members = std::vector<Member>;

 public:
  // Enumeration yields the members themselves, in order.
  template <class Base, class Value>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Value>;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Iterator() = default;
    explicit Iterator(Base it) : it_(it) {}
    reference operator*() const { return *it_->value; }
    pointer operator->() const { return it_->value.get(); }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++it_;
      return old;
    }
    bool operator==(const Iterator& other) const { return it_ == other.it_; }

   private:
    Base it_{};
  };
  using iterator = Iterator<typename Members::iterator, T>;
  using const_iterator = Iterator<typename Members::const_iterator, const T>;

  std::size_t Count() const { return members_.size(); }
  bool HasKey(std::string_view key) const {
    return !key.empty() && index_.contains(KeyPolicy::Fold(key));
  }

  // Inserts value before the member at 1-based position (Count() + 1 appends) under key
  // (empty: no key). Returns the stored member, or nullptr when the key is already taken.
  T* Insert(std::size_t position, T value, std::string_view key = {}) {
    std::string folded = key.empty() ? std::string() : KeyPolicy::Fold(key);
    if (!folded.empty() && index_.contains(folded)) return nullptr;
    if (position < 1 || position > members_.size() + 1) position = members_.size() + 1;
    auto stored = std::make_unique<T>(std::move(value));
    T* member = stored.get();
    members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(position - 1),
                    Member{std::move(stored), folded});
    if (!folded.empty()) index_.emplace(std::move(folded), member);
    return member;
  }
  T* Add(T value, std::string_view key = {}) {
    return Insert(members_.size() + 1, std::move(value), key);
  }

  // The member at a 1-based position or under a key; nullptr when there is none.
  T* Item(std::size_t position) {
    return position >= 1 && position <= members_.size() ? members_[position - 1].value.get()
                                                          : nullptr;
  }
  const T* Item(std::size_t position) const {
    return const_cast<Collection*>(this)->Item(position);
  }
  T* Item(std::string_view key) {
    if (key.empty()) return nullptr;
    auto found = index_.find(KeyPolicy::Fold(key));
    return found == index_.end() ? nullptr : found->second;
  }
  const T* Item(std::string_view key) const { return const_cast<Collection*>(this)->Item(key); }

  // 1-based position of the member under key, 0 when there is none.
  std::size_t PositionOf(std::string_view key) const {
    const T* member = Item(key);
    for (std::size_t i = 0; member && i < members_.size(); ++i) {
      if (members_[i].value.get() == member) return i + 1;
    }
    return 0;
  }

  // Removes one member; false when there is none at that position or under that key.
  bool Remove(std::size_t position) {
    if (position < 1 || position > members_.size()) return false;
    auto it = members_.begin() + static_cast<std::ptrdiff_t>(position - 1);
    if (!it->foldedKey.empty()) index_.erase(it->foldedKey);
    members_.erase(it);
    return true;
  }
  bool Remove(std::string_view key) {
    std::size_t position = PositionOf(key);
    return position != 0 && Remove(position);
  }
  void Clear() {
    index_.clear();
    members_.clear();
  }

  iterator begin() { return iterator(members_.begin()); }
  iterator end() { return iterator(members_.end()); }
  const_iterator begin() const { return const_iterator(members_.cbegin()); }
  const_iterator end() const { return const_iterator(members_.cend()); }

 private:
  Members members_;
  std::unordered_map<std::string, T*> index_;
};

}  // namespace rv
