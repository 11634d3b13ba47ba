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

struct PicInfo3 : PicInfoCommon {
  std::int32_t FolderID1 = 0;
  std::int32_t FolderID2 = 0;
  std::string KeyFlags;    // CPicInfo2::PicKeyFlags
  std::string KanriText;   // CPicInfo2::ManagedVal
  std::string KanriTextRTF;
  std::int32_t KanriGridID = 0;
  std::string FolderNote;
  std::string ShootNote;
  std::string KanriNote;  // CPicInfo2::ManagedNote
  std::string PicInfoNote;
  std::string PicFullFileName;
  std::string FigFullFileName;
  PicInfo3Dras DraFiles;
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
