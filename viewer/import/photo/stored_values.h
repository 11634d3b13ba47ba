// How the photo readers turn delivered values into the values they store: texts cut to what
// a text column holds, dates in eight digits, and the names under which the viewer finds a
// photo's files again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rv::import {

// The most code-page-932 bytes a text column of the photo database holds.
inline constexpr std::size_t kColumnBytes = 255;

// A value longer than a column, cut to its first kColumnBytes bytes without splitting a
// double-byte character and trimmed of spaces; shorter values are kept as they are.
std::string CutToColumn(std::string_view value);

// Eight digits are kept as written; another text that reads as a date becomes "yyyymmdd";
// nothing for a text that is no date.
std::optional<std::string> StoredDate(std::string_view value);

// prefix, the last seven digits of number padded with "0", ".", and the extension of
// deliveredName (the text after its last "."; the whole name when it has none).
std::string StoredFileName(std::string_view prefix, std::string_view number,
                           std::string_view deliveredName);

// The value as a 32-bit integer: optional blanks and sign, then digits. Nothing for any
// other text or a number out of range.
std::optional<int> ParseLong(std::string_view text);

}  // namespace rv::import
