// CPicInfo2: the viewer's record of one photograph, filled by the XML photo readers and used
// as the edit buffer of the photo detail window. Its multi-line remarks are lists of lines.
#pragma once

#include <cstdint>
#include <string>

#include "common/records/record_list.h"

namespace rv::records {

struct CPicInfo2Line {
  std::string Note;
};
using CPicInfo2Lines = RecordList<CPicInfo2Line>;

// One reference drawing.
struct CPicInfo2Dra {
  std::string DraFileName;
  std::string DraFileNameJP;
  std::string DraFileTitle;
  std::string DraFileTitleRTF;
  std::string DraFileMIME;
  std::string DraFileNote;  // reserve lines joined by CR LF
  // A reader that creates a drawing prints it on every sheet.
  std::int32_t DraFilePrint1 = 1;
  std::int32_t DraFilePrint2 = 1;
  std::int32_t DraFilePrint3 = 1;
};
using CPicInfo2Dras = RecordList<CPicInfo2Dra>;

struct CPicInfo2 {
  std::string Key;  // picid followed by "K"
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
  // Classification levels 1 to 5: photo major class, category, work type, kind, detail.
  std::string Folder1, Folder2, Folder3, Folder4, Folder5;
  std::string Folder1RTF, Folder2RTF, Folder3RTF, Folder4RTF, Folder5RTF;
  std::int32_t FolderID = 0;
  // Further levels, used by building-photo folders.
  std::string Folder6, Folder7, Folder8, Folder9, Folder10;
  std::int32_t ViewNo = 0;
  std::string PicFileTitle;
  std::string PicFileTitleRTF;
  std::string FigFileName;
  std::int32_t FigFileFlags = 0;
  CPicInfo2Lines FolderNote;
  CPicInfo2Dras DraFiles;
  std::string Place;
  std::string PlaceRTF;
  std::string ShootDate;  // "yyyymmdd"
  CPicInfo2Lines ShootNote;
  std::string ManagedVal;
  std::string ManagedValRTF;
  std::int32_t ManagedTableID = 0;
  CPicInfo2Lines ManagedNote;
  std::string StateNote;
  std::string ContractorNote;
  CPicInfo2Lines PicInfoNote;
  // Edition 01 only.
  std::string OldFlag, OldFilmNo, OldKomaNo, OldOrderNote;
  std::int32_t FlagsInputChk = 0;
  std::int32_t FlagsPrint1 = 1;
  std::int32_t FlagsPrint2 = 1;
  std::int32_t FlagsPrint3 = 1;
  std::int32_t FlagsXMLExport = 1;
  std::string PicKeyFlags;  // "1" marks a representative photo
};

}  // namespace rv::records
