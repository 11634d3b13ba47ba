/*
 * Builds the rule blocks that several editions' rule sets join, fresh on each call.
 */
#include "viewer/import/management/management_rules.h"

namespace rv::import {

using models::Name;

std::vector<ColumnRule> PlaceColumns() {
  return {{Name::Land, "Land"},         {Name::PlacePSn, "PlacePSn"}, {Name::PlacePSm, "PlacePSm"},
          {Name::PlacePEn, "PlacePEn"}, {Name::PlacePEm, "PlacePEm"}, {Name::PlaceMSn, "PlaceMSn"},
          {Name::PlaceMSm, "PlaceMSm"}, {Name::PlaceMEn, "PlaceMEn"}, {Name::PlaceMEm, "PlaceMEm"},
          {Name::PlaceDW, "PlaceDW"},   {Name::PlaceDE, "PlaceDE"},   {Name::PlaceDN, "PlaceDN"},
          {Name::PlaceDS, "PlaceDS"}};
}

ListRule ReserveList() { return {Name::Reserve, "tManageReserve", "Reserve"}; }

PairRule AddressPairs() {
  // Addresses skip empty texts, so codes and names pair by their non-empty order.
  return {Name::AddrCode, Name::Addr, "tManageAddr", "AddrCode", "Addr", true};
}

PairRule WorkKindPairs() {
  // Work kinds keep empty texts, so Kosyu and Koho pair strictly by position.
  return {Name::Kosyu, Name::Koho, "tManageKosyu", "Kosyu", "Koho", false};
}

}  // namespace rv::import
