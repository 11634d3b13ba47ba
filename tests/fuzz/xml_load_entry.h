// Fuzz entry: arbitrary bytes loaded as a management file, and every node of what loads
// walked the way the readers walk it; the same bytes read as a stream of the root's children,
// which must agree with the whole document.
#pragma once

#include <optional>
#include <string_view>

#include "platform/xml_stream.h"
#include "tests/fuzz/fuzz_input.h"

namespace rv::fuzz {

inline void WalkNode(const xml::Node& node) {
  ExpectUtf8(node.nodeName(), "node name is not UTF-8");
  ExpectUtf8(node.nodeValue(), "node value is not UTF-8");
  ExpectUtf8(node.Text(), "node text is not UTF-8");
  for (const xml::Attribute& attribute : node.Attributes())
    ExpectUtf8(attribute.Value, "attribute value is not UTF-8");
  xml::NodeList children = node.childNodes();
  if (node.nodeType() == xml::kElement) {
    ExpectUtf8(xml::ElementText(node), "element text is not UTF-8");
    if (!children.empty()) node.FirstChildElement(children.back().nodeName());
  }
  for (const xml::Node& child : children) WalkNode(child);
}

inline void ExpectReported(const xml::ParseError& error) {
  if (error.errorCode == 0) Fail("failure without an error code");
  ExpectUtf8(error.reason, "error reason is not UTF-8");
  ExpectUtf8(error.SrcText, "error line is not UTF-8");
  error.HexCode();
}

// The stream never accepts what the document rejects, and hands out the nodes the document
// holds. It may be stricter than the document: some damaged files (a NUL after the root, an
// unfinished identifier in the declaration; tests/fuzz/findings/xml_load) load as a document
// but fail as a stream.
inline void StreamLikeDocument(std::string_view input, const xml::Document& document) {
  ScratchFolder& scratch = Scratch();
  xml::ChildStream stream;
  if (!stream.Open(scratch.Write("stream.xml", input))) {
    ExpectReported(stream.parseError());
    return;
  }
  // The quick judgement of the whole file, where it gives one, is the stream's own.
  std::optional<bool> quick = stream.WellFormedQuickly();
  auto expectQuickAgrees = [&] {
    if (quick && *quick != (stream.parseError().errorCode == 0)) Fail("quick pass and stream disagree");
  };
  xml::NodeList children = document.documentElement().childNodes();
  std::size_t handedOut = 0;
  for (xml::Node child = stream.Next(); child; child = stream.Next(), ++handedOut) {
    WalkNode(child);
    double fraction = stream.FractionRead();
    if (!(fraction >= 0 && fraction <= 1)) Fail("fraction read outside 0 to 1");
    if (handedOut < children.size() && child.nodeName() != children[handedOut].nodeName())
      Fail("stream and document disagree on a child");
  }
  expectQuickAgrees();
  if (stream.parseError().errorCode != 0) {
    ExpectReported(stream.parseError());
    return;
  }
  if (document.parseError().errorCode != 0) Fail("stream reads a document that fails");
  // childCount only sizes progress; it is known to miss text split by an entity reference
  // (tests/fuzz/findings/xml_load), so only the nodes themselves are compared.
  if (handedOut != children.size()) Fail("stream and document disagree on the number of children");
}

inline void FuzzXmlLoad(std::string_view input) {
  xml::Document document;
  if (document.LoadXml(input)) {
    if (document.parseError().errorCode != 0) Fail("successful load with an error code");
    for (const xml::Node& node : document.childNodes()) WalkNode(node);
  } else {
    ExpectReported(document.parseError());
  }
  StreamLikeDocument(input, document);
}

}  // namespace rv::fuzz
