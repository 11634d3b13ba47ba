// The element tree of one edition of a management or photo file, defined once as data and
// walked by both the viewer's readers and the checker's file checks.
//
// A tree is built from a table of rows (one per element: name, parent, how often it may
// occur, and for the photo file when it is required and its value rule). Within one tree
// every name occurs once, so an element is found by its Name; readers keep their database
// columns and checkers their item numbers and settings in side tables keyed by Name (or by
// Element::index), never in copies of the tree.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/models/element_names.h"

namespace rv::models {

enum class Occurs : std::uint8_t {
  kAtMostOnce,   // "1" of the management files, "0..1" of the photo file
  kExactlyOnce,  // "1" of the photo file
  kAnyNumber,    // "n", "0..n"
  kOneOrMore,    // "1..n"
};

// When the checker reports an absent element.
enum class Required : std::uint8_t {
  kNo,
  kAlways,
  kBySetting,   // only while the check setting that governs the element is on
  kByCategory,  // by the photo category's rule for the work classification
  // Whatever the check switches say: the element is mandatory in the published DTD of an
  // edition the seed editions' rules do not cover (edition 05). Ours, not the seed's.
  kByPublishedDtd,
};

// Character rule kind and maximum length in code-page-932 bytes. Kind 0: the tree gives no
// rule (the management files leave their rules to the checkers).
struct ValueRule {
  int kind = 0;
  int maxBytes = 0;
  friend bool operator==(const ValueRule&, const ValueRule&) = default;
};
// The kind of a value whose kind a check setting chooses (the contract number).
inline constexpr int kKindBySetting = -1;

// The variants that share one table: the construction edition 03 and its machinery form.
enum Variant : std::uint8_t {
  kStandardVariant = 1,
  kMachineryVariant = 2,
  kEveryVariant = kStandardVariant | kMachineryVariant,
};

// One row of a definition table. Rows list a parent before its children; the numbered
// text of a child is its parent's firstChildNumber plus its position among the parent's
// rows (positions count rows of every variant, so numbers never shift between variants).
struct ElementRow {
  Name name = Name::None;
  Name parent = Name::None;
  Occurs occurs = Occurs::kAtMostOnce;
  Required required = Required::kNo;
  ValueRule rule;
  std::string_view fixedValue;
  // The only values a flag may take (edition 05's "0"/"1" flags); empty: any value.
  std::span<const std::string_view> choices;
  int firstChildNumber = 0;
  std::uint8_t variants = kEveryVariant;

 private:
  // Defined before the builders that use it: clang evaluates them in constant expressions
  // only when the template is already defined.
  template <class Field, class Value>
  constexpr ElementRow With(Field field, Value value) const {
    ElementRow row = *this;
    row.*field = value;
    return row;
  }

 public:
  constexpr ElementRow Many() const { return With(&ElementRow::occurs, Occurs::kAnyNumber); }
  constexpr ElementRow Once() const { return With(&ElementRow::occurs, Occurs::kExactlyOnce); }
  constexpr ElementRow OneOrMore() const { return With(&ElementRow::occurs, Occurs::kOneOrMore); }
  constexpr ElementRow Fixed(std::string_view value) const {
    return With(&ElementRow::fixedValue, value);
  }
  constexpr ElementRow Numbered(int first) const {
    return With(&ElementRow::firstChildNumber, first);
  }
  constexpr ElementRow Only(Variant variant) const {
    return With(&ElementRow::variants, static_cast<std::uint8_t>(variant));
  }
  constexpr ElementRow Rule(Required when, int kind, int maxBytes) const {
    ElementRow row = With(&ElementRow::required, when);
    row.rule = {kind, maxBytes};
    return row;
  }
  constexpr ElementRow Needed(Required when) const { return With(&ElementRow::required, when); }
  constexpr ElementRow OneOf(std::span<const std::string_view> values) const {
    return With(&ElementRow::choices, values);
  }
};

class ElementTree {
 public:
  struct Element {
    int index = 0;  // position in Elements(); stable for the life of the program
    Name name = Name::None;
    const Element* parent = nullptr;
    Occurs occurs = Occurs::kAtMostOnce;
    Required required = Required::kNo;
    ValueRule rule;
    std::string_view fixedValue;  // the folder name the standard prescribes, if any
    std::span<const std::string_view> choices;  // the only values a flag may take, if any
    int number = 0;               // numbered text of the name; 0 when it has none
    std::vector<const Element*> children;

    std::string_view Text() const { return models::Text(name); }
    bool HasChildren() const { return !children.empty(); }
    bool MayRepeat() const { return occurs == Occurs::kAnyNumber || occurs == Occurs::kOneOrMore; }
    bool MayBeAbsent() const {
      return occurs == Occurs::kAtMostOnce || occurs == Occurs::kAnyNumber;
    }
    // The child written with this name (compared exactly, case and width significant), or
    // nullptr for an element unknown at this place.
    const Element* Child(std::string_view text) const;
    const Element* Child(Name childName) const;
  };

  // Builds the tree of the rows that belong to variant.
  explicit ElementTree(std::span<const ElementRow> rows, Variant variant = kStandardVariant);
  ElementTree(const ElementTree&) = delete;
  ElementTree& operator=(const ElementTree&) = delete;

  const Element& Root() const { return elements_.front(); }
  // True when text names the root; alsoInCapitals accepts it written in ASCII capitals too
  // (older producers wrote the photo root so).
  bool IsRootName(std::string_view text, bool alsoInCapitals = false) const;
  // The element of this name, or nullptr when the edition has none.
  const Element* Find(Name name) const;
  // The element whose name has this numbered text, or nullptr.
  const Element* FindNumber(int number) const;
  // Every element, parents before children, in definition order.
  const std::vector<Element>& Elements() const { return elements_; }

 private:
  std::vector<Element> elements_;
};

}  // namespace rv::models
