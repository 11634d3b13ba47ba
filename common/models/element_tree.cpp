/*
 * Builds an ElementTree from definition rows: it keeps the rows of one variant, gives each kept
 * element its numbered text, and then links parents and children by name. Lookups by name or by
 * number are linear scans over elements_. Element pointers stay valid because elements_ is never
 * resized after the links are made.
 */
#include "common/models/element_tree.h"

#include <algorithm>

namespace rv::models {

const ElementTree::Element* ElementTree::Element::Child(std::string_view text) const {
  for (const Element* child : children)
    if (child->Text() == text) return child;
  return nullptr;
}

const ElementTree::Element* ElementTree::Element::Child(Name childName) const {
  for (const Element* child : children)
    if (child->name == childName) return child;
  return nullptr;
}

namespace {

const ElementRow* RowNamed(std::span<const ElementRow> rows, Name name) {
  for (const ElementRow& row : rows)
    if (row.name == name) return &row;
  return nullptr;
}

// The numbered text of row i: its parent's first number plus the rows before it under the
// same parent, counting rows of every variant so that numbers never shift between variants.
int NumberOf(std::span<const ElementRow> rows, std::size_t i) {
  // The root's parent is None, and no row carries that name, so the root's number is 0. A parent
  // without Numbered also gives 0 to each of its children.
  const ElementRow* parent = RowNamed(rows, rows[i].parent);
  if (parent == nullptr || parent->firstChildNumber == 0) return 0;
  // Counts earlier rows with the same parent, including rows that the variant filter drops.
  // Example: with KosyuKoho numbered 31081, Kosyu gets 31081 and Koho 31082.
  auto before = std::count_if(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i),
                              [&](const ElementRow& row) { return row.parent == rows[i].parent; });
  return parent->firstChildNumber + static_cast<int>(before);
}

}  // namespace

ElementTree::ElementTree(std::span<const ElementRow> rows, Variant variant) {
  elements_.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ElementRow& row = rows[i];
    // A row is kept only when its variant bits overlap the requested variant; kEveryVariant rows
    // appear in both trees.
    if ((row.variants & variant) == 0) continue;
    Element element;
    element.index = static_cast<int>(elements_.size());
    element.name = row.name;
    element.occurs = row.occurs;
    element.required = row.required;
    element.rule = row.rule;
    element.fixedValue = row.fixedValue;
    element.choices = row.choices;
    element.number = NumberOf(rows, i);
    elements_.push_back(std::move(element));
  }
  // Links are made once every element has its final address.
  for (Element& element : elements_) {
    // Looks up the first row of this name, which relies on each name occurring once per table. For
    // the root, no element is named None, so its parent stays nullptr.
    Name parentName = RowNamed(rows, element.name)->parent;
    for (Element& candidate : elements_) {
      if (candidate.name == parentName) {
        element.parent = &candidate;
        // Children are appended in elements_ order, so each children list keeps definition order.
        candidate.children.push_back(&element);
        break;
      }
    }
  }
}

// Only the defined text's ASCII lowercase letters are raised before comparing. Example: a defined
// "Ab1" accepts "Ab1" and "AB1" but rejects "ab1".
bool ElementTree::IsRootName(std::string_view text, bool alsoInCapitals) const {
  std::string_view root = Root().Text();
  if (text == root) return true;
  if (!alsoInCapitals || text.size() != root.size()) return false;
  return std::equal(text.begin(), text.end(), root.begin(), [](char written, char defined) {
    char upper = defined >= 'a' && defined <= 'z' ? static_cast<char>(defined - 'a' + 'A') : defined;
    return written == upper;
  });
}

const ElementTree::Element* ElementTree::Find(Name name) const {
  auto found = std::find_if(elements_.begin(), elements_.end(),
                            [name](const Element& element) { return element.name == name; });
  return found == elements_.end() ? nullptr : &*found;
}

const ElementTree::Element* ElementTree::FindNumber(int number) const {
  // Unnumbered elements hold 0, so without this check a search for 0 would return the first of
  // them.
  if (number == 0) return nullptr;
  auto found = std::find_if(elements_.begin(), elements_.end(),
                            [number](const Element& element) { return element.number == number; });
  return found == elements_.end() ? nullptr : &*found;
}

}  // namespace rv::models
