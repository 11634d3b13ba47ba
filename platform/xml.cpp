#include "platform/xml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/entities.h>
#include <libxml/hash.h>
#include <libxml/xmlreader.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <optional>

#include "platform/cp932.h"
#include "platform/files.h"

namespace rv::xml {
namespace {

// Our own error code for a document that declares an entity outside itself: such a
// declaration is refused rather than left unresolved, so that nothing outside the document
// can ever shape what a reader sees.
constexpr long kExternalEntityRefused = 0x7E01;
constexpr std::size_t kMaxSrcText = 1000;

xmlNodePtr AsNode(void* raw) { return static_cast<xmlNodePtr>(raw); }
std::string FromXmlChar(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

// Never read anything from outside the document, whatever a declaration asks for.
xmlParserInputPtr RefuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

void InitOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(RefuseExternalEntity);
  });
}

bool IsBlank(const xmlChar* s) {
  if (!s) return true;
  for (; *s; ++s)
    if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n') return false;
  return true;
}

// Whitespace-only text between elements is formatting, not content.
bool IsVisible(xmlNodePtr node) {
  switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_ENTITY_REF_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
    case XML_DTD_NODE:
      return true;
    case XML_TEXT_NODE:
      return !IsBlank(node->content);
    default:
      return false;
  }
}

void AppendText(xmlNodePtr node, std::string& out) {
  for (xmlNodePtr child = node->children; child; child = child->next) {
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
      if (IsVisible(child)) out += FromXmlChar(child->content);
    } else if (child->type == XML_ELEMENT_NODE) {
      AppendText(child, out);
    }
  }
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The encoding named by the XML declaration at the start of bytes, lower-cased, or empty.
std::string DeclaredEncoding(std::string_view bytes) {
  if (bytes.substr(0, 5) != "<?xml") return {};
  std::string_view decl = bytes.substr(0, std::min<std::size_t>(bytes.find("?>"), 256));
  auto pos = decl.find("encoding");
  if (pos == std::string_view::npos) return {};
  pos = decl.find_first_of("\"'", pos);
  if (pos == std::string_view::npos) return {};
  auto end = decl.find(decl[pos], pos + 1);
  if (end == std::string_view::npos) return {};
  return Lower(std::string(decl.substr(pos + 1, end - pos - 1)));
}

// Windows software writes code page 932 whatever the declaration's name for it; reading
// those names as strict Shift_JIS would reject the extension characters (①, ㈱, Ⅲ) that
// real deliveries hold.
bool IsCodePage932Name(const std::string& encoding) {
  static const char* const kNames[] = {"shift_jis", "shift-jis", "sjis", "x-sjis", "ms_kanji",
                                       "windows-31j", "cp932", "ms932", "csshiftjis"};
  return std::find(std::begin(kNames), std::end(kNames), encoding) != std::end(kNames);
}

// Text that may be cut mid-character or not be UTF-8 at all, made valid UTF-8: the parser's
// messages quote the document in cut pieces, and reports must stay readable.
std::string ValidUtf8(std::string_view text) {
  std::u32string chars = cp932::ToCodePoints(text);
  std::replace(chars.begin(), chars.end(), char32_t{0xFFFD}, char32_t{'?'});
  return cp932::FromCodePoints(chars);
}

