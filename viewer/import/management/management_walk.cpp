/*
 * Walks a parsed management file against an edition's element tree and stores what the rules name.
 * Leaf texts collect in one in-memory contract row, while route groups, software blocks, pairs and
 * lists are inserted into child tables as the walk reaches them. WalkBlock recurses through known
 * elements and, once a block's children are done, writes that block's pairs, lists and flat
 * ranges. The first failed insert is kept and stops the walk at the next check between the root's
 * children. SaveContractRow must come last: it inserts the collected row or, for a supplement,
 * updates the first one.
 */
#include "viewer/import/management/management_walk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include "platform/cp932.h"
#include "viewer/db/queries.h"

namespace rv::import {
namespace {

using models::Name;

constexpr std::string_view kContractTable = "tManageInfo";
// Matched as a substring of the applied standard, so any standard text containing it moves the
// orderer code.
constexpr std::string_view kAgricultureMinistry = "農村振興";
constexpr std::string_view kAgricultureOrdererColumn = "NNOrderCode";

// A station range or a kilometre-post range: four leaves that form one record.
struct RangeTable {
  Name block;
  std::array<Name, 4> parts;
  std::string_view table;
  std::string_view idColumn;
  // Named as the contract row's columns that carry the first record.
  std::array<std::string_view, 4> columns;
};
// Both tables key each record by their own id column plus RosenID, the route group number.
constexpr RangeTable kRangeTables[] = {
    {Name::SokutenInfo,
     {Name::PlacePSn, Name::PlacePSm, Name::PlacePEn, Name::PlacePEm},
     "tManageSokuten",
     "PlacePID",
     {"PlacePSn", "PlacePSm", "PlacePEn", "PlacePEm"}},
    {Name::KyorihyoInfo,
     {Name::PlaceMSn, Name::PlaceMSm, Name::PlaceMEn, Name::PlaceMEm},
     "tManageKyorihyo",
     "PlaceMID",
     {"PlaceMSn", "PlaceMSm", "PlaceMEn", "PlaceMEm"}},
};

// The codes of a route group, each kind a table of its own.
struct RouteCodeTable {
  Name element;
  std::string_view table;
  std::string_view idColumn;
  std::string_view column;
};
// Each code becomes its own row with a fresh id, the group number in RosenID and vno counting from
// 1 within the group.
constexpr RouteCodeTable kRouteCodeTables[] = {
    {Name::KasenCode, "tManageKasenCode", "KasenCodeID", "KasenCode"},
    {Name::LRCode, "tManageLRCode", "LRCodeID", "LRCode"},
};

// The route texts of a group, combined by position into "tManageRosen" rows.
struct RouteColumn {
  Name element;
  std::string_view column;
};
// Only the kinds the group element defines join the row, so the column list follows the edition.
constexpr RouteColumn kRouteColumns[] = {
    {Name::RosenCode, "RosenCode"},
    {Name::Rosen, "Rosen"},
    {Name::RoadDivision, "RoadDivision"},
};

struct SoftwareColumn {
  Name element;
  std::string_view column;
};
// Each is read with Children::Last, so a repeated element keeps its last text.
constexpr SoftwareColumn kSoftwareColumns[] = {
    {Name::SoftwareName, "SoftwareName"},   {Name::SoftwareVersion, "SoftwareVersion"},
    {Name::SoftMakerName, "SoftMakerName"}, {Name::SoftMakerAddr, "SoftMakerAddr"},
    {Name::SoftMakerTag, "SoftMakerTag"},
};

// The variant picks the Bind overload: ids and vno bind as integers, texts as strings.
struct Field {
  std::string_view column;
  std::variant<std::int64_t, std::string> value;
};

// Table and column names are written into the SQL text in square brackets.
std::string Bracketed(std::string_view name) { return "[" + std::string(name) + "]"; }

// Table and column names are the program's own; values travel as parameters only.
[[nodiscard]] bool InsertRow(sql::Database& database, std::string_view table, const std::vector<Field>& fields) {
  // Builds "INSERT INTO [t] ([a], [b]) VALUES (?, ?);" from the field names in order; with no
  // fields the row takes the table's defaults.
  std::string columns;
  std::string marks;
  for (const Field& field : fields) {
    if (!columns.empty()) columns += ", ", marks += ", ";
    columns += Bracketed(field.column);
    marks += "?";
  }
  std::string sql = "INSERT INTO " + Bracketed(table) +
                    (fields.empty() ? " DEFAULT VALUES;"
                                    : " (" + columns + ") VALUES (" + marks + ");");
  sql::Statement& statement = database.Cached(sql);
  // Parameters are numbered from 1, in the same order as the marks.
  int index = 0;
  for (const Field& field : fields) {
    ++index;
    std::visit([&](const auto& value) { statement.Bind(index, value); }, field.value);
  }
  return statement.Run();
}

// The non-empty texts of a repeating leaf, cut for storing.
std::vector<std::string> StoredTexts(const models::Children& children, Name name) {
  // Empty texts are dropped before cutting, so positions in the result count only non-empty texts.
  std::vector<std::string> texts;
  for (const std::string& text : children.Texts(name))
    if (!text.empty()) texts.push_back(CutToCharacters(text, kStoredCharacters));
  return texts;
}

std::string At(const std::vector<std::string>& texts, std::size_t i) {
  // Reading past the end gives an empty text, so a shorter list pads the rows of a longer one.
  return i < texts.size() ? texts[i] : std::string();
}

}  // namespace

// Counts lead bytes: a byte of the form 10xxxxxx continues a character. When character count+1
// starts, the text is cut before it, so no character is split; "aéb" with count 2 keeps "aé",
// three bytes.
std::string CutToCharacters(std::string_view text, std::size_t count) {
  if (count == 0) return std::string(text);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > count) return std::string(text.substr(0, i));
  }
  return std::string(text);
}

