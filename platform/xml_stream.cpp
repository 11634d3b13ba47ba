#include "platform/xml_stream.h"

#include <libxml/xmlreader.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/readable_file.h"
#include "platform/xml_guards.h"
#include "platform/xml_markup.h"

namespace rv::xml {
namespace {

constexpr std::size_t kBlock = 1 << 16;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Nothing for a path that is not a regular file: a named pipe would block the first read.
File OpenFile(const std::string& path) {
  files::ReadableFile file;
  if (file.Open(path) != files::ReadOpen::kOk) return File(nullptr, &std::fclose);
  int fd = file.Release();
  File stream(fdopen(fd, "rb"), &std::fclose);
  if (!stream) close(fd);
  return stream;
}

// A file's text a block at a time: UTF-8 when the file declares code page 932 (converted as
// a document held whole would be), its own bytes otherwise.
class FileText {
 public:
  explicit FileText(bool convertIfDeclared = true) : convertIfDeclared_(convertIfDeclared) {}

  bool Open(const std::string& path) {
    file_ = OpenFile(path);
    if (!file_) return false;
    if (std::fseek(file_.get(), 0, SEEK_END) == 0) size_ = std::max(0L, std::ftell(file_.get()));
    std::rewind(file_.get());
    if (!ReadBlock(head_)) return false;
    converted_ = convertIfDeclared_ && guards::DeclaresCodePage932(head_);
    return true;
  }
  // The head of the file: its first block.
  const std::string& Head() const { return head_; }
  bool Converted() const { return converted_; }
  bool Failed() const { return failed_; }
  std::uint64_t Size() const { return size_; }
  std::uint64_t BytesRead() const { return read_; }

  // The next piece of text into out; false at the end or on a read failure.
  bool Next(std::string& out) {
    out.clear();
    if (ended_) return false;
    std::string block;
    if (!headGiven_) {
      block = head_;
      headGiven_ = true;
    } else if (!ReadBlock(block)) {
      return false;
    }
    if (block.empty()) {
      ended_ = true;
      if (converted_) decoder_.Finish(out);
      return !out.empty();
    }
    if (converted_) decoder_.Feed(block, out);
    else out = std::move(block);
    return true;
  }

 private:
  bool ReadBlock(std::string& block) {
    block.resize(kBlock);
    std::size_t n = std::fread(block.data(), 1, kBlock, file_.get());
    block.resize(n);
    read_ += n;
    if (n == 0 && std::ferror(file_.get())) failed_ = true;
    return !failed_;
  }

  File file_{nullptr, &std::fclose};
  bool convertIfDeclared_;
  std::string head_;
  bool headGiven_ = false;
  bool converted_ = false;
  bool ended_ = false;
  bool failed_ = false;
  std::uint64_t size_ = 0;
  std::uint64_t read_ = 0;
  cp932::Utf8Decoder decoder_;
};

// The line at a 1-based number as a parse error quotes it, read again from the file: the
// stream keeps no text it has passed.
std::string LineOfFile(const std::string& path, long line, bool convert) {
  FileText text(convert);
  if (!text.Open(path)) return {};
  std::string piece, found;
  long current = 1;
  // Twice the quoted length is enough: converting never shortens the text.
  const std::size_t enough = 2 * guards::kMaxSrcText;
  while (text.Next(piece)) {
    for (std::size_t at = 0; at < piece.size();) {
      std::size_t newline = piece.find('\n', at);
      std::size_t end = newline == std::string::npos ? piece.size() : newline;
      if (current == line) found.append(piece, at, std::min(end - at, enough - std::min(enough, found.size())));
      if (newline == std::string::npos) break;
      if (current == line) return guards::LineOf(found, 1);
      ++current;
      at = newline + 1;
    }
  }
  return current == line ? guards::LineOf(found, 1) : std::string();
}

// A NUL byte anywhere makes the file fail before anything of it is read, as a document held
// whole fails.
bool HoldsNul(const std::string& path, ParseError& error) {
  FileText bytes(false);
  if (!bytes.Open(path) || guards::IsWideEncoding(bytes.Head())) return false;
  std::string piece;
  long line = 1;
  std::uint64_t offset = 0, lineStart = 0;
  while (bytes.Next(piece)) {
    const char* nul = static_cast<const char*>(std::memchr(piece.data(), '\0', piece.size()));
    std::size_t scanned = nul ? static_cast<std::size_t>(nul - piece.data()) : piece.size();
    for (const char* p = piece.data(); (p = static_cast<const char*>(std::memchr(p, '\n', scanned - (p - piece.data()))));) {
      ++line;
      lineStart = offset + static_cast<std::uint64_t>(p - piece.data()) + 1;
      ++p;
    }
    if (nul) {
      guards::NulError(error, line, static_cast<long>(offset + scanned - lineStart) + 1);
      error.SrcText = LineOfFile(path, line, false);
      return true;
    }
    offset += piece.size();
  }
  return false;
}

bool IsBlankText(xmlTextReaderPtr reader) { return guards::IsBlank(xmlTextReaderConstValue(reader)); }

// What the quick pass keeps beside its parse. libxml2's tree-building handlers raise errors
// of their own where the parser does not: for an xml:id value, for an ID repeated in an
// attribute that the internal subset declares, and for a text node past the tree's length
// limit. The quick pass builds no tree, so it notes where those could arise and leaves the
// judgement to a pass that builds one.
struct QuickPass {
  guards::ParseState state;  // first, so that the context's pointer to it leads here too
  bool unsure = false;
  std::size_t textRun = 0;

