#include "viewer/db/photo_search.h"

#include <cstdio>

#include "viewer/db/queries.h"

namespace rv::db {
namespace {

constexpr std::array<std::string_view, kTextCriteria> kSearchFields = {
    "Folder1", "Folder2", "Folder3", "Folder4", "Folder5", "PicFileTitle", "Place"};

constexpr char kLikeEscape = '\\';

// A date bound as the eight digits the database stores.
std::string DateText(int yyyymmdd) {
  char text[16];
  std::snprintf(text, sizeof text, "%08d", yyyymmdd);
  return text;
}

// The position of every folder in the tree as one sortable text: the ViewNo and FolderID of
// each folder on its path from the top, ten digits each. A tree deeper than the deepest
// level stops there, so a damaged tree whose parents run in a circle still ends.
constexpr std::string_view kTreeOrder =
    "WITH RECURSIVE tree(FolderID, depth, place) AS ("
    "SELECT [FolderID], 1, printf('%010d%010d', [ViewNo], [FolderID]) FROM tPicInfoFolder "
    "WHERE [ParentID] = 0 "
    "UNION ALL SELECT f.[FolderID], t.depth + 1, t.place || printf('%010d%010d', f.[ViewNo], f.[FolderID]) "
    "FROM tPicInfoFolder f JOIN tree t ON f.[ParentID] = t.FolderID WHERE t.depth < ";

}  // namespace

std::string_view SearchField(int criterion) {
  return criterion >= 0 && criterion < kTextCriteria ? kSearchFields[static_cast<std::size_t>(criterion)]
                                                     : std::string_view();
}

bool SearchCriteria::AnyTicked() const {
  for (const std::optional<std::string>& text : texts)
    if (text) return true;
  return dateTicked || viewflag.has_value();
}

std::string ContainsPattern(std::string_view text) {
  std::string pattern = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == kLikeEscape) pattern += kLikeEscape;
    pattern += c;
  }
  return pattern + "%";
}

std::string SearchSql(const SearchCriteria& criteria) {
  std::vector<std::string> parts;
  for (int i = 0; i < kTextCriteria; ++i) {
    const std::optional<std::string>& text = criteria.texts[static_cast<std::size_t>(i)];
    if (!text) continue;
    std::string field = "p.[" + std::string(kSearchFields[static_cast<std::size_t>(i)]) + "]";
    parts.push_back(text->empty() ? "IFNULL(" + field + ", '') = ''" : field + " LIKE ? ESCAPE '\\'");
  }
  if (criteria.dateTicked) {
    if (criteria.startDate != 0) parts.push_back("p.[ShootDate] >= ?");
    // A start alone runs to the largest date the eight digits can write.
    if (criteria.startDate != 0 || criteria.endDate != 0) parts.push_back("p.[ShootDate] <= ?");
    parts.push_back("p.[ShootDate] <> ''");
  }
  if (criteria.viewflag) parts.push_back("p.[viewflag] = ?");
  if (criteria.representativeOnly) parts.push_back("p.[KeyFlags] = '1'");

  std::string sql(kTreeOrder);
  sql += std::to_string(kDeepestFolderLevel) + ") SELECT p.[picinfoid] FROM tPicInfo p LEFT JOIN tree ON tree.FolderID = p.[FolderID]";
  for (std::size_t i = 0; i < parts.size(); ++i) sql += (i == 0 ? " WHERE " : " AND ") + parts[i];
  // Within a folder by serial number as a number ("9" before "10"), so that a delivery that
  // lists its photographs out of order still gives them in the order their numbers say; the
  // folder's own positions break ties. One bounded sort of the hits, as before.
  return sql + " ORDER BY tree.place IS NULL, tree.place, CAST(p.[SerialNo] AS INTEGER), p.[ViewNo], p.[picinfoid] LIMIT " +
         std::to_string(kMostSearchHits + 1) + ";";
}

std::vector<std::string> SearchValues(const SearchCriteria& criteria) {
  std::vector<std::string> values;
  for (const std::optional<std::string>& text : criteria.texts)
    if (text && !text->empty()) values.push_back(ContainsPattern(*text));
  if (criteria.dateTicked) {
    if (criteria.startDate != 0) values.push_back(DateText(criteria.startDate));
    if (criteria.endDate != 0) values.push_back(DateText(criteria.endDate));
    else if (criteria.startDate != 0) values.push_back("99999999");
  }
  if (criteria.viewflag) values.push_back(std::to_string(*criteria.viewflag));
  return values;
}

SearchHits SearchPhotos(sql::Database& database, const SearchCriteria& criteria) {
  SearchHits hits;
  sql::Statement search = database.Prepare(SearchSql(criteria));
  int parameter = 0;
  for (const std::string& value : SearchValues(criteria)) search.Bind(++parameter, value);
  sql::Result step = sql::Result::kDone;
  while (hits.read <= kMostSearchHits && (step = search.Step()) == sql::Result::kRow) {
    ++hits.read;
    if (hits.read <= kMostSearchHits) hits.picinfoIds.push_back(static_cast<int>(search.Int(0)));
  }
  if (hits.read <= kMostSearchHits && step != sql::Result::kDone) return SearchHits{{}, 0, true};
  return hits;
}

std::vector<std::string> OfferedValues(sql::Database& database, int criterion) {
  std::vector<std::string> values;
  if (criterion < 0 || criterion >= kTextCriteria) return values;
  constexpr int kFolderCriteria = 5;
  sql::Statement read;
  if (criterion < kFolderCriteria) {
    read = database.Prepare("SELECT [Namae] FROM tPicInfoFolder WHERE [Level] = ? ORDER BY [ViewNo], [FolderID];");
    read.Bind(1, criterion + 1);
  } else {
    std::string field(SearchField(criterion));
    read = database.Prepare("SELECT DISTINCT [" + field + "] FROM tPicInfo ORDER BY [" + field + "];");
  }
  sql::Result step;
  while ((step = read.Step()) == sql::Result::kRow) values.push_back(read.Text(0));
  if (step != sql::Result::kDone) values.clear();
  return values;
}

}  // namespace rv::db
