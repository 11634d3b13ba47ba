/*
 * Hardens and prepares libxml2 parsing for the XML document. InitOnce installs a process-wide
 * external-entity loader that loads nothing. Prepare screens the bytes for NUL, converts a code
 * page 932 file to UTF-8 and bounds the size. Guard attaches a ParseState to a parser context and
 * replaces its entity-declaration and structured-error handlers, which record the first error into
 * the shared ParseError and stop the parser. The remaining helpers fill ParseError with a code,
 * reason, position and the source line, always as valid UTF-8.
 */
#include "platform/xml_guards.h"

#include <libxml/entities.h>
#include <libxml/hash.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <mutex>

#include "platform/cp932.h"
#include "platform/text.h"
#include "platform/files.h"

namespace rv::xml::guards {
namespace {

// Never read anything from outside the document, whatever a declaration asks for.
xmlParserInputPtr RefuseExternalLoad(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

std::string Lower(std::string s) {
  // The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The encoding named by the XML declaration at the start of bytes, lower-cased, or empty.
std::string DeclaredEncoding(std::string_view bytes) {
  // Only a declaration at the very first byte counts; a file starting with a byte-order mark or in
  // a wide encoding gives empty.
  if (bytes.substr(0, 5) != "<?xml") return {};
  // The search stops at "?>" or after 256 bytes, whichever comes first; a missing "?>" gives npos,
  // which min caps at 256.
  std::string_view decl = bytes.substr(0, std::min<std::size_t>(bytes.find("?>"), 256));
  auto pos = decl.find("encoding");
  if (pos == std::string_view::npos) return {};
  // Either quote may open the value, and the same quote closes it: encoding='Shift_JIS' gives
  // "shift_jis".
  pos = decl.find_first_of("\"'", pos);
  if (pos == std::string_view::npos) return {};
  auto end = decl.find(decl[pos], pos + 1);
  if (end == std::string_view::npos) return {};
  return Lower(std::string(decl.substr(pos + 1, end - pos - 1)));
}

bool IsExternal(int entityType) {
  // Only these three kinds load from outside; internal general, internal parameter and predefined
  // entities are not external.
  return entityType == XML_EXTERNAL_GENERAL_PARSED_ENTITY ||
         entityType == XML_EXTERNAL_GENERAL_UNPARSED_ENTITY || entityType == XML_EXTERNAL_PARAMETER_ENTITY;
}

void GuardedEntityDecl(void* ctx, const xmlChar* name, int type, const xmlChar* publicId,
                       const xmlChar* systemId, xmlChar* content) {
  // libxml2 calls this for each ENTITY declaration. An external one records an error at its
  // position and stops the parser before anything can refer to it. An internal one goes on to the
  // saved default handler so it still expands.
  auto ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  auto state = static_cast<ParseState*>(ctxt->_private);
  if (IsExternal(type)) {
    RefuseExternalEntity(*state->error, xmlSAX2GetLineNumber(ctx), xmlSAX2GetColumnNumber(ctx));
    xmlStopParser(ctxt);
    return;
  }
  state->defaultEntityDecl(ctx, name, type, publicId, systemId, content);
}

// The first error decides the report; parsing on after it only burns time (a malformed
// 100 MB file would raise millions of errors).
void StopAtFirstError(void* ctx, xmlErrorPtr error) {
  auto ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  auto state = static_cast<ParseState*>(ctxt->_private);
  // Warnings rank below XML_ERR_ERROR and neither count nor stop the parse.
  if (!error || error->level < XML_ERR_ERROR) return;
  RecordFirstError(*state->error, error);
  // Stopping a context that parses entity content would make the outer parser retry the
  // entity at every reference; the outer one stops when the error reaches it.
  if (ctxt == state->document) xmlStopParser(ctxt);
}

// XML allows no NUL character. libxml2 takes one after the root element for the end of the
// input and drops what follows, so it is refused here, in every byte-oriented encoding.
bool HoldsNul(std::string_view bytes, ParseError& error) {
  // In a wide encoding ASCII characters carry zero bytes, so the search is skipped there.
  std::size_t nul = IsWideEncoding(bytes) ? std::string_view::npos : bytes.find('\0');
  if (nul == std::string_view::npos) return false;
  std::string_view before = bytes.substr(0, nul);
  std::size_t lineStart = before.rfind('\n');
  NulError(error, static_cast<long>(std::count(before.begin(), before.end(), '\n')) + 1,
           static_cast<long>(nul - (lineStart == std::string_view::npos ? 0 : lineStart + 1)) + 1);
  error.SrcText = LineOf(bytes, error.Line);
  return true;
}

}  // namespace

void InitOnce() {
  // call_once lets concurrent first documents initialise the parser exactly once.
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(RefuseExternalLoad);
  });
}

bool IsBlank(const xmlChar* s) {
  // A missing string counts as blank, so a text node without content is formatting.
  if (!s) return true;
  for (; *s; ++s)
    if (!text::IsXmlWhitespace(static_cast<char>(*s))) return false;
  return true;
}

std::string ValidUtf8(std::string_view text) {
  std::u32string chars = cp932::ToCodePoints(text);
  // Every U+FFFD among the code points becomes '?' before they are encoded again.
  std::replace(chars.begin(), chars.end(), char32_t{0xFFFD}, char32_t{'?'});
  return cp932::FromCodePoints(chars);
}

std::string LineOf(std::string_view text, long line) {
  std::size_t start = 0;
  // Skips line - 1 line feeds; a line of 0 or less gives the first line, and one past the last
  // line gives empty.
  for (long n = 1; n < line && start != std::string_view::npos; ++n) {
    start = text.find('\n', start);
    if (start != std::string_view::npos) ++start;
  }
  if (start == std::string_view::npos || start > text.size()) return {};
  auto end = text.find('\n', start);
  std::string_view found = text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
  if (!found.empty() && found.back() == '\r') found.remove_suffix(1);
  // The line may be in a foreign encoding or cut mid-character.
  return ValidUtf8(found.substr(0, kMaxSrcText));
}

bool DeclaresCodePage932(std::string_view head) {
  static const char* const kNames[] = {"shift_jis", "shift-jis", "sjis", "x-sjis", "ms_kanji",
                                       "windows-31j", "cp932", "ms932", "csshiftjis"};
  // The declared name, already lower-cased, must equal one of these exactly.
  return std::find(std::begin(kNames), std::end(kNames), DeclaredEncoding(head)) != std::end(kNames);
}

bool IsWideEncoding(std::string_view head) {
  // A zero byte in either of the first two positions, or a UTF-16 byte-order mark in either byte
  // order, marks a two-byte or wider encoding.
  return head.size() >= 2 && (head[0] == '\0' || head[1] == '\0' || head.substr(0, 2) == "\xFF\xFE" ||
                              head.substr(0, 2) == "\xFE\xFF");
}

void NulError(ParseError& error, long line, long column) {
  error.errorCode = XML_ERR_INVALID_CHAR;
  error.reason = "Char 0x0 out of allowed range";
  error.Line = line;
  error.linepos = column;
}

bool OutOfMemory(ParseError& error) {
  error.errorCode = XML_ERR_NO_MEMORY;
  error.reason = "out of memory";
  return false;
}

void EmptyDocument(ParseError& error) {
  error.errorCode = XML_ERR_DOCUMENT_EMPTY;
  error.reason = "the document is empty";
}

void RefuseExternalEntity(ParseError& error, long line, long column) {
  // An error recorded earlier is kept.
  if (error.errorCode != 0) return;
  error.errorCode = kExternalEntityRefused;
  error.reason = "the document declares an external entity";
  error.Line = line;
  error.linepos = column;
}

bool DeclaresExternalEntity(xmlDocPtr doc) {
  // Only the internal subset's general and parameter entity tables are scanned; a document without
  // an internal subset declares none.
  if (!doc || !doc->intSubset) return false;
  bool found = false;
  auto scan = [](void* payload, void* data, const xmlChar*) {
    if (IsExternal(static_cast<xmlEntityPtr>(payload)->etype)) *static_cast<bool*>(data) = true;
  };
  for (void* table : {doc->intSubset->entities, doc->intSubset->pentities})
    if (table) xmlHashScan(static_cast<xmlHashTablePtr>(table), scan, &found);
  return found;
}

void RecordFirstError(ParseError& parseError, const xmlError* error) {
  // Only the first error of level error or fatal is kept; later ones and warnings change nothing.
  if (!error || error->level < XML_ERR_ERROR || parseError.errorCode != 0) return;
  parseError.errorCode = error->code;
  // Messages quote the document in pieces cut at a byte count.
  parseError.reason = error->message ? ValidUtf8(error->message) : "the document is not well formed";
  // Trailing line feeds and spaces are trimmed from the message.
  while (!parseError.reason.empty() && (parseError.reason.back() == '\n' || parseError.reason.back() == ' '))
    parseError.reason.pop_back();
  parseError.Line = error->line;
  // libxml2 carries the column of a parse error in int2.
  parseError.linepos = error->int2;
}

void RecordReaderError(void* arg, xmlErrorPtr error) {
  RecordFirstError(*static_cast<ParseError*>(arg), error);
}

void Guard(xmlParserCtxtPtr ctxt, ParseState& state) {
  // The state must outlive the context, since both handlers reach it through _private.
  ctxt->_private = &state;
  ctxt->sax->entityDecl = GuardedEntityDecl;
  ctxt->sax->serror = StopAtFirstError;
}

bool Prepare(std::string_view bytes, PreparedText& text, ParseError& error) {
  if (HoldsNul(bytes, error)) return false;
  // Unless converted, text.bytes is a view of the caller's bytes, which must stay alive through
  // the parse.
  text.bytes = bytes;
  if (DeclaresCodePage932(bytes)) {
    text.converted = cp932::ToUtf8(bytes);
    text.bytes = text.converted;
    text.encoding = "UTF-8";
    // The converted text still declares Shift_JIS, so the parser is told to ignore that
    // declaration and read UTF-8.
    text.options |= XML_PARSE_IGNORE_ENC;
  }
  // libxml2 takes the length as an int, so anything larger is refused before the cast in LoadXml.
  if (text.bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    error.errorCode = XML_ERR_NO_MEMORY;
    error.reason = "the file is too large";
    return false;
  }
  return true;
}

std::optional<std::string> ReadForParsing(const std::string& path, ParseError& error) {
  std::optional<std::string> bytes = files::ReadFile(path);
  if (!bytes) {
    error.errorCode = XML_IO_LOAD_ERROR;
    // A missing file and an unreadable one are told apart only by checking existence after the
    // read fails.
    error.reason = files::PathExists(path) ? "the file cannot be read" : "the file does not exist";
  }
  return bytes;
}

}  // namespace rv::xml::guards
