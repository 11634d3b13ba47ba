/*
 * Reads whole deliveries through ReadDelivery and RunHeadlessImport. Each test builds a delivery
 * folder with deliverygen through Generate, lets detection::StandardVersion identify its files,
 * then reads it into a work database under the scratch folder. It checks the rows, the status
 * lines the host received, and the log, summary, outcome and exit status. RecordingHost collects
 * one status line per step and answers the interruption question. RefusingHost plants a trigger so
 * inserts into one table fail. The HeadlessImport fixture points TMPDIR into the scratch folder so
 * the tests can check that every work folder is removed.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/detection/standard_version.h"
#include "platform/database.h"
#include "viewer/db/work_folder.h"
#include "tests/platform/small_disk.h"
#include "tests/viewer_import_management/import_fixture.h"
#include "viewer/import/headless_import.h"
#include "viewer/import/reading_sequence.h"

namespace rv::import {
namespace {

using testing::kNull;
using testing::ContractRow;
using testing::Row;
using testing::Rows;
using ReadingSequence = testing::ImportTest;

// The table name is pasted into the SQL, so a caller can append a WHERE clause after it. -1 means
// the query returned no row.
int Count(const std::string& database, const std::string& table) {
  auto rows = Rows(database, "SELECT COUNT(*) FROM " + table + ";");
  return rows.empty() ? -1 : std::stoi(rows[0][0]);
}

// Records the second status line of every step.
class RecordingHost : public ReadingHost {
 public:
  // The same answer is given to every InterruptionConfirmed call, so an interrupting host stops at
  // the first point the sequence asks.
  explicit RecordingHost(bool interrupt = false) : interrupt_(interrupt) {}
  void UpdateInfo(const std::string&, const std::string& line2) override { steps.push_back(line2); }
  bool InterruptionConfirmed() override { return interrupt_; }
  std::vector<std::string> steps;

 private:
  bool interrupt_;
};

// Each edition deliverygen can write is read through the full sequence. The cases check chosen
// contract columns and child-table row counts. kNull marks columns the edition leaves unwritten.
// Counts of 0 show that a table got no rows although the file was read.
TEST_F(ReadingSequence, EveryEditionFillsTheContractRowAndItsChildTables) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> columns;
    std::map<std::string, int> counts;
  } cases[] = {
      {{"--main", "INDE_C03"},
       {{"KojiBunya", "道路"}, {"CorinsVersion", "4.0"}, {"KojiRosen", "一般国道1号"}, {"Land", "01"},
        {"PlacePSn", "10"}, {"PlacePEn", "25"}, {"PlaceMSn", kNull}, {"PlaceDS", "0354000"},
        {"ShisetsuName", "本町橋"}, {"OrderName3", "東京国道事務所"}, {"OrderCode", "12345678"},
        {"NNOrderCode", kNull}, {"CompCode", "0000123456"}, {"KojiNaiyo", "改良工 L=250m"}},
       {{"tManageKosyu", 1}, {"tManageAddr", 1}, {"tManageRosen", 1}, {"tManageKasenCode", 1},
        {"tManageLRCode", 1}, {"tManageSokuten", 1}, {"tManageKyorihyo", 0}, {"tManageReserve", 0},
        {"tManageSoft", 1}}},
      {{"--main", "INDE_C03", "--applied", "農村振興局 電子納品要領"},
       {{"OrderCode", kNull}, {"NNOrderCode", "12345678"}},
       {}},
      {{"--main", "IND_MC02"},
       {{"ContractPrice", "12000000"}, {"ShisetsuName", kNull}, {"KojiRosen", "一般国道1号"}},
       {{"tManageKosyu", 1}, {"tManageSoft", 1}}},
      {{"--main", "INDE_C02"},
       {{"KojiRosen", "一般国道1号"}, {"PlacePSn", "10"}, {"PlacePEm", "0"}, {"PlaceDW", "1394500"},
        {"CorinsVersion", kNull}, {"OrderCode", "12345678"}},
       {{"tManageKosyu", 1}, {"tManageAddr", 1}, {"tManageRosen", 1}, {"tManageSokuten", 1},
        {"tManageKyorihyo", 0}, {"tManageSoft", 1}}},
      {{"--main", "PHOT_JH1", "--photo-applied", "工事記録写真等撮影要領"},
       {{"KojiRosen", "一般国道1号"}, {"CompName", "本町建設株式会社"}},
       {{"tManageKosyu", 1}, {"tManageSoft", 1}}},
      {{"--main", "INDE_D03"},
       {{"GyomuOrderCode", "12345678"}, {"OrderCode", kNull}, {"GyomuOrderName", "東京国道事務所"},
        {"CompName", "本町設計株式会社"}, {"GyomuNaiyo", "道路設計"}, {"GyomuGaiyo", "道路詳細設計一式"},
        {"TecrisVersion", "4.0"}, {"KojiRosen", kNull}, {"PlacePSn", "10"}},
       {{"tManageAddr", 1}, {"tManageRosen", 1}, {"tManageBunyaCode", 1}, {"tManageKeyword", 1},
        {"tManageSokuten", 1}, {"tManageSoft", 1}}},
      {{"--main", "IND_MD02"}, {{"GyomuOrderCode", "12345678"}}, {{"tManageRosen", 1}}},
      {{"--main", "INDE_D02"},
       {{"OrderCode", "12345678"}, {"GyomuOrderCode", kNull}, {"PlacePSn", "10"}},
       {{"tManageAddr", 1}, {"tManageRosen", 1}, {"tManageBunyaCode", 1}, {"tManageSokuten", 1},
        {"tManageSoft", 1}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    // args[1] is the main edition, and args[3] is the value of the second option when a case gives
    // one.
    SCOPED_TRACE(c.args[1] + (c.args.size() > 2 ? " " + c.args[3] : ""));
    std::vector<std::string> args = c.args;
    // Without photos or images the main file is the only step, which is why exactly one status
    // line is expected.
    args.insert(args.end(), {"--photo", "none", "--no-images"});
    std::string delivery = Generate("d" + std::to_string(++n), args);
    detection::StandardVersion detector;
    ASSERT_TRUE(detector.GetVersion(delivery));
    RecordingHost host;
    ReadingResult result = ReadDelivery(detector, host, root_);
    ASSERT_FALSE(result.Stopped);
    EXPECT_FALSE(result.ReaderFailed);
    EXPECT_EQ(host.steps.size(), 1u);

    auto row = ContractRow(result.FileName);
    // For every edition the contract name comes out as the detector reads it, and the start date
    // is normalised to eight digits without hyphens.
    EXPECT_EQ(row["KojiName"], detector.ContractName());
    EXPECT_TRUE(row["KojiBegin"].size() == 8 && row["KojiBegin"].find('-') == std::string::npos)
        << row["KojiBegin"];
    for (const auto& [column, value] : c.columns) EXPECT_EQ(row[column], value) << column;
    for (const auto& [table, count] : c.counts) EXPECT_EQ(Count(result.FileName, table), count) << table;
  }
}

// The steps run in a fixed order: main file, then supplement, then photo file. When the supplement
// is removed, its step is skipped, RsvGroupJS stays NULL, and the photos are still read. An
// interrupting host keeps the management data, reads no photographs, records the interruption in
// the log, and does not mark the result Stopped.
TEST_F(ReadingSequence, ASewageWorksDeliveryReadsTheMainFileThenItsSupplementThenThePhotos) {
  struct Case {
    const char* name;
    bool supplementPresent;
    bool interrupt;
    std::vector<std::string> steps;
    const char* city;
    int photos;
    std::string log;
  } cases[] = {
      {"all present", true, false,
       {"INDEX_C.XML を調べています...", "INDEX_CJ.XML を調べています...", "PHOTO.XML を調べています..."},
       "本町市", 2, ""},
      {"supplement missing", false, false,
       {"INDEX_C.XML を調べています...", "PHOTO.XML を調べています..."}, kNull.c_str(), 2, ""},
      {"interrupted before the photos", true, true,
       {"INDEX_C.XML を調べています...", "INDEX_CJ.XML を調べています...", "PHOTO.XML を調べています..."},
       "本町市", 0, "ユーザーにより提出データの読み込みが中断されました。\n"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string delivery = Generate("s" + std::to_string(++n), {"--main", "INDE_C03", "--supplement", "--photos", "2"});
    detection::StandardVersion detector;
    ASSERT_TRUE(detector.GetVersion(delivery));
    // The cases rely on the detector reporting this code for the generated main file.
    ASSERT_EQ(detector.Codes().IndexC, 19);
    // The file is removed after detection, so the sequence still expects the supplement and must
    // cope with its absence.
    if (!c.supplementPresent) std::filesystem::remove(delivery + "/INDEX_CJ.XML");

    RecordingHost host(c.interrupt);
    ReadingResult result = ReadDelivery(detector, host, root_);
    EXPECT_FALSE(result.Stopped);
    EXPECT_EQ(result.MediaDir, delivery);
    EXPECT_EQ(host.steps, c.steps);
    EXPECT_EQ(result.Log, c.log);
    auto row = ContractRow(result.FileName);
    EXPECT_EQ(row["KojiName"], detector.ContractName());
    EXPECT_EQ(row["RsvGroupJS"], c.city);
    EXPECT_EQ(Count(result.FileName, "tPicInfo"), c.photos);
    // These four bytes of DataSource are expected to be the same in every case, whether or not the
    // supplement or the photos were read.
    EXPECT_EQ(Rows(result.FileName, "SELECT hex(substr(DataSource, 1, 4)) FROM tSYSOPTION WHERE ID = 2;"),
              (std::vector<Row>{{"13000000"}}));
  }
  // An empty log gives the success sentence and a blank line. Any other log gives the error
  // headline, a blank line, and then the log exactly as passed.
  EXPECT_EQ(ImportLogText(""), "提出データの読込みは正常に終了しました。\n\n");
  EXPECT_EQ(ImportLogText("x\n"), "提出データの読込みは終了しましたが以下のエラーがありました。\n\nx\n");
}

// A photo file of edition 05 is read beside a construction file and alone: its photographs,
// their classification folders and their submission-frequency flags.
TEST_F(ReadingSequence, APhotoFileOfEdition05IsReadAloneAndBesideAConstructionFile) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> steps;
    const char* contract;  // KojiName of the construction row, "" without one; nullptr: detected
  } cases[] = {
      {"beside INDE_C03", {"--main", "INDE_C03"}, {"INDEX_C.XML を調べています...", "PHOTO.XML を調べています..."}, nullptr},
      {"alone", {}, {"PHOTO.XML を調べています..."}, ""},
      {"alone, lower-case names", {"--lowercase"}, {"photo.xml を調べています..."}, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    // Four photographs, each with one reference drawing, which gives the four tPicInfoDra rows.
    args.insert(args.end(), {"--photo", "PHOTO05", "--photos", "4", "--ref-drawings", "1", "--no-images"});
    std::string delivery = Generate("p" + std::to_string(++n), args);
    detection::StandardVersion detector;
    ASSERT_TRUE(detector.GetVersion(delivery));
    ASSERT_EQ(detector.Codes().Photo, 14);
    RecordingHost host;
    ReadingResult result = ReadDelivery(detector, host, root_);
    ASSERT_FALSE(result.Stopped);
    EXPECT_FALSE(result.ReaderFailed);
    EXPECT_EQ(host.steps, c.steps);
    auto row = ContractRow(result.FileName);
    // With no construction file there is no contract row. ContractRow then returns an empty map,
    // whose operator[] yields "", which is what the alone cases expect.
    EXPECT_EQ(row["KojiName"], c.contract ? std::string(c.contract) : detector.ContractName());
    EXPECT_EQ(Rows(result.FileName, "SELECT picinfoid, PicFileName, KeyFlags, FrequencyFlags, FolderID > 0 "
                                    "FROM tPicInfo ORDER BY 1;"),
              (std::vector<Row>{{"1", "P0000001.JPG", "1", "1", "1"}, {"2", "P0000002.JPG", "0", "0", "1"},
                                {"3", "P0000003.JPG", "0", "1", "1"}, {"4", "P0000004.JPG", "0", "0", "1"}}));
    EXPECT_EQ(Count(result.FileName, "tPicInfoDra"), 4);
    // Only the two top folder levels are compared. The sums check that the folder counts add up to
    // the four photographs.
    EXPECT_EQ(Rows(result.FileName, "SELECT Namae FROM tPicInfoFolder WHERE Level <= 2 ORDER BY Level;"),
              (std::vector<Row>{{"工事"}, {"施工状況写真"}}));
    EXPECT_EQ(Rows(result.FileName, "SELECT SUM(picnum), SUM(picnumdaihyo) FROM tPicInfoFolder;"),
              (std::vector<Row>{{"4", "1"}}));
    EXPECT_EQ(Rows(result.FileName, "SELECT hex(substr(DataSource, 9, 4)) FROM tSYSOPTION WHERE ID = 2;"),
              (std::vector<Row>{{"0E000000"}}));
  }
}

// A management file of an edition no reader knows does not keep the photographs out; the
// verdict stays that of a sound import, and the summary says what was left and what the file
// declares.
TEST_F(ReadingSequence, AManagementFileOfAnUnknownEditionIsNamedAndThePhotographsAreRead) {
  // A detector code of 0 for INDEX_C means no reader matches the management file. The photographs
  // are still read, the log stays empty, and the outcome is a normal import. Only the summary
  // reports what was skipped, starting with the message, the file path and its root element, and
  // later the declared DTD.
  std::string delivery = Generate("unknown", {"--main", "INDE_C06", "--photo", "PHOTO05", "--photos", "3", "--no-images"});
  detection::StandardVersion detector;
  ASSERT_TRUE(detector.GetVersion(delivery));
  ASSERT_EQ(detector.Codes().IndexC, 0);
  RecordingHost host;
  ReadingResult result = ReadDelivery(detector, host, root_);
  EXPECT_EQ(result.Photos, 3);
  EXPECT_EQ(result.Log, "");
  EXPECT_EQ(OutcomeOf(result), ReadingOutcome::kImported);
  std::string mainFile = detector.MainFilePath();
  ASSERT_FALSE(mainFile.empty());
  // rfind with position 0 is a starts-with test.
  EXPECT_EQ(result.Summary.rfind("管理ファイルの要領・基準を認識できなかったため、工事・業務の管理情報は読込まれませんでした。\n"
                                 "管理ファイル: " + mainFile + "\n  ルート要素: ", 0), 0u)
      << result.Summary;
  EXPECT_NE(result.Summary.find("  宣言されたDTD: "), std::string::npos) << result.Summary;
}

// Photographs with an empty classification are filed in folder 0 as ever; the log counts
// them after the verdict, which stays that of a sound import.
TEST_F(ReadingSequence, ThePhotographsFiledInNoFolderAreCountedInTheLog) {
  // Photographs with an empty classification get FolderID 0, and the summary line counting them
  // appears only when there is at least one. The log places it after the success sentence and a
  // blank line. The outcome stays kImported for every edition.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int unfiled;
  } cases[] = {
      {"edition 03", {"--main", "INDE_C03", "--unclassified", "2"}, 2},
      {"edition 05 alone", {"--photo", "PHOTO05", "--unclassified", "3"}, 3},
      {"edition 01", {"--photo", "PHOTO", "--unclassified", "1"}, 1},
      {"every photograph classified", {"--main", "INDE_C03"}, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--photos", "5", "--no-images"});
    detection::StandardVersion detector;
    ASSERT_TRUE(detector.GetVersion(Generate("u" + std::to_string(++n), args)));
    RecordingHost host;
    ReadingResult result = ReadDelivery(detector, host, root_);
    // The WHERE clause rides on the table name that Count pastes into its query.
    EXPECT_EQ(Count(result.FileName, "tPicInfo WHERE FolderID = 0"), c.unfiled);
    EXPECT_EQ(result.Photos, 5);
    EXPECT_EQ(result.Log, "");
    EXPECT_EQ(OutcomeOf(result), ReadingOutcome::kImported);
    std::string summary = c.unfiled == 0 ? "" : "分類のない写真: " + std::to_string(c.unfiled) + " 枚\n";
    EXPECT_EQ(result.Summary, summary);
    EXPECT_EQ(ImportLogText(result), std::string(kReadWithoutErrors) + "\n\n" + summary);
  }
}

// The temporary folder is a plain file, so the work folder cannot be made under it. The sequence
// stops before any step and leaves FileName empty. It raises the folder warning, and the log names
// the path it tried: the file's path plus rvvwdt.
TEST_F(ReadingSequence, AWorkFolderThatCannotBeMadeStopsWithTheFolderMessage) {
  std::string delivery = Generate("d", {"--main", "INDE_C03", "--photo", "none", "--no-images"});
  detection::StandardVersion detector;
  ASSERT_TRUE(detector.GetVersion(delivery));
  RecordingHost host;
  ReadingResult result = ReadDelivery(detector, host, WriteFile("not-a-folder", "x"));
  EXPECT_TRUE(result.Stopped);
  EXPECT_EQ(result.FileName, "");
  EXPECT_TRUE(host.steps.empty());
  EXPECT_EQ(warnings_, (std::vector<std::pair<std::string, std::string>>{
                           {"提出データを読込む", "フォルダの作成に失敗しました。"}}));
  // The window shows the log, not the warning: it must say that nothing was read, and why.
  EXPECT_EQ(OutcomeOf(result), ReadingOutcome::kNoDatabase);
  EXPECT_EQ(ImportLogText(result), "提出データは読込まれませんでした。\n\nフォルダの作成に失敗しました。「" +
                                       root_ + "/not-a-folder/rvvwdt」\n");
}

// Makes every insert into one table fail, from the first step of the reading on: the work
// database is found in the temporary folder and given a trigger that refuses the row.
class RefusingHost : public ReadingHost {
 public:
  RefusingHost(std::string tempFolder, std::string table)
      : tempFolder_(std::move(tempFolder)), table_(std::move(table)) {}
  // armed_ makes the trigger go in only once, at the first status update. At that point the work
  // database already exists in the temporary folder.
  void UpdateInfo(const std::string&, const std::string&) override {
    if (armed_) return;
    // The search walks the whole temporary folder, because the work folder's name is not known
    // ahead of time.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tempFolder_)) {
      if (entry.path().filename() != "picinfo.pvw") continue;
      sql::Database database;
      ASSERT_EQ(database.Open(entry.path().string(), sql::OpenMode::kShared), sql::Result::kOk);
      // RAISE(ABORT) fails the insert with this message, which the tests then expect to find in
      // the log.
      ASSERT_EQ(database.Exec("CREATE TRIGGER refuse BEFORE INSERT ON " + table_ +
                              " BEGIN SELECT RAISE(ABORT, 'refused for the test'); END;"),
                sql::Result::kOk);
      armed_ = true;
    }
  }

 private:
  std::string tempFolder_;
  std::string table_;
  bool armed_ = false;
};

// A failed insert ends the reader of that file and undoes everything it wrote. A failure in the
// management file's child rows or in its contract row leaves no management row and no photographs,
// because reading stops there. A failure in the photo file's last table keeps the management row
// but drops all three photographs. Every case is reported as incomplete.
TEST_F(ReadingSequence, AFailedInsertEndsTheReaderAndNothingOfItsFileIsKept) {
  std::string delivery = Generate("d", {"--main", "INDE_C03", "--photos", "3", "--no-images"});
  detection::StandardVersion detector;
  ASSERT_TRUE(detector.GetVersion(delivery));
  struct Case {
    std::string table;
    std::string file;         // the reader that failed
    int managementRows;       // what the database holds afterwards
    int photos;
  } cases[] = {
      {"tManageKosyu", "INDEX_C.XML", 0, 0},  // a child row of the management file
      {"tManageInfo", "INDEX_C.XML", 0, 0},   // the contract row
      {"tPicInfoSoft", "PHOTO.XML", 1, 0},    // the photo file's last rows: the file is undone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // Each case has its own temporary folder, so its trigger reaches only the database made for
    // that case.
    std::string temp = root_ + "/tmp-" + c.table;
    std::filesystem::create_directories(temp);
    RefusingHost host(temp, c.table);
    ReadingResult result = ReadDelivery(detector, host, temp);
    EXPECT_TRUE(result.Stopped);
    EXPECT_EQ(OutcomeOf(result), ReadingOutcome::kIncomplete);
    EXPECT_EQ(Count(result.FileName, "tManageInfo"), c.managementRows);
    EXPECT_EQ(Count(result.FileName, "tPicInfo"), c.photos);
    EXPECT_EQ(result.ManagementRows, c.managementRows);
    std::string text = ImportLogText(result);
    EXPECT_EQ(text.rfind("提出データの読込みは終了しましたが以下のエラーがありました。", 0), 0u) << text;
    EXPECT_NE(text.find(c.file + " の読込み中にデータベースへの書込みに失敗したため、読込みを中止しました。"),
              std::string::npos) << text;
    EXPECT_NE(text.find("refused for the test"), std::string::npos) << text;
    ASSERT_FALSE(warnings_.empty());
    EXPECT_NE(warnings_.back().second.find("データベースへの書込みに失敗しました。"), std::string::npos);
    // The work folder is removed here, because a stopped reading leaves it in place.
    db::DeleteWorkFolder(result.WorkFolder);
  }
}

// The headless import with the temporary folder pointed into the test's scratch folder.
class HeadlessImport : public testing::ImportTest {
 protected:
  // ImportTest::SetUp must run first, so that root_ exists before TMPDIR is pointed into it.
  // XDG_RUNTIME_DIR is removed for the test; its previous value and whether it was set are kept so
  // TearDown can restore the environment exactly.
  void SetUp() override {
    ImportTest::SetUp();
    const char* previous = std::getenv("TMPDIR");
    previousTemp_ = previous ? previous : "";
    hadTemp_ = previous != nullptr;
    std::filesystem::create_directories(root_ + "/tmp");
    setenv("TMPDIR", (root_ + "/tmp").c_str(), 1);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    previousRuntime_ = runtime ? runtime : "";
    hadRuntime_ = runtime != nullptr;
    unsetenv("XDG_RUNTIME_DIR");
  }
  // The environment is restored before the base TearDown deletes root_, which is where TMPDIR
  // pointed.
  void TearDown() override {
    if (hadRuntime_) setenv("XDG_RUNTIME_DIR", previousRuntime_.c_str(), 1);
    if (hadTemp_) {
      setenv("TMPDIR", previousTemp_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    ImportTest::TearDown();
  }
  // The temporary folder holds nothing but the user's own folder for work folders, empty.
  bool NoWorkFolderLeft() const {
    // Any plain file, or any directory that still has contents, counts as a leftover; an empty tmp
    // also passes.
    for (const auto& entry : std::filesystem::directory_iterator(root_ + "/tmp"))
      if (!entry.is_directory() || !std::filesystem::is_empty(entry.path())) return false;
    return true;
  }
  std::string previousTemp_;
  std::string previousRuntime_;
  bool hadTemp_ = false;
  bool hadRuntime_ = false;
};

// Exit 0 writes the whole database. Exit 2 refuses before writing: an existing file without force,
// a missing or empty delivery, a target inside the delivery, or no target at all. Exit 1 is
// returned when the target folder cannot be written. After every case, no work folder is left in
// tmp.
TEST_F(HeadlessImport, TheDatabaseIsWrittenWholeOrNotAtAllAndTheWorkFolderGoes) {
  std::string delivery = Generate("delivery", {"--main", "INDE_C03", "--photos", "2"});
  std::string existing = WriteFile("out/existing.pvw", "keep me");
  struct Case {
    const char* name;
    std::string delivery;
    std::string database;
    bool force;
    int status;
    bool written;  // the database holds the import afterwards
  } cases[] = {
      {"new file", delivery, root_ + "/out/new.pvw", false, 0, true},
      {"existing file kept", delivery, existing, false, 2, false},
      {"existing file replaced", delivery, existing, true, 0, true},
      {"no delivery", root_ + "/nowhere", root_ + "/out/a.pvw", false, 2, false},
      {"folder without a delivery", root_ + "/out", root_ + "/b.pvw", false, 2, false},
      {"into the delivery", delivery, delivery + "/picinfo.pvw", true, 2, false},
      {"folder that cannot be written", delivery, root_ + "/missing/c.pvw", false, 1, false},
      {"no database named", delivery, "", false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out, errors;
    EXPECT_EQ(RunHeadlessImport({c.delivery, c.database, c.force}, out, errors), c.status) << errors.str();
    // Error text is printed exactly when the status is not zero.
    EXPECT_EQ(c.status != 0, !errors.str().empty()) << errors.str();
    if (c.written) {
      EXPECT_EQ(out.str(), "提出データの読込みは正常に終了しました。\n\n");
      EXPECT_EQ(Count(c.database, "tManageInfo"), 1);
      EXPECT_EQ(Count(c.database, "tPicInfo"), 2);
    }
    EXPECT_TRUE(NoWorkFolderLeft()) << "work folder left behind";
  }
  // The out folder must have entries, so the loop below checks real files for .part- leftovers
  // rather than passing on an empty folder.
  EXPECT_EQ(std::filesystem::directory_iterator(root_ + "/out") == std::filesystem::directory_iterator(), false);
  for (const auto& entry : std::filesystem::directory_iterator(root_ + "/out"))
    EXPECT_EQ(entry.path().string().find(".part-"), std::string::npos) << entry.path();
  // The target inside the delivery was refused even with force.
  EXPECT_FALSE(std::filesystem::exists(delivery + "/picinfo.pvw"));
}

// The bytes of a file, to be rewritten by a case.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A disk that fills while the database is written: the old FILE stays byte for byte, nothing
// is left beside it, and the exit status and message say the write failed.
TEST_F(HeadlessImport, AFullDiskLeavesTheOldFileAsItWasAndSaysSo) {
  // Fifty photographs make the database large enough to overflow the small disk.
  std::string delivery = Generate("delivery", {"--main", "INDE_C03", "--photos", "50", "--no-images"});
  rv::testing::SmallDisk disk(root_ + "/disk", 1024 * 1024);
  // Without a mountable small file system the test is skipped rather than failed.
  if (!disk.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  // Known old content, so each case can check that the file kept its bytes unchanged.
  std::string old = "SQLite format 3";
  for (int i = 0; i < 5000; ++i) old += static_cast<char>(i % 251);
  struct Case {
    const char* name;
    bool force;
    bool oldThere;
    int status;
  } cases[] = {
      {"an old file replaced with --force", true, true, 1},
      {"no old file", false, false, 1},
      {"no old file, with --force", true, false, 1},
      {"an old file without --force", false, true, 2},
  };
  // Each case's file is named by its index in cases, taken by pointer difference: out0 to out3.
  auto databaseOf = [&](const Case& c) { return disk.path() + "/out" + std::to_string(&c - cases) + ".pvw"; };
  for (const Case& c : cases)
    if (c.oldThere) WriteFile("disk/out" + std::to_string(&c - cases) + ".pvw", old);
  // The old files are written before the disk is filled, so the only write that fails is the
  // import's.
  ASSERT_TRUE(disk.Fill(16 * 1024));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out, errors;
    // Every write fails for lack of space and gives status 1. The exception is the old file
    // without force, which is refused with status 2 before anything is written.
    EXPECT_EQ(RunHeadlessImport({delivery, databaseOf(c), c.force}, out, errors), c.status) << errors.str();
    if (c.status == 1)
      EXPECT_NE(errors.str().find(": could not be written (No space left on device); "), std::string::npos) << errors.str();
    EXPECT_EQ(std::filesystem::exists(databaseOf(c)), c.oldThere);
    if (c.oldThere) EXPECT_EQ(ReadAll(databaseOf(c)), old);
    EXPECT_TRUE(NoWorkFolderLeft()) << "work folder left behind";
  }
  for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
    EXPECT_EQ(entry.path().string().find(".part-"), std::string::npos) << entry.path();
}

// Deliveries that import nothing or only part: the log says what was read and why not, the
// exit status says it too, and a delivery no reader could read leaves no database behind.
TEST_F(HeadlessImport, UnreadDeliveriesSayWhyAndNeverPassForImported) {
  // Three deliveries: photo and management files of editions no reader knows, and a known edition
  // whose photo file gets an unsupported DTD_version.
  std::string unknownPhoto = Generate("unknown", {"--photo", "PHOTO09", "--photos", "2", "--no-images"});
  std::string unknownMain =
      Generate("unknown-main", {"--main", "INDE_C09", "--photo", "PHOTO09", "--no-images"});
  std::string wrongVersion = Generate("wrong-version", {"--main", "INDE_C03", "--photos", "2", "--no-images"});
  {
    std::string photo = wrongVersion + "/PHOTO/PHOTO.XML";
    std::ifstream in(photo, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = bytes.find("DTD_version=\"03\"");
    ASSERT_NE(at, std::string::npos);
    // 16 is the length of the attribute text being replaced, so only its two digits change.
    bytes.replace(at, 16, "DTD_version=\"99\"");
    std::ofstream(photo, std::ios::binary | std::ios::trunc) << bytes;
  }
  struct Case {
    const char* name;
    std::string delivery;
    int status;
    bool written;
    std::vector<std::string> logged;
  } cases[] = {
      {"photo file of an unknown edition", unknownPhoto, 2, false,
       {"提出データは読込まれませんでした。\n\n", "読込み処理は実行されませんでした",
        "写真管理ファイル: " + unknownPhoto + "/PHOTO/PHOTO.XML", "ルート要素: photodata",
        "宣言されたDTD: SYSTEM \"PHOTO09.DTD\"", "適用要領基準: "}},
      {"management and photo file of unknown editions", unknownMain, 2, false,
       {"管理ファイル: " + unknownMain + "/INDEX_C.XML", "ルート要素: constdata",
        "INDE_C09.DTD", "PHOTO09.DTD"}},
      {"photo file with a DTD_version its reader does not take", wrongVersion, 1, true,
       {"提出データの読込みは終了しましたが以下のエラーがありました。",
        "写真管理ファイル「" + wrongVersion + "/PHOTO/PHOTO.XML」から写真は読込まれませんでした: "
        "DTD_version「99」はこの版の読込みに対応していません。"}},
  };
  // Unknown editions give status 2 and write no database. The unsupported DTD_version gives status
  // 1 and keeps the management data. None of them ever prints the success wording, and all of them
  // write to errors.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(root_ + "/out");
    std::string database = root_ + "/out/" + std::to_string(&c - cases) + ".pvw";
    std::ostringstream out, errors;
    EXPECT_EQ(RunHeadlessImport({c.delivery, database, false}, out, errors), c.status) << out.str();
    EXPECT_EQ(std::filesystem::exists(database), c.written);
    for (const std::string& line : c.logged)
      EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
    EXPECT_EQ(out.str().find("正常に終了"), std::string::npos);
    EXPECT_FALSE(errors.str().empty());
    EXPECT_TRUE(NoWorkFolderLeft()) << "work folder left behind";
  }
}

void Overwrite(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that is there but does not parse gives nothing of itself; what the other files gave is
// kept, the import ends incomplete (exit 1) and the log names the file with the parser's line
// and position and says what was not read. No warning says the file was not found.
TEST_F(HeadlessImport, AFileThatDoesNotParseEndsTheImportIncompleteAndIsNamed) {
  const std::string brokenConstruction =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<constdata DTD_version=\"03\">\n<工事件名等>\n</constdata>\n";
  const std::string brokenService =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gyomudata DTD_version=\"03\">\n<業務件名等>\n</gyomudata>\n";
  const std::string constructionNotRead =
      "管理ファイル「#/INDEX_C.XML」から工事・業務の管理情報は読込まれませんでした: ファイル「INDEX_C.XML」を読み込めません。"
      "4 行目 13 文字目で XML の書式が正しくありません。（詳細: Opening and ending tag mismatch: 工事件名等 line 3 and constdata）";
  // Every photograph of the photo file is whole; only its closing tag is missing.
  auto cutBeforeItsEnd = [](const std::string& path) {
    std::string bytes = ReadAll(path);
    // Cutting at the last closing root tag keeps every photograph whole and drops only the ending.
    std::size_t end = bytes.rfind("</photodata>");
    ASSERT_NE(end, std::string::npos);
    Overwrite(path, bytes.substr(0, end));
  };
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::function<void(const std::string& delivery)> damage;
    int photos;  // what the database holds afterwards
    int managementRows;
    bool warned;  // a reader ran on the file and warned
    // The log line of the file: # stands for the delivery's folder, @ for the line and position
    // where a cut file ends.
    std::string notRead;
  } cases[] = {
      {"INDEX_C.XML beside a photo file of edition 03", {"--main", "INDE_C03"},
       [&](const std::string& d) { Overwrite(d + "/INDEX_C.XML", brokenConstruction); }, 2, 0, true,
       constructionNotRead},
      {"INDEX_C.XML beside a photo file of edition 05", {"--main", "INDE_C03", "--photo", "PHOTO05"},
       [&](const std::string& d) { Overwrite(d + "/INDEX_C.XML", brokenConstruction); }, 2, 0, false,
       constructionNotRead},
      {"INDEX_D.XML beside a photo file", {"--main", "INDE_D03"},
       [&](const std::string& d) { Overwrite(d + "/INDEX_D.XML", brokenService); }, 2, 0, true,
       "管理ファイル「#/INDEX_D.XML」から工事・業務の管理情報は読込まれませんでした: ファイル「INDEX_D.XML」を読み込めません。"
       "4 行目 13 文字目で XML の書式が正しくありません。（詳細: Opening and ending tag mismatch: 業務件名等 line 3 and gyomudata）"},
      {"INDEX_C.XML alone", {"--main", "INDE_C03", "--photo", "none"},
       [&](const std::string& d) { Overwrite(d + "/INDEX_C.XML", brokenConstruction); }, 0, 0, false,
       constructionNotRead + "\n適用されている要領・基準を認識できなかったため、読込み処理は実行されませんでした。\n"
       "管理ファイル: #/INDEX_C.XML\n  XMLとして読めません。\n写真管理ファイル: (なし)\n"},
      {"PHOTO.XML cut before its end, beside INDEX_C.XML", {"--main", "INDE_C03"},
       [&](const std::string& d) { cutBeforeItsEnd(d + "/PHOTO/PHOTO.XML"); }, 0, 1, false,
       "写真管理ファイル「#/PHOTO/PHOTO.XML」から写真は読込まれませんでした: ファイル「PHOTO.XML」を読み込めません。@"},
      {"PHOTO.XML cut before its end, alone", {"--photo", "PHOTO03"},
       [&](const std::string& d) { cutBeforeItsEnd(d + "/PHOTO/PHOTO.XML"); }, 0, 0, false,
       "写真管理ファイル「#/PHOTO/PHOTO.XML」から写真は読込まれませんでした: ファイル「PHOTO.XML」を読み込めません。@"},
  };
  // Every case ends with exit 1, starts its log with the error headline, and contains its not-read
  // line. What other files gave is kept. Only the readers run on INDEX_C or INDEX_D beside an
  // edition 03 photo file warn. A cut photo file keeps no photographs. With no photo file, INDEX_C
  // alone also yields the unrecognised-standard summary.
  std::filesystem::create_directories(root_ + "/out");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--photos", "2", "--no-images"});
    std::string delivery = Generate("broken" + std::to_string(++n), args);
    c.damage(delivery);
    std::string notRead = c.notRead;
    // A cut photo file fails where it ends: on its last line, past its last character.
    if (std::size_t at = notRead.find('@'); at != std::string::npos) {
      std::string bytes = ReadAll(delivery + "/PHOTO/PHOTO.XML");
      // The parser fails past the last character. For example, a final line of 10 bytes after the
      // last newline gives column 11, on the line numbered as the newline count plus one.
      std::size_t lastLine = bytes.rfind('\n') + 1;
      notRead.replace(at, 1, std::to_string(std::count(bytes.begin(), bytes.end(), '\n') + 1) + " 行目 " +
                                 std::to_string(bytes.size() - lastLine + 1) + " 文字目で XML の書式が正しくありません。");
    }
    warnings_.clear();
    std::string database = root_ + "/out/" + std::to_string(n) + ".pvw";
    std::ostringstream out, errors;
    EXPECT_EQ(RunHeadlessImport({delivery, database, false}, out, errors), 1) << out.str() << errors.str();
    std::string log = out.str();
    EXPECT_EQ(log.rfind("提出データの読込みは終了しましたが以下のエラーがありました。\n\n", 0), 0u) << log;
    // # can occur more than once in a line, so every occurrence is replaced.
    for (std::size_t at; (at = notRead.find('#')) != std::string::npos;) notRead.replace(at, 1, delivery);
    EXPECT_NE(log.find(notRead), std::string::npos) << notRead << "\n" << log;
    EXPECT_NE(errors.str().find("the import is incomplete"), std::string::npos) << errors.str();
    EXPECT_EQ(Count(database, "tPicInfo"), c.photos);
    EXPECT_EQ(Count(database, "tManageInfo"), c.managementRows);
    // ASSERT stops the case, so warnings_[0] is read only when exactly one warning came.
    ASSERT_EQ(warnings_.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(warnings_[0].first, "提出データ読み込みエラー");
      EXPECT_EQ(warnings_[0].second.rfind("ファイル「INDEX_", 0), 0u) << warnings_[0].second;
      EXPECT_NE(warnings_[0].second.find("4 行目 13 文字目で XML の書式が正しくありません。"), std::string::npos);
    }
    EXPECT_TRUE(NoWorkFolderLeft()) << "work folder left behind";
  }
}

}  // namespace
}  // namespace rv::import
