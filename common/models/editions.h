// Which element tree a delivery's standard codes select, and which "DTD_version" values the
// root of each carries. Both programs choose their readers and checkers through these.
#pragma once

#include <string_view>

#include "common/models/element_tree.h"

namespace rv::models {

enum class Edition {
  kNone,
  kConstruction02,
  kConstruction03,
  kConstructionMachinery,  // edition 03 with the machinery rows
  kConstructionSupplement,  // "INDEX_CJ.XML"
  kService02,
  kService03,
  kServiceSupplement,  // "INDEX_DJ.XML"
  kPhoto01,
  kPhoto02,
  kPhoto03,
  kPhoto05,  // "PHOTO05.DTD": edition 03 with what its published DTD makes mandatory
  kPhotoBuildings,  // a folder tree with text files, no XML
};

// The kinds of standard code of a delivery.
enum class Family { kConstruction, kService, kPhoto };

inline constexpr std::string_view kDtdVersionAttribute = "DTD_version";

// The tree of an edition; nullptr for kNone and the buildings edition.
const ElementTree* TreeOf(Edition edition);

// The edition that reads the main file of a standard code; kNone for a code without one.
Edition EditionOf(Family family, int code);
// The supplement read beside the main file, or kNone.
Edition SupplementOf(Family family, int code);

// True when the standard of this code prescribes version for the root's "DTD_version" (the
// checkers' test). A code without a prescribed value admits nothing.
bool DtdVersionPrescribed(Family family, int code, std::string_view version);
// True when some standard read with this edition prescribes version (the viewer's readers,
// which do not tell the codes of one edition apart).
bool DtdVersionOfEdition(Edition edition, std::string_view version);

// The photo code of a photo file of edition 05 ("PHOTO05.DTD"), whatever management file it
// accompanies.
inline constexpr int kPhoto05Code = 14;

// The highway photo standards share edition 02 but name their folders as edition 01 does.
bool IsHighwayPhoto(int photoCode);
// The photo edition of a photo code as reports name it: "01", "02", "03", "05", "buildings";
// empty for a code without a photo edition.
std::string_view PhotoEditionLabel(int photoCode);

// True for the photo codes whose files record a representative photograph ("代表写真"), for
// which the viewer offers its representative-only filter.
bool RecordsRepresentativePhoto(int photoCode);

// The folder value an element of the photo tree must hold under this photo code.
std::string_view FixedValueFor(const ElementTree::Element& element, int photoCode);

}  // namespace rv::models
