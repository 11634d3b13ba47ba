// The empty photo database as the program makes it: every table of the construction and
// service information, the settings table, the photo tables and the classification folders,
// defined once as data. The import, the windows and the tests read the same definition.
#pragma once

#include <string_view>
#include <vector>

#include "platform/database.h"

namespace rv::db {

enum class ColumnType {
  kLong,    // 32-bit signed integer
  kText,    // up to 255 characters (the readers cut longer values)
  kFlag,    // yes/no, stored as 0 or 1
  kBinary,  // bytes
};

struct ColumnDef {
  std::string_view name;
  ColumnType type;
};

struct TableDef {
  std::string_view name;
  // The column that identifies rows and that the next-number rule reads. It is indexed, so
  // finding the largest value costs the same however many rows the table holds.
  std::string_view idColumn;
  // The database numbers idColumn itself (largest plus one) when a writer leaves it out.
  bool numbersLeftOutIds;
  std::vector<ColumnDef> columns;
};

const std::vector<TableDef>& Tables();

// Creates every table, index and numbering rule in an empty database, all or nothing.
sql::Result CreateSchema(sql::Database& database);

}  // namespace rv::db
