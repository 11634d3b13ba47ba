// The blanks that surround a value, each kind named for where it counts as one. The kinds
// differ on purpose: a stored value keeps its tabs, a line of a text file loses its CR, XML
// formatting includes line feeds, and a path of C white space names nothing.
#pragma once

#include <string_view>

namespace rv::text {

// Half-width spaces only.
std::string_view TrimSpaces(std::string_view text);
// Spaces, tabs and the carriage return of a CRLF line end.
std::string_view TrimLineBlanks(std::string_view text);
// XML white space: space, tab, carriage return and line feed.
bool IsXmlWhitespace(char c);
std::string_view TrimXmlWhitespace(std::string_view text);
// The white space of the C locale: XML's and the vertical tab and form feed.
std::string_view TrimCWhitespace(std::string_view text);

}  // namespace rv::text
