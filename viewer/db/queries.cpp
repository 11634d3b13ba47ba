/*
 * Builds and runs small reusable queries on cached statements. Table and column names are checked
 * as plain names before they are spliced into statement text, and values go in as parameters. Each
 * routine resets its cached statement before returning, so the next caller finds it ready.
 * FolderLevelName walks the folder tree upward through ParentID, and PhotoClassPath calls it once
 * per level to join a photo's folder names into a path.
 */
#include "viewer/db/queries.h"

#include <vector>

#include "platform/files.h"

namespace rv::db {
namespace {

// A name made of letters, digits and "_", optionally in brackets: nothing that could change
// what a statement does.
bool IsPlainName(std::string_view name) {
  // Brackets are stripped only as a matching pair, so "[]" leaves an empty name and is refused,
  // and "[ID" keeps its bracket and fails the character test.
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
    name = name.substr(1, name.size() - 2);
  }
  if (name.empty()) return false;
  for (char c : name) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_') return false;
  }
  return true;
}

}  // namespace

int FirstNumber(sql::Statement& statement) {
  int number = statement.Next() ? static_cast<int>(statement.Int(0)) : 0;
  statement.Reset();
  return number;
}

std::string CountRowsSql(std::string_view table, std::string_view condition) {
  if (!IsPlainName(table)) return {};
  std::string sql = "SELECT COUNT(*) AS [cnt] FROM " + std::string(table);
  if (!condition.empty()) sql += " WHERE " + std::string(condition);
  return sql + ";";
}

int NextId(sql::Database& database, std::string_view table, std::string_view column) {
  // With no row FirstNumber gives 0, so an empty table yields 1; a largest value of 41 yields 42.
  if (!IsPlainName(table) || !IsPlainName(column)) return 1;
  std::string sql = "SELECT " + std::string(column) + " FROM " + std::string(table) +
                    " ORDER BY " + std::string(column) + " DESC LIMIT 1;";
  return FirstNumber(database.Cached(sql)) + 1;
}

std::string FolderLevelName(sql::Database& database, int folderId, int level) {
  if (level < 1 || level > kDeepestFolderLevel) return {};
  sql::Statement& folder = database.Cached(
      "SELECT [Level], [ParentID], [Namae] FROM tPicInfoFolder WHERE [FolderID] = ? "
      "ORDER BY [FolderID];");
  // Each step goes one level up, so a sound tree ends within ten steps; the bound also ends
  // the walk on a tree whose parents run in a circle.
  for (int step = 0; step < kDeepestFolderLevel; ++step) {
    // Reset comes before each Bind because the same cached statement is rerun for every parent on
    // the way up.
    folder.Reset();
    folder.Bind(1, folderId);
    if (!folder.Next()) break;
    int folderLevel = static_cast<int>(folder.Int(0));
    // A folder already above the wanted level means the walk can no longer reach it, so asking for
    // level 5 from a level-3 folder gives empty.
    if (folderLevel > kDeepestFolderLevel || folderLevel < level) break;
    if (folderLevel == level) {
      std::string name = folder.Text(2);
      folder.Reset();
      return name;
    }
    folderId = static_cast<int>(folder.Int(1));
  }
  folder.Reset();
  return {};
}

std::string PhotoClassPath(sql::Database& database, std::string_view picFileName) {
  sql::Statement& photo = database.Cached(
      "SELECT [FolderID], [PicFileOrg] FROM tPicInfo WHERE [picfilename] = ? "
      "ORDER BY [picinfoid] LIMIT 1;");
  photo.Bind(1, picFileName);
  if (!photo.Next()) {
    photo.Reset();
    return {};
  }
  int folderId = static_cast<int>(photo.Int(0));
  std::string original = photo.Text(1);
  photo.Reset();

  std::string path;
  for (int level = 1; level <= kDeepestFolderLevel; ++level) {
    std::string name = FolderLevelName(database, folderId, level);
    if (name.empty()) break;
    if (!path.empty()) path += files::kSeparator;
    path += name;
  }
  return path + files::kSeparator + original;
}

}  // namespace rv::db