std::string DateAsEightDigits(std::string_view text) {
  // Works on code points, so "2020-04-01" becomes "20200401"; whatever stands at positions 4 and 7
  // is dropped.
  std::u32string chars = cp932::ToCodePoints(text);
  // Any other length, such as a date without zero padding, is returned unchanged.
  if (chars.size() != 10) return std::string(text);
  return cp932::FromCodePoints(chars.substr(0, 4) + chars.substr(5, 2) + chars.substr(8, 2));
}

ManagementWalk::ManagementWalk(sql::Database& database, const models::ElementTree& tree,
                               models::Variant variant, const ReaderRules& rules)
    : database_(database), tree_(tree), variant_(variant), rules_(rules) {}

void ManagementWalk::Walk(const xml::Document& document,
                          const std::function<bool()>& stopRequested) {
  for (const xml::Node& top : document.childNodes()) {
    // Every element the tree accepts as a root starts again from the tree's root definition.
    if (top.nodeType() != xml::kElement || !tree_.IsRootName(top.nodeName())) continue;
    // False means a write failed or a stop was asked, so later roots are not walked.
    if (!WalkBlock(top, tree_.Root(), &stopRequested)) return;
  }
}

bool ManagementWalk::WalkBlock(const xml::Node& node, const Element& definition,
                               const std::function<bool()>* stopRequested) {
  // Each child comes with its definition from the tree, or null when the tree has none.
  models::Children children(node, definition);
  for (const models::Children::Child& child : children.All()) {
    const Element* element = child.element;
    if (element == nullptr) {
      // Unknown here: skipped.
    } else if (element->name == Name::RosenInfo) {
      WriteRouteGroup(child.node, *element);
    } else if (element->name == Name::SoftwareInfo) {
      WriteSoftwareRecord(child.node, *element);
    } else if (element->HasChildren()) {
      // Nested blocks get no stop callback, so stops and write failures are checked only between
      // the root's children.
      WalkBlock(child.node, *element, nullptr);
    } else {
      StoreLeaf(*element, child.text);
    }
    // The check follows the child's writes, so an abort keeps what that child stored.
    if (stopRequested != nullptr && (WriteFailed() || (*stopRequested)())) return false;
  }
  // These run after all children, so they see every repeat and the leaves already in row_; a
  // stopped root block skips them.
  WritePairs(children, definition);
  WriteLists(children);
  WriteFlatRanges(definition);
  return true;
}

void ManagementWalk::StoreLeaf(const Element& element, const std::string& text) {
  for (const ColumnRule& rule : rules_.columns) {
    // The first rule for this element whose variant bits include the walk's variant decides; later
    // rules for it are not tried.
    if (rule.element != element.name || (rule.variants & variant_) == 0) continue;
    std::string value = CutToCharacters(text, rule.cut);
    std::string_view column = rule.column;
    switch (rule.store) {
      case Store::kAppliedStandard:
        // Only remembered for the orderer-code test below; nothing reaches the row.
        standardTypeName_ = value;
        return;
      case Store::kDate:
        // The date is converted after the cut, so the cut limit counts the ten written characters.
        value = DateAsEightDigits(value);
        break;
      case Store::kOrdererCode:
        // Only a standard read before the orderer block counts: the files are read in order.
        if (standardTypeName_.find(kAgricultureMinistry) != std::string::npos)
          column = kAgricultureOrdererColumn;
        break;
      case Store::kText:
        break;
    }
    // A repeated leaf overwrites, so the row keeps its last text.
    row_[column] = value;
    if (!rule.alsoColumn.empty()) row_[rule.alsoColumn] = value;
    return;
  }
}

