#include "common/models/children.h"

#include <algorithm>

namespace rv::models {

Children::Children(const xml::Node& node, const ElementTree::Element& definition) {
  for (const xml::Node& child : node.childNodes()) {
    if (child.nodeType() != xml::kElement) continue;
    std::string name = child.nodeName();
    const ElementTree::Element* element = definition.Child(name);
    // A structure element's text would be all the text below it, which nobody judges and
    // which costs a copy of the whole block; leaves and unknown elements keep theirs.
    bool leaf = !element || !element->HasChildren();
    children_.push_back({element, child, name, leaf ? xml::ElementText(child) : std::string()});
  }
}

std::size_t Children::Count(Name name) const {
  return static_cast<std::size_t>(std::count_if(
      children_.begin(), children_.end(),
      [name](const Child& child) { return child.element && child.element->name == name; }));
}

std::vector<std::string> Children::Texts(Name name) const {
  std::vector<std::string> texts;
  for (const Child& child : children_)
    if (child.element && child.element->name == name) texts.push_back(child.text);
  return texts;
}

std::string Children::TextAt(Name name, std::size_t i) const {
  std::vector<std::string> texts = Texts(name);
  return i < texts.size() ? texts[i] : std::string();
}

std::string Children::Last(Name name) const {
  std::vector<std::string> texts = Texts(name);
  return texts.empty() ? std::string() : texts.back();
}

std::vector<xml::Node> Children::Nodes(Name name) const {
  std::vector<xml::Node> nodes;
  for (const Child& child : children_)
    if (child.element && child.element->name == name) nodes.push_back(child.node);
  return nodes;
}

}  // namespace rv::models
