/*
 * Parses key-line text. ParseKeyLines cuts the text into lines and splits each at its separator,
 * FoldKeyLines turns the lines into stores under known keys, and LastValue picks the latest store.
 * ReadKeyLineFile converts from code page 932 before parsing.
 */
#include "common/key_lines.h"

#include <algorithm>
#include <array>

#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/text.h"

namespace rv::keylines {

namespace {

// One pair is removed, and only when both ends match. "\"a" and a one-character part are returned
// unchanged.
std::string_view Unquote(std::string_view part) {
  if (part.size() < 2) return part;
  bool quoted = part.front() == '"' && part.back() == '"';
  bool bracketed = part.front() == '<' && part.back() == '>';
  return quoted || bracketed ? part.substr(1, part.size() - 2) : part;
}

KeyLine SplitLine(std::string_view line) {
  // A tab anywhere wins over an earlier comma: "a,b\tc" splits into "a,b" and "c".
  std::size_t at = line.find('\t');
  if (at == std::string_view::npos) at = line.find(',');
  // A line with no separator becomes a key with an empty value, which is the shape that continues
  // a value.
  if (at == std::string_view::npos) return {std::string(Unquote(text::TrimLineBlanks(line))), {}};
  return {std::string(Unquote(text::TrimLineBlanks(line.substr(0, at)))),
          std::string(Unquote(text::TrimLineBlanks(line.substr(at + 1))))};
}

}  // namespace

std::vector<KeyLine> ParseKeyLines(std::string_view utf8Text) {
  std::vector<KeyLine> lines;
  while (!utf8Text.empty()) {
    std::size_t end = utf8Text.find('\n');
    std::string_view line = utf8Text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(SplitLine(line));
    // A final newline ends the loop without an empty last line: "a\n" gives one line, while
    // "a\n\nb" gives three.
    if (end == std::string_view::npos) break;
    utf8Text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<KeyLine> FoldKeyLines(const std::vector<KeyLine>& lines,
                                  std::span<const std::string_view> knownKeys) {
  std::vector<KeyLine> stores;
  std::string currentKey;
  for (const KeyLine& line : lines) {
    if (std::find(knownKeys.begin(), knownKeys.end(), line.key) != knownKeys.end()) {
      // A known key becomes the current key even when its value is empty, so the lines that follow
      // continue it.
      currentKey = line.key;
      if (!line.value.empty()) stores.push_back(line);
    } else if (line.value.empty() && !currentKey.empty() && !line.key.empty()) {
      stores.push_back({currentKey, line.key});
    }
  }
  return stores;
}

std::optional<std::string> LastValue(const std::vector<KeyLine>& stores, std::string_view key) {
  for (auto it = stores.rbegin(); it != stores.rend(); ++it)
    if (it->key == key) return it->value;
  return std::nullopt;
}

std::optional<std::vector<KeyLine>> ReadKeyLineFile(std::string_view path) {
  std::optional<std::string> bytes = files::ReadFile(path);
  // A file that cannot be read gives nothing. A readable empty file gives an empty list.
  if (!bytes) return std::nullopt;
  return ParseKeyLines(cp932::ToUtf8(*bytes));
}

}  // namespace rv::keylines
