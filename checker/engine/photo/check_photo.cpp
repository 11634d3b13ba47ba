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

}  // namespace

std::string_view PhotoChecker::ItemName(int itemNumber) const { return ItemText(itemNumber); }

// The photo file is read one photo at a time: a file of 50,000 photos never stands in
// memory whole.
bool PhotoChecker::Check() {
  if (!files::IsFile(FileName)) {
    AddFileNotFound(ErrorLogs());
    return false;
  }
  xml::ChildStream stream;
  if (!stream.Open(FileName)) {
    AddParseError(ErrorLogs(), stream.parseError());
    return false;
  }
  PhotoCheckSettings settings = ReadPhotoCheckSettings(StandardType);
  listed_ = {};
  std::string photoFolder = files::ParentFolder(FileName);
  PhotoWalk walk({traits_, settings, *this, PicInfos ? *PicInfos : ownRecords_, listed_,
                  photoFolder});
  if (!walk.Run(stream)) return false;
  RunFilePhase(listed_, photoFolder, *this,
               {settings, PromptsOrHeadless(), traits_.fileStatus});
  return true;
}

CheckPHOTO01::CheckPHOTO01() : PhotoChecker(kEdition01) {}
CheckPHOTO02::CheckPHOTO02() : PhotoChecker(kEdition02) {}
CheckPHOTO03::CheckPHOTO03() : PhotoChecker(kEdition03) {}

}  // namespace rv::check::photo
