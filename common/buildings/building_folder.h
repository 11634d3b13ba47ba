// A building-photo delivery: a folder tree of ".JPG" photos with small Shift_JIS text files
// instead of XML. The folder names between the import folder and a photo are the photo's
// classification; a ".BMP" beside a photo is its drawing and a ".TXT" its attributes.
//
// Everything here only reads. A photo list may name only paths inside the import folder: an
// absolute path or one that climbs with ".." is not a photo.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/key_lines.h"

namespace rv::buildings {

// Classification levels; the walk without a photo list goes no deeper either.
inline constexpr std::size_t kMaxLevels = 10;

struct Item {
  enum class Kind { kPhoto, kFolder };
  Kind kind = Kind::kPhoto;
  std::string path;                  // full path of the photo, or of the folder
  std::vector<std::string> folders;  // classification level 1, 2, … (at most kMaxLevels)
  std::string drawingPath;           // photos: the ".BMP" of the same base name, or empty
  std::string attributesPath;        // photos: the ".TXT" of the same base name, or empty
};

// The construction file ("工事情報.TXT", else "INDEX.TXT") and the photo list ("写真一覧.TXT",
// else "PHOTO.TXT") of the import folder, or nothing.
std::optional<std::string> FindConstructionFile(std::string_view importFolder);
std::optional<std::string> FindPhotoList(std::string_view importFolder);

// The photos and classification folders of the delivery, in import order. Nothing when the
// import folder has no sub-folder. With a photo list: its items in list order; without one:
// every ".JPG" of every sub-folder to kMaxLevels levels, files of a folder before its
// sub-folders.
std::vector<Item> ListItems(std::string_view importFolder);

// The ".JPG" files of the sub-folders to kMaxLevels levels (the progress denominator).
std::size_t CountPhotoFiles(std::string_view importFolder);

// The keys that the construction file and an attribute file know.
std::span<const std::string_view> ConstructionKeys();
std::span<const std::string_view> AttributeKeys();

// What a key-line file stores under its known keys, in file order; empty when the file
// cannot be read.
std::vector<keylines::KeyLine> ReadConstructionFile(std::string_view path);
std::vector<keylines::KeyLine> ReadAttributeFile(std::string_view path);

}  // namespace rv::buildings
