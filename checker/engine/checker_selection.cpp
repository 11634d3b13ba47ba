#include "checker/engine/checker_selection.h"

#include <algorithm>
#include <initializer_list>

#include "checker/engine/check_photo_b1.h"
#include "checker/engine/management/management_checkers.h"
#include "checker/engine/photo/check_photo.h"
#include "common/models/editions.h"

namespace rv::check {
namespace {

bool OneOf(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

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
  if (OneOf(c, {6, 7, 10, 11, 16, 17, 18, 19})) return "CheckINDEX_C03";
  if (OneOf(d, {4, 5, 10, 11, 12, 13, 14})) return "CheckINDEX_D03";
  if (OneOf(c, {1, 2, 4, 5, 15})) return "CheckINDEX_C02";
  if (OneOf(d, {1, 2})) return "CheckINDEX_D02";
  return {};
}

std::string_view SelectSupplementChecker(int c, int d) {
  if (c == 19) return "CheckINDEX_CJ01";
  if (d == 14) return "CheckINDEX_DJ01";
  return {};
}

std::string_view SelectPhotoChecker(int /*c*/, int /*d*/, int p) {
  if (p == 1) return "CheckPHOTO01";
  if (OneOf(p, {2, 3, 4, 10})) return "CheckPHOTO02";
  if (OneOf(p, {5, 6, 9, 11, 12, 13})) return "CheckPHOTO03";
  if (p == models::kPhoto05Code) return "CheckPHOTO05";
  if (OneOf(p, {7, 8})) return "CheckPHOTOB1";
  return {};
}

bool TakesPortal(std::string_view checkerName) {
  return checkerName == "CheckPHOTO01" || checkerName == "CheckPHOTO02";
}

bool IsPortal(int portalFlags, int c, int d) {
  return portalFlags != 0 || !OneOf(c, {0, 8, 9}) || !OneOf(d, {0, 8, 9});
}

std::unique_ptr<FileChecker> CreateChecker(std::string_view name) {
  for (const CheckerSlot& slot : kCheckers)
    if (slot.name == name && slot.create != nullptr) return slot.create();
  return nullptr;
}

}  // namespace rv::check
