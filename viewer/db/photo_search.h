// The photo search: the photographs of the whole delivery that meet every ticked criterion,
// in a stable order, at most kMostSearchHits of them.
//
// The criteria travel as bound parameters of one prepared statement; its text is made only
// of the program's own fragments, one per ticked criterion. A text criterion matches as
// plain text anywhere in its field, ignoring the letter case of ASCII letters: "%", "_", "*",
// "?" and apostrophes in it are searched for as the characters they are.
//
// Hits come in the order of the folder tree (folders in their order under their parent,
// depth first), then by serial number within a folder, so that the same search always gives
// the same pages. Photographs filed in no folder of the tree come last.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.h"

namespace rv::db {

inline constexpr int kMostSearchHits = 10000;

// The text criteria, in the order the search panel lists them.
inline constexpr int kTextCriteria = 7;
// The field of tPicInfo that text criterion (0 to 6) searches: Folder1 to Folder5,
// PicFileTitle, Place.
std::string_view SearchField(int criterion);

struct SearchCriteria {
  // The text of each ticked text criterion; nothing for one not ticked. A ticked empty text
  // matches only an empty field.
  std::array<std::optional<std::string>, kTextCriteria> texts;
  // The shooting date: when ticked, only photographs with a date, within the bounds given
  // (yyyymmdd, 0 for no bound).
  bool dateTicked = false;
  int startDate = 0;
  int endDate = 0;
  // The viewing-check state 0, 1 or 2, when ticked.
  std::optional<int> viewflag;
  // Only the representative photographs (the filter of the main window).
  bool representativeOnly = false;

  // True when at least one criterion is ticked; the filter alone is not a criterion.
  bool AnyTicked() const;
};

struct SearchHits {
  std::vector<int> picinfoIds;  // in result order, at most kMostSearchHits
  // Rows read before reading stopped: kMostSearchHits + 1 when there were more hits than
  // can be shown (the hits beyond that are never read), else the number of hits.
  int read = 0;
  bool failed = false;  // the query could not run; no hits
  bool Capped() const { return read > kMostSearchHits; }
};

// The LIKE pattern (escape character "\") that finds text anywhere in a field.
std::string ContainsPattern(std::string_view text);

// The statement text of a search: a SELECT of picinfoid with one "?" per value, in the
// order SearchValues gives them.
std::string SearchSql(const SearchCriteria& criteria);
// The values bound to SearchSql's parameters, in order, all as text.
std::vector<std::string> SearchValues(const SearchCriteria& criteria);

SearchHits SearchPhotos(sql::Database& database, const SearchCriteria& criteria);

// What the panel offers for each text criterion, read from the database as stored: for
// criteria 0 to 4 the names of the folders of that level (level criterion + 1) in the order
// of their positions, repeats included; for 5 and 6 the distinct titles and places in
// sorted order. Empty when the query fails.
std::vector<std::string> OfferedValues(sql::Database& database, int criterion);

}  // namespace rv::db