std::string LineOf(std::string_view text, long line) {
  std::size_t start = 0;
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

struct ParseState {
  ParseError* error;
  entityDeclSAXFunc defaultEntityDecl;
  xmlParserCtxtPtr document;  // entity content is parsed in contexts of its own
};

void RefuseExternalEntity(ParseError& error, long line, long column) {
  if (error.errorCode != 0) return;
  error.errorCode = kExternalEntityRefused;
  error.reason = "the document declares an external entity";
  error.Line = line;
  error.linepos = column;
}

bool IsExternal(int entityType) {
  return entityType == XML_EXTERNAL_GENERAL_PARSED_ENTITY ||
         entityType == XML_EXTERNAL_GENERAL_UNPARSED_ENTITY || entityType == XML_EXTERNAL_PARAMETER_ENTITY;
}

bool DeclaresExternalEntity(xmlDocPtr doc) {
  if (!doc || !doc->intSubset) return false;
  bool found = false;
  auto scan = [](void* payload, void* data, const xmlChar*) {
    if (IsExternal(static_cast<xmlEntityPtr>(payload)->etype)) *static_cast<bool*>(data) = true;
  };
  for (void* table : {doc->intSubset->entities, doc->intSubset->pentities})
    if (table) xmlHashScan(static_cast<xmlHashTablePtr>(table), scan, &found);
  return found;
}

// Keeps the first error of a parse: the one that decides the report.
void RecordFirstError(ParseError& parseError, const xmlError* error) {
  if (!error || error->level < XML_ERR_ERROR || parseError.errorCode != 0) return;
  parseError.errorCode = error->code;
  // Messages quote the document in pieces cut at a byte count.
  parseError.reason = error->message ? ValidUtf8(error->message) : "the document is not well formed";
  while (!parseError.reason.empty() && (parseError.reason.back() == '\n' || parseError.reason.back() == ' '))
    parseError.reason.pop_back();
  parseError.Line = error->line;
  parseError.linepos = error->int2;
}

void RecordReaderError(void* arg, xmlErrorPtr error) {
  RecordFirstError(*static_cast<ParseError*>(arg), error);
}

void GuardedEntityDecl(void* ctx, const xmlChar* name, int type, const xmlChar* publicId,
                       const xmlChar* systemId, xmlChar* content) {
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
  if (!error || error->level < XML_ERR_ERROR) return;
  RecordFirstError(*state->error, error);
  // Stopping a context that parses entity content would make the outer parser retry the
  // entity at every reference; the outer one stops when the error reaches it.
  if (ctxt == state->document) xmlStopParser(ctxt);
}


// The bytes that libxml2 is given, and how it is told to read them.
struct PreparedText {
  std::string_view bytes;
  std::string converted;  // the UTF-8 form of a code page 932 document
  const char* encoding = nullptr;
  int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT |
                XML_PARSE_BIG_LINES;
};

bool OutOfMemory(ParseError& error) {
  error.errorCode = XML_ERR_NO_MEMORY;
  error.reason = "out of memory";
  return false;
}

void EmptyDocument(ParseError& error) {
  error.errorCode = XML_ERR_DOCUMENT_EMPTY;
  error.reason = "the document is empty";
}

// XML allows no NUL character. libxml2 takes one after the root element for the end of the
// input and drops what follows, so it is refused here, in every byte-oriented encoding (UTF-16
// and UTF-32 files hold zero bytes by nature).
bool HoldsNul(std::string_view bytes, ParseError& error) {
  bool wideEncoding = bytes.size() >= 2 && (bytes[0] == '\0' || bytes[1] == '\0' ||
                                            bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF");
  std::size_t nul = wideEncoding ? std::string_view::npos : bytes.find('\0');
  if (nul == std::string_view::npos) return false;
  std::string_view before = bytes.substr(0, nul);
  std::size_t lineStart = before.rfind('\n');
  error.errorCode = XML_ERR_INVALID_CHAR;
  error.reason = "Char 0x0 out of allowed range";
  error.Line = static_cast<long>(std::count(before.begin(), before.end(), '\n')) + 1;
  error.linepos = static_cast<long>(nul - (lineStart == std::string_view::npos ? 0 : lineStart + 1)) + 1;
  error.SrcText = LineOf(bytes, error.Line);
  return true;
}

bool Prepare(std::string_view bytes, PreparedText& text, ParseError& error) {
  if (HoldsNul(bytes, error)) return false;
  text.bytes = bytes;
  if (IsCodePage932Name(DeclaredEncoding(bytes))) {
    text.converted = cp932::ToUtf8(bytes);
    text.bytes = text.converted;
    text.encoding = "UTF-8";
    text.options |= XML_PARSE_IGNORE_ENC;
  }
  if (text.bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    error.errorCode = XML_ERR_NO_MEMORY;
    error.reason = "the file is too large";
    return false;
  }
  return true;
}

void Guard(xmlParserCtxtPtr ctxt, ParseState& state) {
  ctxt->_private = &state;
  ctxt->sax->entityDecl = GuardedEntityDecl;
  ctxt->sax->serror = StopAtFirstError;
}

std::optional<std::string> ReadForParsing(const std::string& path, ParseError& error) {
  std::optional<std::string> bytes = files::ReadFile(path);
  if (!bytes) {
    error.errorCode = XML_IO_LOAD_ERROR;
    error.reason = files::PathExists(path) ? "the file cannot be read" : "the file does not exist";
  }
  return bytes;
}

// Counts the children of the root the way Node::childNodes counts them, by a light scan of
// the markup (tags, comments, CDATA sections, processing instructions, the document type
// declaration with its internal subset, quoted attribute values). It trusts the markup to
// be well formed: the reader that follows finds any fault, and a count that is off only
// skews progress.
class RootChildCounter {
 public:
  explicit RootChildCounter(std::string_view text) : text_(text) {}

  std::size_t Count() {
    while (at_ < text_.size()) {
      std::size_t lt = text_.find('<', at_);
      if (depth_ == 1) CountText(at_, lt == std::string_view::npos ? text_.size() : lt);
      if (lt == std::string_view::npos) break;
      at_ = lt;
      Markup();
    }
    return count_;
  }

 private:
  // Character data directly under the root: text nodes that a reference to a declared entity
  // splits, the reference being a node of its own; character and predefined references stay
  // inside the text.
  void CountText(std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      char c = text_[k];
      if (c == '&' && IsEntityReference(k, end)) {
        Node();
        k = text_.find(';', k);
        continue;
      }
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
        if (!inText_) ++count_;
        inText_ = true;
      }
    }
  }

  bool IsEntityReference(std::size_t at, std::size_t end) const {
    std::size_t semicolon = text_.find(';', at);
    if (semicolon == std::string_view::npos || semicolon >= end) return false;
    std::string_view name = text_.substr(at + 1, semicolon - at - 1);
    return !name.empty() && name[0] != '#' && name != "amp" && name != "lt" && name != "gt" &&
           name != "quot" && name != "apos";
  }

  // A node other than text directly under the root.
  void Node() {
    if (depth_ == 1) ++count_;
    inText_ = false;
  }

  void SkipPast(std::string_view end) {
    std::size_t found = text_.find(end, at_);
    at_ = found == std::string_view::npos ? text_.size() : found + end.size();
  }

  // Skips to the '>' that closes the markup at at_, passing over quoted values and, in a
  // document type declaration, the bracketed internal subset.
  void SkipTag() {
    char quote = 0;
    int brackets = 0;
    for (++at_; at_ < text_.size(); ++at_) {
      char c = text_[at_];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '[') {
        ++brackets;
      } else if (c == ']') {
        --brackets;
      } else if (c == '>' && brackets <= 0) {
        ++at_;
        return;
      }
    }
  }

  void Markup() {
    std::string_view rest = text_.substr(at_);
    if (rest.starts_with("<!--")) {
      Node();
      SkipPast("-->");
    } else if (rest.starts_with("<![CDATA[")) {
      Node();
      SkipPast("]]>");
    } else if (rest.starts_with("<?")) {
      Node();
      SkipPast("?>");
    } else if (rest.starts_with("<!")) {
      SkipTag();  // the document type declaration, before the root
    } else if (rest.starts_with("</")) {
      SkipTag();
      --depth_;
      inText_ = false;
    } else {
      Node();
      SkipTag();
      if (text_[at_ - 1] != '>' || text_[at_ - 2] != '/') ++depth_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
  bool inText_ = false;
  std::size_t count_ = 0;
};

bool IsBlankText(xmlTextReaderPtr reader) {
  return IsBlank(xmlTextReaderConstValue(reader));
}

}  // namespace

