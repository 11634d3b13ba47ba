#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace rv::cp932 {
namespace {

constexpr std::uint16_t kNone = 0xFFFF;
constexpr char32_t kReplacement = 0xFFFD;
// U+FFFD as the decodeUtf8 table holds a character: EF BF BD, three bytes.
constexpr std::uint32_t kReplacementUtf8 = 0x03BDBFEF;
static_assert(std::endian::native == std::endian::little,
              "decodeUtf8 entries are stored with their first byte lowest");

// Both directions are tables built once from glibc's CP932 converter: a table look-up per
// character is several times faster than an iconv call, and it lets us report the code of
// each character, which iconv does not.
struct Tables {
  std::array<std::uint16_t, 0x10000> encode;  // BMP code point -> byte or lead*256+trail
  std::array<char32_t, 0x10000> decode;       // byte or lead*256+trail -> code point, 0 none
  // The same characters as their UTF-8 bytes, first byte lowest, with the byte count in the
  // top byte (U+FFFD's where decode has none): decoding a file is then a look-up and a store
  // per character.
  std::array<std::uint32_t, 0x10000> decodeUtf8;
};

// Writes cp in UTF-8 at out (room for four bytes); returns the end of what it wrote.
char* PutUtf8(char* out, char32_t cp) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | (cp >> 6));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (cp >> 12));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (cp >> 18));
    *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  char bytes[4];
  out.append(bytes, PutUtf8(bytes, cp));
}

std::string EncodeUtf8(char32_t cp) {
  std::string out;
  AppendUtf8(out, cp);
  return out;
}

// Converts one short input with a fresh state; returns the output bytes or empty on failure.
std::string Convert(iconv_t cd, const std::string& in) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buffer[16];
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char* dst = buffer;
  std::size_t dstLeft = sizeof buffer;
  if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft)
    return {};
  return std::string(buffer, dst - buffer);
}

void FillDecodeUtf8(Tables& t) {
  for (std::size_t code = 0; code < t.decode.size(); ++code) {
    char bytes[4] = {};
    char32_t cp = t.decode[code] || code == 0 ? t.decode[code] : kReplacement;
    std::uint32_t count = static_cast<std::uint32_t>(PutUtf8(bytes, cp) - bytes);
    std::uint32_t packed = count << 24;
    for (std::uint32_t k = 0; k < count; ++k) packed |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])) << (8 * k);
    t.decodeUtf8[code] = packed;
  }
}

std::unique_ptr<Tables> BuildTables() {
  auto t = std::make_unique<Tables>();
  t->encode.fill(kNone);
  t->decode.fill(0);
  iconv_t toCp = iconv_open("CP932", "UTF-8");
  iconv_t fromCp = iconv_open("UTF-8", "CP932");
  if (toCp == reinterpret_cast<iconv_t>(-1) || fromCp == reinterpret_cast<iconv_t>(-1)) {
    for (char32_t c = 0; c < 0x80; ++c) t->encode[c] = c, t->decode[c] = c;
    FillDecodeUtf8(*t);
    return t;
  }
  for (char32_t cp = 0; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp < 0xE000) continue;
    std::string bytes = cp == 0 ? std::string(1, '\0') : Convert(toCp, EncodeUtf8(cp));
    if (bytes.size() == 1)
      t->encode[cp] = static_cast<unsigned char>(bytes[0]);
    else if (bytes.size() == 2)
      t->encode[cp] = static_cast<unsigned char>(bytes[0]) * 256 + static_cast<unsigned char>(bytes[1]);
  }
  auto decodeOne = [&](const std::string& bytes) -> char32_t {
    std::string utf8 = Convert(fromCp, bytes);
    if (utf8.empty()) return 0;
    return ToCodePoints(utf8)[0];
  };
  t->decode[0] = 0;
  for (int b = 1; b < 0x100; ++b) t->decode[b] = decodeOne(std::string(1, static_cast<char>(b)));
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead >= 0xA0 && lead <= 0xDF) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      t->decode[lead * 256 + trail] = decodeOne(pair);
    }
  }
  iconv_close(toCp);
  iconv_close(fromCp);
  FillDecodeUtf8(*t);
  return t;
}

