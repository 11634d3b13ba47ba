// Helpers with which the checkers write their rule tables.
#pragma once

#include <memory>
#include <utility>

#include "checker/engine/management/rules.h"

namespace rv::check::management {

constexpr Item I(Name name, int number, std::string_view requiredBy, int kind, int maxBytes) {
  return Item{name, number, requiredBy, kind, maxBytes};
}

class RuleTable {
 public:
  template <class R, class... Args>
  RuleTable& Add(Args&&... args) {
    rules_.push_back(std::make_unique<R>(std::forward<Args>(args)...));
    return *this;
  }
  Rules Take() { return std::move(rules_); }

 private:
  Rules rules_;
};

// Item numbers of the station and marker groups of an edition-03 route, the only thing in
// which their rules differ between the construction and the service file.
struct RouteGroupNumbers {
  int stationMissing, stationFour, firstStation;
  int markerMissing, markerFour, firstMarker;
};

inline void AddStationsAndMarkers(RuleTable& t, const RouteGroupNumbers& n) {
  using enum models::Name;
  t.Add<GroupPresence>(RosenInfo,
                       GroupPresence::Presence{SokutenInfo, "PlacePS PlacePE", kNever, kNote, n.stationMissing});
  t.Add<GroupPresence>(RosenInfo,
                       GroupPresence::Presence{KyorihyoInfo, "PlaceMS PlaceME", kNever, kNote, n.markerMissing});
  t.Add<SingleValue>(SokutenInfo, I(PlacePSn, n.firstStation, "PlacePS", kNumber, 4).Note());
  t.Add<SingleValue>(SokutenInfo, I(PlacePSm, n.firstStation + 1, "PlacePS", kNumber, 3).Note());
  t.Add<SingleValue>(SokutenInfo, I(PlacePEn, n.firstStation + 2, "PlacePE", kNumber, 4).Note());
  t.Add<SingleValue>(SokutenInfo, I(PlacePEm, n.firstStation + 3, "PlacePE", kNumber, 3).Note());
  t.Add<FourValues>(SokutenInfo, n.stationFour);
  t.Add<SingleValue>(KyorihyoInfo, I(PlaceMSn, n.firstMarker, "PlaceMS", kNumber, 3).Note());
  t.Add<SingleValue>(KyorihyoInfo, I(PlaceMSm, n.firstMarker + 1, "PlaceMS", kNumber, 3).Note());
  t.Add<SingleValue>(KyorihyoInfo, I(PlaceMEn, n.firstMarker + 2, "PlaceME", kNumber, 3).Note());
  t.Add<SingleValue>(KyorihyoInfo, I(PlaceMEm, n.firstMarker + 3, "PlaceME", kNumber, 3).Note());
  t.Add<FourValues>(KyorihyoInfo, n.markerFour);
}

// The four boundary coordinates of edition 03, numbered four apart from the western one.
inline void AddBoundary(RuleTable& t, int westItem) {
  using enum models::Name;
  t.Add<SingleValue>(BoundaryInfo, I(PlaceDW, westItem, "PlaceDW", kHyphenCode, 8));
  t.Add<SingleValue>(BoundaryInfo, I(PlaceDE, westItem + 4, "PlaceDE", kHyphenCode, 8));
  t.Add<SingleValue>(BoundaryInfo, I(PlaceDN, westItem + 8, "PlaceDN", kHyphenCode, 8));
  t.Add<SingleValue>(BoundaryInfo, I(PlaceDS, westItem + 12, "PlaceDS", kHyphenCode, 8));
  t.Add<BoundaryOrder>(BoundaryInfo, westItem, westItem + 12);
}

}  // namespace rv::check::management
