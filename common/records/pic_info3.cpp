#include "common/records/pic_info3.h"

#include <array>
#include <utility>

namespace rv::records {

std::string* PicInfoCommon::Folder(int level) {
  std::array<std::string*, 10> levels = {&Folder1, &Folder2, &Folder3, &Folder4, &Folder5,
                                         &Folder6, &Folder7, &Folder8, &Folder9, &Folder10};
  return level >= 1 && level <= 10 ? levels[static_cast<std::size_t>(level - 1)] : nullptr;
}

const std::string* PicInfoCommon::Folder(int level) const {
  return const_cast<PicInfoCommon*>(this)->Folder(level);
}

PicInfo3* PicInfo3s::Add(PicInfo3 record) {
  if (record.Key.empty()) record.Key = std::to_string(record.picid) + "K";
  std::string key = record.Key;
  return records_.Add(std::move(record), key);
}

PicInfo3* PicInfo3s::AddNew(std::string_view key) {
  if (key.empty()) return nullptr;
  PicInfo3 record;
  record.Key = std::string(key);
  return records_.Add(std::move(record), key);
}

}  // namespace rv::records
