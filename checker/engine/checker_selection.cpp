/*
 * Maps a delivery's standard codes to checker class names, and creates checkers from those names
 * through one fixed table. The Select functions only return names. CreateChecker looks the name up
 * in the table, so an empty name, an unknown name or a slot without a creator all give nullptr.
 * TakesPortal and IsPortal together decide whether a photo checker is told that the delivery has a
 * management file of its own.
 */
#include "checker/engine/checker_selection.h"

#include "checker/engine/check_photo_b1.h"
#include "checker/engine/management/management_checkers.h"
#include "checker/engine/photo/check_photo.h"
#include "common/models/editions.h"

namespace rv::check {
namespace {

using namespace models;

// Each instantiation gives one checker class a plain function pointer, which lets the table below
// stay constexpr.
template <class Checker>
std::unique_ptr<FileChecker> Create() {
  return std::make_unique<Checker>();
}

struct CheckerSlot {
  std::string_view name;
  std::unique_ptr<FileChecker> (*create)();
};

// Every checker class a run may ask for. A class whose slot is empty is not part of this
// program yet, and a run goes on without it.
constexpr CheckerSlot kCheckers[] = {
    {"CheckINDEX_C02", &Create<CheckINDEX_C02>},
    {"CheckINDEX_C03", &Create<CheckINDEX_C03>},
    {"CheckINDEX_D02", &Create<CheckINDEX_D02>},
    {"CheckINDEX_D03", &Create<CheckINDEX_D03>},
    {"CheckINDEX_CJ01", &Create<CheckINDEX_CJ01>},
    {"CheckINDEX_DJ01", &Create<CheckINDEX_DJ01>},
    {"CheckPHOTO01", &Create<photo::CheckPHOTO01>},
    {"CheckPHOTO02", &Create<photo::CheckPHOTO02>},
    {"CheckPHOTO03", &Create<photo::CheckPHOTO03>},
    {"CheckPHOTO05", &Create<photo::CheckPHOTO05>},
    {"CheckPHOTOB1", &Create<CheckPHOTOB1>},
};

}  // namespace

std::string_view SelectIndexChecker(int c, int d) {
  // Edition 03 is tried before 02, and construction before service within each edition. For
  // example, c in edition 02 and d in edition 03 give CheckINDEX_D03.
  if (kConstructionCodesOfEdition03.Holds(c)) return "CheckINDEX_C03";
  if (kServiceCodesOfEdition03.Holds(d)) return "CheckINDEX_D03";
  if (kConstructionCodesOfEdition02.Holds(c)) return "CheckINDEX_C02";
  if (kServiceCodesOfEdition02.Holds(d)) return "CheckINDEX_D02";
  return {};
}

std::string_view SelectSupplementChecker(int c, int d) {
  if (kConstructionCodesWithSupplement.Holds(c)) return "CheckINDEX_CJ01";
  if (kServiceCodesWithSupplement.Holds(d)) return "CheckINDEX_DJ01";
  return {};
}

// Only the photo code decides the photo checker; c and d are ignored.
std::string_view SelectPhotoChecker(int /*c*/, int /*d*/, int p) {
  switch (EditionOf(Family::kPhoto, p)) {
    case Edition::kPhoto01: return "CheckPHOTO01";
    case Edition::kPhoto02: return "CheckPHOTO02";
    case Edition::kPhoto03: return "CheckPHOTO03";
    case Edition::kPhoto05: return "CheckPHOTO05";
    case Edition::kPhotoBuildings: return "CheckPHOTOB1";
    // A photo edition outside these five gives an empty name, which CreateChecker turns into
    // nullptr.
    default: return {};
  }
}

bool TakesPortal(std::string_view checkerName) {
  return checkerName == "CheckPHOTO01" || checkerName == "CheckPHOTO02";
}

bool IsPortal(int portalFlags, int c, int d) {
  // A management file of a photo standard is not a portal's.
  auto managementStandard = [](int code) { return code != 0 && !kPhotoStandardManagementCodes.Holds(code); };
  return portalFlags != 0 || managementStandard(c) || managementStandard(d);
}

std::unique_ptr<FileChecker> CreateChecker(std::string_view name) {
  for (const CheckerSlot& slot : kCheckers)
    if (slot.name == name && slot.create != nullptr) return slot.create();
  return nullptr;
}

}  // namespace rv::check
