// Counts the children of the root the way Node::childNodes counts them, by a light scan of the
// markup (tags, comments, CDATA sections, processing instructions, the document type
// declaration with its internal subset, quoted attribute values). It trusts the markup to be
// well formed: the parse that follows finds any fault, and a count that is off only skews
// progress. The text comes in pieces, as a file is read a block at a time, in UTF-8 or as the
// raw bytes of code page 932: that saves decoding the file once more, and the scan steps over
// each double-byte character, whose second byte may look like '[' or ']'.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rv::xml {

class RootChildCounter {
 public:
  explicit RootChildCounter(bool codePage932 = false) : codePage932_(codePage932) {}
  // Scans the next piece of the text; last marks the final one.
  void Feed(std::string_view piece, bool last);
  std::size_t Count() const { return count_; }

 private:
  // Each step scans one construct from at_ and is false, leaving at_ where it was, when the
  // construct is not complete in text_ yet.
  bool Step(bool last);
  bool Markup(bool last);
  void CountText(std::size_t begin, std::size_t end);
  bool IsEntityReference(std::size_t at, std::size_t end) const;
  void Node();
  bool SkipPast(std::string_view end);
  bool SkipPastCdataEnd();
  // Whether the bytes at k are one double-byte character.
  bool PairAt(std::size_t k) const;
  bool SkipTag();

  bool codePage932_;
  std::string text_;  // what is not scanned yet, from the start of an unfinished construct
  std::size_t at_ = 0;
  int depth_ = 0;
  bool inText_ = false;
  std::size_t count_ = 0;
};

}  // namespace rv::xml
