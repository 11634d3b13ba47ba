/*
 * Tests the path splitters, the case-blind lookup, the existence checks, folder listing and
 * reading, and the inside-a-folder guard of rv::files. The splitters are checked on literal
 * strings alone. The other tests share FolderTest, which builds a fresh tree holding
 * Photo/pic/p0000001.jpg and index_c.xml before each test and deletes it afterwards.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace rv::files {
namespace {

namespace fs = std::filesystem;

TEST(Paths, SplitHelpers) {
  struct Case {
    const char* path;
    const char* parent;
    const char* name;
    const char* base;
    const char* extension;
  } cases[] = {
      {"/d/PHOTO/PHOTO.XML", "/d/PHOTO", "PHOTO.XML", "PHOTO", "XML"},
      {"INDEX_C.XML", "INDEX_C.XML", "INDEX_C.XML", "INDEX_C", "XML"},  // bare name is its own parent
      {"/d/a.tar.gz", "/d", "a.tar.gz", "a.tar", "gz"},
      {"/d/README", "/d", "README", "README", "/d/README"},  // no dot: the whole text
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParentFolder(c.path), c.parent) << c.path;
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(BaseName(c.path), c.base) << c.path;
    EXPECT_EQ(Extension(c.path), c.extension) << c.path;
  }
  EXPECT_EQ(StripTrailingSeparators("/d/x//"), "/d/x");
  EXPECT_EQ(StripTrailingSeparators("/d/x/"), "/d/x");
  EXPECT_EQ(PathRoot("/d/x"), "/");
  // Two leading separators mark a server path, so its root takes the first two components rather
  // than the lone separator.
  EXPECT_EQ(PathRoot("//server/share/x"), "//server/share");
  EXPECT_EQ(PathRoot("relative/x"), "");
}

class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes apart, and remove_all first clears a tree
    // that an earlier killed run left under the same name.
    root_ = fs::temp_directory_path() / ("rv_files_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Photo" / "pic");
    std::ofstream(root_ / "Photo" / "pic" / "p0000001.jpg") << "x";
    std::ofstream(root_ / "index_c.xml") << "<a/>";
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string root() const { return root_.string(); }
  fs::path root_;
};

TEST_F(FolderTest, DeliveryNamesAreFoundWhateverTheirCase) {
  // The tree's names are lower or mixed case, and the lookups ask in capitals; the path handed
  // back is spelled as it is on disk.
  EXPECT_EQ(FindChild(root(), "INDEX_C.XML"), root() + "/index_c.xml");
  EXPECT_EQ(ResolveIgnoringCase(root(), "PHOTO/PIC/P0000001.JPG"), root() + "/Photo/pic/p0000001.jpg");
  // Each of these either leaves the folder or names no child at all, so FindChild returns nothing
  // rather than a path.
  for (const char* outside : {"..", ".", "../x", "PHOTO/../index_c.xml", ""})
    EXPECT_FALSE(FindChild(root(), outside)) << outside;
  EXPECT_FALSE(ResolveIgnoringCase(root(), "PHOTO/DRA/D0000001.JPG"));
}

TEST_F(FolderTest, ExistenceAndFolderCreation) {
  EXPECT_TRUE(PathExists(root()));
  EXPECT_FALSE(PathExists("   "));
  EXPECT_TRUE(FolderExists(root() + "/Photo"));
  EXPECT_FALSE(IsFile(root() + "/Photo"));
  EXPECT_TRUE(IsFile(root() + "/index_c.xml"));
  // A relative path is refused outright, and the next line checks that nothing was made in the
  // working folder.
  EXPECT_FALSE(CreateFolderTree("relative/a/b"));
  EXPECT_FALSE(fs::exists("relative"));
  EXPECT_TRUE(CreateFolderTree(root() + "/new/level2"));
  EXPECT_TRUE(FolderExists(root() + "/new/level2"));
  EXPECT_GT(FreeSpace(root()), 0u);
  EXPECT_FALSE(IsOnOpticalMedia(root()));
}

TEST_F(FolderTest, ListingIsSortedAndNeverFollowsFolderLinks) {
  // The link points back at the root, so a listing that followed it would never end; it must be
  // listed, but not as a folder.
  fs::create_directory_symlink(root_, root_ / "Photo" / "loop");
  auto entries = ListFolder(root() + "/Photo");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "loop");
  EXPECT_FALSE(entries[0].isFolder);
  EXPECT_EQ(entries[1].name, "pic");
  EXPECT_TRUE(entries[1].isFolder);
  // A missing folder lists as empty, and reading a folder as a file gives nothing instead of
  // failing.
  EXPECT_TRUE(ListFolder(root() + "/missing").empty());
  EXPECT_EQ(ReadFile(root() + "/index_c.xml"), "<a/>");
  EXPECT_FALSE(ReadFile(root() + "/Photo"));
}

// The guard that keeps every file the programs write out of a delivery: links and ".." are
// resolved first, a sibling whose name begins like the delivery's is outside, and a file
// whose folders do not exist yet is judged by where it would be.
TEST_F(FolderTest, PathsInsideTheDeliveryAreToldFromThoseOutside) {
  fs::create_directory(root_ / "Photo2");
  fs::create_directory_symlink(root_ / "Photo", root_ / "link");
  const std::string photo = root() + "/Photo";
  // The rows with an empty path or an empty folder expect outside, so an empty side never counts
  // as a match.
  const struct {
    std::string path, folder;
    bool inside;
  } cases[] = {
      {photo + "/out.json", photo, true},
      {photo, photo, true},
      {photo + "/pic/../out.json", photo, true},
      {photo + "/new/deeper/out.json", photo, true},
      {root() + "/link/out.json", photo, true},
      {photo + "/out.json", photo + "/", true},
      {photo + "/../out.json", photo, false},
      {root() + "/Photo2/out.json", photo, false},
      {root() + "/out.json", photo, false},
      {photo + "/out.json", "", false},
      {"", photo, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LiesInside(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}

}  // namespace
}  // namespace rv::files
