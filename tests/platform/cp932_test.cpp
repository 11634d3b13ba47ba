#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace rv::cp932 {
namespace {

TEST(CodePage932, CodesAndByteLengths) {
  struct Case {
    const char* text;
    std::vector<int> codes;
    std::size_t bytes;
  } cases[] = {
      {"A", {0x41}, 1},
      {"ｱ", {0xB1}, 1},                       // half-width katakana: one byte
      {"写", {0x8ECA}, 2},
      {"①", {0x8740}, 2},                     // extension characters of the Windows code page
      {"㈱", {0x878A}, 2},
      {"Ⅲ", {0x8756}, 2},
      {"～", {0x8160}, 2},                     // full-width tilde, as Windows maps it
      {"\xF0\x9F\x98\x80", {kNoCode}, 1},    // emoji: no code
      {"\xC3\xA9", {kNoCode}, 1},            // é: no code
      {"\xFF", {kNoCode}, 1},                // invalid UTF-8
      {"\xED\xA0\x80", {kNoCode, kNoCode, kNoCode}, 3},  // a lone surrogate is three bad bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharCodes(c.text), c.codes) << c.text;
    EXPECT_EQ(ByteLength(c.text), c.bytes) << c.text;
  }
  EXPECT_EQ(CharCodes(std::string_view("a\0b", 3)), (std::vector<int>{0x61, 0, 0x62}));
}

TEST(CodePage932, RoundTripAndInvalidBytes) {
  std::string text = "工事写真①㈱Ⅲ～－ｱ ABC";
  EXPECT_EQ(ToUtf8(FromUtf8(text)), text);
  EXPECT_EQ(FromUtf8("é写"), "?\x8E\xCA");
  // A lead byte without a valid trail, and a lone trail region byte, each become U+FFFD.
  EXPECT_EQ(ToUtf8("\x81"), "\xEF\xBF\xBD");
  EXPECT_EQ(ToUtf8("\x81\x20x"), "\xEF\xBF\xBD x");
}

TEST(CodePage932, DecodingInPiecesEqualsDecodingWhole) {
  // Double-byte characters, a lead byte with an invalid trail, and a lead byte at the very end.
  const std::string bytes = FromUtf8("a①漢字ｶﾅ㈱b") + "\x81\x20" + FromUtf8("表") + "\x82";
  const std::string whole = ToUtf8(bytes);
  for (std::size_t piece = 1; piece <= bytes.size(); ++piece) {
    Utf8Decoder decoder;
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += piece) decoder.Feed(std::string_view(bytes).substr(at, piece), out);
    decoder.Finish(out);
    EXPECT_EQ(out, whole) << "pieces of " << piece;
  }
}

TEST(CodePage932, TruncateNeverSplitsADoubleByteCharacter) {
  struct Case {
    const char* text;
    std::size_t limit;
    const char* expected;
  } cases[] = {
      {"写真", 3, "写"}, {"写真", 4, "写真"}, {"A写", 2, "A"}, {"ABC", 0, ""}, {"ｱｲｳ", 2, "ｱｲ"},
  };
  for (const auto& c : cases) EXPECT_EQ(TruncateToBytes(c.text, c.limit), c.expected) << c.text;
}

}  // namespace
}  // namespace rv::cp932
