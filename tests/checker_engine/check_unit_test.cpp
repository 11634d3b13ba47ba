// The run driver: which checkers a delivery's codes call for, the order in which they run,
// what each is handed, and the facade's counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "checker/engine/check_unit.h"
#include "checker/engine/checker_selection.h"
#include "checker/engine/data_check.h"

namespace rv::check {
namespace {

namespace fs = std::filesystem;

// Each row gives the C, D and photo codes and the checker names expected for them, where an empty
// name means no checker of that kind. For example, 19/0/13 selects CheckINDEX_C03, CheckINDEX_CJ01
// and CheckPHOTO03, while 6/0/9 selects no supplement checker. 12/0/7 selects only CheckPHOTOB1.
TEST(CheckerSelection, ChoosesByTheStandardCodes) {
  const struct {
    int c, d, p;
    const char *index, *supplement, *photo;
  } cases[] = {
      {6, 0, 9, "CheckINDEX_C03", "", "CheckPHOTO03"},
      {19, 0, 13, "CheckINDEX_C03", "CheckINDEX_CJ01", "CheckPHOTO03"},
      {0, 14, 9, "CheckINDEX_D03", "CheckINDEX_DJ01", "CheckPHOTO03"},
      {19, 14, 0, "CheckINDEX_C03", "CheckINDEX_CJ01", ""},
      {6, 4, 0, "CheckINDEX_C03", "", ""},
      {1, 4, 1, "CheckINDEX_D03", "", "CheckPHOTO01"},
      {15, 0, 10, "CheckINDEX_C02", "", "CheckPHOTO02"},
      {1, 2, 3, "CheckINDEX_C02", "", "CheckPHOTO02"},
      {0, 2, 4, "CheckINDEX_D02", "", "CheckPHOTO02"},
      {8, 0, 2, "", "", "CheckPHOTO02"},
      {9, 9, 5, "", "", "CheckPHOTO03"},
      {12, 0, 7, "", "", "CheckPHOTOB1"},
      {13, 0, 8, "", "", "CheckPHOTOB1"},
      {14, 0, 11, "", "", "CheckPHOTO03"},
      {6, 0, 14, "CheckINDEX_C03", "", "CheckPHOTO05"},
      {0, 0, 14, "", "", "CheckPHOTO05"},
      {3, 3, 15, "", "", ""},
      {0, 0, 0, "", "", ""},
  };
  for (const auto& c : cases) {
    // Tags each failure with its row's codes, since one loop covers every row.
    SCOPED_TRACE(testing::Message() << c.c << "/" << c.d << "/" << c.p);
    EXPECT_EQ(SelectIndexChecker(c.c, c.d), c.index);
    EXPECT_EQ(SelectSupplementChecker(c.c, c.d), c.supplement);
    EXPECT_EQ(SelectPhotoChecker(c.c, c.d, c.p), c.photo);
  }
}

// IsPortal takes the flags plus the C and D codes. Flags of 1 alone make a portal, and so do the
// code pairs 6/0, 0/4 and 8/1. The pairs 0/0, 8/9 and 9/0 do not.
TEST(CheckerSelection, PortalWhenTheDeliveryHasItsOwnManagementFile) {
  const struct {
    int flags, c, d;
    bool portal;
  } cases[] = {{0, 0, 0, false}, {0, 8, 9, false}, {0, 9, 0, false}, {0, 6, 0, true},
               {0, 0, 4, true},  {1, 0, 0, true},  {0, 8, 1, true}};
  for (const auto& c : cases)
    EXPECT_EQ(IsPortal(c.flags, c.c, c.d), c.portal) << c.flags << "/" << c.c << "/" << c.d;
  // Of the photo checkers tested, PHOTO01 and PHOTO02 take the portal flag and PHOTO03 does not.
  EXPECT_TRUE(TakesPortal("CheckPHOTO01"));
  EXPECT_TRUE(TakesPortal("CheckPHOTO02"));
  EXPECT_FALSE(TakesPortal("CheckPHOTO03"));
}

// What a checker was handed when its Check ran.
struct Seen {
  std::string name, fileName, importFolder;
  int standardType, dateMin, dateMax, mediaMax, indexDateMin, indexDateMax;
  // abortedAfterYield is AbortFlag() read after the checker yielded, so it shows whether an abort
  // raised in the sink's Yield reached the running checker.
  bool noMessage, checkWizard, portal, abortedAfterYield;
  // The shared list's count when Check began; a later checker seeing earlier findings proves all
  // checkers write into one list.
  std::size_t findingsBefore;
  // Compared by address with the unit's own list, so it proves the same list is handed over.
  const records::PicInfo3s* picInfos;
};
// Filled by every FakeChecker and read by the tests; each test clears it before running so earlier
// runs do not leak in.
std::vector<Seen> seen;

// A stand-in for a file checker: records its inputs, writes one finding of its source, and
// as a management-file checker reports a contract period and media count.
class FakeChecker : public FileChecker {
 public:
  explicit FakeChecker(std::string name, int source) : name_(std::move(name)), source_(source) {}
  // The count is taken before progress, and Yield may abort, so the snapshot shows the abort flag.
  // The period is overwritten only after recording, so the management checker itself is seen with
  // the unset values and only later checkers get 20040401–20050331 and media 2.
  bool Check() override {
    std::size_t before = ErrorLogs().Count();
    Progress->Progress(0.5);
    Progress->UpdateInfo(name_, "");
    Progress->Yield();
    seen.push_back({name_, FileName, ImportFolder, StandardType, DateMin, DateMax, MediaMax,
                    IndexDateMin, IndexDateMax, NoMessage, CheckWizard, Portal, AbortFlag(),
                    before, PicInfos});
    AddFinding(ErrorLogs(), kWarning, name_, source_);
    if (source_ == kManagementFile) {
      DateMin = 20040401;
      DateMax = 20050331;
      MediaMax = 2;
    }
    return true;
  }

