// CPicInfo2: the viewer's record of one photograph, filled by the XML photo readers and used
// as the edit buffer of the photo detail window. Its multi-line remarks are lists of lines.
#pragma once

#include <cstdint>
#include <string>

#include "common/records/pic_info_common.h"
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

struct CPicInfo2 : PicInfoCommon {
  CPicInfo2Lines FolderNote;
  CPicInfo2Dras DraFiles;
  CPicInfo2Lines ShootNote;
  std::string ManagedVal;
  std::string ManagedValRTF;
  std::int32_t ManagedTableID = 0;
  CPicInfo2Lines ManagedNote;
  CPicInfo2Lines PicInfoNote;
  std::string PicKeyFlags;  // "1" marks a representative photo
  // Edition 05: "1" marks a photo that the contract's submission frequency requires.
  std::string PicFrequencyFlags;
};

}  // namespace rv::records
