/*
 * Tests of the folder-tree reader ImportPHOTOB1. Each case builds a delivery folder, either
 * generated or written by hand, imports it into the fixture's fresh database, and reads back
 * tPicInfo, tPicInfoFolder, tPicInfoDra and tManageInfo as text. The cases cover photo numbering
 * and folder counts, attribute and drawing files beside a photo, a root with no subfolders, link
 * loops and unreadable files, and an abort partway through.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "tests/viewer_import_photo/import_fixture.h"

namespace rv::import::testing {
namespace {

using BuildingImport = PhotoImportTest;

// With seed 4 the generated order puts P0000003.JPG second. PicFileOrg keeps each source file's
// own name, while PicFileName follows picinfoid.
TEST_F(BuildingImport, GeneratedFolderFillsPhotosFoldersAndConstruction) {
  std::string folder = Generate("現場写真", {"--building", "--photos", "3", "--seed", "4"});
  RecordingProgress progress;
  ASSERT_TRUE(ImportFolder(folder, progress));
  // Photos are numbered in import order; their stored names follow the number.
  EXPECT_EQ(Rows("SELECT picinfoid, SerialNo, PicFileName, PicFileOrg, MediaNo, Folder1, FolderID = FolderID2, "
                 "length(ShootDate) FROM tPicInfo ORDER BY 1"),
            (std::vector<std::string>{"1|1|P0000001.JPG|P0000001.JPG|1|仮設工事|1|8",
                                      "2|2|P0000002.JPG|P0000003.JPG|1|仮設工事|1|8",
                                      "3|3|P0000003.JPG|P0000002.JPG|1|鉄筋工事|1|8"}));
  // Every photo must get a non-empty plain title, and none may get rich text.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM tPicInfo WHERE PicFileTitle = '' OR PicFileTitleRTF <> ''"), "0");
  // picnum counts the photos filed in each folder, so 仮設工事 holds photos 1 and 2 and 鉄筋工事 holds
  // photo 3.
  EXPECT_EQ(Rows("SELECT Namae, Level, picnum FROM tPicInfoFolder ORDER BY FolderID"),
            (std::vector<std::string>{"仮設工事|1|2", "鉄筋工事|1|1"}));
  // The construction row gets a 7-character number, a name that is not the folder's name, and an
  // 8-character start date.
  EXPECT_EQ(Value("SELECT length(KojiNo), KojiName <> '現場写真', length(KojiBegin) FROM tManageInfo"), "7|1|8");
  // Progress is reported before each photo as index over count (0/3, 1/3, 2/3), so 1.0 itself is
  // never reported.
  EXPECT_EQ(progress.fractions, (std::vector<double>{0.0, 1.0 / 3, 2.0 / 3}));
  ASSERT_EQ(progress.infos.size(), 3u);
  EXPECT_EQ(progress.infos[0], "提出データ読み込んでいます...|P0000001.JPG を調べています...");
}

// A photo three folders deep with its drawing and attribute file beside it.
TEST_F(BuildingImport, DeepPhotoTakesItsFoldersDrawingAndAttributes) {
  std::string root = temp_ / "工事";
  // INDEX.TXT is in CP932 and uses either a comma or a tab after a key. The untagged line 第二期
  // continues the construction name, so KojiName ends up as two lines joined by CRLF.
  WriteFile("工事/INDEX.TXT", cp932::FromUtf8("工事名称,\"庁舎改修\"\r\n第二期\r\n発注者名\t市\r\n工期終了日\t2008/3/31\r\n"));
  WriteFile("工事/建築/躯体/柱/IMG1.JPG", "jpeg");
  // A BMP with the same stem becomes photo 1's drawing, stored as D0000001.JPG and titled with the
  // stem IMG1.
  WriteFile("工事/建築/躯体/柱/IMG1.BMP", "bmp");
  // Both 説明文 and 請負者説明文 land in ContractorNote, joined by CRLF, and the hyphenated date is stored
  // as eight digits.
  WriteFile("工事/建築/躯体/柱/IMG1.TXT",
            cp932::FromUtf8("写真タイトル\t柱配筋\r\n撮影箇所\t2階\r\n年月日\t2007-06-01\r\n"
                            "説明文\tかぶり厚\r\n請負者説明文\t確認済\r\n施工管理値\t40mm\r\n"));
  // IMG2 has no attribute file, so its title falls back to its stem and its other fields stay
  // empty.
  WriteFile("工事/建築/躯体/柱/IMG2.JPG", "jpeg");
  ASSERT_TRUE(ImportFolder(root));
  EXPECT_EQ(Rows("SELECT picinfoid, Folder1, Folder2, Folder3, Folder4, PicFileTitle, Place, ShootDate, "
                 "ContractorNote, ManagedVal FROM tPicInfo ORDER BY 1"),
            (std::vector<std::string>{"1|建築|躯体|柱||柱配筋|2階|20070601|かぶり厚\r\n確認済|40mm",
                                      "2|建築|躯体|柱||IMG2||||"}));
  EXPECT_EQ(Rows("SELECT picinfoid, ViewNo, DraFileName, DraFileTitle FROM tPicInfoDra"),
            std::vector<std::string>{"1|1|D0000001.JPG|IMG1"});
  // The intermediate folders are recorded with picnum 0; only the leaf folder that holds the two
  // photos counts them.
  EXPECT_EQ(Rows("SELECT Level, Namae, picnum FROM tPicInfoFolder ORDER BY Level"),
            (std::vector<std::string>{"1|建築|0", "2|躯体|0", "3|柱|2"}));
  EXPECT_EQ(Value("SELECT KojiName, GyomuOrderName, KojiEnd FROM tManageInfo"), "庁舎改修\r\n第二期|市|20080331");
}

TEST_F(BuildingImport, FolderWithoutSubFoldersStoresOnlyItsName) {
  WriteFile("単独/A.JPG", "jpeg");
  // Photos directly in the root are not imported and the call returns false. The construction row
  // is still written, named after the folder without its trailing slash.
  EXPECT_FALSE(ImportFolder(temp_ / "単独/"));
  EXPECT_EQ(Count("tPicInfo"), 0);
  EXPECT_EQ(Value("SELECT ID, KojiName FROM tManageInfo"), "1|単独");
}

// Links that lead back up the tree are not followed, and a file that cannot be read is
// a photo without attributes.
TEST_F(BuildingImport, LoopsAndUnreadableFilesAreWalkedSafely) {
  std::string root = temp_ / "loop";
  WriteFile("loop/A/P1.JPG", "jpeg");
  WriteFile("loop/A/P1.TXT", cp932::FromUtf8("写真タイトル\t見えない\r\n"));
  // A/up points back to the root and B points to A. The single expected row shows that neither
  // link is walked as another folder.
  std::filesystem::create_directory_symlink(root, root + "/A/up");
  std::filesystem::create_directory_symlink(root + "/A", root + "/B");
  ::chmod((root + "/A/P1.TXT").c_str(), 0);
  // A process running as root can still read a mode-0 file, so the expected title depends on the
  // real access check.
  bool readable = ::access((root + "/A/P1.TXT").c_str(), R_OK) == 0;  // not so for root
  ASSERT_TRUE(ImportFolder(root));
  EXPECT_EQ(Rows("SELECT Folder1, PicFileTitle FROM tPicInfo"),
            std::vector<std::string>{readable ? "A|見えない" : "A|P1"});
}

TEST_F(BuildingImport, AbortKeepsThePhotosWritten) {
  std::string folder = Generate("b", {"--building", "--photos", "6"});
  ImportPHOTOB1 reader;
  reader.DatabaseFile = database_;
  reader.ImportFolder = folder;
  RecordingProgress progress;
  progress.abortAfterYields = 2;
  // The second Yield calls Abort, so two photos stay written and counted in picnum, and
  // ImportStructrue still returns true.
  progress.onAbort = [&reader] { reader.Abort(); };
  ASSERT_TRUE(reader.ImportStructrue(progress));
  EXPECT_TRUE(reader.AbortFlag());
  EXPECT_EQ(Count("tPicInfo"), 2);
  EXPECT_EQ(Value("SELECT SUM(picnum) FROM tPicInfoFolder"), "2");
}

}  // namespace
}  // namespace rv::import::testing