const Tables& tables() {
  static const std::unique_ptr<Tables> t = BuildTables();
  return *t;
}

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Decodes the UTF-8 sequence at text[i]; advances i. Invalid or overlong sequences and
// surrogates give U+FFFD and advance by one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) return ++i, b0;
  int len = b0 >= 0xF0 && b0 < 0xF5 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
  if (b0 >= 0xF5) len = 0;
  if (len == 0 || i + len > text.size()) return ++i, kReplacement;
  char32_t cp = b0 & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return ++i, kReplacement;
    cp = (cp << 6) | (b & 0x3F);
  }
  constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return ++i, kReplacement;
  i += len;
  return cp;
}

}  // namespace

std::u32string ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) out += NextCodePoint(utf8, i);
  return out;
}

std::string FromCodePoints(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) AppendUtf8(out, c);
  return out;
}

int CharCode(char32_t ch) {
  if (ch >= 0x10000) return kNoCode;
  std::uint16_t code = tables().encode[ch];
  return code == kNone ? kNoCode : code;
}

std::vector<int> CharCodes(std::string_view utf8) {
  std::vector<int> codes;
  codes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) codes.push_back(CharCode(NextCodePoint(utf8, i)));
  return codes;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    int code = CharCode(NextCodePoint(utf8, i));
    if (code > 0xFF) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  }
  return out;
}

std::size_t ByteLength(std::string_view utf8) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < utf8.size();) length += CharCode(NextCodePoint(utf8, i)) > 0xFF ? 2 : 1;
  return length;
}

void Utf8Decoder::Feed(std::string_view bytes, std::string& out) {
  const Tables& t = tables();
  out.reserve(out.size() + bytes.size() * 3 / 2);
  std::size_t i = 0;
  if (pendingLead_ >= 0 && !bytes.empty()) {
    char32_t cp = t.decode[pendingLead_ * 256 + static_cast<unsigned char>(bytes[0])];
    if (cp) i = 1;  // an invalid pair gives U+FFFD for the lead alone, as in one piece
    AppendUtf8(out, cp ? cp : kReplacement);
    pendingLead_ = -1;
  }
  // Decoded characters gather here and go to out a buffer at a time: in a file whose element
  // names are Japanese, appending each character alone cost more than decoding it.
  char buffer[512];
  char* put = buffer;
  auto flush = [&] {
    out.append(buffer, put);
    put = buffer;
  };
  while (i < bytes.size()) {
    // ASCII runs are the common case in markup: copied whole.
    std::size_t run = i;
    while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) ++run;
    if (run - i <= static_cast<std::size_t>(buffer + sizeof buffer - put)) {
      put = std::copy(bytes.data() + i, bytes.data() + run, put);
    } else {
      flush();
      out.append(bytes.data() + i, run - i);
    }
    i = run;
    if (i == bytes.size()) break;
    auto b = static_cast<unsigned char>(bytes[i]);
    std::uint32_t packed = t.decodeUtf8[b];
    if (IsLeadByte(b)) {
      if (i + 1 == bytes.size()) {  // its trail byte comes with the next piece
        pendingLead_ = b;
        break;
      }
      std::size_t pair = b * 256 + static_cast<unsigned char>(bytes[i + 1]);
      // An invalid pair gives U+FFFD for the lead alone; the next byte starts a character.
      packed = t.decode[pair] ? (++i, t.decodeUtf8[pair]) : kReplacementUtf8;
    }
    ++i;
    if (buffer + sizeof buffer - put < 4) flush();
    std::memcpy(put, &packed, 4);  // the byte after the character's is overwritten next
    put += packed >> 24;
  }
  flush();
}

bool IsPair(unsigned char first, unsigned char second) {
  return IsLeadByte(first) && tables().decode[first * 256 + second] != 0;
}

void Utf8Decoder::Finish(std::string& out) {
  if (pendingLead_ < 0) return;
  char32_t cp = tables().decode[pendingLead_];
  AppendUtf8(out, cp ? cp : kReplacement);
  pendingLead_ = -1;
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  Utf8Decoder decoder;
  decoder.Feed(bytes, out);
  decoder.Finish(out);
  return out;
}

std::string TruncateToBytes(std::string_view utf8, std::size_t maxBytes) {
  std::size_t bytes = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t start = i;
    std::size_t width = CharCode(NextCodePoint(utf8, i)) > 0xFF ? 2 : 1;
    if (bytes + width > maxBytes) return std::string(utf8.substr(0, start));
    bytes += width;
  }
  return std::string(utf8);
}

}  // namespace rv::cp932
