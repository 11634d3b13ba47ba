// Reads a document one child of the root at a time, in one pass, so that a photo file of
// 200,000 photographs never stands in memory whole and is parsed once: the file itself is
// read a block at a time. The nodes handed out follow the rules of Document (layout
// whitespace is no child) and are valid until the next call. A fault in the file may show
// only after some children were handed out: Next then ends and parseError tells the fault,
// and the caller undoes what it did with them, so that a broken file counts for nothing, as
// a Document that cannot be loaded does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/xml.h"

namespace rv::xml {

// A document type declaration as read.
struct DocumentType {
  std::string name;  // the declared root name
  // Its identifiers, named "PUBLIC" and "SYSTEM" in that order, each present only when
  // declared.
  std::vector<Attribute> ids;
};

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
  // The document type declaration before the root, when there is one.
  const std::optional<DocumentType>& documentType() const { return documentType_; }
  // The root element with its attributes, without its children; null before Open.
  Node root() const { return root_; }
  // How many nodes Next will hand out in all, when the file is well formed. The first call
  // counts them with a quick scan of the file.
  std::size_t childCount();
  // The next child of the root with its whole subtree, or a null node at the end.
  Node Next();
  // Whether the whole file is well formed, learned by a pass of its own that builds no node:
  // much quicker than handing out the rest, for a caller that wants nothing more of it.
  // Nullopt where a pass without nodes could judge otherwise than one with them; then ask
  // Next to the end.
  std::optional<bool> WellFormedQuickly() const;

 private:
  class Input;
  void Release();
  bool Fail();
  std::unique_ptr<Input> input_;
  void* reader_ = nullptr;
  std::string path_;
  std::optional<DocumentType> documentType_;
  Node root_;
  std::optional<std::size_t> childCount_;
  bool started_ = false;
  bool finished_ = false;
  ParseError error_;
};

}  // namespace rv::xml