void ManagementWalk::WriteLists(const models::Children& children) {
  for (const ListRule& rule : rules_.lists) {
    std::vector<std::string> texts = StoredTexts(children, rule.element);
    // vno restarts at 1 for each list in each block, while ID continues over the whole table.
    for (std::size_t i = 0; i < texts.size(); ++i) {
      Keep(InsertRow(database_, rule.table,
                     {{"ID", NextNumber(rule.table, "ID")},
                      {rule.column, texts[i]},
                      {"vno", static_cast<std::int64_t>(i + 1)}}),
           rule.table);
    }
  }
}

void ManagementWalk::WritePairs(const models::Children& children, const Element& definition) {
  for (const PairRule& rule : rules_.pairs) {
    // A pair applies only in blocks whose definition has its first element directly.
    if (definition.Child(rule.first) == nullptr) continue;
    auto texts = [&](Name name) {
      // With skipEmpty, firsts and seconds are compacted apart: codes [A, "", C] and names [x, y]
      // give (A, x) and (C, y); without it, positions are kept.
      if (rule.skipEmpty || name == Name::None) return StoredTexts(children, name);
      std::vector<std::string> all;
      for (const std::string& text : children.Texts(name))
        all.push_back(CutToCharacters(text, kStoredCharacters));
      return all;
    };
    std::vector<std::string> firsts = texts(rule.first);
    std::vector<std::string> seconds = texts(rule.second);
    for (std::size_t i = 0; i < std::max(firsts.size(), seconds.size()); ++i) {
      std::string first = At(firsts, i);
      std::string second = At(seconds, i);
      // A position with two empty texts writes no row and takes no id.
      if (first.empty() && second.empty()) continue;
      int id = NextNumber(rule.table, "ID");
      std::vector<Field> fields = {{"ID", id}, {rule.firstColumn, first}};
      if (rule.second != Name::None) fields.push_back({rule.secondColumn, second});
      // vno equals the ID, so it runs over the whole table instead of restarting per block.
      fields.push_back({"vno", id});
      Keep(InsertRow(database_, rule.table, fields), rule.table);
    }
  }
}

// Edition 02 writes its single station and post ranges flat into the contract row; they
// are repeated as child rows so that every edition can be read the same way.
void ManagementWalk::WriteFlatRanges(const Element& definition) {
  for (const RangeTable& range : kRangeTables) {
    // Skipped inside the range block itself, where WriteRouteGroup writes the records; elsewhere
    // the four values come from row_, which StoreLeaf filled.
    if (definition.Child(range.parts[0]) == nullptr || definition.name == range.block) continue;
    std::vector<Field> fields = {{range.idColumn, NextNumber(range.table, range.idColumn)},
                                 {"RosenID", 1}};
    bool anyValue = false;
    for (std::string_view column : range.columns) {
      auto found = row_.find(column);
      std::string value = found == row_.end() ? std::string() : found->second;
      anyValue = anyValue || !value.empty();
      fields.push_back({column, value});
    }
    fields.push_back({"vno", 1});
    // A row whose four values are all empty is not written.
    if (anyValue) Keep(InsertRow(database_, range.table, fields), range.table);
  }
}

void ManagementWalk::WriteSoftwareRecord(const xml::Node& node, const Element& definition) {
  models::Children children(node, definition);
  // One row per software block with vno 1; the row is skipped when all five values are empty.
  std::vector<Field> fields = {{"ID", NextNumber("tManageSoft", "ID")}};
  bool anyValue = false;
  for (const SoftwareColumn& software : kSoftwareColumns) {
    std::string value = CutToCharacters(children.Last(software.element), kStoredCharacters);
    anyValue = anyValue || !value.empty();
    fields.push_back({software.column, value});
  }
  fields.push_back({"vno", 1});
  if (anyValue) Keep(InsertRow(database_, "tManageSoft", fields), "tManageSoft");
}