  static QuickPass& Of(void* ctx) {
    auto* state = static_cast<guards::ParseState*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
    return *reinterpret_cast<QuickPass*>(state);
  }
  void Unsure(void* ctx) {
    unsure = true;
    // A context that parses entity content is left to end by itself, as on an error.
    if (ctx == state.document) xmlStopParser(state.document);
  }
};
static_assert(std::is_standard_layout_v<QuickPass>);

// Text longer than this in one run is left to the full pass; the tree's own limit is ten times
// as long.
constexpr std::size_t kQuickTextRun = 1 << 20;

void QuickStartElement(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**,
                       int attributeCount, int, const xmlChar** attributes) {
  QuickPass& pass = QuickPass::Of(ctx);
  pass.textRun = 0;
  xmlDocPtr doc = pass.state.document->myDoc;
  if (doc && doc->intSubset && doc->intSubset->attributes) return pass.Unsure(ctx);
  // Each attribute is five pointers: local name, prefix, URI, value and value end.
  for (int i = 0; i < attributeCount; ++i) {
    const xmlChar* prefix = attributes[5 * i + 1];
    if (prefix && xmlStrEqual(prefix, BAD_CAST "xml") && xmlStrEqual(attributes[5 * i], BAD_CAST "id"))
      return pass.Unsure(ctx);
  }
}

void QuickEndElement(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) { QuickPass::Of(ctx).textRun = 0; }

void QuickText(void* ctx, const xmlChar*, int length) {
  QuickPass& pass = QuickPass::Of(ctx);
  pass.textRun += static_cast<std::size_t>(length);
  if (pass.textRun > kQuickTextRun) pass.Unsure(ctx);
}

}  // namespace

// The file as libxml2's reader pulls it.
class ChildStream::Input {
 public:
  FileText text;

  static int Read(void* context, char* buffer, int length) {
    auto* self = static_cast<Input*>(context);
    while (self->at_ == self->piece_.size()) {
      if (!self->text.Next(self->piece_)) return self->text.Failed() ? -1 : 0;
      self->at_ = 0;
    }
    std::size_t n = std::min(static_cast<std::size_t>(length), self->piece_.size() - self->at_);
    std::memcpy(buffer, self->piece_.data() + self->at_, n);
    self->at_ += n;
    return static_cast<int>(n);
  }

