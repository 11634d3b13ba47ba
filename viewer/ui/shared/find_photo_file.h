// The one way the viewer's windows reach a photograph or drawing file: found where the
// delivery's kind says, or, while it is missing, asked for with the disk-change dialog. A
// folder the user names there becomes the medium folder of the whole open delivery; the file
// is then looked for there as on a medium (PHOTO/PIC), in a photo folder (PIC) and in the
// folder itself, and while it is still missing the dialog asks again, naming where it looked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "viewer/db/open_delivery.h"
#include "viewer/db/photo_files.h"

class QWidget;

namespace rv::viewer {

// The disk-change dialog's message for a file missing at path.
std::string DiskPromptMessage(const db::PhotoFileRef& file, std::string_view path);

// The file as found, asking for its disc while it is missing (the dialog is modal over
// parent); nothing when the user cancelled, or when the name cannot be a file of the
// delivery (no disc would help then).
std::optional<std::string> FindPhotoFileAsking(QWidget* parent, db::OpenDelivery& delivery,
                                               const db::PhotoFileRef& file);

}  // namespace rv::viewer
