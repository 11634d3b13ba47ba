#include "platform/xml_markup.h"

#include <algorithm>

#include "platform/cp932.h"

namespace rv::xml {

void RootChildCounter::Feed(std::string_view piece, bool last) {
  text_.erase(0, at_);
  at_ = 0;
  text_ += piece;
  while (at_ < text_.size() && Step(last)) {
  }
  if (last) text_.clear(), at_ = 0;
}

bool RootChildCounter::Step(bool last) {
  std::size_t lt = text_.find('<', at_);
  if (lt == std::string::npos) {
    if (!last) return false;  // the text may go on in the next piece
    if (depth_ == 1) CountText(at_, text_.size());
    at_ = text_.size();
    return false;
  }
  if (depth_ == 1) CountText(at_, lt);
  at_ = lt;
  return Markup(last);
}

// Character data directly under the root: text nodes that a reference to a declared entity
// splits, the reference being a node of its own; character and predefined references stay
// inside the text.
void RootChildCounter::CountText(std::size_t begin, std::size_t end) {
  for (std::size_t k = begin; k < end; ++k) {
    char c = text_[k];
    if (c == '&' && IsEntityReference(k, end)) {
      Node();
      k = text_.find(';', k);
      continue;
    }
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
      if (!inText_) ++count_;
      inText_ = true;
    }
  }
}

bool RootChildCounter::IsEntityReference(std::size_t at, std::size_t end) const {
  std::size_t semicolon = text_.find(';', at);
  if (semicolon == std::string::npos || semicolon >= end) return false;
  std::string_view name = std::string_view(text_).substr(at + 1, semicolon - at - 1);
  return !name.empty() && name[0] != '#' && name != "amp" && name != "lt" && name != "gt" &&
         name != "quot" && name != "apos";
}

// A node other than text directly under the root.
void RootChildCounter::Node() {
  if (depth_ == 1) ++count_;
  inText_ = false;
}

bool RootChildCounter::SkipPast(std::string_view end) {
  std::size_t found = text_.find(end, at_);
  if (found == std::string::npos) return false;
  at_ = found + end.size();
  return true;
}

bool RootChildCounter::PairAt(std::size_t k) const {
  return codePage932_ && static_cast<unsigned char>(text_[k]) >= 0x81 && k + 1 < text_.size() &&
         cp932::IsPair(static_cast<unsigned char>(text_[k]), static_cast<unsigned char>(text_[k + 1]));
}

// "]]>" may start inside a double-byte character of code page 932, so the scan goes a
// character at a time there.
bool RootChildCounter::SkipPastCdataEnd() {
  if (!codePage932_) return SkipPast("]]>");
  for (std::size_t k = at_ + 9; k < text_.size(); ++k) {
    if (PairAt(k)) {
      ++k;
    } else if (text_.compare(k, 3, "]]>") == 0) {
      at_ = k + 3;
      return true;
    }
  }
  return false;
}

// Skips to the '>' that closes the markup at at_, passing over quoted values and, in a
// document type declaration, the bracketed internal subset.
bool RootChildCounter::SkipTag() {
  // Most tags hold no quote and no bracket: they end at the first '>', a byte that no
  // double-byte character holds either.
  std::size_t close = text_.find('>', at_ + 1);
  if (close == std::string::npos) return false;
  auto plain = [](char c) { return c != '"' && c != '\'' && c != '[' && c != ']'; };
  if (std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(at_) + 1, text_.begin() + static_cast<std::ptrdiff_t>(close), plain)) {
    at_ = close + 1;
    return true;
  }
  char quote = 0;
  int brackets = 0;
  for (std::size_t k = at_ + 1; k < text_.size(); ++k) {
    char c = text_[k];
    if (PairAt(k)) {
      ++k;  // neither byte is markup
    } else if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++brackets;
    } else if (c == ']') {
      --brackets;
    } else if (c == '>' && brackets <= 0) {
      at_ = k + 1;
      return true;
    }
  }
  return false;
}

bool RootChildCounter::Markup(bool last) {
  std::string_view rest = std::string_view(text_).substr(at_);
  // "<![CDATA[" is the longest opening that tells the kind of markup.
  if (!last && rest.size() < 9) return false;
  bool complete = true;
  if (rest.starts_with("<!--")) {
    complete = SkipPast("-->");
    if (complete) Node();
  } else if (rest.starts_with("<![CDATA[")) {
    complete = SkipPastCdataEnd();
    if (complete) Node();
  } else if (rest.starts_with("<?")) {
    complete = SkipPast("?>");
    if (complete) Node();
  } else if (rest.starts_with("<!")) {
    complete = SkipTag();  // the document type declaration, before the root
  } else if (rest.starts_with("</")) {
    complete = SkipTag();
    if (complete) --depth_, inText_ = false;
  } else {
    complete = SkipTag();
    if (complete) {
      Node();
      if (text_[at_ - 1] != '>' || text_[at_ - 2] != '/') ++depth_;
    }
  }
  // Markup cut off by the end of the file: the parse fails there, and the count no longer matters.
  if (!complete && last) at_ = text_.size();
  return complete;
}

}  // namespace rv::xml
