// Where the photographs and reference drawings of an XML delivery lie, for the viewer and the
// checker alike: in the folder that holds the photo file, under PIC (drawings DRA). That is
// PHOTO/PIC for the usual PHOTO/PHOTO.XML, and <root>/PIC for a photo file at the delivery's
// root (as a zip of the PHOTO folder unpacks). Whether the delivery has a management file,
// and which codes detection gave it, makes no difference: the photo file's own folder does.
//
// A name read from a delivery never leads out of its folder: a name holding a separator, or
// equal to "." or "..", or holding NUL, is never found. Nor does a symbolic link lead out of
// the delivery: a file (or image folder) that is a link resolving outside it counts as
// missing, so that a delivery cannot have the programs read, show or copy a file of the
// machine. Folder and file names are matched whatever their letter case, as a disc copied to
// Linux may spell them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rv::imagefiles {

// "PIC" for photographs, "DRA" for reference drawings.
std::string_view SubFolder(bool drawing);

// True for a name that stays inside the folder it is looked up in: not empty, no separator
// of either platform, not "." or "..", no NUL.
bool IsPlainFileName(std::string_view name);

// True when two names are the same but for the letter case of ASCII letters.
bool SameName(std::string_view a, std::string_view b);

// The folder that holds the photo file at photoFilePath; for a delivery without one, the
// PHOTO folder of mediumFolder, where it would lie.
std::string PhotoFolderOf(std::string_view photoFilePath, std::string_view mediumFolder);

// The delivery a photo folder belongs to, as far as links may lead: the folder above a photo
// folder named PHOTO (whatever its letter case), else the photo folder itself.
std::string DeliveryRootOf(std::string_view photoFolder);
// True when path, its links resolved, lies inside root (its links resolved too).
bool StaysInside(std::string_view path, std::string_view root);

// The folder of the photographs (drawings) of the photo file that lies in photoFolder,
// spelt as the standards spell it.
std::string ImageFolder(std::string_view photoFolder, bool drawing);
// The same folder as it lies on the disc, its own name matched whatever its letter case;
// the spelt folder when there is none.
std::string ResolvedImageFolder(std::string_view photoFolder, bool drawing);
// Where the file named name should lie; empty when name is not a plain file name.
std::string ImageFilePath(std::string_view photoFolder, bool drawing, std::string_view name);

// The folders tried, in order, below a folder that the user chose for a missing file: the
// folder as a medium (PHOTO/PIC), as a photo folder (PIC), and as the PIC (DRA) folder
// itself. Relative to the chosen folder; "" is the chosen folder.
std::vector<std::string> ChosenFolderCandidates(bool drawing);
// Those of the candidates below chosen that are there, as they lie on the disc.
std::vector<std::string> ChosenImageFolders(std::string_view chosen, bool drawing);

// Looks names up in one folder ignoring letter case. The folder is listed once, at the first
// name that is not there as written, so that a delivery copied in lower case costs one
// listing and not one per file. A name that is not a plain file name is never found, nor a
// file that resolves outside root (the folder itself when root is empty): the folder is
// resolved once, and only a file that is itself a link costs a resolution of its own.
class FolderLookup {
 public:
  explicit FolderLookup(std::string folder, std::string root = {})
      : folder_(std::move(folder)), root_(root.empty() ? folder_ : std::move(root)) {}
  std::optional<std::string> Find(std::string_view name);
  const std::string& Folder() const { return folder_; }

 private:
  bool Inside(const std::string& path);

  std::string folder_;
  std::string root_;
  std::optional<bool> folderInside_;  // whether the folder itself lies inside root, once asked
  bool listed_ = false;
  std::unordered_map<std::string, std::string> byLowerName_;  // the first in name order
};

}  // namespace rv::imagefiles
