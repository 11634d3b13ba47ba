// Recognition of a building-works photograph folder: a plain folder tree of ".JPG" files
// under work-type folders, with an optional construction text file and no XML at all.
#pragma once

#include <string>
#include <string_view>

#include "common/detection/probes.h"
#include "common/detection/version_codes.h"

namespace rv::detection {

// Limits of the search for the first photograph: folders visited, levels below the root.
inline constexpr int kMaxFoldersVisited = 100;
inline constexpr int kMaxFolderDepth = 10;
// Folders at most this deep are classified by their work-type name.
inline constexpr int kMaxClassifiedDepth = 3;

// Fills codes and texts and returns true when folder is a building-photo folder.
bool DetectBuildingFolder(std::string_view folder, VersionCodes& codes, DetectedTexts& texts);

// The construction text ("INDEX.TXT", "工事情報.TXT"): number, name and dates of the works.
// Values overwrite earlier ones; a date counts only when written as eight digits.
void ReadConstructionText(std::string_view path, DetectedTexts& texts);

}  // namespace rv::detection
