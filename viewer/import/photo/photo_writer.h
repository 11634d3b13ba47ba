// Writes what the photo readers read into the photo tables: the construction row, one photo
// with its drawings and reserve lines, and the software tags. Every text is cut to what its
// column holds; the rich-text members are stored whole, since a cut would break the markup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/records/pic_info2.h"
#include "platform/database.h"
#include "viewer/db/photo_folders.h"

namespace rv::import {

// Numbers the rows of one table as the largest identifier plus one, remembering the last
// number it gave until a unit of work on the database is undone.
class IdSequence {
 public:
  IdSequence(sql::Database& database, std::string_view table, std::string_view column)
      : database_(database), table_(table), column_(column) {}
  int Take();

 private:
  sql::Database& database_;
  std::string table_;
  std::string column_;
  std::uint64_t undos_ = 0;
  int next_ = 0;  // 0: ask the database
};

// Where the two kinds of import differ in what they store for a photo.
struct PhotoStoreRules {
  // Drawings stored as "D" and a counter running over the import, instead of as delivered.
  bool numberDrawings = false;
  // A drawing's note stored one row per line instead of one row holding it whole.
  bool drawingNoteByLine = false;
};

// A column of "tManageInfo" and the value to store in it.
using ManageValues = std::vector<std::pair<std::string_view, std::string>>;

class PhotoWriter {
 public:
  PhotoWriter(sql::Database& database, PhotoStoreRules rules);

  // Stores values into the first "tManageInfo" row (made as row 1 when there is none), in one
  // unit of work; false, with nothing changed, on a database failure.
  [[nodiscard]] bool WriteManageInfo(const ManageValues& values);

  // Writes photo (picid and SerialNo already set) in one unit of work: the "tPicInfo" row,
  // filed into its folders, with its drawings and reserve lines. False, with nothing of the
  // photo left behind, on a database failure.
  [[nodiscard]] bool WritePhoto(records::CPicInfo2& photo);

  // Adds the software tags to "tPicInfoSoft", numbered from 1.
  [[nodiscard]] bool WriteSoftTags(const std::vector<std::string>& tags);

  // The engine's reason for the last write that failed.
  const std::string& Failure() const { return failure_; }

  // Files an empty chain of folders (a classification folder without photos).
  void FileFolders(const db::FolderNames& names) { filer_.File(names); }

 private:
  // Keeps the engine's reason; false.
  bool Failed();
  bool InsertPhotoRow(const records::CPicInfo2& photo, const db::FolderPlacement& placement);
  bool InsertDrawings(const records::CPicInfo2& photo);
  bool InsertDrawingNote(int picinfoid, int drawingNumber, const std::string& note);
  bool InsertLines(std::string_view table, IdSequence& ids, int picinfoid,
                   const records::CPicInfo2Lines& lines);

  sql::Database& database_;
  PhotoStoreRules rules_;
  db::FolderFiler filer_;
  IdSequence drawingIds_;
  IdSequence drawingNoteIds_;
  IdSequence folderNoteIds_;
  IdSequence shootNoteIds_;
  IdSequence manageNoteIds_;
  IdSequence photoNoteIds_;
  int drawingsNumbered_ = 0;
  std::string failure_;
};

}  // namespace rv::import
