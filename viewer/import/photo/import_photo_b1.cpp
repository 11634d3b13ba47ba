/*
 * Imports a building-photo folder tree into the work database. The construction file's keys become
 * the management row; then each listed item either files its folder names or becomes a photo
 * record built from the photo, its drawing and its attribute file, converted to the viewer's
 * record for the shared writer. Everything runs in one transaction, committed after the folder
 * counts are rebuilt; a failed write aborts and leaves the unit uncommitted.
 */
#include "viewer/import/photo/import_photo_b1.h"

#include <algorithm>
#include <vector>

#include "common/buildings/building_folder.h"
#include "common/models/element_names.h"
#include "common/records/pic_info3.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "viewer/db/photo_folders.h"
#include "viewer/import/import_warnings.h"
#include "viewer/import/photo/import_database.h"
#include "viewer/import/photo/photo_writer.h"
#include "viewer/import/photo/stored_values.h"

namespace rv::import {
namespace {

using models::Name;
using records::PicInfo3;

constexpr std::size_t kConstructionChars = 255;
constexpr std::string_view kReadingLine = "提出データ読み込んでいます...";
constexpr std::string_view kExaminingSuffix = " を調べています...";

// The construction file's values are cut by characters, not bytes.
std::string CutToChars(std::string_view value) {
  // Counting is by code points: a value of 300 CP932 characters keeps its first 255, while a
  // shorter one comes back unchanged without re-encoding.
  std::u32string chars = cp932::ToCodePoints(value);
  if (chars.size() <= kConstructionChars) return std::string(value);
  return cp932::FromCodePoints(std::u32string_view(chars).substr(0, kConstructionChars));
}

// Maps a construction-file key to its management column; isDate values go through StoredDate and
// are dropped when they do not read as a date.
struct ConstructionKey {
  Name key;
  std::string_view column;
  bool isDate;
};

constexpr ConstructionKey kConstructionKeys[] = {
    {Name::KojiNo, "KojiNo", false},       {Name::KojiName, "KojiName", false},
    {Name::OrderCode, "OrderCode", false}, {Name::OrdererNameKey, "GyomuOrderName", false},
    {Name::CompCode, "CompCode", false},   {Name::CompName, "CompName", false},
    {Name::KojiBegin, "KojiBegin", true},  {Name::KojiEnd, "KojiEnd", true},
};

void Append(std::string& member, std::string_view value) {
  if (!member.empty()) member += "\r\n";
  member += value;
}

// A key stored again, or continued on the next line, adds a line to its value.
ManageValues ConstructionValues(std::string_view importFolder) {
  std::vector<std::string> joined(std::size(kConstructionKeys));
  if (std::optional<std::string> file = buildings::FindConstructionFile(importFolder)) {
    for (const keylines::KeyLine& store : buildings::ReadConstructionFile(*file)) {
      for (std::size_t i = 0; i < std::size(kConstructionKeys); ++i) {
        // A key met three times yields three CRLF-separated lines in its joined value.
        if (store.key == models::Text(kConstructionKeys[i].key)) Append(joined[i], store.value);
      }
    }
  }
  // The folder's name stands for the works name unless the construction file gives one.
  ManageValues values;
  // Added before the file's values even when the file has a KojiName of its own; the list then
  // holds both entries for that column.
  values.emplace_back("KojiName", CutToChars(files::FileNamePart(importFolder)));
  for (std::size_t i = 0; i < std::size(kConstructionKeys); ++i) {
    const ConstructionKey& key = kConstructionKeys[i];
    // Keys absent from the file add no column, so the writer gets no empty values for them.
    if (joined[i].empty()) continue;
    if (!key.isDate) {
      values.emplace_back(key.column, CutToChars(joined[i]));
    } else if (std::optional<std::string> date = StoredDate(joined[i])) {
      values.emplace_back(key.column, *date);
    }
  }
  return values;
}

bool HasSubFolder(std::string_view folder) {
  std::vector<files::Entry> entries = files::ListFolder(folder);
  return std::any_of(entries.begin(), entries.end(),
                     [](const files::Entry& entry) { return entry.isFolder; });
}

// Where the values of an attribute file go; a repeated key adds a line.
void StoreAttribute(PicInfo3& photo, const keylines::KeyLine& store) {
  auto is = [&store](Name name) { return store.key == models::Text(name); };
  if (is(Name::PicFileTitle)) {
    Append(photo.PicFileTitle, store.value);
  } else if (is(Name::Place)) {
    Append(photo.Place, store.value);
  } else if (is(Name::ShootDate) || is(Name::DateKey)) {
    // A date holds one value: the last one that reads as a date.
    if (std::optional<std::string> date = StoredDate(store.value)) photo.ShootDate = *date;
  } else if (is(Name::ManagedVal)) {
    Append(photo.KanriText, store.value);
  } else if (is(Name::ContractorNote) || is(Name::Explanation)) {
    Append(photo.ContractorNote, store.value);
  }
}

PicInfo3 ReadPhoto(const buildings::Item& item) {
  PicInfo3 photo;
  photo.PicFullFileName = item.path;
  photo.PicFileName = photo.PicFileOrg = files::FileNamePart(item.path);
  photo.MediaNo = "1";
  if (!item.drawingPath.empty()) {
    records::PicInfo3Dra* drawing = photo.DraFiles.Add();
    // The drawing keeps its full path but is named from its base name, e.g. 'P1.BMP' gives file
    // name 'P1.JPG' and title 'P1'.
    std::string base = files::BaseName(files::FileNamePart(item.drawingPath));
    drawing->DraFullFileName = item.drawingPath;
    drawing->DraFileName = base + ".JPG";
    drawing->DraFileTitle = base;
  }
  if (!item.attributesPath.empty()) {
    for (const keylines::KeyLine& store : buildings::ReadAttributeFile(item.attributesPath)) {
      StoreAttribute(photo, store);
    }
  }
  // Folder levels are 1-based; names deeper than buildings::kMaxLevels are ignored.
  for (std::size_t level = 1; level <= item.folders.size() && level <= buildings::kMaxLevels;
       ++level) {
    *photo.Folder(static_cast<int>(level)) = item.folders[level - 1];
  }
  // With no title from the attribute file the photo's base name is used, e.g. 'P1.JPG' gives 'P1'.
  if (photo.PicFileTitle.empty()) photo.PicFileTitle = files::BaseName(photo.PicFileName);
  return photo;
}

// The viewer's photo record of a building photo, for the writer both imports share. The
// shooting, management and photo reserve lines have no place in this edition.
records::CPicInfo2 ToPicInfo2(PicInfo3& p) {
  records::CPicInfo2 photo;
  // Copies the shared base part first; the assignments below carry the members whose names differ
  // between the two records.
  static_cast<records::PicInfoCommon&>(photo) = p;
  photo.ManagedVal = p.KanriText;
  photo.ManagedValRTF = p.KanriTextRTF;
  photo.ManagedTableID = p.KanriGridID;
  photo.PicKeyFlags = p.KeyFlags;
  if (!p.FolderNote.empty()) {
    std::string_view note = p.FolderNote;
    // Splits on CRLF into one note line each: 'A\r\nB' gives 'A' and 'B', and a trailing CRLF
    // gives a final empty line; at npos, end - start spans the rest.
    for (std::size_t start = 0;;) {
      std::size_t end = note.find("\r\n", start);
      photo.FolderNote.Add()->Note = std::string(note.substr(start, end - start));
      if (end == std::string_view::npos) break;
      start = end + 2;
    }
  }
  for (const records::PicInfo3Dra& drawing : p.DraFiles) *photo.DraFiles.Add() = drawing;
  return photo;
}

}  // namespace

bool ImportPHOTOB1::ImportStructrue(ProgressSink& progress) {
  sql::Database database;
  if (!OpenImportDatabase(database, DatabaseFile, MessageTitle,
                          {"tManageInfo", "tPicInfo", "tPicInfoDra", "tPicInfoFolderNote"})) {
    return false;
  }
  // Trailing separators are removed so the folder's last name part can serve as the works name.
  std::string folder = files::StripTrailingSeparators(ImportFolder);
  // Every row below belongs to this one unit; returning before Commit leaves it uncommitted.
  sql::Transaction import(database);
  PhotoWriter writer(database, {.numberDrawings = true, .drawingNoteByLine = true});
  if (!writer.WriteManageInfo(ConstructionValues(folder))) return WriteFailed(writer.Failure());
  // A folder without subfolders holds no classified photos: the management row is still committed,
  // but the call reports false.
  if (!HasSubFolder(folder)) {
    if (import.Commit() != sql::Result::kOk) return WriteFailed("commit: " + database.ErrorMessage());
    return false;
  }

  std::size_t counted = buildings::CountPhotoFiles(folder);
  std::size_t done = 0;
  // Photo ids come from tPicInfo's picinfoid sequence, and the serial number repeats the id as
  // text.
  IdSequence photoIds(database, "tPicInfo", "[picinfoid]");
  for (const buildings::Item& item : buildings::ListItems(folder)) {
    if (item.kind == buildings::Item::Kind::kFolder) {
      db::FolderNames names;
      std::copy_n(item.folders.begin(), std::min(item.folders.size(), names.size()), names.begin());
      writer.FileFolders(names);
    } else {
      // The fraction is clamped to 1, and a zero count reports full progress instead of dividing
      // by zero.
      progress.Progress(counted == 0 ? 1.0 : std::min(1.0, double(done) / double(counted)));
      progress.UpdateInfo(std::string(kReadingLine),
                          files::FileNamePart(item.path) + std::string(kExaminingSuffix));
      PicInfo3 photo = ReadPhoto(item);
      photo.picid = photoIds.Take();
      photo.SerialNo = std::to_string(photo.picid);
      records::CPicInfo2 record = ToPicInfo2(photo);
      if (!writer.WritePhoto(record)) return WriteFailed(writer.Failure());
      ++done;
    }
    // Yield runs after every item, folder or photo, so an Abort set meanwhile stops the loop
    // before the next one; the rows written so far are still recounted and committed.
    progress.Yield();
    if (abortFlag_) break;
  }
  if (!db::RecountFolders(database, db::kDeepestFolderLevel))
    return WriteFailed(database.ErrorMessage());
  if (import.Commit() != sql::Result::kOk) return WriteFailed("commit: " + database.ErrorMessage());
  return true;
}

// Sets abortFlag_ so the failure shows through AbortFlag as well as WriteFailure, and always gives
// false so callers can return it directly.
bool ImportPHOTOB1::WriteFailed(const std::string& reason) {
  // The unit of the whole folder is undone when it goes out of scope.
  abortFlag_ = true;
  writeFailure_ = reason;
  ShowImportWarning(MessageTitle, std::string(kWriteFailedMessage) + "\n" + reason);
  return false;
}

}  // namespace rv::import
