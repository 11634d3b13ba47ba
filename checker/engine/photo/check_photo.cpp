#include "checker/engine/photo/check_photo.h"

#include "checker/engine/photo/file_phase.h"
#include "checker/engine/photo/photo_walk.h"
#include "platform/files.h"

namespace rv::check::photo {
namespace {

using enum models::Name;

constexpr EditionTraits kEdition01{models::Edition::kPhoto01, PhotoInfo, -1, false, true};
constexpr EditionTraits kEdition02{models::Edition::kPhoto02, PicFileInfo, kFileLevel, false,
                                   false};
constexpr EditionTraits kEdition03{models::Edition::kPhoto03, PicFileInfo, kPhotoFile, true,
                                   false};
constexpr EditionTraits kEdition05{models::Edition::kPhoto05, PicFileInfo, kPhotoFile, true,
                                   false};


}  // namespace

void ListedFiles::Add(std::string_view name, int medium, int photo, int drawing) {
  files_.push_back({medium, photo, drawing, names_.Append(name)});
}

records::CFile ListedFiles::File(std::size_t index) const {
  const Listed& listed = files_[index];
  records::CFile file;
  file.MediaNo = listed.medium;
  file.SerialNo = listed.photo;
  file.Category = 2;  // a file of the photo management file
  file.PhotoID = listed.photo;
  file.SubID = listed.drawing;
  return file;
}

std::string_view PhotoChecker::ItemName(int itemNumber) const { return ItemText(itemNumber); }

namespace {

// Undoes what a walk recorded before the file turned out to be broken.
void Truncate(ErrLogs& findings, records::PicInfo3s& records, std::size_t findingCount,
              std::size_t recordCount) {
  while (findings.Count() > findingCount) findings.Remove(findings.Count());
  records.Truncate(recordCount);
}

}  // namespace

// The photo file is read one photo at a time and in one pass: a file of 50,000 photos never
// stands in memory whole and is parsed once. A fault met late undoes the walk, so that a
// broken file gives its parse error alone, as a file that cannot be loaded does.
bool PhotoChecker::Check() {
  if (!files::IsFile(FileName)) {
    ReportFileNotFound();
    return false;
  }
  xml::ChildStream stream;
  if (!stream.Open(FileName)) {
    ReportUnreadable(stream.parseError());
    return false;
  }
  PhotoCheckSettings settings = ReadPhotoCheckSettings(StandardType);
  listed_ = {};
  std::string photoFolder = files::ParentFolder(FileName);
  records::PicInfo3s& records = PicInfos ? *PicInfos : ownRecords_;
  const std::size_t findingCount = ErrorLogs().Count(), recordCount = records.Count();
  PhotoWalk walk({traits_, settings, *this, records, listed_, photoFolder});
  bool walked = walk.Run(stream);
  if (stream.parseError().errorCode != 0) {
    Truncate(ErrorLogs(), records, findingCount, recordCount);
    ReportUnreadable(stream.parseError());
    return false;
  }
  if (!walked) return false;
  RunFilePhase(listed_, photoFolder, *this,
               {settings, PromptsOrHeadless(), traits_.fileStatus});
  return true;
}

CheckPHOTO01::CheckPHOTO01() : PhotoChecker(kEdition01) {}
CheckPHOTO02::CheckPHOTO02() : PhotoChecker(kEdition02) {}
CheckPHOTO03::CheckPHOTO03() : PhotoChecker(kEdition03) {}
CheckPHOTO05::CheckPHOTO05() : PhotoChecker(kEdition05) {}

}  // namespace rv::check::photo
