#include "viewer/db/photo_files.h"

#include <vector>

#include "common/image_files.h"
#include "common/models/editions.h"
#include "platform/files.h"
#include "viewer/db/queries.h"

namespace rv::db {
namespace {

// A file below a folder of the medium: the folder as it is known, then one plain name per
// level below it.
struct Location {
  std::string root;
  std::vector<std::string> names;

  std::string Relative() const {
    std::string relative;
    for (const std::string& name : names) relative = relative.empty() ? name : files::Join(relative, name);
    return relative;
  }
};

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(files::kSeparator, start);
    if (end == std::string_view::npos) end = path.size();
    names.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// A building photograph lies in the works folder, below the folders that classify it, under
// the name it was delivered with.
std::optional<Location> LocateInBuildingFolder(OpenDelivery& delivery, std::string_view picFileName) {
  std::string classPath = PhotoClassPath(delivery.Database(), picFileName);
  if (classPath.empty()) return std::nullopt;
  // A photograph directly in the works folder has no classification folder.
  if (classPath.front() == files::kSeparator) classPath.erase(0, 1);
  // The works folder is the one imported, below the medium folder: its name, not the works
  // name a construction text may give.
  Location location{delivery.MediaDir(), {files::FileNamePart(delivery.PhotoFolder())}};
  for (std::string& name : SplitPath(classPath)) location.names.push_back(std::move(name));
  for (const std::string& name : location.names)
    if (!imagefiles::IsPlainFileName(name)) return std::nullopt;
  return location;
}

// The places where the file may lie, in the order they are tried; none when its name cannot
// be a file of the delivery.
std::vector<Location> Places(OpenDelivery& delivery, const PhotoFileRef& file) {
  if (!delivery.IsOpen() || !imagefiles::IsPlainFileName(file.fileName)) return {};
  if (models::kBuildingPhotoCodes.Holds(delivery.Codes().Photo) && !file.drawing) {
    std::optional<Location> building = LocateInBuildingFolder(delivery, file.fileName);
    return building ? std::vector<Location>{*building} : std::vector<Location>{};
  }
  if (!delivery.MediaDirChosen())
    return {Location{delivery.PhotoFolder(), {std::string(imagefiles::SubFolder(file.drawing)), file.fileName}}};
  std::vector<Location> places;
  for (const std::string& relative : imagefiles::ChosenFolderCandidates(file.drawing)) {
    Location place{delivery.MediaDir(), relative.empty() ? std::vector<std::string>{} : SplitPath(relative)};
    place.names.push_back(file.fileName);
    places.push_back(std::move(place));
  }
  return places;
}

std::string PathOf(const Location& location) { return files::Join(location.root, location.Relative()); }

// Whether the folder of a place is there: a folder below the root found whatever its letter
// case, or the root itself when the file would lie in it directly and the root is named as
// the image folder of kind (a chosen folder counts as such only then).
bool FolderIsThere(const Location& place, bool drawing) {
  if (place.names.size() == 1)
    return imagefiles::SameName(files::FileNamePart(place.root), imagefiles::SubFolder(drawing)) &&
           files::FolderExists(place.root);
  Location folder{place.root, {place.names.begin(), place.names.end() - 1}};
  std::optional<std::string> found = files::ResolveIgnoringCase(folder.root, folder.Relative());
  return found && files::FolderExists(*found);
}

}  // namespace

std::string PhotoFilePath(OpenDelivery& delivery, const PhotoFileRef& file) {
  std::vector<Location> places = Places(delivery, file);
  if (places.empty()) return {};
  // Of several places, the first whose folder is there says best where the file was sought.
  if (places.size() > 1)
    for (const Location& place : places)
      if (FolderIsThere(place, file.drawing)) return PathOf(place);
  return PathOf(places.front());
}

std::optional<std::string> FindPhotoFile(OpenDelivery& delivery, const PhotoFileRef& file) {
  for (const Location& place : Places(delivery, file)) {
    std::optional<std::string> found = files::ResolveIgnoringCase(place.root, place.Relative());
    // A link that leads out of the delivery is not followed: the file counts as missing.
    if (found && files::IsFile(*found) && imagefiles::StaysInside(*found, delivery.MediaDir())) return found;
  }
  return std::nullopt;
}

}  // namespace rv::db
