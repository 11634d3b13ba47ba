// The switches of a photo check, read from the user's check settings when a check starts,
// as the photo switch table says (checker/engine/check_switches.h): the photos under the photo
// settings' mode, the construction information inside the photo file under the construction
// settings' mode. Flags are 0 or 1.
#pragma once

#include "checker/engine/image_file.h"

namespace rv::check::photo {

struct PhotoCheckSettings : ImageCheckSettings {
  // The construction information inside the photo file (editions 01 and 02).
  int InfoContents = 0;
  int Nendo = 0, KojiNo = 0, Kasen = 0, KojiName = 0, KojiPlace = 0;
  int Order1 = 0, Order2 = 0, Order3 = 0, OrderCode = 0, Comp = 0, CompCode = 0;
  int KojiNoType = 0;
  int InfoDateData = 0;
  // The photos.
  int Contents = 0;
  int Bunrui = 0, BunruiData = 0, Kubun = 0, KubunData = 0;
  int PicTitle = 0, DraTitle = 0, ShootDate = 0, Place = 0, DateData = 0, KanriText = 0;
  int FolderData = 0, FolderData2 = 0;
  int RulePhotoJSType = 0;  // sewage works: the kind of works, 0 to 2
};

// The settings of a check of a photo file of this standard code.
PhotoCheckSettings ReadPhotoCheckSettings(int standardType);

}  // namespace rv::check::photo
