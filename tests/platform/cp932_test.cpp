#include "platform/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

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

// The system's converter, whole input or nothing: the reference the decoder must agree with.
std::string SystemToUtf8(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string out(bytes.size() * 3 + 4, '\0');
  char* src = const_cast<char*>(bytes.data());
  char* dst = out.data();
  std::size_t srcLeft = bytes.size(), dstLeft = out.size();
  bool whole = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1) && srcLeft == 0;
  iconv_close(cd);
  return whole ? out.substr(0, out.size() - dstLeft) : std::string();
}

TEST(CodePage932, DecodesEveryCharacterAsTheSystemConverterDoes) {
  std::string all;  // every character the system converts, single bytes and pairs, in one text
  for (int lead = 0x01; lead <= 0xFC; ++lead) {
    std::vector<std::string> inputs;
    if ((lead >= 0x81 && lead <= 0x9F) || lead >= 0xE0) {
      for (int trail = 0x40; trail <= 0xFC; ++trail) inputs.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    } else {
      inputs.push_back(std::string(1, static_cast<char>(lead)));
    }
    for (const std::string& input : inputs) {
      std::string expected = SystemToUtf8(input);
      if (expected.empty()) continue;
      EXPECT_EQ(ToUtf8(input), expected) << std::hex << static_cast<unsigned char>(input[0]) + 0;
      all += input;
    }
  }
  ASSERT_GT(all.size(), 15000u);
  // Far longer than the decoder's buffer, so that every way a character meets its end is met.
  EXPECT_EQ(ToUtf8(all), SystemToUtf8(all));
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
