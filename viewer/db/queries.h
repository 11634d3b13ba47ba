// The small query routines that the import and the windows share. None of them fails: a
// query that cannot run gives its neutral value (0 rows, next number 1, empty name).
//
// Table and column names are the program's own and must be plain names ("tPicInfo",
// "[ID]"); values from a delivery travel only as parameters, written "?" in a condition.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/database.h"

namespace rv::db {

// Classification folders run from level 1 down to level 10 (levels 6 to 10 only in
// building-photo deliveries).
inline constexpr int kDeepestFolderLevel = 10;

// The statement text of CountRows, or empty when table is not a plain name.
std::string CountRowsSql(std::string_view table, std::string_view condition);

// The number of rows of table that satisfy condition, its "?" bound to values in order;
// every row when condition is empty.
template <typename... Values>
int CountRows(sql::Database& database, std::string_view table, std::string_view condition,
              const Values&... values);

// The largest value of column in table plus one; 1 for an empty table or a failing query.
// column may be bracketed ("[ID]", "[PlacePID]").
int NextId(sql::Database& database, std::string_view table, std::string_view column);

// The name of the classification folder at level (1 to 10) on the path from the top down to
// folderId; empty when the folder does not exist or lies above that level.
std::string FolderLevelName(sql::Database& database, int folderId, int level);

// The classification folder names of the photo stored under picFileName, from level 1 down,
// then its delivered file name, joined by "/" as a path below the works folder; empty when
// no photo is stored under that name.
std::string PhotoClassPath(sql::Database& database, std::string_view picFileName);

// The first column of the first row as a number, 0 when there is none; leaves the
// statement reset.
int FirstNumber(sql::Statement& statement);

template <typename... Values>
int CountRows(sql::Database& database, std::string_view table, std::string_view condition,
              const Values&... values) {
  std::string sql = CountRowsSql(table, condition);
  if (sql.empty()) return 0;
  sql::Statement& statement = database.Cached(sql);
  statement.BindAll(values...);
  return FirstNumber(statement);
}

}  // namespace rv::db
