// One photograph as the detail window shows it: every column of its photo record, its
// reference drawings and its note lines; and the viewing check written back to the work
// database (never to the delivery).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.h"

namespace rv::db {

struct DrawingRecord {
  std::string fileName;
  std::string fileNameJP;
  std::string title;
  std::string mime;
  std::string note;
};

struct PhotoRecord {
  int picinfoId = 0;
  int viewflag = 0;
  std::map<std::string, std::string, std::less<>> fields;  // column name → stored text
  std::vector<DrawingRecord> drawings;                     // in their order
  std::vector<std::string> folderNotes, shootNotes, manageNotes, photoNotes;

  // The stored text of a column; empty for a column the record lacks.
  std::string Field(std::string_view column) const;
};

// The record of picinfoId, or nothing when there is none or the query fails.
std::optional<PhotoRecord> ReadPhotoRecord(sql::Database& database, int picinfoId);

// Stores the viewing check of a photograph (0 unchecked, 1 checked, 2 rejected); false when
// the statement failed.
bool WriteViewflag(sql::Database& database, int picinfoId, int viewflag);
// Stores the viewing check of every photograph directly in folderId, whatever filter the
// windows show them through; false when the statement failed.
bool WriteFolderViewflag(sql::Database& database, int folderId, int viewflag);
// The folder that holds picinfoId; 0 when there is none.
int FolderOfPhoto(sql::Database& database, int picinfoId);

}  // namespace rv::db
