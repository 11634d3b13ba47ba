// Code page 932 (Shift_JIS as Windows writes it). Text inside the system is UTF-8; this
// code page appears only where the system measures or writes it: byte lengths, character
// classes, the check-data file and the text files of building-photo folders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rv::cp932 {

// The code of a character that the code page cannot represent.
inline constexpr int kNoCode = 63;  // '?'

// UTF-8 to code page 932; a character without a code becomes '?'.
std::string FromUtf8(std::string_view utf8);
// Code page 932 to UTF-8; an invalid byte sequence becomes U+FFFD and reading goes on.
std::string ToUtf8(std::string_view bytes);
// ToUtf8 in pieces, for a file read a block at a time: a lead byte that ends one piece is
// decoded with the first byte of the next, so the result equals ToUtf8 of the whole.
class Utf8Decoder {
 public:
  void Feed(std::string_view bytes, std::string& out);
  // Decodes a lead byte left over at the end of the input.
  void Finish(std::string& out);

 private:
  int pendingLead_ = -1;
};

// Length in bytes of the text written in code page 932 (a double-byte character counts 2,
// a character without a code counts 1, as its '?').
std::size_t ByteLength(std::string_view utf8);
// The code of each character of a UTF-8 text: lead × 256 + trail for a double-byte
// character, the byte itself for a single-byte one, kNoCode for one without a code.
std::vector<int> CharCodes(std::string_view utf8);
// The code of one Unicode character, as CharCodes gives it.
int CharCode(char32_t ch);
// The Unicode characters of a UTF-8 text; an invalid sequence gives U+FFFD.
std::u32string ToCodePoints(std::string_view utf8);
// UTF-8 of Unicode characters.
std::string FromCodePoints(std::u32string_view chars);
// Whether two bytes of code page 932 text are one double-byte character, as decoding takes
// them; else the first is a character of its own and the second starts the next.
bool IsPair(unsigned char first, unsigned char second);
// Cuts a UTF-8 text to at most maxBytes bytes of code page 932 without splitting a
// character.
std::string TruncateToBytes(std::string_view utf8, std::size_t maxBytes);

}  // namespace rv::cp932
