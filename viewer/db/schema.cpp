/*
 * Describes every table of the photo database as data and turns that description into one creation
 * script. BuildTables lists the tables and their columns, and Tables keeps that list for the whole
 * run. For each table, CreateSchema writes its CREATE TABLE, an index on its identifier column
 * and, for tables that number left-out identifiers, a trigger; the lookup indexes follow. The
 * script runs in one transaction, so on failure the result is returned before commit.
 */
#include "viewer/db/schema.h"

#include <string>

namespace rv::db {
namespace {

constexpr ColumnDef Long(std::string_view name) { return {name, ColumnType::kLong}; }
constexpr ColumnDef Text(std::string_view name) { return {name, ColumnType::kText}; }

// Tables whose rows are numbered: "ID" first, then the caller's columns, then "vno".
TableDef ManageChild(std::string_view name, std::string_view idColumn,
                     std::initializer_list<ColumnDef> middle) {
  // numbersLeftOutIds is always true here, so every such table gets a numbering trigger;
  // tManageKasenCode, for example, gets KasenCodeID, RosenID, KasenCode, vno.
  TableDef table{name, idColumn, true, {Long(idColumn)}};
  table.columns.insert(table.columns.end(), middle);
  table.columns.push_back(Long("vno"));
  return table;
}

// The reserve-line tables of a photo share one shape.
TableDef PhotoNoteTable(std::string_view name) {
  // These tables leave numbering to the writer: no trigger, and ID defaults to 0 when left out.
  return {name, "ID", false, {Long("ID"), Long("picinfoid"), Long("ViewNo"), Text("Note")}};
}

std::vector<TableDef> BuildTables() {
  std::vector<TableDef> tables;
  // tManageInfo is numbered by the database and holds, after ID, only text columns, one per name
  // in the list below, in that order.
  TableDef manageInfo{"tManageInfo", "ID", true, {Long("ID")}};
  for (std::string_view name :
       {"KojiNendo", "KojiNo", "KojiName", "KojiRosen", "KojiPlace", "KojiBunya", "KojiGyoshu",
        "KojiBegin", "KojiEnd", "KojiNaiyo", "ContractPrice", "CorinsVersion", "Land",
        "PlaceDW", "PlaceDE", "PlaceDN", "PlaceDS", "PlacePSn", "PlacePSm", "PlacePEn",
        "PlacePEm", "PlaceMSn", "PlaceMSm", "PlaceMEn", "PlaceMEm", "ShisetsuName", "KKMLDR",
        "OrderName1", "OrderName2", "OrderName3", "OrderCode", "NNOrderCode",
        "OrderChargeName", "OrderChargeEmail", "CompName", "CompCode", "CompNote", "ordernote",
        "GyomuNo", "GyomuCode", "GyomuName", "GyomuBegin", "GyomuEnd", "GyomuNaiyo",
        "GyomuGaiyo", "GyomuOrderCode", "GyomuOrderName", "TecrisVersion", "KojiTypeJS",
        "RsvGroupJS", "RsvOrderNendoJS", "RsvKojiNameJS", "RsvRegNumJS", "RsvCompNameJS",
        "RsvShisetsuNameJS", "RsvBeginDateJS", "RsvEndDateJS", "RsvProCodeJS", "DocFlagJS",
        "CountDrawingJS", "CountReportJS"}) {
    manageInfo.columns.push_back(Text(name));
  }
  tables.push_back(std::move(manageInfo));

  tables.push_back(ManageChild("tManageAddr", "ID", {Text("AddrCode"), Text("Addr")}));
  tables.push_back(ManageChild("tManageKosyu", "ID", {Text("Kosyu"), Text("Koho")}));
  tables.push_back(
      ManageChild("tManageRosen", "ID", {Text("RosenCode"), Text("Rosen"), Text("RoadDivision")}));
  tables.push_back(
      ManageChild("tManageKasenCode", "KasenCodeID", {Long("RosenID"), Text("KasenCode")}));
  tables.push_back(ManageChild("tManageLRCode", "LRCodeID", {Long("RosenID"), Text("LRCode")}));
  tables.push_back(ManageChild("tManageSokuten", "PlacePID",
                               {Long("RosenID"), Text("PlacePSn"), Text("PlacePSm"),
                                Text("PlacePEn"), Text("PlacePEm")}));
  tables.push_back(ManageChild("tManageKyorihyo", "PlaceMID",
                               {Long("RosenID"), Text("PlaceMSn"), Text("PlaceMSm"),
                                Text("PlaceMEn"), Text("PlaceMEm")}));
  tables.push_back(ManageChild("tManageReserve", "ID", {Text("Reserve")}));
  tables.push_back(ManageChild("tManageSoft", "ID",
                               {Text("SoftwareName"), Text("SoftwareVersion"),
                                Text("SoftMakerName"), Text("SoftMakerAddr"),
                                Text("SoftMakerTag")}));
  tables.push_back(ManageChild("tManageBunyaCode", "ID", {Text("BunyaCode")}));
  tables.push_back(ManageChild("tManageKeyword", "ID", {Text("Keyword")}));

  // DataSource is the only binary column of the schema.
  tables.push_back({"tSYSOPTION", "ID", false,
                    {Long("ID"), Long("DataType"), {"DataSource", ColumnType::kBinary},
                     Text("Comments")}});

  // tPicInfo is numbered by its writer; pickout is the only yes/no column, stored as an integer.
  tables.push_back(
      {"tPicInfo", "picinfoid", false,
       {Long("picinfoid"),     Text("SerialNo"),       Text("PicFileName"),
        Text("PicFileNameJP"), Text("PicFileOrg"),     Long("PicFileSize"),
        Long("PicFileWidth"),  Long("PicFileHeight"),  Long("PicFileRotate"),
        Text("MediaNo"),       Text("PicFileMIME"),    Text("PicFileNote"),
        Text("Folder1"),       Text("Folder2"),        Text("Folder3"),
        Text("Folder4"),       Text("Folder5"),        Text("Folder1RTF"),
        Text("Folder2RTF"),    Text("Folder3RTF"),     Text("Folder4RTF"),
        Text("Folder5RTF"),    Long("FolderID"),       Long("FolderID1"),
        Long("FolderID2"),     Long("ViewNo"),         Text("PicFileTitle"),
        Text("PicFileTitleRTF"), Text("FigFileName"),  Long("FigFileFlags"),
        Text("Place"),         Text("PlaceRTF"),       Text("ShootDate"),
        Text("ManagedVal"),    Text("ManagedValRTF"),  Long("ManagedTableID"),
        Text("StateNote"),     Text("ContractorNote"), Text("OldFlag"),
        Text("OldFilmNo"),     Text("OldKomaNo"),      Text("OldOrderNote"),
        Long("FlagsInputChk"), Long("FlagsPrint1"),    Long("FlagsPrint2"),
        Long("FlagsPrint3"),   Long("FlagsXMLExport"), Text("KeyFlags"),
        Long("viewflag"),      {"pickout", ColumnType::kFlag},
        // "提出頻度写真" of edition 05; empty for every other edition.
        Text("FrequencyFlags")}});
  tables.push_back({"tPicInfoDra", "ID", false,
                    {Long("ID"), Long("picinfoid"), Long("ViewNo"), Text("DraFileName"),
                     Text("DraFileNameJP"), Text("DraFileTitle"), Text("DraFileTitleRTF"),
                     Text("DraFileMIME"), Text("DraFileNote"), Long("DraFilePrint1"),
                     Long("DraFilePrint2"), Long("DraFilePrint3")}});
  tables.push_back({"tPicInfoDraNote", "ID", false,
                    {Long("ID"), Long("picinfoid"), Long("draviewno"), Long("ViewNo"),
                     Text("Note")}});
  for (std::string_view name :
       {"tPicInfoFolderNote", "tPicInfoShootNote", "tPicInfoManageNote", "tPicInfoNote"}) {
    tables.push_back(PhotoNoteTable(name));
  }
  tables.push_back(
      {"tPicInfoSoft", "ID", false, {Long("ID"), Text("SoftMakerTag"), Long("vno")}});
  // ParentID and Level tie each folder to the tree that FolderLevelName walks upward.
  tables.push_back({"tPicInfoFolder", "FolderID", false,
                    {Long("FolderID"), Text("Namae"), Long("ParentID"), Long("Level"),
                     Long("ViewNo"), Long("picnum"), Long("picnumdaihyo")}});
  return tables;
}

// Look-ups that run once per photo or per tree node; each must cost the same for the last
// photo of a large delivery as for the first.
struct IndexDef {
  std::string_view table;
  std::string_view columns;
  bool unique;
};
// Index numbers continue after the identifier indexes, so the first entry here becomes
// ix_tPicInfo_23, since the 22 tables each take one number first. The unique index on ParentID,
// Namae refuses a second folder of the same name under one parent.
constexpr IndexDef kLookupIndexes[] = {
    {"tPicInfo", "FolderID, ViewNo", false},       // photos of a folder, next position
    {"tPicInfo", "PicFileName", false},            // a photo by its stored file name
    {"tPicInfoFolder", "ParentID, Namae", true},   // find a folder under its parent
    {"tPicInfoFolder", "ParentID, ViewNo", false}, // next position among siblings
    {"tPicInfoFolder", "Level, ParentID, ViewNo", false},  // the tree, level by level
    {"tPicInfoDra", "picinfoid", false},
    {"tPicInfoDraNote", "picinfoid", false},
    {"tPicInfoFolderNote", "picinfoid", false},
    {"tPicInfoShootNote", "picinfoid", false},
    {"tPicInfoManageNote", "picinfoid", false},
    {"tPicInfoNote", "picinfoid", false},
};

// Long and flag columns both become INTEGER, and so would any value the switch does not list,
// since it falls through to the final return.
std::string_view SqlType(ColumnType type) {
  switch (type) {
    case ColumnType::kText:
      return "TEXT";
    case ColumnType::kBinary:
      return "BLOB";
    case ColumnType::kLong:
    case ColumnType::kFlag:
      break;
  }
  return "INTEGER";
}

std::string CreateTableSql(const TableDef& table) {
  std::string sql = "CREATE TABLE [" + std::string(table.name) + "] (";
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const ColumnDef& column = table.columns[i];
    if (i > 0) sql += ", ";
    sql += "[" + std::string(column.name) + "] " + std::string(SqlType(column.type));
    // A left-out number reads 0, except an identifier the database numbers itself.
    bool numbered = table.numbersLeftOutIds && column.name == table.idColumn;
    if (SqlType(column.type) == "INTEGER" && !numbered) sql += " DEFAULT 0";
  }
  // tManageAddr gives CREATE TABLE [tManageAddr] ([ID] INTEGER, [AddrCode] TEXT, [Addr] TEXT,
  // [vno] INTEGER DEFAULT 0);
  return sql + ");";
}

std::string IndexSql(std::string_view table, std::string_view columns, bool unique,
                     int number) {
  // The running number keeps index names distinct when a table has several indexes; columns are
  // inserted as given, so the caller brackets a name that needs it.
  return std::string(unique ? "CREATE UNIQUE INDEX" : "CREATE INDEX") + " [ix_" +
         std::string(table) + "_" + std::to_string(number) + "] ON [" + std::string(table) +
         "] (" + std::string(columns) + ");";
}

// Gives a row inserted without its identifier the largest existing value plus one, the same
// number the readers' next-number rule would have given it.
std::string NumberingTriggerSql(const TableDef& table) {
  std::string name(table.name);
  std::string id(table.idColumn);
  // MAX ignores the new row's NULL, so with identifiers 1, 2 and 5 the new row gets 6, and in an
  // empty table IFNULL turns NULL into 0 and gives 1; the rowid match confines the update to the
  // inserted row.
  return "CREATE TRIGGER [number_" + name + "] AFTER INSERT ON [" + name + "] WHEN NEW.[" + id +
         "] IS NULL BEGIN UPDATE [" + name + "] SET [" + id + "] = (SELECT IFNULL(MAX([" + id +
         "]), 0) + 1 FROM [" + name + "]) WHERE rowid = NEW.rowid; END;";
}

}  // namespace

const std::vector<TableDef>& Tables() {
  // Built on first call and kept for the rest of the run; C++ makes this initialisation happen
  // once even with concurrent callers.
  static const std::vector<TableDef> tables = BuildTables();
  return tables;
}

sql::Result CreateSchema(sql::Database& database) {
  std::string script;
  int indexNumber = 0;
  for (const TableDef& table : Tables()) {
    script += CreateTableSql(table);
    // Each table's identifier index is written right after its table, so it always names a table
    // already created in the script; the bracketed id column gives, for example, [picinfoid].
    script += IndexSql(table.name, "[" + std::string(table.idColumn) + "]", false, ++indexNumber);
    if (table.numbersLeftOutIds) script += NumberingTriggerSql(table);
  }
  // Lookup indexes come after all tables, since they refer to tables across the list.
  for (const IndexDef& index : kLookupIndexes) {
    script += IndexSql(index.table, index.columns, index.unique, ++indexNumber);
  }
  // The whole script runs as one Exec inside the transaction; a failure returns before Commit, so
  // nothing is committed.
  sql::Transaction transaction(database);
  sql::Result result = database.Exec(script);
  if (!sql::Succeeded(result)) return result;
  return transaction.Commit();
}

}  // namespace rv::db
