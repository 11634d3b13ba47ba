/*
 * Checks the private-file helpers against names planted to mislead them: links, plain files, other
 * users' folders, locked files, and folders swapped for links in the middle of a removal. Each
 * test runs in its own mkdtemp folder, which also holds a victim tree; VictimIntact then shows
 * that no helper reached its thesis file or lock file. Cases that need another user's file give it
 * away with chown, which succeeds only for an administrator, so their expected results depend on
 * whether it did. The removal helpers take a callback that receives folder paths, and inside it
 * the test swaps a folder for a link.
 */
#include "platform/private_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace rv::files {
namespace {

namespace fs = std::filesystem;

// Another user's number, for the cases that need a file of someone else (only an
// administrator can give a file away).
constexpr uid_t kOtherUser = 65534;

class PrivateFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "rv_private_XXXXXX").string();
    // mkdtemp fills in the X's in place and makes the folder with owner-only rights, so each run
    // gets a name of its own.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    victim_ = root_ + "/victim";
    fs::create_directories(victim_ + "/Documents");
    Write(victim_ + "/Documents/thesis.txt", "years of work");
    // The lock file in the victim tree lets VictimIntact notice a lock-file sweep that reached the
    // victim through a link.
    Write(victim_ + "/inuse.lock", "");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static mode_t ModeOf(const std::string& path) {
    struct stat info {};
    // lstat reports a link's own mode without following it; the 07777 mask keeps the permission
    // and special bits and drops the file type, and 0 means the name is missing.
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
  }
  bool VictimIntact() const {
    std::ifstream in(victim_ + "/Documents/thesis.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text == "years of work" && fs::exists(victim_ + "/inuse.lock");
  }
  // A work folder of three levels with a file in each.
  std::string MakeTree(const std::string& name) {
    std::string top = root_ + "/" + name;
    fs::create_directories(top + "/a/b");
    Write(top + "/top.txt", "1");
    Write(top + "/a/mid.txt", "2");
    Write(top + "/a/b/deep.txt", "3");
    // Each tree has an unlocked lock file, so a sweep treats it as abandoned unless the test locks
    // or deletes that file.
    Write(top + "/inuse.lock", "");
    return top;
  }
  // Puts a link to target where folder was, the folder itself moved out of the tree; returns
  // where it went.
  std::string SwapForLink(const std::string& folder, const std::string& target) {
    // The counter gives every swap its own destination, and that destination lies outside the
    // tree, so the removal cannot reach the moved folder.
    std::string moved = root_ + "/moved" + std::to_string(++swaps_);
    fs::rename(folder, moved);
    fs::create_directory_symlink(target, folder);
    return moved;
  }

  std::string root_;
  std::string victim_;
  int swaps_ = 0;
};

TEST_F(PrivateFiles, AFolderOfTheUsersOwnIsMadeOrReusedAndAnyOtherHolderOfTheNameIsPassedOver) {
  bool administrator = ::geteuid() == 0;
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> plant;
    bool reused;  // the name itself is the folder handed back
  } cases[] = {
      {"missing", [](const std::string&) {}, true},
      {"own folder, readable by others", [](const std::string& p) { fs::create_directory(p); ::chmod(p.c_str(), 0755); }, true},
      {"own folder, writable by others", [](const std::string& p) { fs::create_directory(p); ::chmod(p.c_str(), 0777); }, false},
      {"dangling link", [this](const std::string& p) { fs::create_symlink(root_ + "/nowhere", p); }, false},
      {"link to a folder", [this](const std::string& p) { fs::create_directory_symlink(victim_, p); }, false},
      {"file", [](const std::string& p) { Write(p, "x"); }, false},
      {"another user's folder",
       [](const std::string& p) {
         fs::create_directory(p);
         ::chmod(p.c_str(), 0700);
         // The result is ignored. Without rights chown fails and the folder stays the user's own,
         // mode 0700, which is why that row then expects the name to be reused.
         if (::chown(p.c_str(), kOtherUser, kOtherUser) != 0) {}
       },
       !administrator},  // without the rights the folder stays the user's own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // &c - cases is the row's index, so each row gets its own name; the third row, for example,
    // uses own-2.
    std::string path = root_ + "/own-" + std::to_string(&c - cases);
    c.plant(path);
    std::string own = OwnFolderIn(root_, "own-" + std::to_string(&c - cases));
    ASSERT_FALSE(own.empty());
    // Whether or not the name was reused, the returned path must be a real folder, not a link,
    // owned by the user and with mode 0700.
    EXPECT_EQ(own == path, c.reused) << own;
    struct stat info {};
    ASSERT_EQ(::lstat(own.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 07777, 0700u);
  }
  EXPECT_TRUE(VictimIntact());
  EXPECT_FALSE(fs::exists(root_ + "/nowhere"));
}

