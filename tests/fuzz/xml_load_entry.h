// Fuzz entry: arbitrary bytes loaded as a management file, and every node of what loads
// walked the way the readers walk it.
#pragma once

#include <string_view>

#include "platform/xml.h"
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

inline void FuzzXmlLoad(std::string_view input) {
  xml::Document document;
  if (!document.LoadXml(input)) {
    const xml::ParseError& error = document.parseError();
    if (error.errorCode == 0) Fail("failed load without an error code");
    ExpectUtf8(error.reason, "error reason is not UTF-8");
    ExpectUtf8(error.SrcText, "error line is not UTF-8");
    error.HexCode();
    return;
  }
  if (document.parseError().errorCode != 0) Fail("successful load with an error code");
  for (const xml::Node& node : document.childNodes()) WalkNode(node);
  document.documentElement();
}

}  // namespace rv::fuzz
