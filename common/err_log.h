// The finding record that every checker writes and the report window reads, and the ordered
// list that holds a run's findings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/collection.h"

namespace rv {

struct ErrLog {
  std::int32_t ErrType = 0;    // severity: 1 note, 2 warning, 3 error
  std::int32_t ErrNumber = 0;  // file-level findings: the system's or the parser's error code
  std::string ErrMessage;
  std::string SrcName;
  std::int32_t SrcID1 = 0;  // 0 file level, 1 photo file, 2 management file, 3 supplement
  std::int32_t SrcID2 = 0;
  std::int32_t SrcID3 = 0;
  std::int32_t SrcID4 = 0;
  std::int32_t SrcID5 = 0;
  std::int32_t HelpContext = 0;
  std::string HelpFile;
};

class ErrLogs : public Collection<ErrLog> {
 public:
  // A new empty record at the end, for the caller to fill.
  ErrLog& Add() { return *Collection::Add(ErrLog{}); }
  // A new empty record under key (none when key is empty); nullptr when the key is taken.
  ErrLog* Add(std::string_view key) { return Collection::Add(ErrLog{}, key); }
};

}  // namespace rv
