// PicInfo3: the flatter photo record of the building-photo import and of the checker, whose
// multi-line remarks are single texts with CR LF between lines. The checker keeps one per
// photo in PicInfo3s under the serial number.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/records/pic_info2.h"
#include "common/text_pool.h"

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

// The checker's photo records, keyed by serial number. A check keeps one record per photo
// for as long as its findings are shown, so the records are kept compact: only the members
// that differ from a new record, as entries of one list, with their texts in a pool where
// the texts that repeat from photo to photo (classification names, titles, places, dates,
// notes) are stored once. A record is expanded again when it is asked for.
class PicInfo3s {
 public:
  // Stores record under its Key, an empty Key becoming picid followed by "K"; false, with
  // nothing stored, when that key is already taken (the first record stays).
  bool Add(const PicInfo3& record);
  // Keys ignore the letter case of A to Z, as the other record lists' keys do.
  bool HasKey(std::string_view key) const;
  // The record at a 1-based position or under a key; nullopt when there is none.
  std::optional<PicInfo3> Item(std::size_t position) const;
  std::optional<PicInfo3> Item(std::string_view key) const;
  std::size_t Count() const { return starts_.size(); }
  // Keeps the first count records and forgets the others.
  void Truncate(std::size_t count);
  void Clear();

 private:
  struct Entry {
    std::uint8_t member;  // what the value is, see pic_info3.cpp
    std::uint32_t value;  // a TextPool::Id or a number
  };
  void Put(std::uint8_t member, std::string_view text, bool repeats);
  PicInfo3 Expand(std::size_t index) const;
  static std::string FoldedKey(std::string_view key);

  TextPool texts_;
  std::deque<Entry> entries_;  // grows without copying what it holds
  std::vector<std::uint32_t> starts_;  // first entry of each record
  std::unordered_map<std::string, std::uint32_t> positions_;  // folded key: index
};

}  // namespace rv::records
