/*
 * Each trim function hands its own set of blank characters to one shared trimmer, which returns a
 * view into the caller's text, so the result lives only as long as that text does.
 */
#include "platform/text.h"

namespace rv::text {
namespace {

constexpr std::string_view kXmlWhitespace = " \t\r\n";

std::string_view TrimAny(std::string_view text, std::string_view blanks) {
  std::size_t first = text.find_first_not_of(blanks);
  // Empty or all-blank text gives an empty view.
  if (first == std::string_view::npos) return {};
  // For "  ab " with blanks " ", first is 2 and the last non-blank is 3, so the length is 3 - 2 +
  // 1 = 2.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) { return TrimAny(text, " "); }
std::string_view TrimLineBlanks(std::string_view text) { return TrimAny(text, " \t\r"); }
bool IsXmlWhitespace(char c) { return kXmlWhitespace.find(c) != std::string_view::npos; }
std::string_view TrimXmlWhitespace(std::string_view text) { return TrimAny(text, kXmlWhitespace); }
std::string_view TrimCWhitespace(std::string_view text) { return TrimAny(text, " \t\n\v\f\r"); }

}  // namespace rv::text