TEST_F(PrivateFiles, TheWorkRootIsInTheRuntimeFolderWhenItIsTheUsersOwnElseInTheTemporaryFolder) {
  fs::create_directories(root_ + "/runtime");
  ::chmod((root_ + "/runtime").c_str(), 0700);
  fs::create_directories(root_ + "/shared-runtime");
  ::chmod((root_ + "/shared-runtime").c_str(), 0755);
  fs::create_directories(root_ + "/tmp");
  // The environment belongs to the whole process, so both variables are saved here and put back at
  // the end.
  const char* keptRuntime = std::getenv("XDG_RUNTIME_DIR");
  const char* keptTemp = std::getenv("TMPDIR");
  std::string previousRuntime = keptRuntime ? keptRuntime : "", previousTemp = keptTemp ? keptTemp : "";
  std::string uid = std::to_string(::geteuid());
  struct Case {
    const char* runtime;  // nullptr: not set
    std::string expected;
  } cases[] = {
      {nullptr, root_ + "/tmp/prog-" + uid},
      {"", root_ + "/tmp/prog-" + uid},
      {"relative/run", root_ + "/tmp/prog-" + uid},
      {"runtime", root_ + "/runtime/prog"},
      {"shared-runtime", root_ + "/tmp/prog-" + uid},
  };
  // TMPDIR points into the test folder, so the fallback lands at root_/tmp/prog-<uid>, where the
  // test can check its mode.
  setenv("TMPDIR", (root_ + "/tmp").c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runtime ? c.runtime : "unset");
    if (c.runtime == nullptr) {
      unsetenv("XDG_RUNTIME_DIR");
    } else {
      std::string value = std::string(c.runtime);
      // Only the two names that exist under root_ are made absolute; relative/run stays relative,
      // and its row expects the fallback.
      if (value == "runtime" || value == "shared-runtime") value = root_ + "/" + value;
      setenv("XDG_RUNTIME_DIR", value.c_str(), 1);
    }
    EXPECT_EQ(PrivateWorkRoot("prog"), c.expected);
    EXPECT_EQ(ModeOf(c.expected), 0700u);
  }
  // EXPECT failures do not leave the test, so this restore always runs.
  keptRuntime ? setenv("XDG_RUNTIME_DIR", previousRuntime.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
  keptTemp ? setenv("TMPDIR", previousTemp.c_str(), 1) : unsetenv("TMPDIR");
}

TEST_F(PrivateFiles, ANameThatIsTakenIsNeverWrittenThrough) {
  fs::create_symlink(root_ + "/nowhere", root_ + "/dangling");
  fs::create_symlink(victim_ + "/Documents/thesis.txt", root_ + "/to-file");
  // kTaken means something already holds the name. A dangling link counts too, and the file it
  // points to is never created.
  EXPECT_EQ(CreatePrivateFolder(root_ + "/dangling"), Creation::kTaken);
  EXPECT_EQ(CreatePrivateFile(root_ + "/dangling"), Creation::kTaken);
  EXPECT_EQ(CreatePrivateFile(root_ + "/to-file"), Creation::kTaken);
  EXPECT_FALSE(fs::exists(root_ + "/nowhere"));
  // A missing parent gives kFailed, not kTaken: nothing holds the name, but it cannot be made
  // either.
  EXPECT_EQ(CreatePrivateFolder(root_ + "/missing/folder"), Creation::kFailed);
  ASSERT_EQ(CreatePrivateFolder(root_ + "/made"), Creation::kCreated);
  ASSERT_EQ(CreatePrivateFile(root_ + "/made/file"), Creation::kCreated);
  EXPECT_EQ(ModeOf(root_ + "/made"), 0700u);
  EXPECT_EQ(ModeOf(root_ + "/made/file"), 0600u);
  EXPECT_TRUE(VictimIntact());
}

// A folder being removed is swapped for a link to someone else's folder after it was listed
// and before it is entered: the link goes, what it points to stays.
TEST_F(PrivateFiles, ALinkSwappedInDuringTheRemovalIsRemovedNotFollowed) {
  struct Case {
    const char* swapped;  // below the tree
    bool linkToFile;
  } cases[] = {{"", false}, {"a", false}, {"a/b", false}, {"a", true}};
  // The rows swap the top of the tree (the empty name), a middle folder, the deepest folder, and a
  // middle folder replaced by a link to a file.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.swapped) + (c.linkToFile ? " to a file" : ""));
    std::string tree = MakeTree("tree" + std::to_string(&c - cases));
    std::string swapped = std::string(c.swapped).empty() ? tree : tree + "/" + c.swapped;
    std::string target = c.linkToFile ? victim_ + "/Documents/thesis.txt" : victim_;
    std::string moved;
    EXPECT_TRUE(RemoveTreeNoFollow(tree, [&](const std::string& folder) {
      // The moved.empty() check makes the swap happen once, on the first call that names that
      // folder.
      if (folder == swapped && moved.empty()) moved = SwapForLink(folder, target);
    }));
    ASSERT_FALSE(moved.empty());
    // symlink_status counts a link left at the tree's name as something that stayed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree))) << "something of the tree stays";
    EXPECT_TRUE(fs::exists(moved)) << "what the test moved away is not the removal's";
    EXPECT_TRUE(VictimIntact());
  }
}

