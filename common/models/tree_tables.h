// The definition tables of the editions, joined from blocks that several editions share.
// Only the editions module builds trees from them.
#pragma once

#include <iterator>
#include <vector>

#include "common/models/element_tree.h"

namespace rv::models::tables {

// The row of an element under parent; the builder methods of ElementRow add the rest.
constexpr ElementRow E(Name name, Name parent) {
  ElementRow row;
  row.name = name;
  row.parent = parent;
  return row;
}

template <class... Blocks>
std::vector<ElementRow> Join(const Blocks&... blocks) {
  std::vector<ElementRow> rows;
  (rows.insert(rows.end(), std::begin(blocks), std::end(blocks)), ...);
  return rows;
}

// Construction edition 02, edition 03 with its machinery rows, the supplement.
std::vector<ElementRow> Construction02();
std::vector<ElementRow> Construction03();
std::vector<ElementRow> ConstructionSupplement();
// Service editions 02 and 03, the supplement.
std::vector<ElementRow> Service02();
std::vector<ElementRow> Service03();
std::vector<ElementRow> ServiceSupplement();
// Photo editions.
std::vector<ElementRow> Photo01();
std::vector<ElementRow> Photo02();
std::vector<ElementRow> Photo03();
std::vector<ElementRow> Photo05();

// Blocks shared by the construction and service files.
std::vector<ElementRow> SoftwareBlock();     // the software block's leaves (edition 02)
std::vector<ElementRow> FlatPlaceBlock();    // the place block's leaves (edition 02)
std::vector<ElementRow> PlaceGroupsBlock();  // stations, posts, boundary (edition 03)
// The members of one route group, given the numbers of its station and post groups.
std::vector<ElementRow> RouteBlock(int firstStationNumber, int firstPostNumber);

}  // namespace rv::models::tables
