/*
 * Wraps libxml2 behind DOM-style handles: Document owns the parsed xmlDoc, and each Node holds a
 * bare xmlNode pointer into it. A load first resets any earlier tree and error, then has the
 * guards screen and convert the bytes. It then parses them in a parser context whose handlers
 * record the first error into the document's ParseError and stop the parse. Node methods map
 * libxml2's node kinds onto DOM numbers, names and values. Whitespace-only text is filtered out
 * everywhere, so child indexes count real content.
 */
#include "platform/xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>

#include "platform/xml_guards.h"

namespace rv::xml {
namespace {

using guards::FromXmlChar;
using guards::IsBlank;

xmlNodePtr AsNode(void* raw) { return static_cast<xmlNodePtr>(raw); }

// Whitespace-only text between elements is formatting, not content.
bool IsVisible(xmlNodePtr node) {
  // Entity references, processing instructions, comments and the DTD count as content; attribute,
  // declaration and every other libxml2 kind never appear as children.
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

// Depth-first in document order; CDATA counts as text, comments and processing instructions add
// nothing, and whitespace-only text is skipped, so "<a> <b>x</b> </a>" gives "x".
void AppendText(xmlNodePtr node, std::string& out) {
  for (xmlNodePtr child = node->children; child; child = child->next) {
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
      if (IsVisible(child)) out += FromXmlChar(child->content);
    } else if (child->type == XML_ELEMENT_NODE) {
      AppendText(child, out);
    }
  }
}

}  // namespace

std::string ParseError::HexCode() const {
  char buffer[32];
  // %lX prints upper-case hexadecimal with no prefix; an unsigned long needs far fewer than 32
  // characters.
  std::snprintf(buffer, sizeof buffer, "%lX", static_cast<unsigned long>(errorCode));
  return buffer;
}

int Node::nodeType() const {
  // A null handle reports 0, which no DOM kind uses.
  if (!raw_) return 0;
  // libxml2 numbers most kinds as the DOM does, so they pass through; its DTD and document-type
  // nodes both report as a document type, and an HTML document as a document.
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
      // A prefixed element reads "prefix:local"; unlisted kinds such as the DTD take libxml2's
      // name field, which for a DTD holds the declared root name.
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
  // Attributes, entity references and the DTD fall back to nodeValue and so give empty text.
  if (node->type != XML_ELEMENT_NODE && node->type != XML_DOCUMENT_NODE) return nodeValue();
  std::string text;
  AppendText(node, text);
  return text;
}

NodeList Node::childNodes() const {
  NodeList list;
  if (!raw_) return list;
  xmlNodePtr node = AsNode(raw_);
  // A DTD's declarations and an entity reference's expansion are never offered as children.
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
    // libxml2's DTD node is an xmlDtd, whose public and system identifiers become the two pseudo
    // attributes.
    auto dtd = reinterpret_cast<xmlDtdPtr>(node);
    if (dtd->ExternalID) list.push_back({"PUBLIC", FromXmlChar(dtd->ExternalID)});
    if (dtd->SystemID) list.push_back({"SYSTEM", FromXmlChar(dtd->SystemID)});
    return list;
  }
  if (node->type != XML_ELEMENT_NODE) return list;
  for (xmlAttrPtr attr = node->properties; attr; attr = attr->next) {
    // With inLine set, entity references in the value are replaced by their text; the joined
    // string is newly allocated and is freed once copied.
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
  // Since whitespace-only text is no child, "<a>\n  <b>t</b></a>" gives "t", the text of b, and
  // "<a>v</a>" gives "v".
  return children.empty() ? std::string() : children.front().Text();
}

// Runs before any parse so that the refusing external loader is installed process-wide.
Document::Document() { guards::InitOnce(); }
Document::~Document() { Release(); }

void Document::Release() {
  if (doc_) xmlFreeDoc(static_cast<xmlDocPtr>(doc_));
  doc_ = nullptr;
  // Resetting the error makes parseError describe only the latest load; Nodes from an earlier load
  // are no longer usable after this.
  error_ = ParseError{};
}

bool Document::Load(const std::string& path) {
  Release();
  std::optional<std::string> bytes = guards::ReadForParsing(path, error_);
  // A read failure leaves the error that ReadForParsing filled; LoadXml's own Release clears it
  // only when bytes were read.
  return bytes && LoadXml(*bytes);
}

bool Document::LoadXml(std::string_view bytes) {
  Release();
  guards::PreparedText text;
  // Refuses a NUL and converts code page 932 before libxml2 sees the bytes.
  if (!guards::Prepare(bytes, text, error_)) return false;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) return guards::OutOfMemory(error_);
  // libxml2's own entity handler is saved before Guard replaces it, so internal entities can still
  // be declared through it.
  guards::ParseState state{&error_, ctxt->sax->entityDecl, ctxt};
  // The state lives on this stack frame, so the context must be freed before returning, as it is
  // below.
  guards::Guard(ctxt, state);
  xmlDocPtr doc = xmlCtxtReadMemory(ctxt, text.bytes.data(), static_cast<int>(text.bytes.size()),
                                    nullptr, text.encoding, text.options);
  // A parse that yields no tree or no well-formedness without any handler recording an error is
  // reported as an empty document, so every failure carries a nonzero code.
  if (error_.errorCode == 0 && (!doc || !ctxt->wellFormed)) guards::EmptyDocument(error_);
  xmlFreeParserCtxt(ctxt);
  // Any recorded error discards the tree, even one libxml2 built anyway.
  if (error_.errorCode != 0) {
    if (doc) xmlFreeDoc(doc);
    // The line is taken from the bytes actually parsed, the UTF-8 conversion for a code page 932
    // file.
    error_.SrcText = guards::LineOf(text.bytes, error_.Line);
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

std::unique_ptr<Document> CreateXmlDocument() { return std::make_unique<Document>(); }

}  // namespace rv::xml
