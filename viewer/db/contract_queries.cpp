/*
 * Reads the contract row and its lists from the photo database through fixed statement text.
 * ReadContract maps the columns of the first management row by name. ReadContractList picks one of
 * six list queries, and ReadRouteList picks one of four per-route queries whose only parameter is
 * the route id. Both list readers pass a statement from the database's cache to AllRows, which
 * turns every row into its column texts and resets the statement for reuse. A failed step gives
 * nothing rather than a partial list.
 */
#include "viewer/db/contract_queries.h"

#include <string_view>

namespace rv::db {
namespace {

// Every list orders by vno and then ID, so rows with equal vno keep a stable order.
std::string_view ContractListSql(ContractList list) {
  switch (list) {
    case ContractList::kAddresses:
      return "SELECT [AddrCode], [Addr] FROM tManageAddr ORDER BY [vno], [ID];";
    case ContractList::kWorkTypes:
      return "SELECT [Kosyu], [Koho] FROM tManageKosyu ORDER BY [vno], [ID];";
    case ContractList::kRoutes:
      return "SELECT [ID], [RosenCode], [Rosen], [RoadDivision] FROM tManageRosen "
             "ORDER BY [vno], [ID];";
    case ContractList::kFieldCodes:
      return "SELECT [BunyaCode] FROM tManageBunyaCode ORDER BY [vno], [ID];";
    case ContractList::kKeywords:
      return "SELECT [Keyword] FROM tManageKeyword ORDER BY [vno], [ID];";
    case ContractList::kReserves:
      return "SELECT [Reserve] FROM tManageReserve ORDER BY [vno], [ID];";
  }
  // Reached only for a value outside the enumerators; the result is empty text.
  return {};
}

// Each query has a single "?" for RosenID, which ReadRouteList binds as parameter 1; the
// tie-breaking id column differs per table.
std::string_view RouteListSql(RouteList list) {
  switch (list) {
    case RouteList::kRiverCodes:
      return "SELECT [KasenCode] FROM tManageKasenCode WHERE [RosenID] = ? "
             "ORDER BY [vno], [KasenCodeID];";
    case RouteList::kBankCodes:
      return "SELECT [LRCode] FROM tManageLRCode WHERE [RosenID] = ? ORDER BY [vno], [LRCodeID];";
    case RouteList::kStations:
      return "SELECT [PlacePSn], [PlacePSm], [PlacePEn], [PlacePEm] FROM tManageSokuten "
             "WHERE [RosenID] = ? ORDER BY [vno], [PlacePID];";
    case RouteList::kKilometrePosts:
      return "SELECT [PlaceMSn], [PlaceMSm], [PlaceMEn], [PlaceMEm] FROM tManageKyorihyo "
             "WHERE [RosenID] = ? ORDER BY [vno], [PlaceMID];";
  }
  return {};
}

// Every row of a statement, each column as text; nothing when a step fails.
std::optional<std::vector<ListRow>> AllRows(sql::Statement& statement) {
  std::vector<ListRow> rows;
  sql::Result result;
  // Stepping stops at the first result that is not a row; kDone means every row was read, and
  // anything else counts as failure.
  while ((result = statement.Step()) == sql::Result::kRow) {
    ListRow row;
    for (int column = 0; column < statement.ColumnCount(); ++column)
      row.push_back(statement.Text(column));
    rows.push_back(std::move(row));
  }
  // The reset comes before the failure check, so the cached statement is reusable even after a
  // failed step; rows already collected are then discarded.
  statement.Reset();
  if (result != sql::Result::kDone) return std::nullopt;
  return rows;
}

}  // namespace

std::optional<ContractValues> ReadContract(sql::Database& database) {
  sql::Statement& statement = database.Cached("SELECT * FROM tManageInfo ORDER BY [ID] LIMIT 1;");
  ContractValues values;
  // One step is enough because of LIMIT 1; an empty table steps straight to done and yields an
  // empty map rather than nothing.
  sql::Result result = statement.Step();
  if (result == sql::Result::kRow) {
    for (int column = 0; column < statement.ColumnCount(); ++column)
      values[statement.ColumnName(column)] = statement.Text(column);
  }
  statement.Reset();
  if (!sql::Succeeded(result)) return std::nullopt;
  return values;
}

std::optional<std::vector<ListRow>> ReadContractList(sql::Database& database, ContractList list) {
  return AllRows(database.Cached(ContractListSql(list)));
}

std::optional<std::vector<ListRow>> ReadRouteList(sql::Database& database, RouteList list,
                                                  int routeId) {
  sql::Statement& statement = database.Cached(RouteListSql(list));
  // The bind must come before AllRows steps; AllRows resets afterwards, so the next call binds the
  // same cached statement afresh.
  statement.Bind(1, routeId);
  return AllRows(statement);
}

}  // namespace rv::db