TEST_F(PrivateFiles, OnlyTheUsersOwnUnlockedFoldersAreRemovedAndNeverThroughALink) {
  auto isCandidate = [](std::string_view name) { return name.rfind("work", 0) == 0; };
  std::string abandoned = MakeTree("work1");
  std::string raced = MakeTree("work2");
  std::string held = MakeTree("work3");
  std::string otherName = MakeTree("other");
  // The victim's lock file exists and is unlocked, so only the refusal to go through a link keeps
  // work4's target whole.
  fs::create_directory_symlink(victim_, root_ + "/work4");  // its lock file is unlocked
  std::string noLock = MakeTree("work5");
  fs::remove(noLock + "/inuse.lock");
  std::string someoneElses = MakeTree("work6");
  // Another user's tree survives only when chown succeeded; otherwise it is still the user's own
  // and is swept like work1.
  bool givenAway = ::geteuid() == 0 && ::chown(someoneElses.c_str(), kOtherUser, kOtherUser) == 0;
  int fd = ::open((held + "/inuse.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  // LOCK_NB makes the lock fail at once instead of waiting. The lock stays held through the sweep,
  // so the held tree must be passed over.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

  std::string moved;
  int removed = RemoveAbandonedFolders(root_, isCandidate, "inuse.lock", [&](const std::string& folder) {
    if (folder == raced + "/a") moved = SwapForLink(folder, victim_);
  });
  ::close(fd);
  // Three are removed, work1, work2 and work6, or two when work6 was given away. The locked tree,
  // the tree without a lock file, the link and the other name are all kept.
  EXPECT_EQ(removed, givenAway ? 2 : 3);
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_FALSE(fs::exists(raced));
  // The folder swapped out of work2 keeps its file: the sweep removed the link that took its
  // place, and did not follow it.
  EXPECT_TRUE(fs::exists(moved + "/mid.txt")) << "moved out of the tree by the test";
  for (const std::string& kept : {held, otherName, noLock})
    EXPECT_TRUE(fs::exists(kept + "/a/b/deep.txt")) << kept;
  EXPECT_EQ(fs::exists(someoneElses + "/a/b/deep.txt"), givenAway);
  EXPECT_TRUE(fs::is_symlink(root_ + "/work4"));
  EXPECT_TRUE(VictimIntact());
}

TEST_F(PrivateFiles, LeftOverFilesGoOnlyWhenTheyAreTheUsersOwnUnlockedRegularFiles) {
  std::string prefix = "out.db.part-";
  Write(root_ + "/" + prefix + "killed", "partial");
  Write(root_ + "/" + prefix + "held", "being written");
  Write(root_ + "/out.db", "the file itself");
  Write(root_ + "/other.part-x", "another target's");
  fs::create_symlink(victim_ + "/Documents/thesis.txt", root_ + "/" + prefix + "link");
  ::mkfifo((root_ + "/" + prefix + "fifo").c_str(), 0600);
  Write(root_ + "/" + prefix + "someone", "theirs");
  bool givenAway = ::geteuid() == 0 && ::chown((root_ + "/" + prefix + "someone").c_str(), kOtherUser, kOtherUser) == 0;
  int fd = ::open((root_ + "/" + prefix + "held").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

  // Only killed goes, plus someone when chown failed. held is locked, link and fifo are not
  // regular files, and out.db and other.part-x lack the prefix.
  EXPECT_EQ(RemoveAbandonedFiles(root_, prefix), givenAway ? 1 : 2);
  ::close(fd);
  EXPECT_FALSE(fs::exists(root_ + "/" + prefix + "killed"));
  for (const char* kept : {"held", "link", "fifo"})
    EXPECT_TRUE(fs::exists(fs::symlink_status(root_ + "/" + prefix + kept))) << kept;
  EXPECT_EQ(fs::exists(root_ + "/" + prefix + "someone"), givenAway);
  EXPECT_TRUE(fs::exists(root_ + "/out.db"));
  EXPECT_TRUE(fs::exists(root_ + "/other.part-x"));
  EXPECT_TRUE(VictimIntact());
}

}  // namespace
}  // namespace rv::files
