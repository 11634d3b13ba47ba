// Where the photograph and drawing files of the open delivery lie. The files stay on the
// delivery's medium; the photo tables keep only their names, and the kind of delivery says
// under which folder a name is found:
//   building-photo folder (photo code 7 or 8): medium / works name / classification folder
//       names from level 1 down / the delivered file name (PicFileOrg of the photograph
//       stored under the name);
//   photo-only delivery (construction code 8 or 9, or a photo file of edition 05 alone): the
//       medium folder is the one of the photo file, and the files lie in PHOTO/PIC beside it,
//       below the medium folder's parent;
//   any other: medium / PHOTO/PIC / name.
// Drawings lie in PHOTO/DRA instead of PHOTO/PIC; a building-photo folder has no drawing
// folder of its own, so its drawings are looked for as in any other delivery.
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

// The path where the file should lie, spelt as the standards spell its folders; empty when
// the name cannot be a file of the delivery (see above) or a building photograph is not
// stored under it.
std::string PhotoFilePath(OpenDelivery& delivery, const PhotoFileRef& file);

// The file as it lies on the medium, its folders and name matched whatever their letter case;
// nothing when it is absent, is a folder, or its name cannot be a file of the delivery.
std::optional<std::string> FindPhotoFile(OpenDelivery& delivery, const PhotoFileRef& file);

// True for a name that stays inside the folder it is looked up in: not empty, no separator
// of either platform, not "." or "..", no NUL.
bool IsPlainFileName(std::string_view name);

}  // namespace rv::db
