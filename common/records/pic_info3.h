// PicInfo3: the flatter photo record of the building-photo import and of the checker, whose
// multi-line remarks are single texts with CR LF between lines. The checker keeps one per
// photo in PicInfo3s under the serial number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/pic_info2.h"

namespace rv::records {

struct PicInfo3Dra : CPicInfo2Dra {
  std::string DraFullFileName;  // path of the source drawing
};
using PicInfo3Dras = RecordList<PicInfo3Dra>;

struct PicInfo3 {
  std::string Key;
  std::int32_t picid = 0;
  std::string SerialNo;
  std::string PicFileName;
  std::string PicFileNameJP;
  std::string PicFileOrg;
  std::int32_t PicFileSize = 0;
  std::int32_t PicFileWidth = 0;
  std::int32_t PicFileHeight = 0;
  std::int32_t PicFileRotate = 0;
  std::string MediaNo;
  std::string PicFileMIME;
  std::string PicFileNote;
  std::string Folder1, Folder2, Folder3, Folder4, Folder5;
  std::string Folder6, Folder7, Folder8, Folder9, Folder10;
  std::string Folder1RTF, Folder2RTF, Folder3RTF, Folder4RTF, Folder5RTF;
  std::int32_t FolderID = 0;
  std::int32_t FolderID1 = 0;
  std::int32_t FolderID2 = 0;
  std::int32_t ViewNo = 0;
  std::string PicFileTitle;
  std::string PicFileTitleRTF;
  std::string FigFileName;
  std::int32_t FigFileFlags = 0;
  std::string Place;
  std::string PlaceRTF;
  std::string ShootDate;
  std::string KeyFlags;    // CPicInfo2::PicKeyFlags
  std::string KanriText;   // CPicInfo2::ManagedVal
  std::string KanriTextRTF;
  std::int32_t KanriGridID = 0;
  std::string StateNote;
  std::string ContractorNote;
  std::string OldFlag, OldFilmNo, OldKomaNo, OldOrderNote;
  std::int32_t FlagsInputChk = 0;
  std::int32_t FlagsPrint1 = 1;
  std::int32_t FlagsPrint2 = 1;
  std::int32_t FlagsPrint3 = 1;
  std::int32_t FlagsXMLExport = 1;
  std::string FolderNote;
  std::string ShootNote;
  std::string KanriNote;  // CPicInfo2::ManagedNote
  std::string PicInfoNote;
  std::string PicFullFileName;
  std::string FigFullFileName;
  PicInfo3Dras DraFiles;

  // The ten classification levels in order, for code that walks them.
  std::string* Folder(int level);
};

// The checker's photo records, keyed by serial number.
class PicInfo3s {
 public:
  // Stores record under its Key, first setting an empty Key to picid followed by "K".
  // nullptr when that key is already taken.
  PicInfo3* Add(PicInfo3 record);
  // A new record with this Key; nullptr for an empty key or one already present (the first
  // record stays).
  PicInfo3* AddNew(std::string_view key);
  // nullptr for a missing key or position.
  PicInfo3* Item(std::size_t position) { return records_.Item(position); }
  PicInfo3* Item(std::string_view key) { return records_.Item(key); }
  const PicInfo3* Item(std::size_t position) const { return records_.Item(position); }
  const PicInfo3* Item(std::string_view key) const { return records_.Item(key); }
  std::size_t Count() const { return records_.Count(); }
  bool Remove(std::size_t position) { return records_.Remove(position); }
  bool Remove(std::string_view key) { return records_.Remove(key); }
  void Clear() { records_.Clear(); }

  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  Collection<PicInfo3> records_;
};

}  // namespace rv::records
