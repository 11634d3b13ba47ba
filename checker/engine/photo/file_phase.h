// The file phase of a photo check: every listed photo and drawing file is looked up, medium
// by medium, under the source folder, and the image checks run on those found. A medium that
// is not in place brings up the media prompt; a missing file the file prompt.
#pragma once

#include <string>

#include "checker/engine/file_checker.h"
#include "checker/engine/image_file.h"
#include "checker/engine/photo/check_photo.h"

namespace rv::check::photo {

struct FilePhaseOptions {
  const ImageCheckSettings& settings;
  CheckPrompts& prompts;
  bool statusPerFile = false;  // a status line and progress before every file
};

// Tests the listed files of media 1 to checker.MediaMax under sourceFolder (the photo folder
// to start with). Files are looked up in its PIC and DRA folders whatever their letter case,
// and below a folder chosen at the media prompt as imagefiles::ChosenFolderCandidates says;
// a name that would reach outside those folders (a separator, "." or "..") is not found, nor
// a file reached through a link that leads outside the delivery (or the chosen folder).
// Cancel at the media prompt aborts the checker.
void RunFilePhase(const ListedFiles& listed, std::string sourceFolder, FileChecker& checker,
                  const FilePhaseOptions& options);

}  // namespace rv::check::photo
