/*
 * Checks how StandardVersion detects a delivery's standard, using folders written by the
 * deliverygen tool. A decision table maps generated layouts to the eight version codes, and
 * further tests cover the texts and paths read alongside, the building-photo folder walk and its
 * limits, and that detection writes nothing. The last tests check the JSON output and exit status
 * of the checker's --detect command. Each fixture derives from TempFolderTest, so every test has
 * its own temporary root, and a folder must be generated before GetVersion reads it.
 */
#include "common/detection/standard_version.h"

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "common/detection/detection_json.h"
#include "common/json.h"
#include "platform/files.h"
#include "tests/detection/delivery_fixture.h"

namespace rv::detection {

// gtest finds this through argument-dependent lookup in the namespace of VersionCodes, so a failed
// comparison prints the eight codes in field order instead of raw bytes.
void PrintTo(const VersionCodes& c, std::ostream* out) {
  *out << "{" << c.IndexC << ", " << c.IndexD << ", " << c.Photo << ", " << c.Drawing << ", " << c.DrawingS << ", "
       << c.DrawingF << ", " << c.Survey << ", " << c.Boring << "}";
}

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// An applied-standard text passed with --applied; rows that use it expect codes different from
// those the same main file gives without it.
const char* const kMaff = "農村振興局 工事完成図書の電子納品要領(案)";

// One row of the table: the generator options and the codes that detection must give for the
// resulting folder.
struct TableCase {
  const char* name;
  Args args;
  VersionCodes expected;
};

class DecisionTable : public testing::TempFolderTest {};

TEST_F(DecisionTable, EveryRowDecidesTheEightCodes) {
  // Codes are in field order: IndexC, IndexD, Photo, Drawing, DrawingS, DrawingF, Survey, Boring.
  // Pairs of rows show precedence: adding --viewer to cj-supplement changes nothing, and with two
  // main files the C file beats D and D beats JH. A malformed INDE_D03 leaves exactly the codes of
  // photo-only-03. Every row expects GetVersion to succeed, even the all-zero rows photo-only-04
  // and malformed-both.
  const TableCase cases[] = {
      {"cj-supplement", {"--main", "INDE_C03", "--supplement"}, {19, 0, 13, 0, 10, 10, 0, 0}},
      {"cj-beats-viewer", {"--main", "INDE_C03", "--supplement", "--viewer"}, {19, 0, 13, 0, 10, 10, 0, 0}},
      {"viewer-folder", {"--main", "INDE_C03", "--viewer"}, {17, 0, 12, 0, 0, 0, 0, 0}},
      {"c03", {"--main", "INDE_C03"}, {6, 0, 9, 0, 5, 5, 0, 0}},
      {"c03-drawings", {"--main", "INDE_C03", "--drawings-s", "DRAW02", "--drawings-f", "DRAW03"}, {6, 0, 9, 0, 2, 5, 0, 0}},
      {"c03-photo02", {"--main", "INDE_C03", "--photo", "PHOTO02"}, {6, 0, 2, 0, 5, 5, 0, 0}},
      {"c03-no-photo", {"--main", "INDE_C03", "--photo", "none"}, {6, 0, 9, 0, 5, 5, 0, 0}},
      {"ec03", {"--main", "IND_EC03", "--drawings-f", "DRAW_E03"}, {7, 0, 9, 0, 6, 6, 0, 0}},
      {"mc02", {"--main", "IND_MC02"}, {16, 0, 9, 0, 6, 6, 0, 0}},
      {"c02", {"--main", "INDE_C02", "--drawings-s", "DRAW02"}, {1, 0, 2, 0, 2, 2, 0, 0}},
      {"c01", {"--main", "INDE_C01", "--drawings-f", "DRAW02"}, {2, 0, 2, 0, 3, 3, 0, 0}},
      {"dj-supplement", {"--main", "INDE_D03", "--supplement"}, {0, 14, 9, 10, 0, 0, 2, 2}},
      {"d03", {"--main", "INDE_D03", "--drawing", "DRAW02"}, {0, 4, 9, 2, 0, 0, 2, 2}},
      {"ed03", {"--main", "IND_ED03"}, {0, 5, 9, 6, 0, 0, 2, 2}},
      {"md02", {"--main", "IND_MD02"}, {0, 12, 9, 6, 0, 0, 2, 2}},
      {"d02", {"--main", "INDE_D02"}, {0, 1, 2, 2, 0, 0, 1, 1}},
      {"maff-c03", {"--main", "INDE_C03", "--applied", kMaff, "--drawings-f", "DRAW03"}, {10, 0, 11, 0, 7, 7, 0, 0}},
      {"maff-c03-cj", {"--main", "INDE_C03", "--applied", kMaff, "--supplement"}, {10, 0, 11, 0, 7, 7, 0, 0}},
      {"maff-ec03", {"--main", "IND_EC03", "--applied", kMaff, "--drawings-f", "DRAW_E03"}, {11, 0, 11, 0, 8, 8, 0, 0}},
      {"maff-mc02", {"--main", "IND_MC02", "--applied", kMaff}, {18, 0, 11, 0, 8, 8, 0, 0}},
      {"maff-d03", {"--main", "INDE_D03", "--applied", kMaff, "--drawing", "DRAW03"}, {0, 10, 11, 7, 0, 0, 0, 0}},
      {"maff-ed03", {"--main", "IND_ED03", "--applied", kMaff}, {0, 11, 11, 8, 0, 0, 0, 0}},
      {"maff-md02", {"--main", "IND_MD02", "--applied", kMaff}, {0, 13, 11, 8, 0, 0, 0, 0}},
      {"maff-c02", {"--main", "INDE_C02", "--applied", kMaff}, {1, 0, 2, 0, 2, 2, 0, 0}},
      {"jh-facility", {"--main", "PHOT_JH1", "--photo-applied", "工事記録写真等撮影要領(施設編) 平成16年4月 日本道路公団"},
       {5, 0, 4, 0, 0, 0, 0, 0}},
      {"jh-2002", {"--main", "PHOT_JH1", "--photo-applied", "工事記録写真等撮影要領(工事編) 平成14年12月"},
       {4, 0, 3, 0, 0, 0, 0, 0}},
      {"jh-2006", {"--main", "PHOT_JH1", "--photo-applied", "工事記録写真等撮影要領 平成18年7月"}, {15, 0, 10, 0, 0, 0, 0, 0}},
      {"jh-photo03", {"--main", "PHOT_JH1", "--photo", "PHOTO03"}, {15, 0, 10, 0, 0, 0, 0, 0}},
      {"buildings-architecture", {"--main", "IDXC_B01", "--photo", "none", "--drawings-f", "DRAW_B01",
                                  "--drawing-kind", "各階平面図", "--drawing-kind", "系統図"}, {14, 0, 7, 0, 0, 9, 0, 0}},
      {"buildings-equipment", {"--main", "IDXC_B01", "--photo", "none", "--drawings-f", "DRAW_B01",
                               "--drawing-kind", "平面図", "--drawing-kind", "機器表"}, {14, 0, 8, 0, 0, 9, 0, 0}},
      {"buildings-photo03", {"--main", "IDXC_B01", "--drawings-f", "DRAW03"}, {14, 0, 9, 0, 0, 5, 0, 0}},
      {"photo-only-03", {"--photo", "PHOTO03"}, {6, 0, 9, 0, 5, 5, 0, 0}},
      {"photo-only-03-telecom", {"--photo", "PHOTO03", "--photo-applied", "電通 写真"}, {7, 0, 9, 0, 6, 6, 0, 0}},
      {"photo-only-02", {"--photo", "PHOTO02"}, {9, 0, 2, 0, 0, 0, 0, 0}},
      {"photo-only-01-at-root", {"--photo", "PHOTO", "--photo-at-root"}, {8, 0, 1, 0, 0, 0, 0, 0}},
      {"photo-only-04", {"--photo", "PHOTO04"}, {0, 0, 0, 0, 0, 0, 0, 0}},
      // Edition 05 gives its photo code beside every known management file, also where a row
      // fixes the photo code of its own standard; alone it gives nothing else.
      {"c03-photo05", {"--main", "INDE_C03", "--photo", "PHOTO05"}, {6, 0, 14, 0, 5, 5, 0, 0}},
      {"d03-photo05", {"--main", "INDE_D03", "--photo", "PHOTO05"}, {0, 4, 14, 5, 0, 0, 2, 2}},
      {"c02-photo05", {"--main", "INDE_C02", "--photo", "PHOTO05"}, {1, 0, 14, 0, 2, 2, 0, 0}},
      {"cj-photo05", {"--main", "INDE_C03", "--supplement", "--photo", "PHOTO05"}, {19, 0, 14, 0, 10, 10, 0, 0}},
      {"dj-photo05", {"--main", "INDE_D03", "--supplement", "--photo", "PHOTO05"}, {0, 14, 14, 10, 0, 0, 2, 2}},
      {"maff-c03-photo05", {"--main", "INDE_C03", "--applied", kMaff, "--photo", "PHOTO05"},
       {10, 0, 14, 0, 7, 7, 0, 0}},
      {"jh-photo05", {"--main", "PHOT_JH1", "--photo", "PHOTO05"}, {15, 0, 14, 0, 0, 0, 0, 0}},
      {"unknown-main-photo05", {"--main", "INDE_C04", "--photo", "PHOTO05"}, {0, 0, 14, 0, 0, 0, 0, 0}},
      {"photo-only-05", {"--photo", "PHOTO05"}, {0, 0, 14, 0, 0, 0, 0, 0}},
      {"photo-only-05-at-root", {"--photo", "PHOTO05", "--photo-at-root"}, {0, 0, 14, 0, 0, 0, 0, 0}},
      {"photo-only-05-lower-case", {"--photo", "photo05.dtd", "--lowercase"}, {0, 0, 14, 0, 0, 0, 0, 0}},
      {"photo-only-05-utf8", {"--photo", "PHOTO05", "--utf8"}, {0, 0, 14, 0, 0, 0, 0, 0}},
      {"c03-photo05-lower-case-utf8", {"--main", "INDE_C03", "--photo", "photo05", "--lowercase", "--utf8"},
       {6, 0, 14, 0, 5, 5, 0, 0}},
      {"maff-unknown-telecom", {"--main", "FOO", "--applied", kMaff, "--photo-applied", "電通"}, {11, 0, 11, 0, 8, 8, 0, 0}},
      {"maff-unknown", {"--main", "FOO", "--applied", kMaff}, {10, 0, 11, 0, 7, 7, 0, 0}},
      {"public-and-system", {"--main", "INDE_C03", "--public-id", "-//X//DTD", "--photo", "none"}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"lower-case-identifier", {"--main", "inde_c02.dtd"}, {1, 0, 2, 0, 2, 2, 0, 0}},
      {"lower-case-names", {"--main", "INDE_C03", "--supplement", "--lowercase"}, {19, 0, 13, 0, 10, 10, 0, 0}},
      {"utf8", {"--main", "INDE_D03", "--utf8"}, {0, 4, 9, 5, 0, 0, 2, 2}},
      {"c-beats-d", {"--main", "INDE_D03", "--main", "INDE_C02"}, {1, 0, 9, 0, 2, 2, 0, 0}},
      {"d-beats-jh", {"--main", "PHOT_JH1", "--main", "INDE_D02"}, {0, 1, 2, 2, 0, 0, 1, 1}},
      {"malformed-main", {"--main", "INDE_D03", "--fault", "malformed-main"}, {6, 0, 9, 0, 5, 5, 0, 0}},
      {"malformed-both", {"--main", "INDE_C03", "--fault", "malformed-main", "--fault", "malformed-photo"},
       {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const TableCase& c : cases) {
    // Every row is generated with --no-images, so the table's codes are decided without any image
    // files present.
    Args args = c.args;
    args.push_back("--no-images");
    // Each row generates into a sub folder named after it, so rows never see each other's files.
    std::string folder = Generate(c.name, args);
    StandardVersion version;
    EXPECT_TRUE(version.GetVersion(folder)) << c.name;
    EXPECT_EQ(version.Codes(), c.expected) << c.name;
  }
}

TEST_F(DecisionTable, TextsComeFromTheManagementFileFirst) {
  std::string folder = Generate("c02", {"--main", "INDE_C02", "--photo-applied", "写真基準"});
  StandardVersion version;
  // A trailing slash on the folder still yields paths with a single separator.
  ASSERT_TRUE(version.GetVersion(folder + "/"));
  EXPECT_EQ(version.MainFilePath(), folder + "/INDEX_C.XML");
  EXPECT_EQ(version.PhotoFilePath(), folder + "/PHOTO/PHOTO.XML");
  EXPECT_EQ(version.SoftwareName(), "deliverygen");
  EXPECT_EQ(version.PhotoAppliedStandard(), "写真基準");
  EXPECT_FALSE(version.ContractCode().empty());
  EXPECT_FALSE(version.ContractName().empty());
  // Dates come as ten characters with '/' after the year, as 2007/04/01 in the building tests
  // below, so comparing them as strings orders them by date.
  EXPECT_EQ(version.StartDate().size(), 10u);
  EXPECT_EQ(version.StartDate()[4], '/');
  EXPECT_LT(version.StartDate(), version.EndDate());

  // The expressway rows let the photo file's standard stand in for the missing one.
  StandardVersion highway;
  // The applied text is given only in the photo file; AppliedStandard still reports it for this
  // row.
  ASSERT_TRUE(highway.GetVersion(Generate("jh", {"--main", "PHOT_JH1", "--photo-applied", "施設編"})));
  EXPECT_EQ(highway.AppliedStandard(), "施設編");
}

TEST_F(DecisionTable, APhotoFileOfEdition05NamesItsStandard) {
  StandardVersion alone;
  ASSERT_TRUE(alone.GetVersion(Generate("photo05", {"--photo", "PHOTO05", "--photo-applied", "土木202003-01"})));
  // On its own, the photo file is itself the main file, and no management-side standard is
  // reported.
  EXPECT_EQ(alone.MainFilePath(), alone.PhotoFilePath());
  EXPECT_EQ(alone.PhotoAppliedStandard(), "土木202003-01");
  EXPECT_EQ(alone.AppliedStandard(), "");
  EXPECT_EQ(PhotoName(alone.Codes().Photo), "デジタル写真管理情報基準 PHOTO05");

  StandardVersion beside;
  ASSERT_TRUE(beside.GetVersion(Generate("c03", {"--main", "INDE_C03", "--photo", "PHOTO05"})));
  // The two texts differ, so each property is read from its own file.
  EXPECT_EQ(beside.AppliedStandard(), "土木200406-01");
  EXPECT_EQ(beside.PhotoAppliedStandard(), "土木202303-01");
  // The photo file beside a management file is not the main file.
  EXPECT_EQ(beside.PhotoFilePath(), files::ParentFolder(beside.MainFilePath()) + "/PHOTO/PHOTO.XML");
}

TEST_F(DecisionTable, ABadDateLeavesItsPropertyEmpty) {
  StandardVersion version;
  // The bad-date fault empties only the start date; the end date is still read.
  ASSERT_TRUE(version.GetVersion(Generate("bad", {"--main", "INDE_C03", "--fault", "bad-date"})));
  EXPECT_EQ(version.StartDate(), "");
  EXPECT_NE(version.EndDate(), "");
}

TEST_F(DecisionTable, ThePhotoFolderStandsForTheDelivery) {
  std::string folder = Generate("d", {"--main", "INDE_C03", "--viewer"});
  StandardVersion fromRoot, fromPhoto;
  ASSERT_TRUE(fromRoot.GetVersion(folder));
  // Opening a delivery's PHOTO folder detects the whole delivery: the same codes and the same main
  // file as opening its root.
  ASSERT_TRUE(fromPhoto.GetVersion(folder + "/PHOTO"));
  EXPECT_EQ(fromPhoto.Codes(), fromRoot.Codes());
  EXPECT_EQ(fromPhoto.MainFilePath(), fromRoot.MainFilePath());

  // A "PHOTO" folder without a photo file is a root of its own: here an empty one.
  fs::create_directories(root_ / "other" / "PHOTO");
  StandardVersion empty;
  EXPECT_FALSE(empty.GetVersion((root_ / "other" / "PHOTO").string()));
  // A failed detection leaves every code at its default.
  EXPECT_EQ(empty.Codes(), VersionCodes{});
}

TEST_F(DecisionTable, WithoutPhotoFileThePhotoPathStaysEmpty) {
  StandardVersion version;
  ASSERT_TRUE(version.GetVersion(Generate("d", {"--main", "INDE_C03", "--photo", "none"})));
  // Without a photo file the path stays empty, yet Photo is still 9, as in the c03-no-photo row,
  // so the management file alone gives it.
  EXPECT_EQ(version.PhotoFilePath(), "");
  EXPECT_EQ(version.Codes().Photo, 9);
}

TEST_F(DecisionTable, MissingPathOrEmptyFolderFindsNothing) {
  StandardVersion version;
  // Both a path that does not exist and an empty root fail, and MainFilePath stays empty after a
  // failure.
  EXPECT_FALSE(version.GetVersion((root_ / "absent").string()));
  EXPECT_FALSE(version.GetVersion(root_.string()));
  EXPECT_EQ(version.MainFilePath(), "");
}

// --- building-photo folders ---------------------------------------------------------------

struct BuildingCase {
  const char* name;
  Args args;
  bool found;
  int indexC;  // 12 architecture, 13 equipment
};

class BuildingFolder : public testing::TempFolderTest {};

TEST_F(BuildingFolder, WorkTypesDecideArchitectureOrEquipment) {
  // Every case is a building folder without construction text. Ten levels are found but eleven are
  // not, and a work-type name four levels down does not decide the type. The first folder with
  // photographs decides, so 仮設工事 overrides 電灯設備.
  const BuildingCase cases[] = {
      {"equipment", {"--work-folder", "電灯設備"}, true, 13},
      {"architecture", {"--work-folder", "鉄筋工事"}, true, 12},
      {"tie-deep-unlisted", {"--work-folder", "棟A/一階/北側/詳細"}, true, 12},
      // The search stops at the first folder with photographs: 仮設工事 sorts first.
      {"first-photo-folder-decides", {"--work-folder", "仮設工事", "--work-folder", "電灯設備",
                                      "--empty-folder", "動力設備"}, true, 12},
      {"counted-before-photos", {"--work-folder", "配管工事/写真", "--empty-folder", "仮設工事"}, true, 12},
      {"equipment-levels-1-to-3", {"--work-folder", "配管工事/配線工事/電灯設備/写真"}, true, 13},
      {"level-4-not-classified", {"--work-folder", "仮設工事/a/b/電灯設備", "--empty-folder", "0/配管工事"}, true, 12},
      {"ten-levels", {"--work-folder", "1/2/3/4/5/6/7/8/9/10"}, true, 12},
      {"eleven-levels", {"--work-folder", "1/2/3/4/5/6/7/8/9/10/11"}, false, 0},
      {"no-photographs", {"--photos", "0"}, false, 0},
      {"lower-case-extension", {"--work-folder", "電灯設備", "--lowercase"}, true, 13},
  };
  for (const BuildingCase& c : cases) {
    Args args = {"--building", "--text-file", "none"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string folder = Generate(c.name, args);
    StandardVersion version;
    EXPECT_EQ(version.GetVersion(folder), c.found) << c.name;
    EXPECT_EQ(version.Codes().IndexC, c.indexC) << c.name;
    if (!c.found) continue;
    // Found folders get Photo 8 together with IndexC 13, and Photo 7 together with IndexC 12.
    EXPECT_EQ(version.Codes().Photo, c.indexC == 13 ? 8 : 7) << c.name;
    // For a building folder, the main file path is the folder itself. With no text file, the
    // contract name is the folder's name, which Generate takes from the case name.
    EXPECT_EQ(version.MainFilePath(), folder) << c.name;
    EXPECT_EQ(version.ContractName(), c.name) << c.name;
  }
}

TEST_F(BuildingFolder, PhotographsInTheRootAloneDoNotCount) {
  // Every file of the work folder x is moved up into the root, leaving x empty; photographs lying
  // directly in the root are not enough.
  std::string folder = Generate("flat", {"--building", "--work-folder", "x"});
  for (const auto& entry : fs::directory_iterator(fs::path(folder) / "x"))
    fs::rename(entry.path(), fs::path(folder) / entry.path().filename());
  StandardVersion version;
  EXPECT_FALSE(version.GetVersion(folder));
}

TEST_F(BuildingFolder, ASubmissionFolderWithOneFolderIsDescended) {
  // A submission folder holding only the building root is descended into: the inner folder becomes
  // the main path and gives the contract name.
  std::string outer = Generate("提出物", {"--building", "--building-root", "本町工事", "--text-file", "none"});
  StandardVersion version;
  ASSERT_TRUE(version.GetVersion(outer));
  EXPECT_EQ(version.MainFilePath(), outer + "/本町工事");
  EXPECT_EQ(version.ContractName(), "本町工事");

  // An extra folder beside it stops the descent, and the outer folder is then both the delivery
  // and its name.
  fs::create_directories(fs::path(outer) / "資料");
  StandardVersion two;
  ASSERT_TRUE(two.GetVersion(outer));
  EXPECT_EQ(two.MainFilePath(), outer);
  EXPECT_EQ(two.ContractName(), "提出物");

  // A folder named DTChk_01 with one building root inside is descended in the same way.
  std::string dtchk = Generate("DTChk_01", {"--building", "--building-root", "工事B", "--text-file", "none"});
  StandardVersion mixedCase;
  ASSERT_TRUE(mixedCase.GetVersion(dtchk));
  EXPECT_EQ(mixedCase.ContractName(), "工事B");
}

TEST_F(BuildingFolder, TheConstructionTextNamesTheWorks) {
  struct TextCase {
    const char* name;
    Args lines;
    const char* code;
    const char* contractName;
    const char* start;
    const char* end;
  };
  // plain: a tab or a comma separates key and value, quotes and angle brackets are stripped, and
  // 20070401 becomes 2007/04/01. slashed-date: an already slashed date and the impossible 20080230
  // both leave their dates empty. continuation: 改修工事 continues the name and replaces 本町庁舎, and the
  // later of the two start dates wins.
  const TextCase cases[] = {
      {"plain", {"工事番号\t0012", "工事名称,\"本町庁舎改修工事\"", "工期開始日\t20070401", "工期終了日,<20080331>"},
       "0012", "本町庁舎改修工事", "2007/04/01", "2008/03/31"},
      {"slashed-date", {"工期開始日\t2007/04/01", "工期終了日\t20080230"}, "", "slashed-date", "", ""},
      {"continuation", {"工事名称\t本町庁舎", "改修工事", "工期開始日\t20070401", "工期開始日\t20070501"},
       "", "改修工事", "2007/05/01", ""},
  };
  for (const TextCase& c : cases) {
    for (const char* fileName : {"INDEX.TXT", "工事情報.TXT"}) {
      Args args = {"--building", "--text-file", fileName};
      for (const std::string& line : c.lines) args.insert(args.end(), {"--text-line", line});
      // Both file names give the same argument count, so the first byte of the file name is what
      // keeps the two folders of a case apart.
      std::string folder = Generate(std::string(c.name) + "_" + std::to_string(args.size()) + fileName[0], args);
      StandardVersion version;
      ASSERT_TRUE(version.GetVersion(folder)) << c.name;
      EXPECT_EQ(version.ContractCode(), c.code) << c.name << " " << fileName;
      // Where the expected name equals the case name, the text names no works and the folder name
      // is used instead; that name carries a suffix here, so this check is skipped.
      if (std::string(c.contractName) != c.name)
        EXPECT_EQ(version.ContractName(), c.contractName) << c.name << " " << fileName;
      EXPECT_EQ(version.StartDate(), c.start) << c.name << " " << fileName;
      EXPECT_EQ(version.EndDate(), c.end) << c.name << " " << fileName;
    }
  }
}

TEST_F(BuildingFolder, AHugeOrLoopingTreeEndsAtTheLimits) {
  // A symbolic link back to the root is never followed.
  fs::create_directories(root_ / "loop" / "a");
  // The link points back to loop, so following it would revisit the tree without end; the tree
  // holds no photograph, so detection fails.
  fs::create_directory_symlink(root_ / "loop", root_ / "loop" / "a" / "back");
  StandardVersion looping;
  EXPECT_FALSE(looping.GetVersion((root_ / "loop").string()));

  // Thousands of folders: the one with a photograph sorts last, beyond the visit limit.
  fs::path wide = root_ / "wide";
  for (int i = 0; i < 5000; ++i) {
    char name[16];
    // Zero-padded names sort in numeric order, which makes 004999 the last folder visited.
    std::snprintf(name, sizeof name, "%06d", i);
    fs::create_directories(wide / name);
  }
  std::ofstream(wide / "004999" / "P1.JPG") << "x";
  StandardVersion huge;
  // Only the last of 5000 folders holds a photograph, and the walk gives up before it gets there.
  EXPECT_FALSE(huge.GetVersion(wide.string()));

  // The limit counts visits: 99 empty folders and the photograph's folder are within it.
  fs::path edge = root_ / "edge";
  // Folders 1000 to 1099, with the photograph in the last one.
  for (int i = 0; i < 100; ++i) fs::create_directories(edge / std::to_string(1000 + i));
  std::ofstream(edge / "1099" / "P1.JPG") << "x";
  StandardVersion within;
  EXPECT_TRUE(within.GetVersion(edge.string()));
  // 0999 sorts before all the others and pushes the photograph's folder one visit past the limit.
  fs::create_directories(edge / "0999");
  StandardVersion beyond;
  EXPECT_FALSE(beyond.GetVersion(edge.string()));
}

// --- nothing is written --------------------------------------------------------------------

using Snapshot = std::map<std::string, std::tuple<bool, std::uintmax_t, fs::file_time_type>>;

// Maps every path below root to whether it is a folder, its size (0 for folders) and its write
// time. Equal snapshots show that nothing was created, removed, resized or touched.
Snapshot Take(const fs::path& root) {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    bool folder = entry.is_directory();
    snapshot[entry.path().string()] = {folder, folder ? 0 : entry.file_size(), entry.last_write_time()};
  }
  return snapshot;
}

class NoWrites : public testing::TempFolderTest {};

TEST_F(NoWrites, DetectionLeavesTheDeliveryAsItWas) {
  // Both "xml" entries generate into the same sub folder, and all generation finishes before the
  // snapshot is taken.
  std::vector<std::string> folders = {
      Generate("xml", {"--main", "IDXC_B01", "--drawings-f", "DRAW_B01", "--drawings-s", "DRAW02", "--supplement",
                       "--viewer", "--ref-drawings", "1"}),
      Generate("building", {"--building", "--work-folder", "電灯設備"}),
      Generate("photo-only", {"--photo", "PHOTO02", "--fault", "malformed-photo"}),
      Generate("xml", {"--main", "INDE_C03"}) + "/PHOTO"};
  // The snapshot covers the whole root after generation, so only detection could change it.
  Snapshot before = Take(root_);
  for (const std::string& folder : folders) {
    StandardVersion version;
    EXPECT_TRUE(version.GetVersion(folder));
  }
  EXPECT_EQ(Take(root_), before);
}

// --- the checker's --detect ---------------------------------------------------------------

class DetectCommand : public testing::TempFolderTest {};

TEST_F(DetectCommand, PrintsJsonAndExitsByWhatItFound) {
  // RV_BIN_DIR comes from the build; when the checker binary is missing, the test is skipped
  // rather than failed.
  std::string checker = std::string(RV_BIN_DIR) + "/apps/RVXMLCHK";
  if (!fs::exists(checker)) GTEST_SKIP() << "RVXMLCHK not built";
  // The applied text holds a quote and a backslash, so the output shows the JSON escaping.
  std::string folder = Generate("d", {"--main", "INDE_C03", "--applied", "土木\"引用\"\\"});
  std::string out = (root_ / "out.json").string();
  // --detect is given the management file itself rather than its folder, and it exits with 0 when
  // something is found.
  EXPECT_EQ(testing::RunProgram(checker, {"--detect", folder + "/INDEX_C.XML"}, out), 0);
  StandardVersion version;
  ASSERT_TRUE(version.GetVersion(folder));
  std::ifstream in(out);
  std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The printed text must be DetectionJson of an in-process detection plus one newline, byte for
  // byte.
  EXPECT_EQ(printed, DetectionJson(version) + "\n");
  EXPECT_NE(printed.find("\"codes\": {\"IndexC\": 6, \"IndexD\": 0, \"Photo\": 9"), std::string::npos);
  // Each quote and backslash of the applied text appears in the output behind a backslash.
  EXPECT_NE(printed.find("\"appliedStandard\": \"土木\\\"引用\\\"\\\\\""), std::string::npos);

  EXPECT_NE(printed.find("\"found\": true"), std::string::npos);
  EXPECT_NE(printed.find("\"mainFileDeclares\": {\"rootElement\": \"constdata\", \"systemId\": "
                         "\"INDE_C03.DTD\", \"dtdVersion\": \"03\"}"),
            std::string::npos)
      << printed;

  fs::create_directories(root_ / "empty");
  // Exit status 1 means the folder exists but nothing was found; 2 means the path does not exist.
  EXPECT_EQ(testing::RunProgram(checker, {"--detect", (root_ / "empty").string()}, out), 1);
  EXPECT_EQ(testing::RunProgram(checker, {"--detect", (root_ / "absent").string()}, out), 2);
}

// A management file of an edition the system does not know is found, yet nothing is
// recognised: found is false, the exit status 1, and the JSON names what was read.
TEST_F(DetectCommand, AnUnknownEditionIsNotFoundAndSaysWhatWasRead) {
  std::string checker = std::string(RV_BIN_DIR) + "/apps/RVXMLCHK";
  if (!fs::exists(checker)) GTEST_SKIP() << "RVXMLCHK not built";
  std::string folder = Generate("unknown", {"--photo", "PHOTO03"});
  fs::path photo = fs::path(folder) / "PHOTO" / "PHOTO.XML";
  std::string bytes;
  {
    std::ifstream in(photo, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The declared DTD name is replaced in place with one that detection does not know; 11 is the
  // length of "PHOTO03.DTD".
  bytes.replace(bytes.find("PHOTO03.DTD"), 11, "PHOTO09.DTD");
  std::ofstream(photo, std::ios::binary | std::ios::trunc) << bytes;

  std::string out = (root_ / "out.json").string();
  EXPECT_EQ(testing::RunProgram(checker, {"--detect", folder}, out), 1);
  std::ifstream in(out);
  std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // rfind at position 0 tests that the output begins with this text: found false and zero codes
  // come first.
  EXPECT_EQ(printed.rfind("{\"found\": false, \"codes\": {\"IndexC\": 0, \"IndexD\": 0, \"Photo\": 0", 0), 0u)
      << printed;
  EXPECT_NE(printed.find("\"photoFileDeclares\": {\"rootElement\": \"photodata\", \"systemId\": "
                         "\"PHOTO09.DTD\""),
            std::string::npos)
      << printed;
}

TEST(DetectionJson, EscapesControlCharacters) {
  EXPECT_EQ(JsonString("a\tb\nc\x01"), "\"a\\u0009b\\u000ac\\u0001\"");
}

}  // namespace
}  // namespace rv::detection
