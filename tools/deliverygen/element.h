// A small element tree for the files the generator writes, and its XML text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/models/element_names.h"

namespace rv::deliverygen {

struct Element {
  std::string name;
  std::string text;
  std::vector<Element> children;
  std::vector<std::pair<std::string, std::string>> attributes;
};

inline Element Leaf(std::string name, std::string text) { return {std::move(name), std::move(text), {}, {}}; }
inline Element Block(std::string name, std::vector<Element> children) {
  return {std::move(name), {}, std::move(children), {}};
}
// Elements of the management and photo files, named from the shared vocabulary.
inline Element Leaf(models::Name name, std::string text) {
  return Leaf(std::string(models::Text(name)), std::move(text));
}
inline Element Block(models::Name name, std::vector<Element> children) {
  return Block(std::string(models::Text(name)), std::move(children));
}

// The first element along a path of child names below parent, or nullptr.
Element* Find(Element& parent, std::initializer_list<models::Name> path);
// The first element of this name anywhere below parent, depth first, or nullptr.
Element* FindDescendant(Element& parent, models::Name name);
// Removes the first child named name; false when there is none.
bool RemoveChild(Element& parent, models::Name name);

struct DocType {
  std::string root;
  std::string publicId;  // empty: SYSTEM only
  std::string systemId;  // empty: no declaration at all
};

// The whole file as UTF-8 text; declaredEncoding is what the XML declaration names.
std::string ToXml(const Element& root, const DocType& docType, std::string_view declaredEncoding);

}  // namespace rv::deliverygen
