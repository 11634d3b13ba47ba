/*
 * Each text is stored as a 4-byte length and its bytes at the end of the newest block, and is
 * named by the block index in the upper 12 bits and the offset in the lower 20.
 */
#include "common/text_pool.h"

#include <cstring>
#include <stdexcept>

namespace rv {
namespace {

constexpr std::size_t kLengthBytes = sizeof(std::uint32_t);

}  // namespace

TextPool::Id TextPool::Intern(std::string_view text) {
  if (auto found = interned_.find(text); found != interned_.end()) return found->second;
  std::string_view stored;
  Id id = Store(text, &stored);
  // The key is the view into the block, not the caller's text, so it stays valid after the
  // caller's buffer is gone.
  interned_.emplace(stored, id);
  return id;
}

TextPool::Id TextPool::Append(std::string_view text) {
  std::string_view stored;
  return Store(text, &stored);
}

TextPool::Id TextPool::Store(std::string_view text, std::string_view* stored) {
  if (text.size() > UINT32_MAX - kLengthBytes) throw std::length_error("TextPool: text too long");
  const std::size_t need = kLengthBytes + text.size();
  if (blocks_.empty() || blocks_.back().size - blocks_.back().used < need) {
    // A text longer than a block gets a block of its own, so it always starts at offset 0.
    if (blocks_.size() >= (std::size_t{1} << (32 - kOffsetBits)))
      throw std::length_error("TextPool: full");
    std::size_t size = need > kBlockBytes ? need : kBlockBytes;
    blocks_.push_back({std::make_unique<char[]>(size), 0, size});
  }
  Block& block = blocks_.back();
  const std::size_t offset = block.used;
  auto length = static_cast<std::uint32_t>(text.size());
  std::memcpy(block.bytes.get() + offset, &length, kLengthBytes);
  if (!text.empty()) std::memcpy(block.bytes.get() + offset + kLengthBytes, text.data(), text.size());
  block.used += need;
  *stored = std::string_view(block.bytes.get() + offset + kLengthBytes, text.size());
  // Example: a text at offset 24 of the second block gets 1 << 20 | 24, which is 1048600.
  return static_cast<Id>((blocks_.size() - 1) << kOffsetBits | offset);
}

std::string_view TextPool::Text(Id id) const {
  const Block& block = blocks_.at(id >> kOffsetBits);
  // Offsets stay below 1 << 20 because a larger block holds one text at offset 0.
  const char* at = block.bytes.get() + (id & (kBlockBytes - 1));
  std::uint32_t length = 0;
  std::memcpy(&length, at, kLengthBytes);
  return {at + kLengthBytes, length};
}

}  // namespace rv
