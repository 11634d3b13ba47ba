// Which element tree a delivery's standard codes select, and which "DTD_version" values the
// root of each carries. Both programs choose their readers and checkers through these.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/models/element_tree.h"

namespace rv::models {

// A set of standard codes of one kind of file (the codes run from 0 to 31).
class CodeSet {
 public:
  constexpr CodeSet() = default;
  constexpr CodeSet(std::initializer_list<int> codes) {
    for (int code : codes) bits_ |= Bit(code);
  }
  static constexpr CodeSet All() { return FromBits(~std::uint32_t{0}); }

  constexpr bool Holds(int code) const { return code >= 0 && code < 32 && (bits_ & Bit(code)) != 0; }
  // One bit per code, for tables that keep their sets as bits.
  constexpr std::uint32_t Bits() const { return bits_; }

  constexpr CodeSet operator|(CodeSet other) const { return FromBits(bits_ | other.bits_); }
  constexpr CodeSet operator-(CodeSet other) const { return FromBits(bits_ & ~other.bits_); }
  constexpr CodeSet operator~() const { return FromBits(~bits_); }
  friend constexpr bool operator==(CodeSet, CodeSet) = default;

 private:
  static constexpr std::uint32_t Bit(int code) { return std::uint32_t{1} << code; }
  static constexpr CodeSet FromBits(std::uint32_t bits) {
    CodeSet set;
    set.bits_ = bits;
    return set;
  }
  std::uint32_t bits_ = 0;
};

// Construction codes (IndexC). The main file of these is read with the edition-02 tree.
inline constexpr CodeSet kConstructionCodesOfEdition02{1, 2, 4, 5, 15};
// The main file of these is read with the edition-03 tree (the machinery codes with its
// machinery rows).
inline constexpr CodeSet kConstructionCodesOfEdition03{6, 7, 10, 11, 16, 17, 18, 19};
inline constexpr CodeSet kMachineryConstructionCodes{16, 18};
inline constexpr CodeSet kSewageAgencyConstructionCodes{17, 19};
// The expressway company rules (edition 02).
inline constexpr CodeSet kHighwayConstructionCodes{4, 5, 15};
// The agriculture ministry's 2005 rules (edition 03).
inline constexpr CodeSet kAgricultureConstructionCodes{10, 11};
// A construction code that names a building-photo standard: the delivery is a folder tree.
inline constexpr CodeSet kBuildingPhotoConstructionCodes{12, 13};
// A construction code whose main file carries a supplement ("INDEX_CJ.XML").
inline constexpr CodeSet kConstructionCodesWithSupplement{19};

// Service codes (IndexD).
inline constexpr CodeSet kServiceCodesOfEdition02{1, 2};
inline constexpr CodeSet kServiceCodesOfEdition03{4, 5, 10, 11, 12, 13, 14};
inline constexpr CodeSet kMachineryServiceCodes{12, 13};
inline constexpr CodeSet kSewageAgencyServiceCodes{14};
// The agriculture ministry's rules, its machinery edition included.
inline constexpr CodeSet kAgricultureServiceCodes{10, 11, 13};
// A service code whose main file carries a supplement ("INDEX_DJ.XML").
inline constexpr CodeSet kServiceCodesWithSupplement{14};

// A construction or service code that names a photo standard rather than a management one.
inline constexpr CodeSet kPhotoStandardManagementCodes{8, 9};

// Photo codes.
inline constexpr CodeSet kPhotoCodesOfEdition01{1};
inline constexpr CodeSet kPhotoCodesOfEdition02{2, 3, 4, 10};
inline constexpr CodeSet kPhotoCodesOfEdition03{5, 6, 9, 11, 12, 13};
// The photo code of a photo file of edition 05 ("PHOTO05.DTD"), whatever management file it
// accompanies.
inline constexpr int kPhoto05Code = 14;
inline constexpr CodeSet kPhotoCodesOfEdition05{kPhoto05Code};
// The building-photo standards: a folder tree with text files, no photo file.
inline constexpr CodeSet kBuildingPhotoCodes{7, 8};
// The expressway photo rules; they share edition 02 but name their folders as edition 01 does.
inline constexpr CodeSet kHighwayPhotoCodes{3, 4, 10};
inline constexpr CodeSet kSewageAgencyPhotoCodes{12, 13};
// The photo codes whose files record a representative photograph ("代表写真").
inline constexpr CodeSet kRepresentativePhotoCodes{5, 6, 9, 11, 12, kPhoto05Code};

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

// The photo edition of a photo code as reports name it: "01", "02", "03", "05", "buildings";
// empty for a code without a photo edition.
std::string_view PhotoEditionLabel(int photoCode);

// True for the photo codes whose files record a representative photograph ("代表写真"), for
// which the viewer offers its representative-only filter.
bool RecordsRepresentativePhoto(int photoCode);

// The folder value an element of the photo tree must hold under this photo code.
std::string_view FixedValueFor(const ElementTree::Element& element, int photoCode);

}  // namespace rv::models
