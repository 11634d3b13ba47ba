// What the construction and service information windows read: the contract row and its
// lists, and the details of each route. Each statement is fixed text; the only value that
// travels, a route's identifier, is bound.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/database.h"

namespace rv::db {

// Column name → stored text (NULL reads as empty); empty when the table has no row.
using ContractValues = std::map<std::string, std::string, std::less<>>;
using ListRow = std::vector<std::string>;

// The first row of "tManageInfo"; nothing when the query fails.
std::optional<ContractValues> ReadContract(sql::Database& database);

// The lists of the contract, each read in the order of "vno" and "ID".
enum class ContractList {
  kAddresses,   // AddrCode, Addr
  kWorkTypes,   // Kosyu, Koho
  kRoutes,      // ID, RosenCode, Rosen, RoadDivision
  kFieldCodes,  // BunyaCode
  kKeywords,    // Keyword
  kReserves,    // Reserve
};
std::optional<std::vector<ListRow>> ReadContractList(sql::Database& database, ContractList list);

// The details of one route, the rows whose "RosenID" is the route's "ID", in order of "vno".
enum class RouteList {
  kRiverCodes,      // KasenCode
  kBankCodes,       // LRCode
  kStations,        // PlacePSn, PlacePSm, PlacePEn, PlacePEm
  kKilometrePosts,  // PlaceMSn, PlaceMSm, PlaceMEn, PlaceMEm
};
std::optional<std::vector<ListRow>> ReadRouteList(sql::Database& database, RouteList list,
                                                  int routeId);

}  // namespace rv::db
