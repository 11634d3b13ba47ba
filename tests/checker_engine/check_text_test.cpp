// The value rules: every rule kind, every line of the per-character chain, the two flags, and
// values that are not well-formed text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "checker/engine/check_text.h"

namespace rv::check {
namespace {

// Checks the value rules of CheckText and CheckCharCodes and the photo and drawing file-name
// predicates against expected results. A parameterized table passes each case's value, kind, byte
// limit and two flags to CheckText and compares the whole RuleCodes bitmask, so a missing or an
// extra bit fails the row. A seeded random test feeds arbitrary bytes through every kind and
// checks which bits each group of kinds may set. The file-name tests check five predicates on the
// same names, and the byte limits measured in code page 932.
struct TextCase {
  const char* label;
  std::string value;
  int kind;
  int maxBytes;
  RuleCodes expected;
  bool exact = false;
  bool symbols = false;
};

// Joins piece times times; zero or a negative count gives an empty string. Long values are built
// this way so that their code page byte count is easy to work out: 64 "あ" is 128 bytes.
std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

class CheckTextCases : public testing::TestWithParam<TextCase> {};

// The label goes into the failure message, since a parameterized row is otherwise named only by
// its index.
TEST_P(CheckTextCases, GivesTheRuleCodes) {
  const TextCase& c = GetParam();
  EXPECT_EQ(CheckText(c.value, c.kind, c.maxBytes, c.exact, c.symbols), c.expected) << c.label;
}

// Expected codes are ORed when a value breaks several rules. exact and symbols default to false,
// so a row that sets symbols must also spell out exact. Example: "65 double-byte in 128" is 65 × 2
// = 130 bytes, over 128, so the only code is kTooLong.
const TextCase kTextCases[] = {
    // Empty values and unknown kinds.
    {"empty number", "", kNumber, 8, kMissing},
    {"empty general", "", kGeneralText, 8, kMissing},
    {"empty with unknown kind", "", 11, 8, kMissing},
    {"kind 11", "abc", 11, 8, kBadKind},
    {"kind 0", "abc", 0, 8, kBadKind},
    {"negative kind", "abc", -4, 8, kBadKind},
    // Lengths in code page 932 bytes.
    {"six bytes over five", "ABC123", kUpperSingleText, 5, kTooLong},
    {"64 double-byte in 128", Repeat("あ", 64), kGeneralText, 128, kNoError},
    {"65 double-byte in 128", Repeat("あ", 65), kGeneralText, 128, kTooLong},
    {"too long and forbidden", "abcdef", kNumber, 3, kTooLong | kForbiddenChar},
    {"exact length met", "1234", kNumber, 4, kNoError, true},
    {"exact length missed", "1234", kNumber, 5, kWrongLength, true},
    {"exact and too long", "123456", kNumber, 5, kTooLong | kWrongLength, true},
    // Kinds that stop at the first forbidden character.
    {"decimal number", "12.5", kNumber, 8, kNoError},
    {"thousands comma", "1,000", kNumber, 8, kForbiddenChar},
    {"double-byte digit in a number", "１", kNumber, 8, kForbiddenChar},
    {"orderer code with Z", "01Z00001", kNumber, 8, kForbiddenChar},
    {"upper-case code", "AB-12 #~", kUpperSingleText, 20, kNoError},
    {"lower case in kind 2", "abc", kUpperSingleText, 10, kForbiddenChar},
    {"backquote in kind 2", "A`B", kUpperSingleText, 10, kNoError},
    {"single-byte text", "abc~ XYZ", kSingleText, 10, kNoError},
    {"katakana in single-byte text", "abｱ", kSingleText, 10, kForbiddenChar},
    {"kanji in single-byte text", "工", kSingleText, 10, kForbiddenChar},
    {"tab in single-byte text", "a\tb", kSingleText, 10, kForbiddenChar},
    {"file name", "P0000001.JPG", kUpperName, 12, kNoError},
    {"underscore name", "A_B9", kUpperName, 12, kNoError},
    {"lower-case file name", "p0000001.jpg", kUpperName, 12, kForbiddenChar},
    {"hyphen in kind 8", "A-B", kUpperName, 12, kForbiddenChar},
    {"hyphenated code", "123-45", kHyphenCode, 10, kNoError},
    {"hyphenated date with slash", "2004/04/01", kHyphenCode, 10, kForbiddenChar},
    {"full stop in kind 9", "12.3", kHyphenCode, 10, kForbiddenChar},
    {"signed decimal", "-12.5", kSignedDecimal, 10, kNoError},
    {"plus sign", "+1", kSignedDecimal, 10, kForbiddenChar},
    // The per-character chain.
    {"kanji and ASCII", "工事ABC", kGeneralText, 254, kNoError},
    {"double-byte letters", "工事ＡＢＣ", kGeneralText, 254, kDoubleLetter},
    {"lower double-byte letter", "ａ", kDoubleText, 254, kDoubleLetter},
    {"double-byte digit", "工事０", kMixedNoLowerText, 254, kDoubleDigit},
    {"single-byte katakana", "ｺｳｼﾞ", kGeneralText, 254, kSingleKatakana},
    {"tab", "工事\t内容", kGeneralText, 254, kTab},
    {"line breaks", "工事\r\n内容", kGeneralText, 254, kLineBreak},
    {"tab, break, katakana", "\t\nｱ", kGeneralText, 254, kTab | kLineBreak | kSingleKatakana},
    {"lower case in kind 5", "工事abc", kMixedNoLowerText, 254, kSingleLower},
    {"upper case in kind 5", "工事ABC", kMixedNoLowerText, 254, kNoError},
    {"single-byte digit in kind 4", "工事1", kDoubleText, 254, kNotDoubleByte | kSingleDigit},
    {"single-byte letter in kind 4", "工事A", kDoubleText, 254,
     kNotDoubleByte | kSingleLetterOrSymbol},
    {"katakana in kind 4", "工事ｱ", kDoubleText, 254, kNotDoubleByte | kSingleKatakana},
    {"all double-byte in kind 4", "工事", kDoubleText, 254, kNoError},
    {"slash in kind 7", "書類/一", kDoubleFileName, 254, kNotDoubleByte | kFileNameChar},
    {"colon and star in kind 7", "a:*", kDoubleFileName, 254, kNotDoubleByte | kFileNameChar},
    {"slash in kind 6", "書類/一", kGeneralText, 254, kNoError},
    {"circled one", "工事①", kGeneralText, 254, kMachineDependent1},
    {"small roman one", "ⅰ", kGeneralText, 254, kMachineDependent3},
    {"two machine ranges", "①ⅰ", kGeneralText, 254, kMachineDependent1 | kMachineDependent3},
    {"user-defined character", "\uE000", kGeneralText, 254, kGaiji},
    {"double-byte symbol, flag off", "（工事）", kGeneralText, 254, kNoError},
    {"double-byte symbol, flag on", "（工事）", kGeneralText, 254, kDoubleSymbol, false, true},
    {"other double-byte symbol, flag on", "「工事」", kGeneralText, 254, kNoError, false, true},
    // Text that is not well-formed, and characters without a code: each counts as "?".
    {"emoji as question mark", "😀", kSingleText, 10, kNoError},
    {"emoji counts one byte", "😀😀", kSingleText, 1, kTooLong},
    {"emoji in a number", "😀", kNumber, 10, kForbiddenChar},
    {"emoji in kind 4", "😀", kDoubleText, 10, kNotDoubleByte | kSingleLetterOrSymbol},
    {"invalid UTF-8", "\xff\xfe", kSingleText, 10, kNoError},
    {"invalid UTF-8 counts bytes", "\xff\xfe", kSingleText, 1, kTooLong},
    {"lone surrogate", "\xed\xa0\x80", kGeneralText, 254, kNoError},
    {"NUL byte in single-byte text", std::string("a\0b", 3), kSingleText, 10, kForbiddenChar},
    {"NUL byte in general text", std::string("a\0b", 3), kGeneralText, 10, kNoError},
    {"1 MB value, general", Repeat("工事ABCｱ", 100000), kGeneralText, 254,
     kTooLong | kSingleKatakana},
    {"1 MB value, number", Repeat("9", 1 << 20) + "x", kNumber, 254, kTooLong | kForbiddenChar},
};

INSTANTIATE_TEST_SUITE_P(Table, CheckTextCases, testing::ValuesIn(kTextCases));

// Codes that text in UTF-8 cannot reach (the code page maps these characters to their other
// codes) are still classified.
TEST(CheckCharCodes, ClassifiesEveryCodeRange) {
  // The codes are given as code page numbers, not as text. The last case puts three codes in one
  // call and expects the OR of each code's own flag.
  const struct {
    std::vector<int> codes;
    RuleCodes expected;
  } cases[] = {
      {{0xED40}, kMachineDependent2},
      {{0xEEFC}, kMachineDependent2},
      {{0x8540}, kMachineDependent1},
      {{0x889E}, kMachineDependent1},
      {{0x889F}, kNoError},
      {{0xFC4B}, kMachineDependent3},
      {{0xF9FC}, kGaiji},
      {{0xF040, 0xED40, 0x8740}, kGaiji | kMachineDependent2 | kMachineDependent1},
  };
  // Each case is labelled by its first code, printed as a decimal number.
  for (const auto& c : cases)
    EXPECT_EQ(CheckCharCodes(c.codes, kGeneralText, 254), c.expected) << c.codes[0];
}

// Arbitrary bytes: scan kinds only ever give 2, 4 and 8; chain kinds never give 8.
TEST(CheckText, AnyBytesGiveOnlyTheKindsCodes) {
  // The fixed seed makes every run draw the same 20000 values, so a failure can be reproduced.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> byte(0, 255), size(1, 40);
  // Values are 1 to 40 bytes long, so none is empty and kMissing cannot come from emptiness.
  for (int round = 0; round < 20000; ++round) {
    std::string value;
    for (int n = size(random); n > 0; --n) value += static_cast<char>(byte(random));
    // Every value is checked under each kind 1 to 10; all ten are kinds that the table uses.
    for (int kind = 1; kind <= 10; ++kind) {
      // round % 2 and round % 3 vary the two flags through all four combinations: round 0 sets
      // both, round 1 neither, round 2 only exact, round 3 only symbols.
      RuleCodes codes = CheckText(value, kind, 20, round % 2 == 0, round % 3 == 0);
      // Kinds 1 to 3 and 8 to 10 are the scan kinds; kinds 4 to 7 go through the per-character
      // chain.
      bool scanKind = kind <= 3 || kind >= 8;
      if (scanKind) {
        // Masking off the three allowed bits must leave nothing, so any other code from a scan
        // kind fails. The kind is printed on failure.
        EXPECT_EQ(codes & ~(kTooLong | kWrongLength | kForbiddenChar), 0u) << kind;
      } else {
        // A chain kind must never set kForbiddenChar. kMissing and kBadKind are also checked, and
        // the non-empty values and in-range kinds never call for them.
        EXPECT_EQ(codes & (kForbiddenChar | kMissing | kBadKind), 0u) << kind;
      }
    }
  }
}

// Each row gives the expected answer of all five predicates for one name, so a name that should
// match one pattern and not another is checked both ways.
TEST(FileNamePatterns, MatchAsThePhotoFileWritesThem) {
  const struct {
    const char* name;
    bool photo, drawing, longPhoto, longPhotoOrDrawing, shortPhoto;
  } cases[] = {
      {"P0000001.JPG", true, false, true, true, true},
      {"P0000001.jpg", false, false, false, false, false},
      {"P000001.JPG", false, false, true, true, true},
      {"P00000001.JPG", false, false, true, true, true},
      {"PA000001.JPG", false, false, true, true, true},
      {"D0000001.JPG", false, true, true, true, true},
      {"D0000001.TIF", false, true, false, true, false},
      {"D0000001.TIFF", false, false, false, false, false},
      {".JPG", false, false, false, false, false},
      {"写真.JPG", false, false, true, true, true},
      {"", false, false, false, false, false},
  };
  // The name labels a failure; the empty name prints as nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(IsPhotoFileName(c.name), c.photo) << c.name;
    EXPECT_EQ(IsDrawingFileName(c.name), c.drawing) << c.name;
    EXPECT_EQ(IsLongPhotoName(c.name), c.longPhoto) << c.name;
    EXPECT_EQ(IsLongPhotoOrDrawingName(c.name), c.longPhotoOrDrawing) << c.name;
    EXPECT_EQ(IsShortPhotoName(c.name), c.shortPhoto) << c.name;
  }
}

TEST(FileNamePatterns, CountCodePageBytes) {
  // 38 double-byte characters and ".JPG": 80 bytes; one more character is 82.
  std::string name80 = Repeat("写", 38) + ".JPG";
  // 38 × 2 + 4 = 80 bytes passes, and one more "写" makes 82, which fails.
  EXPECT_TRUE(IsShortPhotoName(name80));
  EXPECT_FALSE(IsShortPhotoName("写" + name80));
  // 125 × 2 + 4 = 254 bytes passes IsLongPhotoName; one more "写" makes 256, and even
  // IsLongPhotoOrDrawingName rejects it.
  std::string name254 = Repeat("写", 125) + ".JPG";
  EXPECT_TRUE(IsLongPhotoName(name254));
  EXPECT_FALSE(IsLongPhotoOrDrawingName("写" + name254));
}

}  // namespace
}  // namespace rv::check