std::string ParseError::HexCode() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%lX", static_cast<unsigned long>(errorCode));
  return buffer;
}

int Node::nodeType() const {
  if (!raw_) return 0;
  switch (AsNode(raw_)->type) {
    case XML_DTD_NODE:
    case XML_DOCUMENT_TYPE_NODE:
      return kDocumentType;
    case XML_HTML_DOCUMENT_NODE:
      return kDocument;
    default:
      return AsNode(raw_)->type;
  }
}

std::string Node::nodeName() const {
  if (!raw_) return {};
  xmlNodePtr node = AsNode(raw_);
  switch (node->type) {
    case XML_TEXT_NODE: return "#text";
    case XML_COMMENT_NODE: return "#comment";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_DOCUMENT_NODE: return "#document";
    case XML_ELEMENT_NODE:
      if (node->ns && node->ns->prefix) return FromXmlChar(node->ns->prefix) + ":" + FromXmlChar(node->name);
      return FromXmlChar(node->name);
    default: return FromXmlChar(node->name);
  }
}

std::string Node::nodeValue() const {
  if (!raw_) return {};
  xmlNodePtr node = AsNode(raw_);
  switch (node->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      return FromXmlChar(node->content);
    default:
      return {};
  }
}

std::string Node::Text() const {
  if (!raw_) return {};
  xmlNodePtr node = AsNode(raw_);
  if (node->type != XML_ELEMENT_NODE && node->type != XML_DOCUMENT_NODE) return nodeValue();
  std::string text;
  AppendText(node, text);
  return text;
}

