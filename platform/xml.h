// The XML document that every management file is read through.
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

// Reads a document one child of the root at a time, in one pass, so that a photo file of
// 50,000 photographs never stands in memory whole and is parsed once. The nodes handed out
// follow the rules of Document (layout whitespace is no child) and are valid until the next
// call. A fault in the file may show only after some children were handed out: Next then
// ends and parseError tells the fault, and the caller undoes what it did with them, so that
// a broken file counts for nothing, as a Document that cannot be loaded does.
class ChildStream {
 public:
  ChildStream();
  ~ChildStream();
  ChildStream(const ChildStream&) = delete;
  ChildStream& operator=(const ChildStream&) = delete;

  // False when the file cannot be read or fails before its root element, with parseError
  // filled.
  bool Open(const std::string& path);
  const ParseError& parseError() const { return error_; }
  // How much of the file the children handed out so far cover, 0 to 1.
  double FractionRead() const;
  // The root element with its attributes, without its children; null before Open.
  Node root() const { return root_; }
  // How many nodes Next will hand out in all, when the file is well formed.
  std::size_t childCount() const { return childCount_; }
  // The next child of the root with its whole subtree, or a null node at the end.
  Node Next();

 private:
  void Release();
  bool Fail();
  void* reader_ = nullptr;
  std::string text_;  // the document the reader works on
  Node root_;
  std::size_t childCount_ = 0;
  bool started_ = false;
  bool finished_ = false;
  ParseError error_;
};

// A fresh document, or nullptr when no parser can be obtained.
std::unique_ptr<Document> CreateXmlDocument();

}  // namespace rv::xml
