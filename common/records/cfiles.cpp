/*
 * Builds a CFile from the given values and stores it at the chosen position in the list; PhotoID
 * and SubID stay 0.
 */
#include "common/records/cfiles.h"

#include <utility>

namespace rv::records {

CFile& CFiles::Add(std::string FileName, std::int32_t MediaNo, std::int32_t FileLen,
                   std::int32_t SerialNo, std::string SrcFileName, std::int32_t Category,
                   std::size_t Before) {
  CFile file;
  file.FileName = std::move(FileName);
  file.MediaNo = MediaNo;
  file.FileLen = FileLen;
  file.SerialNo = SerialNo;
  file.SrcFileName = std::move(SrcFileName);
  file.Category = Category;
  // With 3 files, Before 2 gives position 2. Before 0 or 5 gives position 4, which appends.
  std::size_t position = Before >= 1 && Before <= files_.Count() ? Before : files_.Count() + 1;
  // Members have no key, so Insert always stores.
  return *files_.Insert(position, std::move(file));
}

}  // namespace rv::records
