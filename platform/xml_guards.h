// The guards every parse of a delivery's XML passes, for the document and the stream alike:
// nothing is read from outside the document, a declared external entity is refused, the first
// error decides the report and stops the parse, a NUL byte is an error, and a file that
// declares Shift_JIS is read as code page 932. Internal to platform/.
#pragma once

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/xml.h"

namespace rv::xml::guards {

// Our own error code for a document that declares an entity outside itself: such a
// declaration is refused rather than left unresolved, so that nothing outside the document
// can ever shape what a reader sees.
inline constexpr long kExternalEntityRefused = 0x7E01;
// The longest line of the file that a parse error quotes.
inline constexpr std::size_t kMaxSrcText = 1000;

// Sets up libxml2 once per process: no entity is ever loaded from outside.
void InitOnce();

inline std::string FromXmlChar(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }
// Whitespace-only text between elements is formatting, not content.
bool IsBlank(const xmlChar* s);

// Text that may be cut mid-character or not be UTF-8 at all, made valid UTF-8.
std::string ValidUtf8(std::string_view text);
// The line of text at a 1-based number, as a parse error quotes it.
std::string LineOf(std::string_view text, long line);

// The options every parse uses.
inline constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                     XML_PARSE_COMPACT | XML_PARSE_BIG_LINES;
// Windows software writes code page 932 whatever the declaration's name for it.
bool DeclaresCodePage932(std::string_view head);
// Where the wide encodings (UTF-16, UTF-32) begin; their zero bytes are no NUL characters.
bool IsWideEncoding(std::string_view head);
// Fills error for a NUL byte at a 1-based line and column.
void NulError(ParseError& error, long line, long column);

bool OutOfMemory(ParseError& error);
void EmptyDocument(ParseError& error);
void RefuseExternalEntity(ParseError& error, long line, long column);
bool DeclaresExternalEntity(xmlDocPtr doc);
// Keeps the first error of a parse: the one that decides the report.
void RecordFirstError(ParseError& parseError, const xmlError* error);
// The structured error handler of a text reader; arg is the ParseError to fill.
void RecordReaderError(void* arg, xmlErrorPtr error);

// What a document parse keeps beside its context.
struct ParseState {
  ParseError* error;
  entityDeclSAXFunc defaultEntityDecl;
  xmlParserCtxtPtr document;  // entity content is parsed in contexts of its own
};
// Installs the guards on a document parse's context.
void Guard(xmlParserCtxtPtr ctxt, ParseState& state);

// The bytes that libxml2 is given for a document held whole, and how it is told to read them.
struct PreparedText {
  std::string_view bytes;
  std::string converted;  // the UTF-8 form of a code page 932 document
  const char* encoding = nullptr;
  int options = kParseOptions;
};
bool Prepare(std::string_view bytes, PreparedText& text, ParseError& error);
std::optional<std::string> ReadForParsing(const std::string& path, ParseError& error);

}  // namespace rv::xml::guards
