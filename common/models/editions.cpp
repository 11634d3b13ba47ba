#include "common/models/editions.h"

#include <array>
#include <span>

#include "common/models/tree_tables.h"

namespace rv::models {

namespace {

using enum Edition;

struct StandardCode {
  int code;
  Edition edition;
  std::array<std::string_view, 2> dtdVersions;
};

constexpr StandardCode kConstructionCodes[] = {
    {1, kConstruction02, {"02"}},  {2, kConstruction02, {"01"}},
    {4, kConstruction02, {"01"}},  {5, kConstruction02, {"01"}},
    {15, kConstruction02, {"01"}}, {6, kConstruction03, {"03"}},
    {7, kConstruction03, {"03"}},  {10, kConstruction03, {"03"}},
    {11, kConstruction03, {"03"}}, {17, kConstruction03, {"03"}},
    {19, kConstruction03, {"03"}}, {16, kConstructionMachinery, {"02"}},
    {18, kConstructionMachinery, {"02"}},
};
constexpr StandardCode kServiceCodes[] = {
    {1, kService02, {"02"}},  {4, kService03, {"03"}},  {10, kService03, {"03"}},
    {14, kService03, {"03"}}, {5, kService03, {"03"}},  {11, kService03, {"03"}},
    {12, kService03, {"02"}}, {13, kService03, {"02"}},
};
// Edition 01 states its version in an element, not in the attribute.
constexpr StandardCode kPhotoCodes[] = {
    {1, kPhoto01, {}},          {2, kPhoto02, {"02"}},         {3, kPhoto02, {"02"}},
    {4, kPhoto02, {"02"}},      {10, kPhoto02, {"03"}},        {5, kPhoto03, {"03"}},
    {6, kPhoto03, {"03"}},      {9, kPhoto03, {"03", "04"}},   {11, kPhoto03, {"03"}},
    {12, kPhoto03, {"03"}},     {13, kPhoto03, {"04"}},        {7, kPhotoBuildings, {}},
    {8, kPhotoBuildings, {}},   {kPhoto05Code, kPhoto05, {"05"}},
};
// Supplements, under the code of the main file they accompany.
constexpr StandardCode kConstructionSupplements[] = {{19, kConstructionSupplement, {"01"}}};
constexpr StandardCode kServiceSupplements[] = {{14, kServiceSupplement, {"01"}}};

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
    case Family::kPhoto: return {};
  }
  return {};
}

const StandardCode* Find(std::span<const StandardCode> codes, int code) {
  for (const StandardCode& row : codes)
    if (row.code == code) return &row;
  return nullptr;
}

bool Admits(const StandardCode& row, std::string_view version) {
  for (std::string_view admitted : row.dtdVersions)
    if (!admitted.empty() && admitted == version) return true;
  return false;
}

}  // namespace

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

Edition EditionOf(Family family, int code) {
  const StandardCode* row = Find(MainCodes(family), code);
  return row ? row->edition : kNone;
}

Edition SupplementOf(Family family, int code) {
  const StandardCode* row = Find(SupplementCodes(family), code);
  return row ? row->edition : kNone;
}

bool DtdVersionPrescribed(Family family, int code, std::string_view version) {
  const StandardCode* row = Find(MainCodes(family), code);
  return row != nullptr && Admits(*row, version);
}

bool DtdVersionOfEdition(Edition edition, std::string_view version) {
  for (Family family : {Family::kConstruction, Family::kService, Family::kPhoto}) {
    for (auto codes : {MainCodes(family), SupplementCodes(family)})
      for (const StandardCode& row : codes)
        if (row.edition == edition && Admits(row, version)) return true;
  }
  return false;
}

bool IsHighwayPhoto(int photoCode) { return photoCode == 3 || photoCode == 4 || photoCode == 10; }

std::string_view PhotoEditionLabel(int photoCode) {
  switch (EditionOf(Family::kPhoto, photoCode)) {
    case kPhoto01: return "01";
    case kPhoto02: return "02";
    case kPhoto03: return "03";
    case kPhoto05: return "05";
    case kPhotoBuildings: return "buildings";
    default: return {};
  }
}

bool RecordsRepresentativePhoto(int photoCode) {
  switch (photoCode) {
    case 5: case 6: case 9: case 11: case 12: case kPhoto05Code: return true;
    default: return false;
  }
}

std::string_view FixedValueFor(const ElementTree::Element& element, int photoCode) {
  if (!IsHighwayPhoto(photoCode) || element.fixedValue.empty()) return element.fixedValue;
  const ElementTree::Element* named = TreeOf(kPhoto01)->Find(element.name);
  return named ? named->fixedValue : element.fixedValue;
}

}  // namespace rv::models