 private:
  std::string piece_;
  std::size_t at_ = 0;
};

ChildStream::ChildStream() { guards::InitOnce(); }
ChildStream::~ChildStream() { Release(); }

void ChildStream::Release() {
  if (reader_) xmlFreeTextReader(static_cast<xmlTextReaderPtr>(reader_));
  reader_ = nullptr;
  input_.reset();
  path_.clear();
  documentType_.reset();
  root_ = Node();
  childCount_.reset();
  started_ = false;
  finished_ = false;
  error_ = ParseError{};
}

bool ChildStream::Open(const std::string& path) {
  Release();
  path_ = path;
  input_ = std::make_unique<Input>();
  if (!input_->text.Open(path)) {
    error_.errorCode = XML_IO_LOAD_ERROR;
    error_.reason = files::PathExists(path) ? "the file cannot be read" : "the file does not exist";
    return false;
  }
  if (HoldsNul(path, error_)) return false;
  bool converted = input_->text.Converted();
  auto reader = xmlReaderForIO(&Input::Read, nullptr, input_.get(), nullptr, converted ? "UTF-8" : nullptr,
                               guards::kParseOptions | (converted ? XML_PARSE_IGNORE_ENC : 0));
  if (!reader) return guards::OutOfMemory(error_);
  reader_ = reader;
  xmlTextReaderSetStructuredErrorHandler(reader, guards::RecordReaderError, &error_);
  while (xmlTextReaderRead(reader) == 1) {
    int type = xmlTextReaderNodeType(reader);
    // The declaration's document is reached through its node: asking the reader for the
    // document hands it to the caller, and the reader would never free it.
    xmlNodePtr node = xmlTextReaderCurrentNode(reader);
    if (type == XML_READER_TYPE_DOCUMENT_TYPE && node) {
      if (guards::DeclaresExternalEntity(node->doc)) {
        guards::RefuseExternalEntity(error_, xmlTextReaderGetParserLineNumber(reader),
                                     xmlTextReaderGetParserColumnNumber(reader));
        return Fail();
      }
      if (!documentType_) documentType_ = DocumentType{Node(node).nodeName(), Node(node).Attributes()};
    }
    if (type == XML_READER_TYPE_ELEMENT) {
      root_ = Node(node);
      finished_ = xmlTextReaderIsEmptyElement(reader) == 1;
      return true;
    }
  }
  if (error_.errorCode == 0) guards::EmptyDocument(error_);
  return Fail();
}

bool ChildStream::Fail() {
  error_.SrcText = LineOfFile(path_, error_.Line, true);
  root_ = Node();
  finished_ = true;
  return false;
}

double ChildStream::FractionRead() const {
  if (!input_ || input_->text.Size() == 0) return 0;
  return std::min(1.0, static_cast<double>(input_->text.BytesRead()) / static_cast<double>(input_->text.Size()));
}

std::size_t ChildStream::childCount() {
  if (!childCount_) {
    // The file's own bytes, undecoded: the counter steps over double-byte characters itself.
    FileText text(false);
    std::string piece;
    bool opened = !path_.empty() && text.Open(path_);
    RootChildCounter counter(opened && guards::DeclaresCodePage932(text.Head()));
    if (opened)
      while (text.Next(piece)) counter.Feed(piece, false);
    counter.Feed({}, true);
    childCount_ = counter.Count();
  }
  return *childCount_;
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
    if (error_.errorCode == 0) guards::EmptyDocument(error_);
    Fail();
  }
  finished_ = true;
  return {};
}

std::optional<bool> ChildStream::WellFormedQuickly() const {
  if (path_.empty()) return std::nullopt;
  Input input;
  if (!input.text.Open(path_)) return std::nullopt;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) return std::nullopt;
  ParseError error;
  QuickPass pass{{&error, ctxt->sax->entityDecl, ctxt}};
  // The document type and entities keep libxml2's own handlers, on which the judgement of
  // references rests; the content builds nothing.
  xmlSAXHandlerPtr sax = ctxt->sax;
  sax->startElementNs = QuickStartElement;
  sax->endElementNs = QuickEndElement;
  sax->characters = sax->ignorableWhitespace = sax->cdataBlock = QuickText;
  sax->comment = nullptr;
  sax->processingInstruction = nullptr;
  sax->reference = nullptr;
  guards::Guard(ctxt, pass.state);
  bool converted = input.text.Converted();
  xmlDocPtr doc = xmlCtxtReadIO(ctxt, &Input::Read, nullptr, &input, nullptr, converted ? "UTF-8" : nullptr,
                                guards::kParseOptions | (converted ? XML_PARSE_IGNORE_ENC : 0));
  bool formed = doc && ctxt->wellFormed && error.errorCode == 0;
  if (doc) xmlFreeDoc(doc);
  xmlFreeParserCtxt(ctxt);
  if (pass.unsure) return std::nullopt;
  return formed;
}

}  // namespace rv::xml
