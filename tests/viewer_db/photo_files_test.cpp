// Where the photograph and drawing files of each kind of delivery are found: the folder
// layout of normal, photo-only and building-photo deliveries, letter case, names that would
// lead out of their folder, a medium folder changed for the whole delivery, and that looking
// writes nothing into the delivery.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "common/detection/standard_version.h"
#include "tests/viewer_db/scratch_folder.h"
#include "tests/viewer_import_management/import_fixture.h"
#include "viewer/db/photo_files.h"
#include "viewer/import/reading_sequence.h"

namespace rv::db {
namespace {

using testing::TreeSnapshot;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

class PhotoFilesTest : public import::testing::ImportTest {
 protected:
  void TearDown() override {
    delivery_.Close();
    ImportTest::TearDown();
  }

  // Generates a delivery into root/sub, imports the delivery at its folder within (the
  // whole of it when empty) and opens it.
  std::string Open(const std::string& sub, const std::vector<std::string>& args, const std::string& within = "") {
    std::string folder = Generate(sub, args) + within;
    detection::StandardVersion detector;
    EXPECT_TRUE(detector.GetVersion(folder)) << sub;
    import::ReadingHost host;
    import::ReadingResult result = import::ReadDelivery(detector, host, root_);
    EXPECT_FALSE(result.Stopped) << sub;
    delivery_.Close();
    EXPECT_EQ(delivery_.Open({result.FileName, result.WorkFolder, result.MediaDir, detector.Codes(), result.PhotoFolder}),
              sql::Result::kOk);
    return root_ + "/" + sub;
  }

  // A column of the first photograph.
  std::string FirstPhoto(const std::string& column) {
    sql::Statement photo =
        delivery_.Database().Prepare("SELECT " + column + " FROM tPicInfo ORDER BY picinfoid LIMIT 1;");
    return photo.Next() ? photo.Text(0) : std::string();
  }
  std::string FirstDrawing() {
    sql::Statement drawing = delivery_.Database().Prepare("SELECT DraFileName FROM tPicInfoDra ORDER BY ID LIMIT 1;");
    return drawing.Next() ? drawing.Text(0) : std::string();
  }

  OpenDelivery delivery_;
};

// Paths below the generated folder: {pic} stands for the stored name of the first photograph,
// {org} for its delivered name, {dra} for the first drawing's name.
TEST_F(PhotoFilesTest, EachKindOfDeliveryHasItsLayout) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string within;  // the folder imported, below the generated one
    std::string photo;   // where the photograph should be
    std::string found;   // where it is, letter case as on the disc
    std::string drawing; // where the first drawing should be; empty for none
  };
  const Case cases[] = {
      {"construction", {"--main", "INDE_C03", "--photos", "2", "--ref-drawings", "1"}, "",
       "PHOTO/PIC/{pic}", "PHOTO/PIC/{pic}", "PHOTO/DRA/{dra}"},
      {"photo only, edition 01", {"--photo", "PHOTO", "--photos", "2", "--ref-drawings", "1"}, "",
       "PHOTO/PIC/{pic}", "PHOTO/PIC/{pic}", "PHOTO/DRA/{dra}"},
      {"photo only, edition 02", {"--photo", "PHOTO02", "--photos", "2", "--ref-drawings", "1"}, "",
       "PHOTO/PIC/{pic}", "PHOTO/PIC/{pic}", "PHOTO/DRA/{dra}"},
      // Detection reads edition 03 alone as a construction delivery; its pictures still lie
      // beside the photo file.
      {"photo only, edition 03", {"--photo", "PHOTO03", "--photos", "2", "--ref-drawings", "1"}, "",
       "PHOTO/PIC/{pic}", "PHOTO/PIC/{pic}", "PHOTO/DRA/{dra}"},
      {"edition 05 alone", {"--photo", "PHOTO05", "--photos", "2", "--ref-drawings", "1"}, "",
       "PHOTO/PIC/{pic}", "PHOTO/PIC/{pic}", "PHOTO/DRA/{dra}"},
      // The photo file's folder is named as it lies on the disc, its PIC as the standards do.
      {"lower case", {"--main", "INDE_C03", "--photos", "2", "--lowercase"}, "",
       "photo/PIC/{pic}", "photo/pic/{piclower}", ""},
      {"building", {"--building", "--building-root", "現場", "--text-file", "none", "--work-folder", "躯体/1階",
                    "--photos", "2"}, "/現場",
       "現場/躯体/1階/{org}", "現場/躯体/1階/{org}", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string generated = Open("d" + std::to_string(++n), c.args, c.within);
    auto expand = [&](std::string path) {
      path = Replaced(path, "{piclower}", Lower(FirstPhoto("PicFileName")));
      path = Replaced(path, "{pic}", FirstPhoto("PicFileName"));
      path = Replaced(path, "{org}", FirstPhoto("PicFileOrg"));
      return generated + "/" + Replaced(path, "{dra}", FirstDrawing());
    };
    std::string before = TreeSnapshot(generated);
    PhotoFileRef photo{FirstPhoto("PicFileName"), "1", false};
    EXPECT_EQ(PhotoFilePath(delivery_, photo), expand(c.photo));
    EXPECT_EQ(FindPhotoFile(delivery_, photo), expand(c.found));
    if (!c.drawing.empty()) {
      PhotoFileRef drawing{FirstDrawing(), "1", true};
      EXPECT_EQ(PhotoFilePath(delivery_, drawing), expand(c.drawing));
      EXPECT_EQ(FindPhotoFile(delivery_, drawing), expand(c.drawing));
    }
    EXPECT_EQ(TreeSnapshot(generated), before);
  }
}

TEST_F(PhotoFilesTest, TheDeliveryKindsAreTheOnesDetected) {
  const std::pair<const char*, int> photoOnly[] = {{"PHOTO", 8}, {"PHOTO02", 9}, {"PHOTO05", 0}};
  for (const auto& [edition, indexC] : photoOnly) {
    Open(edition, {"--photo", edition, "--photos", "1"});
    EXPECT_EQ(delivery_.Codes().IndexC, indexC) << edition;
    EXPECT_EQ(delivery_.MediaDir(), root_ + "/" + edition + "/PHOTO");
    EXPECT_EQ(delivery_.PhotoFolder(), root_ + "/" + edition + "/PHOTO");
  }
  Open("building", {"--building", "--text-file", "none", "--photos", "1"});
  EXPECT_TRUE(delivery_.Codes().Photo == 7 || delivery_.Codes().Photo == 8) << delivery_.Codes().Photo;
}

// Each name would reach a file that exists, were it not refused.
TEST_F(PhotoFilesTest, ANameThatWouldLeaveItsFolderIsNeverFound) {
  std::string generated = Open("d", {"--main", "INDE_C03", "--photos", "1"});
  WriteFile("d/PHOTO/outside.jpg", "x");
  WriteFile("d/PHOTO/PIC/sub/inside.jpg", "x");
  WriteFile("outside.jpg", "x");
  const std::string names[] = {"../outside.jpg", "sub/inside.jpg", "..\\outside.jpg", root_ + "/outside.jpg",
                               "..", ".", "", std::string("a\0b", 3)};
  for (const std::string& name : names) {
    for (bool drawing : {false, true}) {
      SCOPED_TRACE(name);
      PhotoFileRef file{name, "1", drawing};
      EXPECT_EQ(PhotoFilePath(delivery_, file), "");
      EXPECT_EQ(FindPhotoFile(delivery_, file), std::nullopt);
    }
  }
  // A folder is not a photograph.
  EXPECT_EQ(FindPhotoFile(delivery_, {"sub", "1", false}), std::nullopt);
}

// A link in the photo or drawing folder is followed only while it stays inside the delivery.
TEST_F(PhotoFilesTest, ALinkThatLeadsOutOfTheDeliveryCountsAsMissing) {
  std::string generated = Open("d", {"--main", "INDE_C03", "--photos", "1", "--ref-drawings", "1"});
  WriteFile("secret.jpg", "x");
  WriteFile("d/OTHER/inside.jpg", "x");
  struct Case {
    const char* what;
    std::string target;
    bool found;
  };
  const Case cases[] = {
      {"a link out of the delivery", root_ + "/secret.jpg", false},
      {"a relative link out of it", "../../../secret.jpg", false},
      {"a link to a device", "/dev/zero", false},
      {"a link inside the delivery", generated + "/OTHER/inside.jpg", true},
  };
  for (const Case& c : cases) {
    for (bool drawing : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (drawing ? " (drawing)" : ""));
      PhotoFileRef file{drawing ? FirstDrawing() : FirstPhoto("PicFileName"), "1", drawing};
      std::filesystem::path path = generated + "/PHOTO/" + (drawing ? "DRA/" : "PIC/") + file.fileName;
      std::filesystem::remove(path);
      std::filesystem::create_symlink(c.target, path);
      EXPECT_EQ(FindPhotoFile(delivery_, file).has_value(), c.found);
    }
  }
}

