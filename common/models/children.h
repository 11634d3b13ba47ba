// The children of one structure element of a document, matched against the element's
// definition: what every reader and checker does before it stores or judges a value.
// Children are taken in document order; only element nodes count, so text, comments and
// processing instructions between elements are passed over.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/models/element_tree.h"
#include "platform/xml.h"

namespace rv::models {

class Children {
 public:
  struct Child {
    const ElementTree::Element* element;  // nullptr for an element unknown at this place
    xml::Node node;
    std::string name;  // as written
    // The element text (the text of its first child node, never trimmed) of a leaf or an
    // unknown element; empty for a known structure element.
    std::string text;
  };

  // Reads the element children of node as children of definition.
  Children(const xml::Node& node, const ElementTree::Element& definition);

  // Every element child in document order, known and unknown.
  const std::vector<Child>& All() const { return children_; }
  // Occurrences of a name at this place.
  std::size_t Count(Name name) const;
  // The texts of every occurrence, in document order.
  std::vector<std::string> Texts(Name name) const;
  // The text of the i-th occurrence (0-based); empty when there are fewer. Repeated leaves
  // that belong together pair this way (the i-th work kind with the i-th method).
  std::string TextAt(Name name, std::size_t i) const;
  // The text of the last occurrence (a later occurrence replaces an earlier one); empty when
  // there is none.
  std::string Last(Name name) const;
  // The nodes of every occurrence, for structure children.
  std::vector<xml::Node> Nodes(Name name) const;

 private:
  std::vector<Child> children_;
};

}  // namespace rv::models
