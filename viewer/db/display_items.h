// The 25 display items of a photograph that the detail list, the attribute pane and the
// column settings share, how each is read from the photo database, and the photo lists the
// main window shows: a folder's photographs and the same photographs sorted by an item.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/detection/version_codes.h"
#include "platform/database.h"

namespace rv::db {

inline constexpr int kDisplayItemCount = 25;
// The item that names the photo file; it always leads the detail list.
inline constexpr int kFileNameItem = 1;

struct DisplayItem {
  std::string_view caption;
  // The column of tPicInfo that holds the item, or empty for the items joined from a note table.
  std::string_view field;
  std::string_view noteTable;  // for the joined items
  bool shownByDefault = false;
};

const std::array<DisplayItem, kDisplayItemCount>& DisplayItems();
bool IsDisplayItem(int item);

// Viewing-check states of a photo (viewflag).
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;
inline constexpr int kRejected = 2;

// One photograph as the lists show it.
struct PhotoRow {
  int picinfoId = 0;
  std::string picFileName;  // as stored: the file below PHOTO/PIC
  std::string title;
  std::string mediaNo;
  int viewflag = kUnchecked;
  std::array<std::string, kDisplayItemCount> items;  // the texts of the items asked for
};

// How the rows of a delivery are read: which items (the others stay empty) and which name
// the file-name item shows (building-photo deliveries show the original file name).
struct PhotoRowFormat {
  std::vector<int> items;
  bool originalFileNames = false;
};
PhotoRowFormat RowFormatFor(const detection::VersionCodes& codes, std::vector<int> items);

// The state that follows viewflag when the viewing check is switched: unchecked, checked,
// rejected, unchecked again.
int NextCheckState(int viewflag);
// The word that names a state, in the check-data file and wherever a mark is read out:
// "チェック済", "不合格"; empty for unchecked.
std::string_view CheckWord(int viewflag);
// What the lists append to a file name for a state: "(済)", "(不)", or nothing.
std::string_view CheckSuffix(int viewflag);
// The file-name item's text: the name followed by the suffix of its state.
std::string FileNameWithMark(std::string_view name, int viewflag);
// A list text after its photograph's state changed: the suffix it ends with is replaced by
// the suffix of the new state (removed for unchecked); a text without one gets it appended.
std::string ChangeCheckSuffix(std::string_view text, int viewflag);

// The photographs directly in folderId, in their order in the folder (only the
// representative ones when representativeOnly). Empty when the query fails.
std::vector<PhotoRow> ReadFolderPhotos(sql::Database& database, int folderId,
                                       bool representativeOnly, const PhotoRowFormat& format);

// One photograph by its id, or nothing when there is none.
std::vector<PhotoRow> ReadPhoto(sql::Database& database, int picinfoId, const PhotoRowFormat& format);

// The photographs of picinfoIds in that order, each read by its key; an id without a
// photograph is left out.
std::vector<PhotoRow> ReadPhotos(sql::Database& database, const std::vector<int>& picinfoIds,
                                 const PhotoRowFormat& format);

// The photographs of picinfoIds ordered by the field of item (ascending, or descending).
// The database's "pickout" flags serve as the selection and are always left cleared, also
// when the sort fails half-way; a failed sort gives an empty list. An item without a field
// of its own (the joined notes) sorts by the photographs' order in their folder.
std::vector<PhotoRow> ReadSortedPhotos(sql::Database& database, const std::vector<int>& picinfoIds,
                                       int item, bool descending, const PhotoRowFormat& format);

// The ids of picinfoIds in the order ReadSortedPhotos gives their photographs, found without
// writing to the file: the ids go into a table of the connection's own. So a second
// connection, even a read-only one, sorts on another thread while the window's connection
// reads and writes the file. Empty when the sort fails.
std::vector<int> SortPhotoIds(sql::Database& database, const std::vector<int>& picinfoIds, int item,
                              bool descending, const PhotoRowFormat& format);

}  // namespace rv::db
