/*
 * Assembles one photograph for display: its tPicInfo row with every column kept as text, then its
 * drawings and four kinds of note lines from their own tables, each in viewno order, and writes
 * viewing checks back per photo or per folder. Each query is a statement cached on the database,
 * so every function binds it fresh and resets it after use, leaving it ready for the next call.
 */
#include "viewer/db/photo_record.h"

#include "viewer/db/queries.h"

namespace rv::db {

namespace {

// The Note lines of one note table for the photograph, in viewno order; empty when it has none.
std::vector<std::string> NoteLines(sql::Database& database, std::string_view table, int picinfoId) {
  // Table names are the program's own; the id travels as a parameter.
  sql::Statement& notes =
      database.Cached("SELECT Note FROM " + std::string(table) + " WHERE picinfoid = ? ORDER BY viewno;");
  notes.BindAll(picinfoId);
  std::vector<std::string> lines;
  while (notes.Next()) lines.push_back(notes.Text(0));
  notes.Reset();
  return lines;
}

std::vector<DrawingRecord> Drawings(sql::Database& database, int picinfoId) {
  sql::Statement& rows = database.Cached(
      "SELECT DraFileName, DraFileNameJP, DraFileTitle, DraFileMIME, DraFileNote FROM tPicInfoDra "
      "WHERE picinfoid = ? ORDER BY viewno;");
  rows.BindAll(picinfoId);
  std::vector<DrawingRecord> drawings;
  while (rows.Next()) drawings.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4)});
  rows.Reset();
  return drawings;
}

}  // namespace

std::string PhotoRecord::Field(std::string_view column) const {
  auto found = fields.find(column);
  return found == fields.end() ? std::string() : found->second;
}

std::optional<PhotoRecord> ReadPhotoRecord(sql::Database& database, int picinfoId) {
  sql::Statement& row = database.Cached("SELECT * FROM tPicInfo WHERE picinfoid = ? ORDER BY viewno;");
  row.BindAll(picinfoId);
  // No row for picinfoId: the cached statement is reset before returning so a later call can bind
  // it again.
  if (!row.Next()) {
    row.Reset();
    return std::nullopt;
  }
  PhotoRecord record;
  record.picinfoId = picinfoId;
  // Every column is copied under its own name, so Field can answer for any column of the table
  // without a fixed list.
  for (int column = 0; column < row.ColumnCount(); ++column) record.fields[row.ColumnName(column)] = row.Text(column);
  record.viewflag = static_cast<int>(row.Int("viewflag"));
  // The photo row is released before the drawing and note tables are read with their own cached
  // statements.
  row.Reset();
  record.drawings = Drawings(database, picinfoId);
  record.folderNotes = NoteLines(database, "tPicInfoFolderNote", picinfoId);
  record.shootNotes = NoteLines(database, "tPicInfoShootNote", picinfoId);
  record.manageNotes = NoteLines(database, "tPicInfoManageNote", picinfoId);
  record.photoNotes = NoteLines(database, "tPicInfoNote", picinfoId);
  return record;
}

bool WriteViewflag(sql::Database& database, int picinfoId, int viewflag) {
  sql::Statement& update = database.Cached("UPDATE tPicInfo SET viewflag = ? WHERE picinfoid = ?;");
  update.BindAll(viewflag, picinfoId);
  bool done = update.Run();
  update.Reset();
  return done;
}

bool WriteFolderViewflag(sql::Database& database, int folderId, int viewflag) {
  sql::Statement& update = database.Cached("UPDATE tPicInfo SET viewflag = ? WHERE folderid = ?;");
  update.BindAll(viewflag, folderId);
  bool done = update.Run();
  update.Reset();
  return done;
}

int FolderOfPhoto(sql::Database& database, int picinfoId) {
  sql::Statement& folder = database.Cached("SELECT FolderID FROM tPicInfo WHERE picinfoid = ?;");
  folder.Bind(1, picinfoId);
  return FirstNumber(folder);
}

}  // namespace rv::db
