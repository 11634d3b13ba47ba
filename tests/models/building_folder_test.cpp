// Building-photo folders: which photos and folders a delivery holds, and its text files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/buildings/building_folder.h"
#include "platform/cp932.h"

namespace rv::buildings {
namespace {

namespace fs = std::filesystem;

// Each test works in its own folder under the system temp folder, named after the test. SetUp
// removes leftovers of an earlier run before creating it.
class BuildingFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() /
            ("rv_buildings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(base_);
    // The import folder has a non-ASCII name, so path handling is exercised beyond ASCII. base_ is
    // its parent and holds files that lie outside it.
    root_ = base_ / "工事";
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(base_); }

  // Writes a file under the import folder; text files are written in Shift_JIS.
  void Write(const std::string& relative, const std::string& utf8 = "") {
    fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    // Text is converted to CP932 before writing. The empty default gives an empty file, which is
    // enough for photos.
    std::ofstream(path, std::ios::binary) << cp932::FromUtf8(utf8);
  }
  // Writes raw bytes with no conversion and creates no parent folders, so the folder must already
  // exist.
  void WriteBytes(const std::string& relative, const std::string& bytes) {
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }

  // Each item as "kind relative-path [level/level/...]".
  std::vector<std::string> Describe(const std::vector<Item>& items) {
    std::vector<std::string> lines;
    for (const Item& item : items) {
      std::string line = item.kind == Item::Kind::kPhoto ? "photo " : "folder ";
      line += fs::relative(item.path, root_).string() + " [";
      for (std::size_t i = 0; i < item.folders.size(); ++i) line += (i ? "/" : "") + item.folders[i];
      line += "]";
      // Side files appear by name after a "+", drawing first, e.g. "photo 土工事/P1.JPG [土工事] +P1.bmp
      // +p1.txt".
      if (!item.drawingPath.empty()) line += " +" + fs::path(item.drawingPath).filename().string();
      if (!item.attributesPath.empty()) line += " +" + fs::path(item.attributesPath).filename().string();
      lines.push_back(line);
    }
    return lines;
  }

