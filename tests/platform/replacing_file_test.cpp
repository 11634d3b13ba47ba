/*
 * Tests ReplacingFile and WriteFileReplacing. Output goes to a mode-0600 temporary file named
 * after the target with .part- added, and only Commit puts it in the target's place. Each test
 * works in a fresh mkdtemp folder and lists that folder to show that no temporary file stays after
 * either success or failure. Faulty write and sync functions, passed as WriteCalls, fake a full or
 * failing disk; a child process killed mid-write and a small mounted disk cover the failures those
 * functions cannot fake.
 */
#include "platform/replacing_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/platform/small_disk.h"

namespace rv::files {
namespace {

namespace fs = std::filesystem;

class Replacing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "rv_replacing_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
  }
  // The names in folder, but for those given.
  static std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string root_;
};

TEST_F(Replacing, TheTargetBecomesTheWholeNewFileWithItsPermissionsKept) {
  std::string existing = root_ + "/report.json";
  Write(existing, "old report");
  ::chmod(existing.c_str(), 0640);
  {
    ReplacingFile file(existing);
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(ModeOf(file.TemporaryPath()), 0600u) << "nobody else reads it while it is written";
    EXPECT_EQ(file.TemporaryPath().rfind(root_ + "/report.json.part-", 0), 0u) << file.TemporaryPath();
    ASSERT_TRUE(file.Write("new "));
    ASSERT_TRUE(file.Write("report"));
    EXPECT_EQ(Read(existing), "old report") << "untouched until the commit";
    ASSERT_TRUE(file.Commit());
  }
  EXPECT_EQ(Read(existing), "new report");
  // The replaced target keeps its old mode, 0640, not the 0600 of the temporary file.
  EXPECT_EQ(ModeOf(existing), 0640u);

  std::string fresh = root_ + "/fresh.csv";
  ASSERT_TRUE(WriteFileReplacing(fresh, "a,b\r\n"));
  EXPECT_EQ(Read(fresh), "a,b\r\n");
  // The umask can only be read by setting it, so it is set and then put back at once.
  mode_t mask = ::umask(022);
  ::umask(mask);
  // A new target gets the ordinary 0666 less the umask, for example 0644 under a mask of 022, not
  // 0600.
  EXPECT_EQ(ModeOf(fresh), 0666u & ~mask) << "a new file is made as any other";
  EXPECT_EQ(NamesIn(root_), (std::vector<std::string>{"fresh.csv", "report.json"}));
}

// Names planted where a temporary file of the target could be looked for: the write goes
// into a file of its own, and neither what the links point to nor the links change.
TEST_F(Replacing, LinksPlantedBesideTheTargetAreNeitherFollowedNorWrittenThrough) {
  std::string victim = root_ + "/victim.txt";
  Write(victim, "the victim's file");
  std::string target = root_ + "/out.pvw";
  std::vector<std::string> planted;
  // Links are planted at names built from this process id and the next four, at the bare prefix,
  // and at a dangling name.
  for (int pid = ::getpid(); pid < ::getpid() + 5; ++pid) planted.push_back(target + ".part-" + std::to_string(pid));
  planted.push_back(target + ".part-");
  planted.push_back(target + ".part-dangling");
  for (const std::string& link : planted)
    fs::create_symlink(link.ends_with("dangling") ? root_ + "/nowhere" : victim, link);

  ASSERT_TRUE(WriteFileReplacing(target, "database bytes"));
  EXPECT_EQ(Read(target), "database bytes");
  EXPECT_EQ(Read(victim), "the victim's file");
  EXPECT_FALSE(fs::exists(root_ + "/nowhere"));
  // Every link must still be a link afterwards: the writer neither wrote through it nor removed
  // it.
  for (const std::string& link : planted) EXPECT_TRUE(fs::is_symlink(link)) << link;
}

std::ptrdiff_t FailingWrite(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}
// A write that returns 0 makes no progress, and the row using it expects the failure reported as
// no space left.
std::ptrdiff_t WritingNothing(int, const void*, std::size_t) { return 0; }
// Writes half of what it is given at most, then fails: a disk that fills during the copy.
std::ptrdiff_t FillingWrite(int fd, const void* bytes, std::size_t count) {
  // budget is static, so it counts across calls and across rows. From 0 it is reset to 3, so in
  // each round two calls write and the third fails with ENOSPC.
  static std::size_t budget = 0;
  if (count == 0) return 0;
  if (budget == 0) budget = 3;
  if (--budget == 0) {
    errno = ENOSPC;
    return -1;
  }
  // Writing only half the count makes the caller go round again for the rest; a single byte is
  // written whole.
  return ::write(fd, bytes, count > 1 ? count / 2 : count);
}
int FailingSync(int) {
  errno = EIO;
  return -1;
}

