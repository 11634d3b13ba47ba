// Key lines: the plain-text format of the construction file of a building-photo folder
// ("INDEX.TXT", "工事情報.TXT") and of the attribute file beside each of its photographs.
//
// A line is "key<TAB>value" or, without a tab, "key,value"; both parts are trimmed and lose
// one pair of enclosing double quotes or angle brackets. A line whose key is unknown and whose
// value is empty continues the value of the last known key.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rv::keylines {

struct KeyLine {
  std::string key;
  std::string value;
  bool operator==(const KeyLine&) const = default;
};

// Every line of a UTF-8 text split into key and value (CR LF and LF line ends alike).
std::vector<KeyLine> ParseKeyLines(std::string_view utf8Text);

// What the lines store, in file order: a known key with a non-empty value stores that value;
// a continuation stores its text under the current key. Other lines store nothing. A reader
// that keeps one value per key takes the last store (LastValue).
std::vector<KeyLine> FoldKeyLines(const std::vector<KeyLine>& lines,
                                  std::span<const std::string_view> knownKeys);

// The value of the last store of key, or nothing.
std::optional<std::string> LastValue(const std::vector<KeyLine>& stores, std::string_view key);

// A key-line file read as code page 932 and parsed; nothing when it cannot be read.
std::optional<std::vector<KeyLine>> ReadKeyLineFile(std::string_view path);

}  // namespace rv::keylines
