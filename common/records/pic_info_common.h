// What the two photo records hold alike: the viewer's CPicInfo2 and the flatter PicInfo3 of
// the building-photo import and the checker. They differ only in how they keep drawings,
// multi-line remarks and the management value; everything here is one definition for both.
#pragma once

#include <cstdint>
#include <string>

namespace rv::records {

struct PicInfoCommon {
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
  std::string Place;
  std::string PlaceRTF;
  std::string ShootDate;  // "yyyymmdd"
  std::string StateNote;
  std::string ContractorNote;
  // Edition 01 only.
  std::string OldFlag, OldFilmNo, OldKomaNo, OldOrderNote;
  std::int32_t FlagsInputChk = 0;
  std::int32_t FlagsPrint1 = 1;
  std::int32_t FlagsPrint2 = 1;
  std::int32_t FlagsPrint3 = 1;
  std::int32_t FlagsXMLExport = 1;

  // The ten classification levels in order, for code that walks them; nullptr outside 1..10.
  std::string* Folder(int level);
  const std::string* Folder(int level) const;
};

}  // namespace rv::records
