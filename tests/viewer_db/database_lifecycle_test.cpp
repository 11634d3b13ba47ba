/*
 * Tests the life of the viewer's work folder and photo database. CreateWorkFolder picks a numbered
 * folder under a base path, and CreateDatabase lays out the database file and its PHOTO subfolders
 * in it. OpenDatabase and CloseDatabase set and clear the shared current-database state, and
 * closing removes the work folder. Failed opens surface through the error report's warning hooks,
 * which ReportedWarnings captures. One test forks a child that holds the file exclusively to reach
 * the busy path, and another reads back the version-code row written into tSYSOPTION.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "common/error_report.h"
#include "platform/database.h"
#include "tests/viewer_db/scratch_folder.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/work_folder.h"

namespace rv::db {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// Writes the content in binary mode, replacing any file at the path; the temporary stream is
// flushed and closed at the end of the statement.
void WriteFile(const std::string& path, std::string_view content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Catches the warning boxes of the run-time error report.
class ReportedWarnings {
 public:
  ReportedWarnings() {
    // The hook captures this, so the object must outlive every warning it is meant to record; the
    // destructor puts back empty hooks.
    InstallErrorReportHooks({.showWarning = [this](const WarningBox& box) { texts_.push_back(box.text); }});
  }
  ~ReportedWarnings() { InstallErrorReportHooks({}); }
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
};

TEST(WorkFolder, TakesTheFirstFreeNumberAndClosingRemovesOnlyItsOwnFolder) {
  ScratchFolder temp;
  fs::create_directory(temp / "rvvwdt");
  WriteFile(temp / "rvvwdt/left-over.txt", "from a crashed run");
  // A plain file of that name also blocks its number, so with rvvwdt and rvvwdt1 taken the next
  // free name is rvvwdt2.
  WriteFile(temp / "rvvwdt1", "a file of that name counts as taken");

  // The doubled trailing slash checks that extra separators on the base path do not end up in the
  // returned folder name.
  std::string work = CreateWorkFolder(temp.path() + "//");
  ASSERT_EQ(work, temp / "rvvwdt2");
  ASSERT_EQ(CreateDatabase(work), CreateOutcome::kCreated);
  for (std::string_view sub : {"picinfo.pvw", "PHOTO/PIC", "PHOTO/DRA", "PHOTO/FIG"}) {
    EXPECT_TRUE(fs::exists(work + "/" + std::string(sub))) << sub;
  }
  WriteFile(work + "/PHOTO/PIC/thumb.TNS", "cache");

  ASSERT_EQ(OpenDatabase(work + "/picinfo.pvw"), sql::Result::kOk);
  SetDeliveryFolder("/media/cdrom");
  EXPECT_EQ(DatabasePath(), work + "/picinfo.pvw");
  EXPECT_EQ(DatabaseFolder(), work);
  EXPECT_EQ(DatabaseFileName(), "picinfo.pvw");
  ASSERT_NE(CurrentDatabase(), nullptr);

  // Closing deletes the whole work folder, thumbnail cache included, but not the older rvvwdt
  // folders; a second close returns false because nothing is open.
  EXPECT_TRUE(CloseDatabase());
  EXPECT_FALSE(fs::exists(work));
  EXPECT_TRUE(fs::exists(temp / "rvvwdt/left-over.txt"));
  EXPECT_TRUE(fs::exists(temp / "rvvwdt1"));
  EXPECT_EQ(CurrentDatabase(), nullptr);
  EXPECT_EQ(DatabasePath() + DatabaseFolder() + DatabaseFileName(), "");
  EXPECT_EQ(DeliveryFolder(), "/media/cdrom");  // the main window clears it, not the close
  EXPECT_FALSE(CloseDatabase());

  // The freed number is taken again by the next import.
  EXPECT_EQ(CreateWorkFolder(temp.path()), temp / "rvvwdt2");
}

TEST(WorkFolder, DeletingRemovesLinksWithoutFollowingThem) {
  ScratchFolder temp;
  std::string outside = temp / "outside";
  fs::create_directories(outside);
  WriteFile(outside + "/keep.txt", "not ours");
  std::string work = CreateWorkFolder(temp.path());
  fs::create_directories(work + "/a/b");
  WriteFile(work + "/a/b/deep.txt", "x");
  // The link points at a folder outside the work folder; deleting must remove the link itself and
  // leave keep.txt untouched.
  fs::create_directory_symlink(outside, work + "/a/link");

  DeleteWorkFolder(work);
  EXPECT_FALSE(fs::exists(work));
  EXPECT_TRUE(fs::exists(outside + "/keep.txt"));
}

TEST(WorkFolder, AFolderThatCannotBeMadeIsReportedAsSuch) {
  ScratchFolder temp;
  WriteFile(temp / "plain-file", "");
  // A plain file as the base path makes folder creation fail with an empty name, and that empty
  // name then makes CreateDatabase report kFolderFailed.
  std::string work = CreateWorkFolder(temp / "plain-file");  // a file cannot hold folders
  EXPECT_EQ(work, "");
  EXPECT_EQ(CreateDatabase(work), CreateOutcome::kFolderFailed);
  EXPECT_EQ(CreateWorkFolder(""), "") << "no folder of the user's own to put it in";
  EXPECT_EQ(kFolderCreationFailedMessage, "フォルダの作成に失敗しました。");
}

TEST(OpenDatabase, BadFilesGiveTheErrorReportAndLeaveNothingOpen) {
  ScratchFolder temp;
  WriteFile(temp / "text.pvw", "This is not a database file, just some words in it.\n");
  struct Case {
    std::string path;
    sql::Result result;
    std::string text;
  } cases[] = {
      {temp / "missing.pvw", sql::Result::kMissing, "ファイルが見つかりません。"},
      {temp / "text.pvw", sql::Result::kNotADatabase,
       "データベースの形式 '" + (temp / "text.pvw") + "' を認識できません。"},
      {temp.path(), sql::Result::kMissing, "ファイルが見つかりません。"},  // a folder
  };
  for (const Case& c : cases) {
    // A fresh recorder for each case, so each failed open must give exactly one warning text.
    ReportedWarnings warnings;
    EXPECT_EQ(OpenDatabase(c.path), c.result) << c.path;
    EXPECT_EQ(CurrentDatabase(), nullptr);
    EXPECT_EQ(DatabasePath(), "");
    EXPECT_EQ(warnings.texts(), std::vector<std::string>{c.text}) << c.path;
  }
}

TEST(OpenDatabase, AFileHeldByAnotherProcessIsReportedAsInUse) {
  ScratchFolder temp;
  std::string work = CreateWorkFolder(temp.path());
  ASSERT_EQ(CreateDatabase(work), CreateOutcome::kCreated);
  std::string path = work + "/picinfo.pvw";

  // The held pipe carries the child's open result to the parent; the release pipe keeps the child
  // holding the file until the parent's checks are done.
  int held[2], release[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // a reader holding the file exclusively
    sql::Database reader;
    char byte = reader.Open(path, sql::OpenMode::kExclusive) == sql::Result::kOk ? '1' : '0';
    (void)!write(held[1], &byte, 1);
    (void)!read(release[0], &byte, 1);
    // _exit ends the child without unwinding or running the test framework's exit handling; its
    // exclusive hold ends with the process.
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(held[0], &byte, 1), 1);
  ASSERT_EQ(byte, '1');

  {
    ReportedWarnings warnings;
    EXPECT_EQ(OpenDatabase(path), sql::Result::kBusy);
    ASSERT_EQ(warnings.texts().size(), 1u);
    EXPECT_EQ(warnings.texts()[0],
              "指定されたファイルを上書きできません。\r\n"
              "他のアプリケーションで使われているか、読み取り専用です。");
    sql::Database second;
    EXPECT_EQ(second.Open(path, sql::OpenMode::kExclusive), sql::Result::kBusy);
    // While the child holds the file, writing version codes fails as well.
    EXPECT_FALSE(WriteVersionCodes(path, {}));
  }
  (void)!write(release[1], "x", 1);
  // Waiting for the child makes sure its hold is gone before the open that must succeed.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(OpenDatabase(path), sql::Result::kOk);
  EXPECT_TRUE(CloseDatabase());
}

TEST(VersionCodes, OneRowOfThirtyTwoLittleEndianBytesReplacesEarlierOnes) {
  ScratchFolder temp;
  std::string work = CreateWorkFolder(temp.path());
  ASSERT_EQ(CreateDatabase(work), CreateOutcome::kCreated);
  std::string path = work + "/picinfo.pvw";
  ASSERT_TRUE(WriteVersionCodes(path, {.IndexC = 1}));
  // The second write replaces the first, so exactly one row remains, with ID and DataType both 2.
  ASSERT_TRUE(WriteVersionCodes(path, {.IndexC = 6, .Photo = 9, .DrawingS = 5, .Boring = 258}));

  sql::Database database;
  ASSERT_EQ(database.Open(path, sql::OpenMode::kReadOnly), sql::Result::kOk);
  sql::Statement rows = database.Prepare("SELECT ID, DataType, DataSource, Comments FROM tSYSOPTION;");
  ASSERT_TRUE(rows.Next());
  EXPECT_EQ(rows.Int(0), 2);
  EXPECT_EQ(rows.Int(1), 2);
  // Each code sits little-endian in a 32-byte blob: IndexC at offset 0, Photo at 8, DrawingS at
  // 16, Boring at 28.
  std::string expected(32, '\0');
  expected[0] = 6;    // IndexC
  expected[8] = 9;    // Photo
  expected[16] = 5;   // DrawingS
  expected[28] = 2;   // Boring 258 = 0x0102, low byte first
  expected[29] = 1;
  EXPECT_EQ(rows.Blob(2), expected);
  EXPECT_EQ(rows.Text(3), "適用要領・基準(案)設定");
  EXPECT_FALSE(rows.Next());
}

}  // namespace
}  // namespace rv::db
