// The XML document that every management file is read through. A photo file is read through
// the stream of platform/xml_stream.h instead.
//
// Readers walk a document by index over childNodes and take an element's text as the text of
// its first child. Whitespace-only text between elements is not a child, so "first child"
// means the first real content. Documents are parsed from memory without network access,
// without loading the DTD and without expanding entities from outside the document; a file
// that declares Shift_JIS is read as code page 932, as the Windows software that writes
// deliveries means it. All text handed out is UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rv::xml {

// Node kinds, numbered as the DOM numbers them.
enum NodeType : int {
  kElement = 1,
  kAttribute = 2,
  kText = 3,
  kCData = 4,
  kEntityReference = 5,
  kProcessingInstruction = 7,
  kComment = 8,
  kDocument = 9,
  kDocumentType = 10,
};

struct ParseError {
  long errorCode = 0;  // 0 after a successful load
  std::string reason;
  long Line = 0;
  long linepos = 0;
  std::string SrcText;  // the line of the file at the error, as far as it could be read
  // errorCode as the report shows it: hexadecimal, upper case, no prefix.
  std::string HexCode() const;
};

struct Attribute {
  std::string Name;
  std::string Value;
};

class Node;
using NodeList = std::vector<Node>;

// A non-owning handle to a node; valid while its Document lives. Cheap to copy.
class Node {
 public:
  Node() = default;
  explicit Node(void* raw) : raw_(raw) {}
  explicit operator bool() const { return raw_ != nullptr; }

  int nodeType() const;
  // Element, attribute and processing-instruction name; document type declaration: the
  // declared root name; "#text", "#comment", "#cdata-section" otherwise.
  std::string nodeName() const;
  // Text, comment, CDATA and processing-instruction content; empty for elements.
  std::string nodeValue() const;
  // Text content: for an element the concatenated text of all its descendants, for the
  // others their value.
  std::string Text() const;
  NodeList childNodes() const;
  // Attributes of an element; of a document type declaration its identifiers, named
  // "PUBLIC" and "SYSTEM" in that order, each present only when declared.
  std::vector<Attribute> Attributes() const;
  // First element child with exactly this name, or a null node.
  Node FirstChildElement(std::string_view name) const;

 private:
  void* raw_ = nullptr;
};

// The text of an element: the Text of its first child node, empty when it has none.
std::string ElementText(const Node& element);

class Document {
 public:
  Document();
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // Load options of the DOM interface. Parsing is always synchronous, external resources
  // are never resolved and nothing is validated, whatever these hold; they are kept so that
  // callers can state their intent.
  bool async = false;
  bool resolveExternals = false;
  bool validateOnParse = false;

  // Loads a file; false on failure, with parseError filled.
  bool Load(const std::string& path);
  // Loads from bytes (tests, fuzzing). The encoding is taken from the XML declaration.
  bool LoadXml(std::string_view bytes);

  const ParseError& parseError() const { return error_; }
  // Top-level nodes: the document type declaration, processing instructions, comments and
  // the root element, in file order.
  NodeList childNodes() const;
  // The root element, or a null node.
  Node documentElement() const;

 private:
  void Release();
  void* doc_ = nullptr;
  ParseError error_;
};

// A fresh document, or nullptr when no parser can be obtained.
std::unique_ptr<Document> CreateXmlDocument();

}  // namespace rv::xml
