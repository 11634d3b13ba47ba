// The switches of a photo check, read from the user's check settings when a check starts.
// Under standard settings (the default) most switches take the values the photo standard
// prescribes; the others, and every switch under the user's own settings, are read with
// their defaults. Flags are 0 or 1.
#pragma once

#include "checker/engine/image_file.h"

namespace rv::check::photo {

struct PhotoCheckSettings : ImageCheckSettings {
  // The construction information inside the photo file (editions 01 and 02).
  int InfoContents = 1;
  int Nendo = 1, KojiNo = 1, Kasen = 0, KojiName = 1, KojiPlace = 1;
  int Order1 = 1, Order2 = 0, Order3 = 0, OrderCode = 1, Comp = 1, CompCode = 0;
  int KojiNoType = 3;
  int InfoDateData = 1;
  // The photos.
  int Contents = 1;
  int Bunrui = 1, BunruiData = 1, Kubun = 1, KubunData = 1;
  int PicTitle = 1, DraTitle = 1, ShootDate = 1, Place = 0, DateData = 0, KanriText = 0;
  int FolderData = 0, FolderData2 = 1;
  int RulePhotoJSType = 0;  // sewage works: the kind of works, 0 to 2
};

// The settings of a check of a photo file of this standard code.
PhotoCheckSettings ReadPhotoCheckSettings(int standardType);

}  // namespace rv::check::photo