void ManagementWalk::WriteRouteGroup(const xml::Node& node, const Element& definition) {
  // Groups are numbered from 1 in document order over the whole walk; the number is the
  // tManageRosen ID and every child table's RosenID.
  const int group = ++routeGroups_;
  models::Children children(node, definition);

  // Route texts by position; a kind the edition does not have stays out of the row.
  std::vector<std::pair<std::string_view, std::vector<std::string>>> routeTexts;
  std::size_t routes = 0;
  for (const RouteColumn& route : kRouteColumns) {
    if (definition.Child(route.element) == nullptr) continue;
    routeTexts.emplace_back(route.column, StoredTexts(children, route.element));
    // routes is the longest kind's count: two codes and three names give three rows, the third
    // with an empty code.
    routes = std::max(routes, routeTexts.back().second.size());
  }
  for (std::size_t i = 0; i < routes; ++i) {
    // All rows of a group share the group number as ID and differ only in vno.
    std::vector<Field> fields = {{"ID", group}};
    for (const auto& [column, texts] : routeTexts) fields.push_back({column, At(texts, i)});
    fields.push_back({"vno", static_cast<std::int64_t>(i + 1)});
    Keep(InsertRow(database_, "tManageRosen", fields), "tManageRosen");
  }
  std::vector<std::string> names = StoredTexts(children, Name::Rosen);
  // Only the first group's first non-empty route name fills the contract column, and only when the
  // rules name one.
  if (group == 1 && !rules_.firstRouteNameColumn.empty() && !names.empty())
    row_[rules_.firstRouteNameColumn] = names.front();

  for (const RouteCodeTable& codes : kRouteCodeTables) {
    std::vector<std::string> texts = StoredTexts(children, codes.element);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      Keep(InsertRow(database_, codes.table,
                     {{codes.idColumn, NextNumber(codes.table, codes.idColumn)},
                      {"RosenID", group},
                      {codes.column, texts[i]},
                      {"vno", static_cast<std::int64_t>(i + 1)}}),
           codes.table);
    }
  }

  for (const RangeTable& range : kRangeTables) {
    const Element* blockDefinition = definition.Child(range.block);
    if (blockDefinition == nullptr) continue;
    // k counts the range blocks of this group from 1 and becomes vno, so the records of one block
    // share it.
    int k = 0;
    for (const xml::Node& block : children.Nodes(range.block)) {
      ++k;
      models::Children parts(block, *blockDefinition);
      std::size_t records = 0;
      // A block holds as many records as its most repeated part: PlacePSn twice and the others
      // once give two records.
      for (Name part : range.parts) records = std::max(records, parts.Count(part));
      for (std::size_t i = 0; i < records; ++i) {
        std::vector<Field> fields = {{range.idColumn, NextNumber(range.table, range.idColumn)},
                                     {"RosenID", group}};
        bool anyValue = false;
        for (std::size_t p = 0; p < range.parts.size(); ++p) {
          std::string value = CutToCharacters(parts.TextAt(range.parts[p], i), kStoredCharacters);
          anyValue = anyValue || !value.empty();
          // The first record of the first group's first block also goes flat into the
          // contract row, where edition 02 keeps its only range.
          if (group == 1 && k == 1 && i == 0) row_[range.columns[p]] = value;
          fields.push_back({range.columns[p], value});
        }
        fields.push_back({"vno", k});
        if (anyValue) Keep(InsertRow(database_, range.table, fields), range.table);
      }
    }
  }
}

void ManagementWalk::Keep(bool written, std::string_view table) {
  // Only the first failure is kept, as the table name and the database's message; later writes
  // still run until the walk's next check.
  if (!written && writeFailure_.empty()) writeFailure_ = std::string(table) + ": " + database_.ErrorMessage();
}

int ManagementWalk::NextNumber(std::string_view table, std::string_view idColumn) {
  return db::NextId(database_, table, Bracketed(idColumn));
}

bool ManagementWalk::SaveContractRow() {
  std::vector<Field> fields;
  for (const auto& [column, value] : row_) fields.push_back({column, value});
  // A main reader always inserts, even an empty row through DEFAULT VALUES.
  if (!rules_.completesContractRow) return InsertRow(database_, kContractTable, fields);
  // A supplement that read nothing changes nothing and succeeds.
  if (fields.empty()) return true;
  std::string assignments;
  for (const Field& field : fields) {
    if (!assignments.empty()) assignments += ", ";
    assignments += Bracketed(field.column) + " = ?";
  }
  // The row the main reader wrote is the first one.
  sql::Statement& statement = database_.Cached(
      "UPDATE " + Bracketed(kContractTable) + " SET " + assignments + " WHERE rowid = (SELECT MIN(rowid) FROM " +
      Bracketed(kContractTable) + ");");
  int index = 0;
  // Every value taken from row_ is a string, so std::get finds the alternative it asks for.
  for (const Field& field : fields) statement.Bind(++index, std::get<std::string>(field.value));
  return statement.Run();
}

}  // namespace rv::import