 protected:
  // Gives the finding source that the unit and facade count by.
  int Source() const override { return source_; }
  std::string_view ItemName(int) const override { return {}; }

 private:
  std::string name_;
  int source_;
};

// The checker kind comes from the name. "PHOTO" is tested first and gives a photo source. "J01"
// gives a supplement, e.g. CheckINDEX_CJ01. Anything else, e.g. CheckINDEX_C03, is a management
// file.
std::unique_ptr<FileChecker> FakeFactory(std::string_view name) {
  int source = name.find("PHOTO") != std::string_view::npos ? kPhotoFile
               : name.find("J01") != std::string_view::npos ? kSupplementFile
                                                             : kManagementFile;
  return std::make_unique<FakeChecker>(std::string(name), source);
}

// Keeps each progress fraction and first info line, and aborts unitToAbort on the first Yield to
// act as a cancel during a checker.
class Recorder : public ProgressSink {
 public:
  void Progress(double fraction) override { fractions.push_back(fraction); }
  void UpdateInfo(const std::string& line1, const std::string&) override { lines.push_back(line1); }
  void Yield() override {
    if (unitToAbort != nullptr) unitToAbort->Abort();
  }
  std::vector<double> fractions;
  std::vector<std::string> lines;
  CheckUnit* unitToAbort = nullptr;
};

class TempFolder {
 public:
  // The process id plus a static counter keep each instance's folder distinct. The destructor
  // removes the whole tree.
  TempFolder() {
    path_ = fs::temp_directory_path() / ("rv_check_unit_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  // With folder false, creates the parent folders and a one-byte file, so the path exists as a
  // file; either way the full path is returned.
  std::string Make(const std::string& relative, bool folder = true) const {
    fs::path p = path_ / relative;
    if (folder) {
      fs::create_directories(p);
    } else {
      fs::create_directories(p.parent_path());
      std::ofstream(p) << "x";
    }
    return p.string();
  }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
  static inline int counter_ = 0;
};

class CheckUnitRun : public testing::Test {
 protected:
  // The index and photo paths are made as real files, and the fake factory and recorder replace
  // the program's own.
  void SetUp() override {
    seen.clear();
    unit.CheckerFactory = &FakeFactory;
    unit.Progress = &recorder;
    unit.CheckWizard = true;
    unit.PathRoot = folder.Path();
    unit.PathIndex = folder.Make("INDEX_C.XML", false);
    unit.PathPhoto = folder.Make("PHOTO/PHOTO.XML", false);
  }
  TempFolder folder;
  Recorder recorder;
  CheckUnit unit;
};

// Codes 19/13 select three checkers, and the run must go management, supplement, photo so the
// period set by the first reaches the others.
TEST_F(CheckUnitRun, RunsManagementSupplementPhotoInOrderAndHandsThePeriodOn) {
  std::string supplement = folder.Make("index_cj.xml", false);
  unit.StandardTypeIndexC = 19;
  unit.StandardTypePhoto = 13;
  ASSERT_TRUE(unit.CheckStart());

  ASSERT_EQ(seen.size(), 3u);
  const Seen& index = seen[0];
  EXPECT_EQ(index.name, "CheckINDEX_C03");
  EXPECT_EQ(index.fileName, unit.PathIndex);
  EXPECT_EQ(index.standardType, 19);
  // The first checker sees the unset period, -99999999 to 99999999, with media 99999999.
  EXPECT_EQ(index.dateMin, -99999999);
  EXPECT_EQ(index.dateMax, 99999999);
  EXPECT_EQ(index.mediaMax, 99999999);

  const Seen& js = seen[1];
  EXPECT_EQ(js.name, "CheckINDEX_CJ01");
  EXPECT_EQ(js.fileName, supplement);  // the supplement beside the main file, any letter case
  EXPECT_EQ(js.standardType, 19);
  // The supplement gets the management period as its index dates, not as DateMin/DateMax.
  EXPECT_EQ(js.indexDateMin, 20040401);
  EXPECT_EQ(js.indexDateMax, 20050331);

  const Seen& photo = seen[2];
  EXPECT_EQ(photo.name, "CheckPHOTO03");
  EXPECT_EQ(photo.fileName, unit.PathPhoto);
  EXPECT_EQ(photo.standardType, 13);
  EXPECT_EQ(photo.dateMin, 20040401);
  EXPECT_EQ(photo.dateMax, 20050331);
  EXPECT_EQ(photo.mediaMax, 2);
  EXPECT_FALSE(photo.portal);
  EXPECT_EQ(photo.picInfos, &unit.PicInfos());
  // Only the photo checker is handed the unit's picture list.
  EXPECT_EQ(index.picInfos, nullptr);

  for (const Seen& s : seen) {
    EXPECT_TRUE(s.noMessage);
    EXPECT_TRUE(s.checkWizard);
  }
  // One shared list, and each checker's progress relayed unchanged.
  EXPECT_EQ(photo.findingsBefore, 2u);
  // Three findings in all, one per checker.
  EXPECT_EQ(unit.ErrorLogs().Count(), 3u);
  EXPECT_EQ(recorder.fractions, (std::vector<double>{0.5, 0.5, 0.5}));
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{"CheckINDEX_C03", "CheckINDEX_CJ01",
                                                       "CheckPHOTO03"}));
}

// 8/0/2 has no management checker, and the portal depends on the flags alone. 0/4/2 runs the D
// checker of code 4 first and hands media 2 on to the photo checker.
TEST_F(CheckUnitRun, PhotoCheckerAloneGetsTheUnsetPeriodAndThePortalFlag) {
  const struct {
    int c, d, p, portalFlags;
    bool portal;
    int indexType;  // 0: no management-file checker
  } cases[] = {
      {8, 0, 2, 0, false, 0},
      {8, 0, 2, 1, true, 0},
      {0, 4, 2, 0, true, 4},
      {1, 0, 1, 0, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.c << "/" << c.d << "/" << c.p);
    seen.clear();
    CheckUnit run;
    run.CheckerFactory = &FakeFactory;
    run.StandardTypeIndexC = c.c;
    run.StandardTypeIndexD = c.d;
    run.StandardTypePhoto = c.p;
    run.PortalFlags = c.portalFlags;
    ASSERT_TRUE(run.CheckStart());
    // The photo checker runs last, so it is the final entry.
    const Seen& photo = seen.back();
    EXPECT_EQ(photo.portal, c.portal);
    if (c.indexType == 0) {
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_EQ(photo.dateMin, -99999999);
      EXPECT_EQ(photo.mediaMax, 99999999);
    } else {
      ASSERT_EQ(seen.size(), 2u);
      EXPECT_EQ(seen[0].standardType, c.indexType);
      EXPECT_EQ(photo.mediaMax, 2);
    }
  }
}

// C code 14 selects no index checker and photo code 0 selects none, so CheckStart returns false,
// nothing runs and the list stays empty.
TEST_F(CheckUnitRun, NothingToCheckIsNoRun) {
  unit.StandardTypeIndexC = 14;
  unit.StandardTypePhoto = 0;
  EXPECT_FALSE(unit.CheckStart());
  EXPECT_FALSE(unit.Ran());
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(unit.ErrorLogs().Count(), 0u);
}

TEST_F(CheckUnitRun, CheckersNotBuiltIntoTheProgramAreLeftOut) {
  // Leaves the program's own factory table in place, which gives nullptr for an unknown name.
  CheckUnit run;  // the program's own table
  run.StandardTypeIndexC = 6;
  run.StandardTypePhoto = 99;
  EXPECT_EQ(run.CheckerFactory("CheckNothing"), nullptr);
  EXPECT_NE(run.CheckerFactory("CheckPHOTOB1"), nullptr);
}

// The recorder aborts at the management checker's first Yield. The photo checker never starts, and
// the two parts end Stopped and NotReached.
TEST_F(CheckUnitRun, AbortReachesTheRunningCheckerAndNoLaterOneStarts) {
  unit.StandardTypeIndexC = 6;
  unit.StandardTypePhoto = 9;
  recorder.unitToAbort = &unit;
  unit.CheckStart();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].abortedAfterYield);
  EXPECT_TRUE(unit.AbortFlag());
  EXPECT_TRUE(recorder.Cancelled());  // one flag: the sink's
  EXPECT_EQ(unit.ManagementPart(), PartState::kStopped);
  EXPECT_EQ(unit.PhotoPart(), PartState::kNotReached);
  EXPECT_TRUE(unit.Stopped());
}

