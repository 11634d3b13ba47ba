/*
 * Judges one item value against a rule kind. CheckText turns the value into code page 932
 * character codes and CheckCharCodes counts its bytes. A single-byte code counts one byte and a
 * code above 0xFF counts two. It then judges the characters in one of two ways. Kinds 1-3 and 8-10
 * scan with an allowed-set test and stop at the first character outside it. Kinds 4-7 OR together
 * a per-character code taken from a table built once for each kind and symbols flag. The file-name
 * helpers match fixed numbered names or free names with a suffix and a byte limit.
 */
#include "checker/engine/check_text.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include "platform/cp932.h"

namespace rv::check {
namespace {

bool InRange(int code, int low, int high) { return code >= low && code <= high; }

bool IsDigit(int c) { return InRange(c, '0', '9'); }
bool IsDoubleByte(int c) { return c > 0xFF; }

// Characters allowed in the kinds that stop at the first character outside their set.
bool AllowedInNumber(int c) { return IsDigit(c) || c == '.'; }
// The two ranges leave out 97-122 ('a' to 'z'): '`' (96) and '{' (123) pass, 'a' (97) fails.
bool AllowedInUpperSingleText(int c) { return InRange(c, 32, 96) || InRange(c, 123, 127); }
bool AllowedInSingleText(int c) { return InRange(c, 32, 127); }
bool AllowedInUpperName(int c) {
  return c == '.' || IsDigit(c) || InRange(c, 'A', 'Z') || c == '_';
}
bool AllowedInHyphenCode(int c) { return c == '-' || IsDigit(c); }
bool AllowedInSignedDecimal(int c) { return c == '-' || c == '.' || IsDigit(c); }

using Allowed = bool (*)(int);

// Returns nullptr for the chain kinds 4-7 and for unknown kinds; CheckCharCodes tells these apart
// with IsChainKind.
Allowed ScanRule(int kind) {
  switch (kind) {
    case kNumber: return AllowedInNumber;
    case kUpperSingleText: return AllowedInUpperSingleText;
    case kSingleText: return AllowedInSingleText;
    case kUpperName: return AllowedInUpperName;
    case kHyphenCode: return AllowedInHyphenCode;
    case kSignedDecimal: return AllowedInSignedDecimal;
    default: return nullptr;
  }
}

// Double-byte symbols that belong in single-byte form.
constexpr std::array<int, 31> kSymbolsToSingle{
    0x8143, 0x8144, 0x8146, 0x8147, 0x8148, 0x8149, 0x814D, 0x814F, 0x8150, 0x8151, 0x815E,
    0x8162, 0x8167, 0x8168, 0x8169, 0x816A, 0x816D, 0x816E, 0x816F, 0x8170, 0x817B, 0x8181,
    0x8183, 0x8184, 0x818F, 0x8190, 0x8193, 0x8194, 0x8195, 0x8196, 0x8197};
// Only the kDoubleFileName chain line looks these up.
constexpr std::array<int, 11> kFileNameForbidden{'\\', '/', ',', '*', '?', '"',
                                                 ':',  ';', '<', '>', '|'};

bool IsTab(int c) { return c == 9; }
bool IsLineBreak(int c) { return c == 10 || c == 13; }
bool IsLower(int c) { return InRange(c, 'a', 'z'); }
bool IsPrintable(int c) { return InRange(c, 32, 127); }
bool IsKatakana(int c) { return InRange(c, 161, 223); }
bool IsDoubleDigit(int c) { return InRange(c, 0x824F, 0x8258); }
bool IsDoubleLetter(int c) { return InRange(c, 0x8260, 0x8279) || InRange(c, 0x8281, 0x829A); }
bool IsSymbolToSingle(int c) {
  return std::find(kSymbolsToSingle.begin(), kSymbolsToSingle.end(), c) != kSymbolsToSingle.end();
}
bool IsMachineDependent1(int c) { return InRange(c, 0x8540, 0x889E); }
bool IsMachineDependent2(int c) { return InRange(c, 0xED40, 0xEEFC); }
bool IsMachineDependent3(int c) { return InRange(c, 0xFA40, 0xFC4B); }
bool IsGaiji(int c) { return InRange(c, 0xF040, 0xF9FC); }
bool IsFileNameForbidden(int c) {
  return std::find(kFileNameForbidden.begin(), kFileNameForbidden.end(), c) !=
         kFileNameForbidden.end();
}

// The per-character chain of the kinds that look at every character: the first line that
// matches a character gives its code.
constexpr unsigned Kinds(std::initializer_list<int> kinds) {
  // One bit per kind number, e.g. Kinds({4, 5}) = 16 + 32 = 48; kinds go up to 10, so they fit in
  // an unsigned.
  unsigned mask = 0;
  for (int kind : kinds) mask |= 1u << kind;
  return mask;
}
constexpr unsigned kAllChainKinds =
    Kinds({kDoubleText, kMixedNoLowerText, kGeneralText, kDoubleFileName});

struct ChainLine {
  Allowed matches;
  RuleCodes code;
  unsigned kinds;
  // When set, the line applies only if the caller asked for symbols to be flagged.
  bool onlyWithSymbolsFlag;
};

// Order decides: under kDoubleText, '5' meets IsDigit before IsPrintable and gives kSingleDigit.
// Under kGeneralText neither line applies, so '5' gives kNoError.
constexpr std::array<ChainLine, 14> kChain{{
    {IsTab, kTab, kAllChainKinds, false},
    {IsLineBreak, kLineBreak, kAllChainKinds, false},
    {IsDigit, kSingleDigit, Kinds({kDoubleText}), false},
    {IsLower, kSingleLower, Kinds({kMixedNoLowerText}), false},
    {IsPrintable, kSingleLetterOrSymbol, Kinds({kDoubleText}), false},
    {IsKatakana, kSingleKatakana, kAllChainKinds, false},
    {IsDoubleDigit, kDoubleDigit, kAllChainKinds, false},
    {IsDoubleLetter, kDoubleLetter, kAllChainKinds, false},
    {IsSymbolToSingle, kDoubleSymbol, kAllChainKinds, true},
    {IsMachineDependent1, kMachineDependent1, kAllChainKinds, false},
    {IsMachineDependent2, kMachineDependent2, kAllChainKinds, false},
    {IsMachineDependent3, kMachineDependent3, kAllChainKinds, false},
    {IsGaiji, kGaiji, kAllChainKinds, false},
    {IsFileNameForbidden, kFileNameChar, Kinds({kDoubleFileName}), false},
}};

// Skips lines not meant for this kind and symbol lines when symbols is false; returns the first
// match's code, or kNoError when none matches.
RuleCodes ChainCode(int code, int kind, bool symbols) {
  for (const ChainLine& line : kChain) {
    if (!(line.kinds & (1u << kind)) || (line.onlyWithSymbolsFlag && !symbols)) continue;
    if (line.matches(code)) return line.code;
  }
  return kNoError;
}

// The chain evaluated once for every code of one kind and flag: a value is then judged with
// one look-up per character, which keeps long texts cheap.
using ChainTable = std::array<RuleCodes, 0x10000>;

// Only kinds 4-7 reach this, because CheckCharCodes returns earlier for the others, so slot =
// (kind - 4) * 2 + symbols stays in 0..7. For example, kind 6 with symbols gives slot 5. call_once
// builds each table once, even with concurrent callers, and the table is then kept for the rest of
// the run.
const ChainTable& ChainTableFor(int kind, bool symbols) {
  static std::array<std::unique_ptr<ChainTable>, 8> tables;
  static std::once_flag built[8];
  int slot = (kind - kDoubleText) * 2 + (symbols ? 1 : 0);
  std::call_once(built[slot], [&] {
    auto table = std::make_unique<ChainTable>();
    for (int code = 0; code < 0x10000; ++code) (*table)[code] = ChainCode(code, kind, symbols);
    tables[slot] = std::move(table);
  });
  return *tables[slot];
}

bool IsChainKind(int kind) { return kind >= kDoubleText && kind <= kDoubleFileName; }
bool IsDoubleOnlyKind(int kind) { return kind == kDoubleText || kind == kDoubleFileName; }

RuleCodes JudgeEveryCharacter(std::span<const int> codes, int kind, bool symbols) {
  const ChainTable& table = ChainTableFor(kind, symbols);
  RuleCodes found = kNoError;
  // ORing gives the set of every class met. The 16-bit mask keeps negative or larger codes inside
  // the table, e.g. 0x10041 reads entry 0x0041.
  for (int code : codes) found |= table[static_cast<unsigned>(code) & 0xFFFF];
  return found;
}

RuleCodes ScanUntilForbidden(std::span<const int> codes, Allowed allowed) {
  for (int code : codes)
    if (IsDoubleByte(code) || !allowed(code)) return kForbiddenChar;
  return kNoError;
}

// "*?" + suffix: at least one character before the suffix, within maxBytes of code page 932.
bool IsNameEndingIn(std::string_view name, std::string_view suffix, std::size_t maxBytes) {
  // The size test demands a character before the suffix, so ".JPG" alone fails and "A.JPG" passes.
  // The byte limit is counted in code page 932, not in the UTF-8 size of name.
  return name.size() > suffix.size() && name.ends_with(suffix) &&
         cp932::ByteLength(name) <= maxBytes;
}

// letter + seven digits + one of the extensions.
bool IsNumberedName(std::string_view name, char letter,
                    std::initializer_list<std::string_view> exts) {
  // 12 characters = letter + seven digits + a four-character extension starting at index 8, e.g.
  // "P0000001.JPG"; ".jpg" does not match.
  if (name.size() != 12 || name[0] != letter) return false;
  for (char c : name.substr(1, 7))
    if (c < '0' || c > '9') return false;
  std::string_view ext = name.substr(8);
  return std::find(exts.begin(), exts.end(), ext) != exts.end();
}

}  // namespace

RuleCodes CheckCharCodes(std::span<const int> codes, int kind, int maxBytes, bool exact,
                         bool symbols) {
  // An empty value gets kMissing alone, with no length codes.
  if (codes.empty()) return kMissing;
  Allowed scanRule = ScanRule(kind);
  if (scanRule == nullptr && !IsChainKind(kind)) return kBadKind;

  long long length = 0;
  // For example, codes {0x41, 0x824F} give 1 + 2 = 3 bytes.
  for (int code : codes) length += IsDoubleByte(code) ? 2 : 1;
  RuleCodes found = kNoError;
  if (length > maxBytes) found |= kTooLong;
  // Both codes can be set together: with exact and maxBytes 4, a value of 6 bytes gets kTooLong
  // and kWrongLength.
  if (exact && length != maxBytes) found |= kWrongLength;

  // Scan kinds end here and are never given kNotDoubleByte.
  if (scanRule != nullptr) return found | ScanUntilForbidden(codes, scanRule);
  // The byte length equals twice the count only when every character is double-byte: 3 codes
  // taking 5 bytes hold one single-byte character.
  if (IsDoubleOnlyKind(kind) && length != 2 * static_cast<long long>(codes.size()))
    found |= kNotDoubleByte;
  return found | JudgeEveryCharacter(codes, kind, symbols);
}

RuleCodes CheckText(std::string_view value, int kind, int maxBytes, bool exact, bool symbols) {
  // An empty value gets kMissing before any conversion.
  if (value.empty()) return kMissing;
  std::vector<int> codes = cp932::CharCodes(value);
  return CheckCharCodes(codes, kind, maxBytes, exact, symbols);
}

bool IsPhotoFileName(std::string_view name) { return IsNumberedName(name, 'P', {".JPG"}); }
bool IsDrawingFileName(std::string_view name) {
  return IsNumberedName(name, 'D', {".JPG", ".TIF"});
}
// 254 and 80 are code page 932 byte limits, checked by IsNameEndingIn.
bool IsLongPhotoName(std::string_view name) { return IsNameEndingIn(name, ".JPG", 254); }
bool IsLongPhotoOrDrawingName(std::string_view name) {
  return IsNameEndingIn(name, ".JPG", 254) || IsNameEndingIn(name, ".TIF", 254);
}
bool IsShortPhotoName(std::string_view name) { return IsNameEndingIn(name, ".JPG", 80); }

}  // namespace rv::check