TEST_F(Replacing, AFailedWriteOrSyncLeavesTheOldTargetAndNothingBesideIt) {
  struct Case {
    const char* name;
    WriteCalls calls;
    const char* error;
  } cases[] = {
      {"no space", {FailingWrite, ::fsync}, "No space left on device"},
      {"nothing written", {WritingNothing, ::fsync}, "No space left on device"},
      {"space runs out half-way", {FillingWrite, ::fsync}, "No space left on device"},
      {"sync fails", {::write, FailingSync}, "Input/output error"},
  };
  for (const Case& c : cases) {
    for (bool existed : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (existed ? ", old file" : ", new file"));
      std::string target = root_ + "/target";
      fs::remove(target);
      if (existed) Write(target, "the old contents");
      ReplacingFile file(target, c.calls);
      bool written = file.Write(std::string(100000, 'x'));
      // Commit runs only when Write succeeded, so whichever step meets the fault, one of them must
      // fail.
      EXPECT_FALSE(written && file.Commit());
      EXPECT_EQ(file.Error(), c.error);
      EXPECT_FALSE(file.Commit()) << "nothing goes on after a failure";
      EXPECT_EQ(Read(target), existed ? "the old contents" : "");
      EXPECT_EQ(fs::exists(target), existed);
    }
    // Checked after both rows: the new-file row runs last and leaves no target, so the folder must
    // be empty.
    EXPECT_TRUE(NamesIn(root_).empty()) << "a temporary file stays";
  }
}

TEST_F(Replacing, WhatCannotBeReplacedIsSaidAndLeftAsItWas) {
  fs::create_directories(root_ + "/folder/inside");
  struct Case {
    std::string target;
    const char* error;
  } cases[] = {
      {root_ + "/folder", "Is a directory"},
      {root_ + "/missing/file", "No such file or directory"},
      {"", "Invalid argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::string error;
    EXPECT_FALSE(WriteFileReplacing(c.target, "bytes", &error));
    EXPECT_EQ(error, c.error);
  }
  EXPECT_TRUE(fs::exists(root_ + "/folder/inside"));
  EXPECT_EQ(NamesIn(root_), std::vector<std::string>{"folder"});
}

TEST_F(Replacing, ACopyIsCheckedToItsLastByte) {
  std::string source = root_ + "/source.db";
  std::string bytes;
  // Because 7 and 256 share no factor, i * 7 cut to a char takes every byte value, so a short or
  // shifted copy shows in the comparison.
  for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7);
  Write(source, bytes);
  ReplacingFile copy(root_ + "/copy.db");
  ASSERT_TRUE(copy.CopyFrom(source));
  ASSERT_TRUE(copy.Commit());
  EXPECT_EQ(Read(root_ + "/copy.db"), bytes);

  ReplacingFile missing(root_ + "/copy.db");
  EXPECT_FALSE(missing.CopyFrom(root_ + "/no-such.db"));
  // After a failed CopyFrom the file cannot commit, so the earlier copy stays as it was.
  EXPECT_FALSE(missing.Commit());
  EXPECT_EQ(Read(root_ + "/copy.db"), bytes);
}

// A run killed while it writes leaves its temporary file, readable by the user only; the next
// writer of the same target removes it, but never one that a live writer holds.
TEST_F(Replacing, ATemporaryFileAKilledRunLeftIsRemovedByTheNextWriter) {
  std::string target = root_ + "/out.pvw";
  Write(target, "old");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child writes without committing and then kills itself, so no destructor runs and its
  // temporary file stays. The _exit codes tell a failed write from a kill that did not happen.
  if (child == 0) {
    ReplacingFile file(target);
    if (!file.Write(std::string(5000, 'p'))) _exit(1);
    ::raise(SIGKILL);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::vector<std::string> left = NamesIn(root_);
  ASSERT_EQ(left.size(), 2u);
  // In sorted order out.pvw comes before out.pvw.part-…, so the second name is the file the child
  // left behind.
  EXPECT_EQ(left[0], "out.pvw");
  std::string leftOver = root_ + "/" + left[1];
  EXPECT_EQ(ModeOf(leftOver), 0600u);

  ReplacingFile live(target);
  ASSERT_EQ(live.Error(), "");
  EXPECT_FALSE(fs::exists(leftOver));
  ASSERT_TRUE(live.Write("live"));
  // A second writer of the same target leaves the live one's file alone.
  ASSERT_TRUE(WriteFileReplacing(target, "second"));
  EXPECT_TRUE(fs::exists(live.TemporaryPath()));
  ASSERT_TRUE(live.Commit());
  // The live writer committed after the second writer, so its contents are the ones that stay.
  EXPECT_EQ(Read(target), "live");
  EXPECT_EQ(NamesIn(root_), std::vector<std::string>{"out.pvw"});
}

TEST_F(Replacing, AFullDiskLeavesTheOldFileByteForByte) {
  rv::testing::SmallDisk disk(root_ + "/disk");
  // SmallDisk must mount a file system of its own, which the running user may not be allowed to
  // do; the test is skipped then.
  if (!disk.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  std::string target = disk.path() + "/report.txt";
  std::string old(20000, 'o');
  Write(target, old);
  ASSERT_TRUE(disk.Fill(8192));
  std::string error;
  EXPECT_FALSE(WriteFileReplacing(target, std::string(200000, 'n'), &error));
  EXPECT_EQ(error, "No space left on device");
  EXPECT_EQ(Read(target), old);
  // Only the filler and the untouched target remain, so the temporary file was removed after the
  // write failed.
  EXPECT_EQ(NamesIn(disk.path()), (std::vector<std::string>{"filler", "report.txt"}));
}

}  // namespace
}  // namespace rv::files