TEST_F(CheckUnitRun, ARunToTheEndHasEveryPartChecked) {
  unit.StandardTypeIndexC = 6;
  unit.StandardTypePhoto = 9;
  ASSERT_TRUE(unit.CheckStart());
  EXPECT_EQ(unit.ManagementPart(), PartState::kChecked);
  EXPECT_EQ(unit.PhotoPart(), PartState::kChecked);
  EXPECT_FALSE(unit.Stopped());
}

// A folder with one sub-folder resolves to it whether or not files sit beside it, as "提出データ" and
// "My_DTCHK" do. "写真" keeps itself despite a single sub-folder, so the name counts too. Two
// sub-folders, an empty folder or a missing path come back unchanged.
TEST(ResolveImportFolder, StandsASubmissionFolderForItsOnlySubFolder) {
  TempFolder root;
  std::string one = root.Make("提出データ");
  std::string inner = root.Make("提出データ/工事写真");
  root.Make("提出データ/INDEX.TXT", false);
  std::string two = root.Make("提出2");
  root.Make("提出2/a");
  root.Make("提出2/b");
  std::string dtchk = root.Make("My_DTCHK");
  std::string dtchkInner = root.Make("My_DTCHK/x");
  std::string other = root.Make("写真");
  root.Make("写真/a");
  std::string empty = root.Make("提出なし");
  const struct {
    std::string folder, expected;
  } cases[] = {
      {one, inner},   {two, two},     {dtchk, dtchkInner},
      {other, other}, {empty, empty}, {root.Path() + "/missing", root.Path() + "/missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveImportFolder(c.folder), c.expected) << c.folder;
}

// Codes 12/7 select only CheckPHOTOB1. It is handed the resolved sub-folder and a period and media
// count of 0 rather than the unset ±99999999.
TEST(BuildingPhotoRun, ChecksTheResolvedFolderWithoutAPeriod) {
  TempFolder root;
  root.Make("提出データ/工事写真");
  seen.clear();
  CheckUnit run;
  run.CheckerFactory = &FakeFactory;
  run.StandardTypeIndexC = 12;
  run.StandardTypePhoto = 7;
  run.PathRoot = root.Path() + "/提出データ";
  ASSERT_TRUE(run.CheckStart());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].name, "CheckPHOTOB1");
  EXPECT_EQ(seen[0].importFolder, root.Path() + "/提出データ/工事写真");
  EXPECT_EQ(seen[0].standardType, 7);
  EXPECT_EQ(seen[0].dateMin, 0);
  EXPECT_EQ(seen[0].dateMax, 0);
  EXPECT_EQ(seen[0].mediaMax, 0);
}

