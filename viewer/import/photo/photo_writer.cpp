/*
 * Writes imported photo data into the photo database. WriteManageInfo and WritePhoto each work in
 * one transaction and report failure through Failed, which keeps the engine's message for Failure.
 * WritePhoto files the photo first, which gives its folder and view number. It then inserts its
 * row, its drawings with their notes and its four note tables, stopping at the first failed
 * insert. Row identifiers come from IdSequence objects, one for each table.
 */
#include "viewer/import/photo/photo_writer.h"

#include "viewer/db/queries.h"
#include "viewer/import/photo/stored_values.h"

namespace rv::import {
namespace {

using records::CPicInfo2;

// All ten folder levels go to the filer, although the photo row itself stores only Folder1 to
// Folder5.
db::FolderNames FolderNamesOf(const CPicInfo2& photo) {
  return {photo.Folder1, photo.Folder2, photo.Folder3, photo.Folder4, photo.Folder5,
          photo.Folder6, photo.Folder7, photo.Folder8, photo.Folder9, photo.Folder10};
}

// The lines of a note, as CR LF separates them.
std::vector<std::string_view> NoteLines(std::string_view note) {
  // Split only on CR LF: "a\r\n\r\nb" gives "a", "", "b"; an empty note gives one empty line, and
  // when find returns npos, substr takes the rest.
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    std::size_t end = note.find("\r\n", start);
    lines.push_back(note.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 2;
  }
}

// Reset after every run, whatever its outcome, so the cached statement can be bound and run again
// for the next row.
bool Inserted(sql::Statement& statement) {
  bool ran = statement.Run();
  statement.Reset();
  return ran;
}

}  // namespace

// The database is asked only for the first number and after an undo, which may have removed rows
// numbered here. Later numbers count up locally, so rows inserted into the table meanwhile must
// take their numbers here. With a largest ID of 7, Take gives 8, 9, 10.
int IdSequence::Take() {
  if (database_.Undos() != undos_) {
    undos_ = database_.Undos();
    next_ = 0;
  }
  if (next_ == 0) next_ = db::NextId(database_, table_, column_);
  return next_++;
}

PhotoWriter::PhotoWriter(sql::Database& database, PhotoStoreRules rules)
    : database_(database),
      rules_(rules),
      filer_(database),
      drawingIds_(database, "tPicInfoDra", "[ID]"),
      drawingNoteIds_(database, "tPicInfoDraNote", "[ID]"),
      folderNoteIds_(database, "tPicInfoFolderNote", "[ID]"),
      shootNoteIds_(database, "tPicInfoShootNote", "[ID]"),
      manageNoteIds_(database, "tPicInfoManageNote", "[ID]"),
      photoNoteIds_(database, "tPicInfoNote", "[ID]") {}

bool PhotoWriter::Failed() {
  // Read before the unit of work is undone, which clears the engine's message.
  failure_ = database_.ErrorMessage();
  return false;
}

bool PhotoWriter::WriteManageInfo(const ManageValues& values) {
  sql::Transaction unit(database_);
  if (!unit.IsActive()) return Failed();
  // An empty table gets a row with ID 1 first, since each UPDATE below only changes an existing
  // row.
  if (db::CountRows(database_, "tManageInfo", "") == 0 &&
      !database_.Prepare("INSERT INTO tManageInfo ([ID]) VALUES (1);").Run()) {
    return Failed();
  }
  // Each pair is its own UPDATE on the row of lowest rowid, prepared anew because the column name
  // is part of the text; pairs run in vector order, so a later value of the same column wins.
  for (const auto& [column, value] : values) {
    // Column names are the program's own; only the value comes from the delivery.
    sql::Statement update = database_.Prepare(
        "UPDATE tManageInfo SET [" + std::string(column) +
        "] = ? WHERE rowid = (SELECT rowid FROM tManageInfo ORDER BY rowid LIMIT 1);");
    update.Bind(1, value);
    if (!update.Run()) return Failed();
  }
  // A failed commit also goes through Failed, so false comes with the engine's message.
  return unit.Commit() == sql::Result::kOk || Failed();
}

bool PhotoWriter::WritePhoto(CPicInfo2& photo) {
  sql::Transaction unit(database_);
  if (!unit.IsActive()) return Failed();
  // Filing comes first: the placement's folderId2 becomes FolderID and picks the view number.
  // These members and PicFileName are changed on photo even when the write later fails.
  db::FolderPlacement placement = filer_.File(FolderNamesOf(photo));
  photo.FolderID = placement.folderId2;
  photo.ViewNo = filer_.TakeViewNo(placement.folderId2);
  // An empty name stays empty; otherwise serial "12" and "a.jpg" give "P0000012.jpg".
  if (!photo.PicFileName.empty()) {
    photo.PicFileName = StoredFileName("P", photo.SerialNo, photo.PicFileName);
  }
  // The && chain stops at the first failed insert, so nothing after it is tried and the unit is
  // never committed.
  bool written = InsertPhotoRow(photo, placement) && InsertDrawings(photo) &&
                 InsertLines("tPicInfoFolderNote", folderNoteIds_, photo.picid, photo.FolderNote) &&
                 InsertLines("tPicInfoShootNote", shootNoteIds_, photo.picid, photo.ShootNote) &&
                 InsertLines("tPicInfoManageNote", manageNoteIds_, photo.picid, photo.ManagedNote) &&
                 InsertLines("tPicInfoNote", photoNoteIds_, photo.picid, photo.PicInfoNote);
  return (written && unit.Commit() == sql::Result::kOk) || Failed();
}

bool PhotoWriter::InsertPhotoRow(const CPicInfo2& p, const db::FolderPlacement& placement) {
  // Prepared once and cached. FolderID and FolderID2 both take folderId2, and viewflag and pickout
  // are always stored as 0. The KeyFlags and FrequencyFlags columns take PicKeyFlags and
  // PicFrequencyFlags.
  sql::Statement& insert = database_.Cached(
      "INSERT INTO tPicInfo ([picinfoid], [SerialNo], [PicFileName], [PicFileNameJP], "
      "[PicFileOrg], [PicFileSize], [PicFileWidth], [PicFileHeight], [PicFileRotate], [MediaNo], "
      "[PicFileMIME], [PicFileNote], [Folder1], [Folder2], [Folder3], [Folder4], [Folder5], "
      "[Folder1RTF], [Folder2RTF], [Folder3RTF], [Folder4RTF], [Folder5RTF], [FolderID], "
      "[FolderID1], [FolderID2], [ViewNo], [PicFileTitle], [PicFileTitleRTF], [FigFileName], "
      "[FigFileFlags], [Place], [PlaceRTF], [ShootDate], [ManagedVal], [ManagedValRTF], "
      "[ManagedTableID], [StateNote], [ContractorNote], [OldFlag], [OldFilmNo], [OldKomaNo], "
      "[OldOrderNote], [FlagsInputChk], [FlagsPrint1], [FlagsPrint2], [FlagsPrint3], "
      "[FlagsXMLExport], [KeyFlags], [viewflag], [pickout], [FrequencyFlags]) VALUES (?, ?, ?, ?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?);");
  insert.BindAll(p.picid, CutToColumn(p.SerialNo), CutToColumn(p.PicFileName),
                 CutToColumn(p.PicFileNameJP), CutToColumn(p.PicFileOrg), p.PicFileSize,
                 p.PicFileWidth, p.PicFileHeight, p.PicFileRotate, CutToColumn(p.MediaNo),
                 CutToColumn(p.PicFileMIME), CutToColumn(p.PicFileNote), CutToColumn(p.Folder1),
                 CutToColumn(p.Folder2), CutToColumn(p.Folder3), CutToColumn(p.Folder4),
                 CutToColumn(p.Folder5), p.Folder1RTF, p.Folder2RTF, p.Folder3RTF, p.Folder4RTF,
                 p.Folder5RTF, placement.folderId2, placement.folderId1, placement.folderId2,
                 p.ViewNo, CutToColumn(p.PicFileTitle), p.PicFileTitleRTF,
                 CutToColumn(p.FigFileName), p.FigFileFlags, CutToColumn(p.Place), p.PlaceRTF,
                 CutToColumn(p.ShootDate), CutToColumn(p.ManagedVal), p.ManagedValRTF,
                 p.ManagedTableID, CutToColumn(p.StateNote), CutToColumn(p.ContractorNote),
                 CutToColumn(p.OldFlag), CutToColumn(p.OldFilmNo), CutToColumn(p.OldKomaNo),
                 CutToColumn(p.OldOrderNote), p.FlagsInputChk, p.FlagsPrint1, p.FlagsPrint2,
                 p.FlagsPrint3, p.FlagsXMLExport, CutToColumn(p.PicKeyFlags),
                 CutToColumn(p.PicFrequencyFlags));
  return Inserted(insert);
}

bool PhotoWriter::InsertDrawings(const CPicInfo2& photo) {
  sql::Statement& insert = database_.Cached(
      "INSERT INTO tPicInfoDra ([ID], [picinfoid], [ViewNo], [DraFileName], [DraFileNameJP], "
      "[DraFileTitle], [DraFileTitleRTF], [DraFileMIME], [DraFileNote], [DraFilePrint1], "
      "[DraFilePrint2], [DraFilePrint3]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
  // number is the 1-based view number within this photo; drawingsNumbered_ runs over all photos of
  // this writer, so the import's first numbered drawing is "D0000001" plus its extension.
  int number = 0;
  for (const records::CPicInfo2Dra& drawing : photo.DraFiles) {
    ++number;
    std::string name = drawing.DraFileName;
    if (rules_.numberDrawings) {
      name = StoredFileName("D", std::to_string(++drawingsNumbered_), drawing.DraFileName);
    }
    insert.BindAll(drawingIds_.Take(), photo.picid, number, CutToColumn(name),
                   CutToColumn(drawing.DraFileNameJP), CutToColumn(drawing.DraFileTitle),
                   drawing.DraFileTitleRTF, CutToColumn(drawing.DraFileMIME),
                   CutToColumn(drawing.DraFileNote), drawing.DraFilePrint1, drawing.DraFilePrint2,
                   drawing.DraFilePrint3);
    if (!Inserted(insert) || !InsertDrawingNote(photo.picid, number, drawing.DraFileNote)) {
      return false;
    }
  }
  return true;
}

bool PhotoWriter::InsertDrawingNote(int picinfoid, int drawingNumber, const std::string& note) {
  if (note.empty()) return true;
  sql::Statement& insert = database_.Cached(
      "INSERT INTO tPicInfoDraNote ([ID], [picinfoid], [draviewno], [ViewNo], [Note]) "
      "VALUES (?, ?, ?, ?, ?);");
  if (!rules_.drawingNoteByLine) {
    insert.BindAll(drawingNoteIds_.Take(), picinfoid, drawingNumber, 1, CutToColumn(note));
    return Inserted(insert);
  }
  // Empty lines keep their numbers but get no row.
  int lineNumber = 0;
  // "a\r\n\r\nb" gives rows 1 "a" and 3 "b"; each line is cut on its own.
  for (std::string_view line : NoteLines(note)) {
    ++lineNumber;
    if (line.empty()) continue;
    insert.BindAll(drawingNoteIds_.Take(), picinfoid, drawingNumber, lineNumber,
                   CutToColumn(line));
    if (!Inserted(insert)) return false;
  }
  return true;
}

bool PhotoWriter::InsertLines(std::string_view table, IdSequence& ids, int picinfoid,
                              const records::CPicInfo2Lines& lines) {
  if (lines.Count() == 0) return true;
  // Table names are the program's own four note tables.
  sql::Statement& insert = database_.Cached("INSERT INTO " + std::string(table) +
                                            " ([ID], [picinfoid], [ViewNo], [Note]) "
                                            "VALUES (?, ?, ?, ?);");
  int lineNumber = 0;
  // Unlike drawing notes, empty lines are stored too, numbered 1, 2, 3 in order.
  for (const records::CPicInfo2Line& line : lines) {
    insert.BindAll(ids.Take(), picinfoid, ++lineNumber, CutToColumn(line.Note));
    if (!Inserted(insert)) return false;
  }
  return true;
}

bool PhotoWriter::WriteSoftTags(const std::vector<std::string>& tags) {
  // A fresh sequence on each call, so the database is asked again for the first number.
  IdSequence ids(database_, "tPicInfoSoft", "[ID]");
  sql::Statement& insert =
      database_.Cached("INSERT INTO tPicInfoSoft ([ID], [SoftMakerTag], [vno]) VALUES (?, ?, ?);");
  int number = 0;
  for (const std::string& tag : tags) {
    insert.BindAll(ids.Take(), CutToColumn(tag), ++number);
    // The first failed insert ends the loop and keeps the engine's message.
    if (!Inserted(insert)) return Failed();
  }
  return true;
}

}  // namespace rv::import