NodeList Node::childNodes() const {
  NodeList list;
  if (!raw_) return list;
  xmlNodePtr node = AsNode(raw_);
  if (node->type == XML_DTD_NODE || node->type == XML_ENTITY_REF_NODE) return list;
  for (xmlNodePtr child = node->children; child; child = child->next)
    if (IsVisible(child)) list.emplace_back(child);
  return list;
}

std::vector<Attribute> Node::Attributes() const {
  std::vector<Attribute> list;
  if (!raw_) return list;
  xmlNodePtr node = AsNode(raw_);
  if (node->type == XML_DTD_NODE) {
    auto dtd = reinterpret_cast<xmlDtdPtr>(node);
    if (dtd->ExternalID) list.push_back({"PUBLIC", FromXmlChar(dtd->ExternalID)});
    if (dtd->SystemID) list.push_back({"SYSTEM", FromXmlChar(dtd->SystemID)});
    return list;
  }
  if (node->type != XML_ELEMENT_NODE) return list;
  for (xmlAttrPtr attr = node->properties; attr; attr = attr->next) {
    xmlChar* value = xmlNodeListGetString(node->doc, attr->children, 1);
    list.push_back({FromXmlChar(attr->name), FromXmlChar(value)});
    xmlFree(value);
  }
  return list;
}

Node Node::FirstChildElement(std::string_view name) const {
  if (!raw_) return {};
  for (xmlNodePtr child = AsNode(raw_)->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE && Node(child).nodeName() == name) return Node(child);
  return {};
}

std::string ElementText(const Node& element) {
  NodeList children = element.childNodes();
  return children.empty() ? std::string() : children.front().Text();
}

Document::Document() { InitOnce(); }
Document::~Document() { Release(); }

void Document::Release() {
  if (doc_) xmlFreeDoc(static_cast<xmlDocPtr>(doc_));
  doc_ = nullptr;
  error_ = ParseError{};
}

bool Document::Load(const std::string& path) {
  Release();
  std::optional<std::string> bytes = ReadForParsing(path, error_);
  return bytes && LoadXml(*bytes);
}

bool Document::LoadXml(std::string_view bytes) {
  Release();
  PreparedText text;
  if (!Prepare(bytes, text, error_)) return false;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) return OutOfMemory(error_);
  ParseState state{&error_, ctxt->sax->entityDecl, ctxt};
  Guard(ctxt, state);
  xmlDocPtr doc = xmlCtxtReadMemory(ctxt, text.bytes.data(), static_cast<int>(text.bytes.size()),
                                    nullptr, text.encoding, text.options);
  if (error_.errorCode == 0 && (!doc || !ctxt->wellFormed)) EmptyDocument(error_);
  xmlFreeParserCtxt(ctxt);
  if (error_.errorCode != 0) {
    if (doc) xmlFreeDoc(doc);
    error_.SrcText = LineOf(text.bytes, error_.Line);
    return false;
  }
  doc_ = doc;
  return true;
}

