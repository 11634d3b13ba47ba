/*
 * Checks the schema CreateDatabase makes against a table list spelled out here. Each table must
 * have exactly the listed columns in order, start empty, and no other table may exist. A second
 * test checks how identifiers are filled in when an insert leaves them out.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/viewer_db/work_database.h"
#include "viewer/db/queries.h"

namespace rv::db {
namespace {

using SchemaTest = testing::WorkDatabase;

// The tables and columns the readers, the windows and anyone inspecting the file rely on,
// spelled out here independently of the program's own definition.
constexpr std::pair<const char*, const char*> kExpectedTables[] = {
    {"tManageInfo",
     "ID KojiNendo KojiNo KojiName KojiRosen KojiPlace KojiBunya KojiGyoshu KojiBegin KojiEnd "
     "KojiNaiyo ContractPrice CorinsVersion Land PlaceDW PlaceDE PlaceDN PlaceDS PlacePSn "
     "PlacePSm PlacePEn PlacePEm PlaceMSn PlaceMSm PlaceMEn PlaceMEm ShisetsuName KKMLDR "
     "OrderName1 OrderName2 OrderName3 OrderCode NNOrderCode OrderChargeName OrderChargeEmail "
     "CompName CompCode CompNote ordernote GyomuNo GyomuCode GyomuName GyomuBegin GyomuEnd "
     "GyomuNaiyo GyomuGaiyo GyomuOrderCode GyomuOrderName TecrisVersion KojiTypeJS RsvGroupJS "
     "RsvOrderNendoJS RsvKojiNameJS RsvRegNumJS RsvCompNameJS RsvShisetsuNameJS RsvBeginDateJS "
     "RsvEndDateJS RsvProCodeJS DocFlagJS CountDrawingJS CountReportJS"},
    {"tManageAddr", "ID AddrCode Addr vno"},
    {"tManageKosyu", "ID Kosyu Koho vno"},
    {"tManageRosen", "ID RosenCode Rosen RoadDivision vno"},
    {"tManageKasenCode", "KasenCodeID RosenID KasenCode vno"},
    {"tManageLRCode", "LRCodeID RosenID LRCode vno"},
    {"tManageSokuten", "PlacePID RosenID PlacePSn PlacePSm PlacePEn PlacePEm vno"},
    {"tManageKyorihyo", "PlaceMID RosenID PlaceMSn PlaceMSm PlaceMEn PlaceMEm vno"},
    {"tManageReserve", "ID Reserve vno"},
    {"tManageSoft", "ID SoftwareName SoftwareVersion SoftMakerName SoftMakerAddr SoftMakerTag vno"},
    {"tManageBunyaCode", "ID BunyaCode vno"},
    {"tManageKeyword", "ID Keyword vno"},
    {"tSYSOPTION", "ID DataType DataSource Comments"},
    {"tPicInfo",
     "picinfoid SerialNo PicFileName PicFileNameJP PicFileOrg PicFileSize PicFileWidth "
     "PicFileHeight PicFileRotate MediaNo PicFileMIME PicFileNote Folder1 Folder2 Folder3 "
     "Folder4 Folder5 Folder1RTF Folder2RTF Folder3RTF Folder4RTF Folder5RTF FolderID FolderID1 "
     "FolderID2 ViewNo PicFileTitle PicFileTitleRTF FigFileName FigFileFlags Place PlaceRTF "
     "ShootDate ManagedVal ManagedValRTF ManagedTableID StateNote ContractorNote OldFlag "
     "OldFilmNo OldKomaNo OldOrderNote FlagsInputChk FlagsPrint1 FlagsPrint2 FlagsPrint3 "
     "FlagsXMLExport KeyFlags viewflag pickout FrequencyFlags"},
    {"tPicInfoDra",
     "ID picinfoid ViewNo DraFileName DraFileNameJP DraFileTitle DraFileTitleRTF DraFileMIME "
     "DraFileNote DraFilePrint1 DraFilePrint2 DraFilePrint3"},
    {"tPicInfoDraNote", "ID picinfoid draviewno ViewNo Note"},
    {"tPicInfoFolderNote", "ID picinfoid ViewNo Note"},
    {"tPicInfoShootNote", "ID picinfoid ViewNo Note"},
    {"tPicInfoManageNote", "ID picinfoid ViewNo Note"},
    {"tPicInfoNote", "ID picinfoid ViewNo Note"},
    {"tPicInfoSoft", "ID SoftMakerTag vno"},
    {"tPicInfoFolder", "FolderID Namae ParentID Level ViewNo picnum picnumdaihyo"},
};

TEST_F(SchemaTest, EveryTableHoldsExactlyItsColumnsWithTheirNamesAsWritten) {
  int tables = 0;
  for (auto [table, columns] : kExpectedTables) {
    sql::Statement info = db_.Prepare("SELECT name FROM pragma_table_info(?);");
    info.Bind(1, table);
    std::string actual;
    while (info.Next()) actual += (actual.empty() ? "" : " ") + info.Text(0);
    EXPECT_EQ(actual, columns) << table;
    EXPECT_EQ(CountRows(db_, table, ""), 0) << table;
    ++tables;
  }
  // sqlite_master holds as many tables as the list, so there is none beyond it.
  EXPECT_EQ(CountRows(db_, "sqlite_master", "type = 'table'"), tables);
}

// Where a reader leaves the identifier out, the rows are numbered 1, 2, … in the order
// written, continuing after the highest number present; a route group number may repeat.
TEST_F(SchemaTest, IdentifiersLeftOutAreNumberedAfterTheHighestPresent) {
  Run("INSERT INTO tManageKeyword (Keyword, vno) VALUES ('a', 1);");
  Run("INSERT INTO tManageKeyword (Keyword, vno) VALUES ('b', 2);");
  // "id" in lower case still names the ID column.
  Run("INSERT INTO tManageKeyword (id, Keyword, vno) VALUES (7, 'c', 3);");
  // Numbering continues after the highest present: 7 gives 8.
  Run("INSERT INTO tManageKeyword (Keyword, vno) VALUES ('d', 4);");
  Run("INSERT INTO tManageRosen (id, Rosen, RoadDivision, vno) VALUES (1, 'x', '', 1);");
  // A second row with ID 1 is accepted.
  Run("INSERT INTO tManageRosen (id, Rosen, RoadDivision, vno) VALUES (1, 'y', '', 2);");
  // PlacePID is left out and becomes 1, so NextId reads 2.
  Run("INSERT INTO tManageSokuten (RosenID, PlacePSn, vno) VALUES (1, '10', 1);");

  std::string ids;
  sql::Statement keywords = db_.Prepare("SELECT ID FROM tManageKeyword ORDER BY vno;");
  while (keywords.Next()) ids += std::to_string(keywords.Int(0)) + " ";
  EXPECT_EQ(ids, "1 2 7 8 ");
  EXPECT_EQ(CountRows(db_, "tManageRosen", "ID = ?", 1), 2);
  EXPECT_EQ(NextId(db_, "tManageSokuten", "[PlacePID]"), 2);
  // The photo code numbers its own rows; numbers it leaves out read 0.
  Run("INSERT INTO tPicInfo (picinfoid) VALUES (5);");
  EXPECT_EQ(CountRows(db_, "tPicInfo", "viewflag = 0 AND pickout = 0 AND FolderID = 0"), 1);
}

}  // namespace
}  // namespace rv::db
