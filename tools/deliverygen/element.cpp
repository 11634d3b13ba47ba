/*
 * Searches, prunes and serializes the generator's element trees. Find, FindDescendant and
 * RemoveChild compare children against the text of a shared vocabulary name and always take the
 * first match. ToXml writes the XML declaration, then an optional DOCTYPE, then the tree through
 * the recursive Write, which indents with tabs and ends every line with CRLF.
 */
#include "tools/deliverygen/element.h"

#include <algorithm>

namespace rv::deliverygen {

namespace {

// Escapes the four characters that could break element text or a double-quoted attribute;
// apostrophes pass through unchanged because attributes are always written inside double quotes.
void Escape(std::string_view text, std::string& out) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

// A childless element is written on one line with its escaped text; an element with children loses
// its text, indents its children one tab deeper and closes at its own depth.
void Write(const Element& element, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth), '\t');
  out += '<';
  out += element.name;
  for (const auto& [name, value] : element.attributes) {
    out += ' ' + name + "=\"";
    Escape(value, out);
    out += '"';
  }
  if (element.children.empty()) {
    out += '>';
    Escape(element.text, out);
  } else {
    out += ">\r\n";
    for (const Element& child : element.children) Write(child, depth + 1, out);
    out.append(static_cast<std::size_t>(depth), '\t');
  }
  out += "</" + element.name + ">\r\n";
}

}  // namespace

// An empty path returns parent itself.
Element* Find(Element& parent, std::initializer_list<models::Name> path) {
  Element* current = &parent;
  for (models::Name name : path) {
    auto it = std::find_if(current->children.begin(), current->children.end(),
                           [text = models::Text(name)](const Element& child) { return child.name == text; });
    if (it == current->children.end()) return nullptr;
    current = &*it;
  }
  return current;
}

// Each child is tested before its subtree is searched, so a deep match in an earlier child wins
// over a shallower one in a later child.
Element* FindDescendant(Element& parent, models::Name name) {
  for (Element& child : parent.children) {
    if (child.name == models::Text(name)) return &child;
    if (Element* found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

bool RemoveChild(Element& parent, models::Name name) {
  auto it = std::find_if(parent.children.begin(), parent.children.end(),
                         [text = models::Text(name)](const Element& child) { return child.name == text; });
  if (it == parent.children.end()) return false;
  parent.children.erase(it);
  return true;
}

std::string ToXml(const Element& root, const DocType& docType, std::string_view declaredEncoding) {
  std::string out = "<?xml version=\"1.0\" encoding=\"" + std::string(declaredEncoding) + "\"?>\r\n";
  // An empty systemId suppresses the whole DOCTYPE, even when root or publicId are set.
  if (!docType.systemId.empty()) {
    out += "<!DOCTYPE " + docType.root;
    if (docType.publicId.empty()) out += " SYSTEM";
    else out += " PUBLIC \"" + docType.publicId + "\"";
    out += " \"" + docType.systemId + "\">\r\n";
  }
  Write(root, 0, out);
  return out;
}

}  // namespace rv::deliverygen
