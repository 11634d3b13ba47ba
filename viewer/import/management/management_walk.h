// The walk that copies one construction or service file (or its supplement) into the
// management tables: the contract row's columns and the child rows. Every edition runs this
// walk over its own element tree with its own side tables (management_rules.h).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/models/children.h"
#include "common/models/element_tree.h"
#include "platform/database.h"
#include "platform/xml.h"
#include "viewer/import/management/management_rules.h"

namespace rv::import {

// The first count characters of a UTF-8 text (count 0: the whole text).
std::string CutToCharacters(std::string_view text, std::size_t count);
// A text of exactly ten characters (YYYY-MM-DD) as its characters 1-4, 6-7 and 9-10; any
// other text as it stands.
std::string DateAsEightDigits(std::string_view text);

class ManagementWalk {
 public:
  ManagementWalk(sql::Database& database, const models::ElementTree& tree,
                 models::Variant variant, const ReaderRules& rules);

  // Walks every top-level element that carries the tree's root name. After each child of a
  // root, stopRequested is asked; when it answers true the walk ends at once, keeping what
  // it wrote. Child rows are written as the walk goes; the contract row is only collected.
  void Walk(const xml::Document& document, const std::function<bool()>& stopRequested);

  // Writes the contract row: a new row, or the supplement's columns into the first row.
  [[nodiscard]] bool SaveContractRow();
  // The first row that could not be written (table and the engine's reason); the walk ends
  // at its next check point after it. Empty while every row was written.
  const std::string& WriteFailure() const { return writeFailure_; }

  // The applied standard the file names, once read; empty before.
  const std::string& StandardTypeName() const { return standardTypeName_; }

 private:
  using Element = models::ElementTree::Element;
  // Column name → value of the contract row, as far as the walk has assigned them.
  using ContractRow = std::map<std::string_view, std::string>;

  // Walks one block; false when stopRequested ended it.
  bool WalkBlock(const xml::Node& node, const Element& definition,
                 const std::function<bool()>* stopRequested);
  void StoreLeaf(const Element& element, const std::string& text);
  void WriteLists(const models::Children& children);
  void WritePairs(const models::Children& children, const Element& definition);
  void WriteFlatRanges(const Element& definition);
  void WriteSoftwareRecord(const xml::Node& node, const Element& definition);
  void WriteRouteGroup(const xml::Node& node, const Element& definition);
  int NextNumber(std::string_view table, std::string_view idColumn);
  // Keeps the first failed write.
  void Keep(bool written, std::string_view table);
  bool WriteFailed() const { return !writeFailure_.empty(); }

  sql::Database& database_;
  const models::ElementTree& tree_;
  models::Variant variant_;
  const ReaderRules& rules_;
  ContractRow row_;
  std::string standardTypeName_;
  int routeGroups_ = 0;
  std::string writeFailure_;
};

}  // namespace rv::import
