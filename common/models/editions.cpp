/*
 * Maps the standard codes of a delivery to the element trees that read their files and to the
 * "DTD_version" values prescribed for each root. StandardCode rows give the admitted versions per
 * code, with main and supplement tables for each family. EditionCodes rows tie an edition to a
 * CodeSet and are scanned in order, so the first row that holds a code wins. TreeOf builds the
 * trees once and hands out pointers to them. DtdVersionOfEdition inverts the code tables through
 * EditionOf and SupplementOf, so a version can be judged by edition alone.
 */
#include "common/models/editions.h"

#include <array>
#include <span>

#include "common/models/tree_tables.h"

namespace rv::models {

namespace {

using enum Edition;

// The "DTD_version" values the standard of a code prescribes for the root of its file.
struct StandardCode {
  int code;
  // A row with one version leaves the second slot empty. Admits skips empty slots, so an absent
  // attribute read as empty text is never admitted by that slot.
  std::array<std::string_view, 2> dtdVersions;
};

// Codes missing from this table, such as 8, 9, 12 and 13, prescribe no version, so
// DtdVersionPrescribed is false for every version under them.
constexpr StandardCode kConstructionCodes[] = {
    {1, {"02"}},  {2, {"01"}},  {4, {"01"}},  {5, {"01"}},  {15, {"01"}}, {6, {"03"}},  {7, {"03"}},
    {10, {"03"}}, {11, {"03"}}, {17, {"03"}}, {19, {"03"}}, {16, {"02"}}, {18, {"02"}},
};
constexpr StandardCode kServiceCodes[] = {
    {1, {"02"}}, {4, {"03"}}, {10, {"03"}}, {14, {"03"}}, {5, {"03"}}, {11, {"03"}}, {12, {"02"}}, {13, {"02"}},
};
// Edition 01 states its version in an element and the building photos have no photo file, so
// neither prescribes the attribute.
constexpr StandardCode kPhotoCodes[] = {
    {2, {"02"}},  {3, {"02"}},  {4, {"02"}},  {10, {"03"}}, {5, {"03"}},  {6, {"03"}},
    {9, {"03", "04"}}, {11, {"03"}}, {12, {"03"}}, {13, {"04"}}, {kPhoto05Code, {"05"}},
};
// Supplements, under the code of the main file they accompany.
constexpr StandardCode kConstructionSupplements[] = {{19, {"01"}}};
// Supplement rows are read only by DtdVersionOfEdition; DtdVersionPrescribed consults the main
// tables alone.
constexpr StandardCode kServiceSupplements[] = {{14, {"01"}}};

struct EditionCodes {
  Edition edition;
  CodeSet codes;
};

// The first row that holds a code names its edition: the machinery codes are edition 03 too.
constexpr EditionCodes kConstructionEditions[] = {
    {kConstructionMachinery, kMachineryConstructionCodes},
    {kConstruction03, kConstructionCodesOfEdition03},
    {kConstruction02, kConstructionCodesOfEdition02},
};
constexpr EditionCodes kServiceEditions[] = {
    {kService03, kServiceCodesOfEdition03},
    {kService02, kServiceCodesOfEdition02},
};
// kPhotoBuildings is listed so that EditionOf answers it for codes 7 and 8, even though TreeOf
// gives nullptr for that edition.
constexpr EditionCodes kPhotoEditions[] = {
    {kPhoto01, kPhotoCodesOfEdition01},
    {kPhoto02, kPhotoCodesOfEdition02},
    {kPhoto03, kPhotoCodesOfEdition03},
    {kPhoto05, kPhotoCodesOfEdition05},
    {kPhotoBuildings, kBuildingPhotoCodes},
};

// An enum value outside the three cases yields an empty span, and EditionOf then answers kNone.
std::span<const EditionCodes> Editions(Family family) {
  switch (family) {
    case Family::kConstruction: return kConstructionEditions;
    case Family::kService: return kServiceEditions;
    case Family::kPhoto: return kPhotoEditions;
  }
  return {};
}

std::span<const StandardCode> MainCodes(Family family) {
  switch (family) {
    case Family::kConstruction: return kConstructionCodes;
    case Family::kService: return kServiceCodes;
    case Family::kPhoto: return kPhotoCodes;
  }
  return {};
}

std::span<const StandardCode> SupplementCodes(Family family) {
  switch (family) {
    case Family::kConstruction: return kConstructionSupplements;
    case Family::kService: return kServiceSupplements;
    // The photo family has no supplement file, so no code of it is scanned for a supplement
    // version.
    case Family::kPhoto: return {};
  }
  return {};
}

// Linear scan that returns the first row carrying the code, or nullptr when the code is absent.
const StandardCode* Find(std::span<const StandardCode> codes, int code) {
  for (const StandardCode& row : codes)
    if (row.code == code) return &row;
  return nullptr;
}

// Example: the row {9, {"03", "04"}} admits "04", and the row {2, {"02"}} admits only "02".
bool Admits(const StandardCode& row, std::string_view version) {
  for (std::string_view admitted : row.dtdVersions)
    if (!admitted.empty() && admitted == version) return true;
  return false;
}

}  // namespace

// Function-local statics: all eleven trees are built together on the first call and live for the
// rest of the program, so the returned pointers stay valid. The machinery tree reuses the
// edition-03 rows and keeps only those of kMachineryVariant.
const ElementTree* TreeOf(Edition edition) {
  static const ElementTree construction02(tables::Construction02());
  static const ElementTree construction03(tables::Construction03());
  static const ElementTree machinery(tables::Construction03(), kMachineryVariant);
  static const ElementTree constructionSupplement(tables::ConstructionSupplement());
  static const ElementTree service02(tables::Service02());
  static const ElementTree service03(tables::Service03());
  static const ElementTree serviceSupplement(tables::ServiceSupplement());
  static const ElementTree photo01(tables::Photo01());
  static const ElementTree photo02(tables::Photo02());
  static const ElementTree photo03(tables::Photo03());
  static const ElementTree photo05(tables::Photo05());
  switch (edition) {
    case kConstruction02: return &construction02;
    case kConstruction03: return &construction03;
    case kConstructionMachinery: return &machinery;
    case kConstructionSupplement: return &constructionSupplement;
    case kService02: return &service02;
    case kService03: return &service03;
    case kServiceSupplement: return &serviceSupplement;
    case kPhoto01: return &photo01;
    case kPhoto02: return &photo02;
    case kPhoto03: return &photo03;
    case kPhoto05: return &photo05;
    case kNone:
    case kPhotoBuildings: return nullptr;
  }
  return nullptr;
}

// Example: construction code 16 is held by both kMachineryConstructionCodes and the edition-03
// set. The machinery row comes first, so the answer is kConstructionMachinery.
Edition EditionOf(Family family, int code) {
  for (const EditionCodes& row : Editions(family))
    if (row.codes.Holds(code)) return row.edition;
  return kNone;
}

Edition SupplementOf(Family family, int code) {
  switch (family) {
    case Family::kConstruction:
      return kConstructionCodesWithSupplement.Holds(code) ? kConstructionSupplement : kNone;
    case Family::kService:
      return kServiceCodesWithSupplement.Holds(code) ? kServiceSupplement : kNone;
    case Family::kPhoto: return kNone;
  }
  return kNone;
}

// Example: (kPhoto, 9, "04") is true through the row {9, {"03", "04"}}; (kConstruction, 12,
// anything) is false because 12 has no row.
bool DtdVersionPrescribed(Family family, int code, std::string_view version) {
  const StandardCode* row = Find(MainCodes(family), code);
  return row != nullptr && Admits(*row, version);
}

// Example: for kService03 and "02", service code 12 has the row {12, {"02"}}. EditionOf(kService,
// 12) is kService03, so the result is true even though codes 4 and 5 of the same edition prescribe
// "03".
bool DtdVersionOfEdition(Edition edition, std::string_view version) {
  for (Family family : {Family::kConstruction, Family::kService, Family::kPhoto}) {
    for (const StandardCode& row : MainCodes(family))
      if (EditionOf(family, row.code) == edition && Admits(row, version)) return true;
    for (const StandardCode& row : SupplementCodes(family))
      if (SupplementOf(family, row.code) == edition && Admits(row, version)) return true;
  }
  return false;
}

std::string_view PhotoEditionLabel(int photoCode) {
  switch (EditionOf(Family::kPhoto, photoCode)) {
    case kPhoto01: return "01";
    case kPhoto02: return "02";
    case kPhoto03: return "03";
    case kPhoto05: return "05";
    case kPhotoBuildings: return "buildings";
    // kNone and any edition without a label fall here and give an empty view.
    default: return {};
  }
}

bool RecordsRepresentativePhoto(int photoCode) { return kRepresentativePhotoCodes.Holds(photoCode); }

// For the expressway photo codes 3, 4 and 10, an element that has a fixed value takes the value of
// the same name in the edition-01 tree. If that tree lacks the name, the element's own value is
// kept. Elements without a fixed value always return empty.
std::string_view FixedValueFor(const ElementTree::Element& element, int photoCode) {
  if (!kHighwayPhotoCodes.Holds(photoCode) || element.fixedValue.empty()) return element.fixedValue;
  const ElementTree::Element* named = TreeOf(kPhoto01)->Find(element.name);
  return named ? named->fixedValue : element.fixedValue;
}

}  // namespace rv::models