TEST_F(PhotoFilesTest, ABuildingPhotographsStoredNamesStayInsideTheWorksFolder) {
  std::string generated = Open("d", {"--building", "--building-root", "現場", "--text-file", "none",
                                     "--work-folder", "躯体", "--photos", "1"}, "/現場");
  std::string stored = FirstPhoto("PicFileName");
  WriteFile("d/outside.jpg", "x");
  sql::Statement escape = delivery_.Database().Prepare("UPDATE tPicInfo SET PicFileOrg = ?;");
  for (const char* original : {"../../outside.jpg", "..", "a/../../../outside.jpg"}) {
    SCOPED_TRACE(original);
    escape.BindAll(std::string(original));
    ASSERT_TRUE(escape.Run());
    EXPECT_EQ(PhotoFilePath(delivery_, {stored, "1", false}), "");
    EXPECT_EQ(FindPhotoFile(delivery_, {stored, "1", false}), std::nullopt);
  }
  // A name stored for no photograph has no place.
  EXPECT_EQ(PhotoFilePath(delivery_, {"P9999999.JPG", "1", false}), "");
}

TEST_F(PhotoFilesTest, AnotherMediumFolderServesEveryLaterLookup) {
  std::string generated = Open("d", {"--main", "INDE_C03", "--photos", "4", "--media", "2"}, "/MEDIA1");
  sql::Statement second = delivery_.Database().Prepare(
      "SELECT PicFileName FROM tPicInfo WHERE MediaNo = '2' ORDER BY picinfoid LIMIT 1;");
  ASSERT_TRUE(second.Next());
  PhotoFileRef onDisc2{second.Text(0), "2", false};
  EXPECT_EQ(FindPhotoFile(delivery_, onDisc2), std::nullopt);
  EXPECT_EQ(PhotoFilePath(delivery_, onDisc2), generated + "/MEDIA1/PHOTO/PIC/" + onDisc2.fileName);
  delivery_.SetMediaDir(generated + "/MEDIA2/");
  EXPECT_EQ(delivery_.MediaDir(), generated + "/MEDIA2");
  EXPECT_EQ(FindPhotoFile(delivery_, onDisc2), generated + "/MEDIA2/PHOTO/PIC/" + onDisc2.fileName);
}

}  // namespace
}  // namespace rv::db
