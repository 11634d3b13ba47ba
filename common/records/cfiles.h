// The files a photo check tests: each photo file and reference drawing named by the photo
// management file, in the order the check visits them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/records/record_list.h"

namespace rv::records {

struct CFile {
  std::string FileName;     // checked path
  std::int32_t MediaNo = 0;
  std::int32_t FileLen = 0;
  std::string SrcFileName;  // source path
  std::int32_t SerialNo = 0;
  std::int32_t Category = 0;  // 2: photo files and drawings of the photo management file
  std::int32_t PhotoID = 0;   // serial number of the owning photo
  std::int32_t SubID = 0;     // 0 the photo file, n its n-th reference drawing
};

class CFiles {
 public:
  // Inserts a file before position before when that lies within 1..Count(), else appends.
  // PhotoID and SubID are the caller's to set.
  CFile& Add(std::string FileName, std::int32_t MediaNo, std::int32_t FileLen,
             std::int32_t SerialNo, std::string SrcFileName, std::int32_t Category,
             std::size_t Before = 0);
  CFile* Item(std::size_t position) { return files_.Item(position); }
  const CFile* Item(std::size_t position) const { return files_.Item(position); }
  std::size_t Count() const { return files_.Count(); }
  bool Remove(std::size_t position) { return files_.Remove(position); }
  void Clear() { files_.Clear(); }

  auto begin() { return files_.begin(); }
  auto end() { return files_.end(); }
  auto begin() const { return files_.begin(); }
  auto end() const { return files_.end(); }

 private:
  Collection<CFile, ExactKey> files_;
};

}  // namespace rv::records