  fs::path base_, root_;
};

TEST_F(BuildingFolder, WalkReadsJpgFilesOfSubFoldersToTenLevels) {
  std::string ten = "1/2/3/4/5/6/7/8/9/10";
  // A photo directly in the import folder is not listed, and neither is anything below the tenth
  // level. P1.bmp and p1.txt attach to P1.JPG despite the case difference, while NOTE.TXT matches
  // no photo.
  Write("ROOT.JPG");
  Write("土工事/P1.JPG");
  Write("土工事/P1.bmp");
  Write("土工事/p1.txt");
  Write("土工事/p2.jpg");
  Write("土工事/NOTE.TXT");
  Write("土工事/根切り/床付け/P3.JPG");
  Write(ten + "/DEEP.JPG");
  Write(ten + "/11/TOO_DEEP.JPG");
  EXPECT_EQ(Describe(ListItems(root_.string())),
            (std::vector<std::string>{
                "photo 1/2/3/4/5/6/7/8/9/10/DEEP.JPG [1/2/3/4/5/6/7/8/9/10]",
                "photo 土工事/P1.JPG [土工事] +P1.bmp +p1.txt",
                "photo 土工事/p2.jpg [土工事]",
                "photo 土工事/根切り/床付け/P3.JPG [土工事/根切り/床付け]",
            }));
  // The count agrees with the four listed photos.
  EXPECT_EQ(CountPhotoFiles(root_.string()), 4u);
}

TEST_F(BuildingFolder, NothingWithoutASubFolder) {
  Write("P1.JPG");
  // Even a photo list naming the root photo does not make it an item.
  Write("PHOTO.TXT", "P1.JPG\n");
  EXPECT_TRUE(ListItems(root_.string()).empty());
}

// A photo list names exactly the items, in its order; paths outside the import folder are
// not photos even when they exist.
TEST_F(BuildingFolder, PhotoListNamesItemsInItsOrder) {
  Write("A/B/P1.JPG");
  Write("A/B/P1.TXT");
  // Writing and then removing a file leaves A/Empty as an empty folder.
  Write("A/Empty/.keep");
  fs::remove(root_ / "A/Empty/.keep");
  Write("A/P2.JPG");
  Write("NOTLISTED/P9.JPG");
  // This file lies in base_, one level above the import folder.
  std::ofstream(base_ / "OUTSIDE.JPG") << "x";
  // Blank lines are skipped, and a\p2.jpg matches regardless of case. A\Empty names a folder,
  // A\Missing.JPG inside the existing folder A yields folder A, and X\Missing.JPG yields nothing.
  // Every path leading outside is dropped, and the last line, which has no line break, names P1 a
  // second time and is listed again.
  Write("写真一覧.TXT",
        "A\\B\\P1.JPG\r\n"
        "\r\n"
        "   \r\n"
        "a\\p2.jpg\r\n"
        "A\\Empty\r\n"
        "A\\Missing.JPG\r\n"
        "X\\Missing.JPG\r\n"
        "..\\OUTSIDE.JPG\r\n"
        "A\\..\\..\\OUTSIDE.JPG\r\n"
        "\\OUTSIDE.JPG\r\n" +
            (base_ / "OUTSIDE.JPG").string() + "\r\n" +
            "C:\\OUTSIDE.JPG\r\n"
            ".\\A\\B\\P1.JPG");
  EXPECT_EQ(Describe(ListItems(root_.string())),
            (std::vector<std::string>{
                "photo A/B/P1.JPG [A/B] +P1.TXT",
                "photo A/P2.JPG [A]",
                "folder A/Empty [A/Empty]",
                "folder A [A]",
                "photo A/B/P1.JPG [A/B] +P1.TXT",
            }));
}

// A very long line, a NUL byte and bytes that are no Shift_JIS only fail to name anything; a
// line naming nothing inside an existing folder still creates that folder.
TEST_F(BuildingFolder, PhotoListWithBadBytesIsReadSafely) {
  using namespace std::string_literals;
  Write("A/P1.JPG");
  // The long line and the invalid bytes name nothing. The line with a NUL lies inside the existing
  // folder A and so yields "folder A", and the last line still finds the photo.
  WriteBytes("PHOTO.TXT", std::string(100000, 'x') + "\r\n" + "A\\P1\0.JPG\r\n"s +
                              "\x81\xff\x82\r\n" + "A\\P1.JPG\r\n");
  EXPECT_EQ(Describe(ListItems(root_.string())),
            (std::vector<std::string>{"folder A [A]", "photo A/P1.JPG [A]"}));
}

TEST_F(BuildingFolder, TextFilesAreFound) {
  Write("A/P1.JPG");
  Write("INDEX.TXT");
  Write("photo.txt");
  EXPECT_EQ(fs::path(*FindConstructionFile(root_.string())).filename(), "INDEX.TXT");
  EXPECT_EQ(fs::path(*FindPhotoList(root_.string())).filename(), "photo.txt");
  Write("工事情報.TXT");
  // Once 工事情報.TXT exists, it is chosen over INDEX.TXT.
  EXPECT_EQ(fs::path(*FindConstructionFile(root_.string())).filename(), "工事情報.TXT");
  // A folder with the list's name does not hide photo.txt.
  fs::create_directories(root_ / "写真一覧.TXT");
  EXPECT_EQ(fs::path(*FindPhotoList(root_.string())).filename(), "photo.txt")
      << "a folder of that name is not the list";
}

TEST_F(BuildingFolder, KeyLinesOfTheTextFiles) {
  // Key and value are split at a comma or a tab, and surrounding quotes and angle brackets are
  // stripped. A line without a separator continues the previous key, and keys this file does not
  // take, such as 不明なキー and 撮影箇所, are dropped.
  Write("INDEX.TXT",
        "工事名称,\"本庁舎改修工事\"\r\n"
        "その続き\r\n"
        "工期開始日\t<20060401>\r\n"
        "不明なキー,値\r\n"
        "撮影箇所,東棟\r\n");
  std::vector<keylines::KeyLine> construction =
      ReadConstructionFile((root_ / "INDEX.TXT").string());
  EXPECT_EQ(construction, (std::vector<keylines::KeyLine>{{"工事名称", "本庁舎改修工事"},
                                                          {"工事名称", "その続き"},
                                                          {"工期開始日", "20060401"}}));

  // The second line of 説明文 continues it. 工事名称, kept in the construction file, is dropped from an
  // attribute file.
  Write("A/P1.TXT", "写真タイトル,基礎配筋\r\n説明文,一行目\r\n二行目\r\n年月日,20060501\r\n工事名称,X\r\n");
  EXPECT_EQ(ReadAttributeFile((root_ / "A/P1.TXT").string()),
            (std::vector<keylines::KeyLine>{{"写真タイトル", "基礎配筋"},
                                            {"説明文", "一行目"},
                                            {"説明文", "二行目"},
                                            {"年月日", "20060501"}}));
  // A missing file reads as no lines.
  EXPECT_TRUE(ReadAttributeFile((root_ / "A/NONE.TXT").string()).empty());
}

}  // namespace
}  // namespace rv::buildings
