// Where the photograph and drawing files of the open delivery lie. The files stay on the
// delivery's medium; the photo tables keep only their names:
//   building-photo folder (photo code 7 or 8): medium / the works folder imported /
//       classification folder names from level 1 down / the delivered file name (PicFileOrg
//       of the photograph stored under the name);
//   any other: the folder that holds the photo file / PIC / name (imagefiles::ImageFolder),
//       which is medium / PHOTO/PIC / name for PHOTO/PHOTO.XML and the photo file's own
//       folder / PIC / name for a photo file at the root.
// Drawings lie in DRA instead of PIC; a building-photo folder has no drawing folder of its
// own, so its drawings are looked for as in any other delivery.
//
// Once the user has named another medium folder, a file is looked for there as a medium
// (PHOTO/PIC), as a photo folder (PIC) and as the PIC folder itself, in that order.
//
// A name read from a delivery never leads out of its folder: a name holding a separator, or
// equal to "." or "..", is never found.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "viewer/db/open_delivery.h"

namespace rv::db {

// A photograph or reference drawing file, as the photo tables name it.
struct PhotoFileRef {
  std::string fileName;  // PicFileName of the photograph, or DraFileName of the drawing
  std::string mediaNo;   // MediaNo of the photograph: the disc that holds the file
  bool drawing = false;
};

// The path where the file should lie, spelt as the standards spell its folders (of the
// places a chosen medium folder offers, the first whose folder is there); empty when the
// name cannot be a file of the delivery (see above) or a building photograph is not stored
// under it.
std::string PhotoFilePath(OpenDelivery& delivery, const PhotoFileRef& file);

// The file as it lies on the medium, its folders and name matched whatever their letter case;
// nothing when it is absent, is a folder, its name cannot be a file of the delivery, or it is
// reached through a link that leads outside the medium folder.
std::optional<std::string> FindPhotoFile(OpenDelivery& delivery, const PhotoFileRef& file);

}  // namespace rv::db
