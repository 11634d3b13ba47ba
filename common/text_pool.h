// Texts kept once each, for stores of many records whose texts repeat: a check of 200,000
// photographs meets the same classification names, titles, places and dates again and again.
// Each text is kept in large blocks and named by a 32-bit number; texts are never moved or
// removed, so a number stays valid as long as the pool.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rv {

class TextPool {
 public:
  using Id = std::uint32_t;

  // The number of an equal text stored before, else of text stored now.
  Id Intern(std::string_view text);
  // Stores text without looking for an equal one: for texts that seldom repeat (serial
  // numbers, file names, paths) the look-up would cost more than it saves.
  Id Append(std::string_view text);
  std::string_view Text(Id id) const;

 private:
  static constexpr std::size_t kOffsetBits = 20;
  static constexpr std::size_t kBlockBytes = std::size_t{1} << kOffsetBits;

  // Where text's bytes are now kept (after a length prefix).
  Id Store(std::string_view text, std::string_view* stored);

  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t used = 0;
    std::size_t size = 0;
  };
  std::vector<Block> blocks_;
  std::unordered_map<std::string_view, Id> interned_;  // views into the blocks
};

}  // namespace rv
