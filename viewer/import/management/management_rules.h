// What the readers of the construction and service files store where: side tables keyed by
// element name, laid over the one element tree of each edition. The walk (management_walk.h)
// reads them; each edition's reader only chooses its tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/models/editions.h"
#include "common/models/element_tree.h"

namespace rv::import {

// Texts stored in the database are cut to this many characters.
inline constexpr std::size_t kStoredCharacters = 255;

enum class Store : std::uint8_t {
  kText,
  kDate,             // ten characters (YYYY-MM-DD) become eight (YYYYMMDD)
  kOrdererCode,      // to "NNOrderCode" once the applied standard names the agriculture ministry
  kAppliedStandard,  // remembered for the orderer code, not stored
};

// A leaf copied into a column of the contract row (and into alsoColumn, when given).
struct ColumnRule {
  models::Name element;
  std::string_view column;
  std::string_view alsoColumn = {};
  Store store = Store::kText;
  std::size_t cut = kStoredCharacters;  // 0: stored whole
  std::uint8_t variants = models::kEveryVariant;
};

// A repeating leaf whose non-empty texts become rows (table: ID, column, vno = position),
// written when the walk of its parent is complete.
struct ListRule {
  models::Name element;
  std::string_view table;
  std::string_view column;
};

// Two repeating leaves of one parent whose i-th texts form row i (ID, firstColumn,
// secondColumn, vno). skipEmpty counts only non-empty texts of each kind; a pair whose two
// texts are empty is dropped. "vno" continues over the whole table, as the identifier does.
struct PairRule {
  models::Name first;
  models::Name second;  // None: a single text per row
  std::string_view table;
  std::string_view firstColumn;
  std::string_view secondColumn;
  bool skipEmpty;
};

struct ReaderRules {
  models::Family family;  // construction or service, for the messages
  std::vector<ColumnRule> columns;
  std::vector<ListRule> lists = {};
  std::vector<PairRule> pairs = {};
  // The column that receives the first route name of the first route group, if any.
  std::string_view firstRouteNameColumn = {};
  // A supplement completes the contract row that the main reader wrote.
  bool completesContractRow = false;
};

// Blocks that several editions share.
std::vector<ColumnRule> PlaceColumns();  // geodetic system, stations, posts, boundary
ListRule ReserveList();
PairRule AddressPairs();
PairRule WorkKindPairs();

template <class Rule>
std::vector<Rule> Joined(std::initializer_list<std::vector<Rule>> blocks) {
  std::vector<Rule> rules;
  for (const std::vector<Rule>& block : blocks) rules.insert(rules.end(), block.begin(), block.end());
  return rules;
}

}  // namespace rv::import
