/*
 * Tests the locking and clean-up of work folders. Each work folder holds a lock file.
 * RemoveAbandonedWorkFolders deletes folders named like work folders whose lock no live process
 * holds, and returns how many it removed. CreateWorkFolder picks a free name and makes owner-only
 * folders and files. OtherViewer forks a child that holds a folder's lock, using one pipe to
 * report whether it got the lock and another to keep it alive until the parent closes its end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/file_lock.h"
#include "platform/files.h"
#include "tests/viewer_db/scratch_folder.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/work_folder.h"

namespace rv::db {
namespace {

// Another live process that holds the lock of folder until it is told to end.
class OtherViewer {
 public:
  explicit OtherViewer(const std::string& folder) {
    int ready[2];
    // If a pipe cannot be made no child starts and held stays false.
    if (pipe(ready) != 0 || pipe(end_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(end_[1]);  // so that the test's closing of its end is seen
      files::FileLock lock;
      // The child takes the lock and holds it for as long as it lives.
      bool held = lock.Acquire(folder + "/" + std::string(kWorkFolderLockName));
      char answer = held ? 'y' : 'n';
      (void)!write(ready[1], &answer, 1);
      char unused;
      (void)!read(end_[0], &unused, 1);  // until the test closes its end
      // _exit ends the child without running the destructors and exit handlers inherited from the
      // test process.
      _exit(0);
    }
    // The parent closes the child's ends, so its read sees end of file if the child dies before
    // answering.
    close(ready[1]);
    close(end_[0]);
    char answer = 'n';
    // Only a single 'y' counts; end of file or 'n' leave held false.
    held_ = read(ready[0], &answer, 1) == 1 && answer == 'y';
    close(ready[0]);
  }
  ~OtherViewer() {
    // Closing the write end wakes the child's read so it exits; waitpid then reaps it.
    close(end_[1]);
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
  }
  bool held() const { return held_; }

 private:
  pid_t pid_ = -1;
  int end_[2] = {-1, -1};
  bool held_ = false;
};

// A folder that looks like a work folder: the PHOTO/PIC tree, a picinfo.pvw, and optionally a lock
// file nobody holds.
std::string MakeFolder(const testing::ScratchFolder& temp, const std::string& name, bool lockFile) {
  std::string folder = temp / name;
  files::CreateFolderTree(folder + "/PHOTO/PIC");
  std::ofstream(folder + "/picinfo.pvw") << "data";
  if (lockFile) std::ofstream(folder + "/" + std::string(kWorkFolderLockName));
  return folder;
}

TEST(WorkFolderLock, OnlyFoldersWhoseLockNoLiveProcessHoldsAreRemoved) {
  testing::ScratchFolder temp;
  std::string mine = CreateWorkFolder(temp.path());
  std::string killed = MakeFolder(temp, "rvvwdt7", true);
  std::string unlocked = MakeFolder(temp, "rvvwdt8", false);   // being made, or not ours
  std::string other = MakeFolder(temp, "rvvwdtx", true);       // not a work folder's name
  std::string running = MakeFolder(temp, "rvvwdt9", true);
  OtherViewer viewer(running);
  ASSERT_TRUE(viewer.held());
  EXPECT_TRUE(files::IsLockHeld(running + "/" + std::string(kWorkFolderLockName)));

  // Only rvvwdt7 goes: rvvwdt8 has no lock file, rvvwdtx does not match the name, rvvwdt9 is held
  // by the child, and mine is the test's own.
  EXPECT_EQ(RemoveAbandonedWorkFolders(temp.path()), 1);
  EXPECT_FALSE(files::PathExists(killed));
  for (const std::string& kept : {mine, unlocked, other, running}) EXPECT_TRUE(files::FolderExists(kept)) << kept;
  EXPECT_TRUE(files::IsFile(mine + "/" + std::string(kWorkFolderLockName)));

  DeleteWorkFolder(mine);
  EXPECT_FALSE(files::PathExists(mine));
}

TEST(WorkFolderLock, AViewerThatEndsWithoutCleaningUpLeavesAFolderTheNextOneRemoves) {
  testing::ScratchFolder temp;
  pid_t child = fork();
  // The child makes a work folder and ends without removing it, as a killed viewer would.
  if (child == 0) {
    CreateWorkFolder(temp.path());
    _exit(0);  // killed: nothing deleted
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The first work folder is named rvvwdt, with lock file inuse.lock.
  ASSERT_TRUE(files::FolderExists(temp / "rvvwdt"));
  EXPECT_FALSE(files::IsLockHeld(temp / "rvvwdt/inuse.lock"));
  EXPECT_EQ(RemoveAbandonedWorkFolders(temp.path()), 1);
  EXPECT_FALSE(files::PathExists(temp / "rvvwdt"));
}

// Permission bits of the path itself, with links not followed, or 0 when lstat fails.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Whatever another user put at a work folder's name is passed over, never followed: the
// import neither fails nor writes into someone else's folder.
TEST(WorkFolderLock, NamesPlantedInTheFolderArePassedOverAndTheNewFolderIsTheUsersAlone) {
  struct Case {
    const char* name;
    std::function<void(const std::string& at, const std::string& attacker)> plant;
  } cases[] = {
      {"dangling link", [](const std::string& at, const std::string& attacker) {
         std::filesystem::create_symlink(attacker + "/later", at);
       }},
      {"link to a folder", [](const std::string& at, const std::string& attacker) {
         std::filesystem::create_directory_symlink(attacker, at);
       }},
      {"file", [](const std::string& at, const std::string&) { std::ofstream(at) << "x"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScratchFolder temp;
    std::string attacker = temp / "attacker";
    files::CreateFolderTree(attacker);
    // Something is placed at rvvwdt, the first work folder name, before the folder is created.
    c.plant(temp / "rvvwdt", attacker);
    std::string work = CreateWorkFolder(temp.path());
    // The taken name is passed over for rvvwdt1.
    ASSERT_EQ(work, temp / "rvvwdt1");
    ASSERT_EQ(CreateDatabase(work), CreateOutcome::kCreated);
    // The folders are owner-only 0700 and the files 0600.
    EXPECT_EQ(ModeOf(work), 0700u);
    EXPECT_EQ(ModeOf(work + "/PHOTO/PIC"), 0700u);
    EXPECT_EQ(ModeOf(work + "/picinfo.pvw"), 0600u);
    EXPECT_EQ(ModeOf(work + "/" + std::string(kWorkFolderLockName)), 0600u);
    EXPECT_TRUE(std::filesystem::is_empty(attacker)) << "written into the attacker's folder";
    // symlink_status looks at the planted entry itself, so even a dangling link still counts as
    // present.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(temp / "rvvwdt")));
    DeleteWorkFolder(work);
  }
}

// The clean-up at start removes only the user's own folders, and a link at a work folder's
// name is no folder of anyone's: what it points to stays.
TEST(WorkFolderLock, LinksAndOtherUsersFoldersSurviveTheCleanUp) {
  testing::ScratchFolder temp;
  std::string victim = MakeFolder(temp, "victim", true);
  std::filesystem::create_directory_symlink(victim, temp / "rvvwdt3");
  std::string theirs = MakeFolder(temp, "rvvwdt4", true);
  // Only the superuser can hand the folder to another user id; otherwise it stays the test's own
  // and is removable.
  bool givenAway = ::geteuid() == 0 && ::chown(theirs.c_str(), 65534, 65534) == 0;
  std::string killed = MakeFolder(temp, "rvvwdt5", true);

  // rvvwdt5 is always removed and rvvwdt4 too unless it was handed over; the link rvvwdt3 never
  // is.
  EXPECT_EQ(RemoveAbandonedWorkFolders(temp.path()), givenAway ? 1 : 2);
  EXPECT_FALSE(files::PathExists(killed));
  EXPECT_TRUE(files::IsFile(victim + "/picinfo.pvw"));
  EXPECT_TRUE(std::filesystem::is_symlink(temp / "rvvwdt3"));
  EXPECT_EQ(files::IsFile(theirs + "/picinfo.pvw"), givenAway);
}

}  // namespace
}  // namespace rv::db
