#include "platform/xml_markup.h"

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

// Skips to the '>' that closes the markup at at_, passing over quoted values and, in a
// document type declaration, the bracketed internal subset.
bool RootChildCounter::SkipTag() {
  char quote = 0;
  int brackets = 0;
  for (std::size_t k = at_ + 1; k < text_.size(); ++k) {
    char c = text_[k];
    if (quote) {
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
    complete = SkipPast("]]>");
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