NodeList Document::childNodes() const {
  return doc_ ? Node(static_cast<xmlDocPtr>(doc_)).childNodes() : NodeList{};
}

Node Document::documentElement() const {
  return doc_ ? Node(xmlDocGetRootElement(static_cast<xmlDocPtr>(doc_))) : Node{};
}

ChildStream::ChildStream() { InitOnce(); }
ChildStream::~ChildStream() { Release(); }

void ChildStream::Release() {
  if (reader_) xmlFreeTextReader(static_cast<xmlTextReaderPtr>(reader_));
  reader_ = nullptr;
  text_.clear();
  root_ = Node();
  childCount_ = 0;
  started_ = false;
  finished_ = false;
  error_ = ParseError{};
}

bool ChildStream::Open(const std::string& path) {
  Release();
  std::optional<std::string> bytes = ReadForParsing(path, error_);
  if (!bytes) return false;
  PreparedText text;
  if (!Prepare(*bytes, text, error_)) return false;
  text_ = text.converted.empty() ? std::move(*bytes) : std::move(text.converted);
  bytes.reset();
  childCount_ = RootChildCounter(text_).Count();

  auto reader = xmlReaderForMemory(text_.data(), static_cast<int>(text_.size()), nullptr,
                                   text.encoding, text.options);
  if (!reader) return OutOfMemory(error_);
  reader_ = reader;
  xmlTextReaderSetStructuredErrorHandler(reader, RecordReaderError, &error_);
  while (xmlTextReaderRead(reader) == 1) {
    int type = xmlTextReaderNodeType(reader);
    // The declaration's document is reached through its node: asking the reader for the
    // document hands it to the caller, and the reader would never free it.
    xmlNodePtr declaration = xmlTextReaderCurrentNode(reader);
    if (type == XML_READER_TYPE_DOCUMENT_TYPE && declaration &&
        DeclaresExternalEntity(declaration->doc)) {
      RefuseExternalEntity(error_, xmlTextReaderGetParserLineNumber(reader),
                           xmlTextReaderGetParserColumnNumber(reader));
      return Fail();
    }
    if (type == XML_READER_TYPE_ELEMENT) {
      root_ = Node(xmlTextReaderCurrentNode(reader));
      finished_ = xmlTextReaderIsEmptyElement(reader) == 1;
      return true;
    }
  }
  if (error_.errorCode == 0) EmptyDocument(error_);
  return Fail();
}

bool ChildStream::Fail() {
  error_.SrcText = LineOf(text_, error_.Line);
  root_ = Node();
  finished_ = true;
  return false;
}

double ChildStream::FractionRead() const {
  if (!reader_ || text_.empty()) return 0;
  long consumed = xmlTextReaderByteConsumed(static_cast<xmlTextReaderPtr>(reader_));
  return consumed <= 0 ? 0 : std::min(1.0, static_cast<double>(consumed) / static_cast<double>(text_.size()));
}

Node ChildStream::Next() {
  auto reader = static_cast<xmlTextReaderPtr>(reader_);
  if (!reader || finished_) return {};
  int more = started_ ? xmlTextReaderNext(reader) : xmlTextReaderRead(reader);
  started_ = true;
  for (; more == 1; more = xmlTextReaderNext(reader)) {
    if (xmlTextReaderDepth(reader) == 0) {  // the end of the root: the rest must be sound too
      while ((more = xmlTextReaderRead(reader)) == 1) {}
      break;
    }
    switch (xmlTextReaderNodeType(reader)) {
      case XML_READER_TYPE_WHITESPACE:
      case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
      case XML_READER_TYPE_END_ELEMENT:
        continue;
      case XML_READER_TYPE_TEXT:
        if (IsBlankText(reader)) continue;
        break;
      default:
        break;
    }
    if (xmlNodePtr node = xmlTextReaderExpand(reader)) return Node(node);
  }
  if (more < 0 || error_.errorCode != 0) {
    if (error_.errorCode == 0) EmptyDocument(error_);
    Fail();
  }
  finished_ = true;
  return {};
}

std::unique_ptr<Document> CreateXmlDocument() { return std::make_unique<Document>(); }

}  // namespace rv::xml
