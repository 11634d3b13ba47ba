/*
 * Finds the photographs and drawings of a delivery. The photo folder comes from the photo file's
 * path, and image paths are built under PIC or DRA. FolderLookup matches names whatever their case
 * and refuses names holding separators and files that resolve outside the root. Joining, listing
 * and link resolution are left to the platform file helpers.
 */
#include "common/image_files.h"

#include "common/collection.h"
#include "platform/files.h"

namespace rv::imagefiles {

bool SameName(std::string_view a, std::string_view b) {
  return CaseInsensitiveKey::Fold(a) == CaseInsensitiveKey::Fold(b);
}

std::string_view SubFolder(bool drawing) { return drawing ? "DRA" : "PIC"; }

bool IsPlainFileName(std::string_view name) {
  // The view is built with length 3 so that it holds the NUL; a plain literal would stop before
  // it.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string PhotoFolderOf(std::string_view photoFilePath, std::string_view mediumFolder) {
  // With no photo file, the folder is mediumFolder/PHOTO, where the file would lie.
  return photoFilePath.empty() ? files::Join(mediumFolder, "PHOTO") : files::ParentFolder(photoFilePath);
}

std::string DeliveryRootOf(std::string_view photoFolder) {
  // Trailing separators are stripped first so that "X/photo/" names photo as its last part and
  // gives "X".
  std::string folder = files::StripTrailingSeparators(photoFolder);
  return SameName(files::FileNamePart(folder), "PHOTO") ? files::ParentFolder(folder) : folder;
}

bool StaysInside(std::string_view path, std::string_view root) { return files::LiesInside(path, root); }

std::string ImageFolder(std::string_view photoFolder, bool drawing) {
  return files::Join(photoFolder, SubFolder(drawing));
}

std::string ResolvedImageFolder(std::string_view photoFolder, bool drawing) {
  // When FindChild finds nothing, the spelt path is returned even though no such folder exists.
  return files::FindChild(photoFolder, SubFolder(drawing)).value_or(ImageFolder(photoFolder, drawing));
}

std::string ImageFilePath(std::string_view photoFolder, bool drawing, std::string_view name) {
  return IsPlainFileName(name) ? files::Join(ImageFolder(photoFolder, drawing), name) : std::string();
}

std::vector<std::string> ChosenFolderCandidates(bool drawing) {
  std::string sub(SubFolder(drawing));
  // The order is: the chosen folder as a medium, then as a photo folder, then as the image folder
  // itself.
  return {"PHOTO/" + sub, sub, ""};
}

std::vector<std::string> ChosenImageFolders(std::string_view chosen, bool drawing) {
  std::vector<std::string> folders;
  for (const std::string& relative : ChosenFolderCandidates(drawing)) {
    // A candidate that does not resolve, or is not a folder, is dropped, so the list may be empty.
    std::optional<std::string> folder = files::ResolveIgnoringCase(chosen, relative);
    if (folder && files::FolderExists(*folder)) folders.push_back(*folder);
  }
  return folders;
}

bool FolderLookup::Inside(const std::string& path) {
  // The folder's own containment is resolved once and cached. After that, a file that is no link
  // counts as inside without a resolution of its own.
  if (!folderInside_) folderInside_ = StaysInside(folder_, root_);
  if (!*folderInside_) return false;
  return !files::IsSymbolicLink(path) || StaysInside(path, root_);
}

std::optional<std::string> FolderLookup::Find(std::string_view name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  std::string exact = files::Join(folder_, name);
  // The name as written is tried first, so a correctly spelt delivery never lists the folder.
  if (files::IsFile(exact)) return Inside(exact) ? std::optional<std::string>(exact) : std::nullopt;
  if (!listed_) {
    listed_ = true;
    for (const files::Entry& entry : files::ListFolder(folder_))
      if (!entry.isFolder) byLowerName_.emplace(CaseInsensitiveKey::Fold(entry.name), entry.name);
  }
  auto found = byLowerName_.find(CaseInsensitiveKey::Fold(name));
  if (found == byLowerName_.end()) return std::nullopt;
  // A listed name may still be nothing that can be read: a link to nowhere or to itself.
  std::string path = files::Join(folder_, found->second);
  return files::IsFile(path) && Inside(path) ? std::optional<std::string>(path) : std::nullopt;
}

}  // namespace rv::imagefiles