// A missing root still counts as checked. It gives one finding under the photo source, naming the
// folder's last path component, and leaves the photo part Unread.
TEST(BuildingPhotoRun, AMissingFolderIsAFindingOfThePhotoList) {
  DataCheck check;
  check.StandardTypeIndexC = 12;
  check.StandardTypePhoto = 8;
  check.PathRoot = "/nonexistent/提出データ";
  check.Start();
  ASSERT_TRUE(check.DataChecked());
  EXPECT_EQ(check.ErrorLogsCount(), 1);
  EXPECT_EQ(check.ErrCountPhoto(), 1);
  EXPECT_EQ(check.Run()->ErrorLogs().Item(1)->ErrMessage, "ファイル「提出データ」が見つかりません。");
  EXPECT_EQ(check.Run()->PhotoPart(), PartState::kUnread);
}

// With codes 19/0/9, each fake checker adds one finding under its own source.
TEST(DataCheckFacade, CountsFindingsBySourceAndRelaysProgress) {
  seen.clear();
  DataCheck check;
  EXPECT_FALSE(check.DataChecked());
  EXPECT_EQ(check.ErrorLogsCount(), 0);
  Recorder events;
  check.SetProgress(&events);
  check.CheckerFactory = &FakeFactory;
  check.StandardTypeIndexC = 19;
  check.StandardTypeIndexD = 0;
  check.StandardTypePhoto = 9;
  check.Start();
  EXPECT_TRUE(check.DataChecked());
  EXPECT_EQ(check.ErrorLogsCount(), 3);
  EXPECT_EQ(check.ErrCountKoji(), 1);
  EXPECT_EQ(check.ErrCountKoji_JS(), 1);
  EXPECT_EQ(check.ErrCountPhoto(), 1);
  EXPECT_EQ(events.fractions, (std::vector<double>{0.5, 0.5, 0.5}));

  // A new run discards the last one's findings.
  check.StandardTypeIndexC = 0;
  // With C and D both 0, only the photo checker runs, so a total of 1 and a management count of 0
  // show the old findings were discarded.
  check.StandardTypeIndexD = 0;
  check.Start();
  EXPECT_EQ(check.ErrorLogsCount(), 1);
  EXPECT_EQ(check.ErrCountKoji(), 0);
}

// A fresh facade starts with C 6, D 4 and photo 9.
TEST(DataCheckFacade, DefaultsToTheCommonEditions) {
  DataCheck check;
  EXPECT_EQ(check.StandardTypeIndexC, 6);
  EXPECT_EQ(check.StandardTypeIndexD, 4);
  EXPECT_EQ(check.StandardTypePhoto, 9);
}

}  // namespace
}  // namespace rv::check
