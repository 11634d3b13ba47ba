// The value rules: which characters an item may hold and how many bytes it may take, judged
// on the value's code page 932 form; plus the file-name patterns of the photo checkers. The
// date patterns are the text helpers of common/dates.h.
#pragma once

#include <span>
#include <string_view>

#include "checker/engine/rule_codes.h"

namespace rv::check {

// The rule kind handed to CheckText with every value.
enum TextKind : int {
  kNumber = 1,              // digits and the full stop
  kUpperSingleText = 2,     // single-byte 32-127 without a to z
  kSingleText = 3,          // single-byte 32-127
  kDoubleText = 4,          // double-byte only, flagged per character class
  kMixedNoLowerText = 5,    // flagged per character class, single-byte lower case flagged
  kGeneralText = 6,         // flagged per character class
  kDoubleFileName = 7,      // double-byte only, file-name characters flagged as well
  kUpperName = 8,           // full stop, digits, A to Z, underscore
  kHyphenCode = 9,          // hyphen-minus and digits
  kSignedDecimal = 10,      // hyphen-minus, full stop and digits
};

// The rule codes a value breaks. maxBytes is the limit in code page 932 bytes; exact asks
// for exactly maxBytes; symbols flags double-byte symbols that belong in single-byte form.
// Never fails: any text, also invalid UTF-8, gives a set of codes.
RuleCodes CheckText(std::string_view value, int kind, int maxBytes, bool exact = false,
                    bool symbols = false);
// The same on the value's code page 932 character codes (lead x 256 + trail for a double-byte
// character).
RuleCodes CheckCharCodes(std::span<const int> codes, int kind, int maxBytes, bool exact = false,
                         bool symbols = false);

// File names as the photo file lists them; case matters.
bool IsPhotoFileName(std::string_view name);           // P + seven digits + .JPG
bool IsDrawingFileName(std::string_view name);         // D + seven digits + .JPG or .TIF
bool IsLongPhotoName(std::string_view name);           // *?.JPG, at most 254 bytes
bool IsLongPhotoOrDrawingName(std::string_view name);  // *?.JPG or *?.TIF, at most 254 bytes
bool IsShortPhotoName(std::string_view name);          // *?.JPG, at most 80 bytes

}  // namespace rv::check
