#include "viewer/db/photo_files.h"

#include <vector>

#include "common/detection/version_codes.h"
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
  Location location{delivery.MediaDir(), {delivery.WorksName()}};
  for (std::string& name : SplitPath(classPath)) location.names.push_back(std::move(name));
  for (const std::string& name : location.names)
    if (!IsPlainFileName(name)) return std::nullopt;
  return location;
}

std::optional<Location> Locate(OpenDelivery& delivery, const PhotoFileRef& file) {
  if (!delivery.IsOpen() || !IsPlainFileName(file.fileName)) return std::nullopt;
  const detection::VersionCodes& codes = delivery.Codes();
  if (models::kBuildingPhotoCodes.Holds(codes.Photo) && !file.drawing)
    return LocateInBuildingFolder(delivery, file.fileName);
  // A photo-only delivery's medium folder is the folder of its photo file. A photo file of an
  // edition that detection reads as a construction delivery (03) can be alone as well.
  bool photoOnly = detection::IsPhotoOnly(codes) || delivery.PhotoFileAlone();
  std::string root = photoOnly ? files::ParentFolder(delivery.MediaDir()) : delivery.MediaDir();
  return Location{std::move(root), {"PHOTO", file.drawing ? "DRA" : "PIC", file.fileName}};
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string PhotoFilePath(OpenDelivery& delivery, const PhotoFileRef& file) {
  std::optional<Location> location = Locate(delivery, file);
  return location ? files::Join(location->root, location->Relative()) : std::string();
}

std::optional<std::string> FindPhotoFile(OpenDelivery& delivery, const PhotoFileRef& file) {
  std::optional<Location> location = Locate(delivery, file);
  if (!location) return std::nullopt;
  std::optional<std::string> found = files::ResolveIgnoringCase(location->root, location->Relative());
  if (!found || !files::IsFile(*found)) return std::nullopt;
  return found;
}

}  // namespace rv::db
