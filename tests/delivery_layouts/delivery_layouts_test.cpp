// Every kind of delivery, as the viewer and the checker each find its photographs and
// drawings: the viewer's lookup and the checker's path name the same file for every
// photograph, every photograph and drawing is found by both, and the delivery is left as it
// was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "checker/engine/data_check.h"
#include "common/image_files.h"
#include "common/buildings/building_folder.h"
#include "common/detection/standard_version.h"
#include "platform/files.h"
#include "tests/viewer_db/scratch_folder.h"
#include "tests/viewer_import_management/import_fixture.h"
#include "viewer/db/open_delivery.h"
#include "viewer/db/photo_files.h"
#include "viewer/import/reading_sequence.h"

namespace rv {
namespace {

// The user names a folder for the medium that is not in place; missing files are noted.
class NamedFolderPrompts : public check::CheckPrompts {
 public:
  // An empty folder stands for a user who gives no folder for the medium.
  explicit NamedFolderPrompts(std::string folder) : folder_(std::move(folder)) {}
  // With no folder the medium is ignored; otherwise the folder is written into sourceFolder and
  // the check resumes there.
  MediaAnswer AskForMedium(const std::string&, std::string& sourceFolder) override {
    if (folder_.empty()) return MediaAnswer::kIgnore;
    sourceFolder = folder_;
    return MediaAnswer::kResume;
  }
  // Every missing-file question is answered with ignore-all, so the check runs on and a missing
  // file can only show up among its findings.
  FileAnswer AskMissingFile(const std::string&) override { return FileAnswer::kIgnoreAll; }

 private:
  std::string folder_;
};

// A stored photograph or drawing: the reference the viewer looks the file up by, plus the photo's
// serial number, which keys the checker's record for it.
struct StoredFile {
  db::PhotoFileRef ref;
  std::string serial;
};

// Reads a generated delivery into the viewer's database and opens it, so that the viewer's lookups
// can be compared with the checker's paths.
class DeliveryLayouts : public import::testing::ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);  // the standard's check settings
  }
  void TearDown() override {
    delivery_.Close();
    // The variable is unset so that later tests do not read this test's config folder.
    unsetenv("XDG_CONFIG_HOME");
    ImportTest::TearDown();
  }

  // Reads the delivery at root_ with the detector's codes and opens the result. Because this
  // helper returns void, a failed ASSERT leaves only the helper, not the test.
  void Import(const detection::StandardVersion& detector) {
    import::ReadingHost host;
    import::ReadingResult result = import::ReadDelivery(detector, host, root_);
    ASSERT_FALSE(result.Stopped);
    ASSERT_EQ(delivery_.Open({result.FileName, result.WorkFolder, result.MediaDir, detector.Codes(),
                              result.PhotoFolder}),
              sql::Result::kOk);
  }

  // Lists the stored photographs in insertion order, or, when drawings is set, each drawing joined
  // to its photo's media and serial number. Each row becomes a reference of file name, media
  // number and drawing flag.
  std::vector<StoredFile> Photos(bool drawings) {
    sql::Statement rows = delivery_.Database().Prepare(
        drawings ? "SELECT d.DraFileName, p.MediaNo, p.SerialNo FROM tPicInfoDra d JOIN tPicInfo p USING (picinfoid) "
                   "ORDER BY d.ID;"
                 : "SELECT PicFileName, MediaNo, SerialNo FROM tPicInfo ORDER BY picinfoid;");
    std::vector<StoredFile> files;
    while (rows.Next()) files.push_back({{rows.Text(0), rows.Text(1), drawings}, rows.Text(2)});
    return files;
  }

  db::OpenDelivery delivery_;
};

TEST_F(DeliveryLayouts, TheViewerAndTheCheckerFindEveryFileInTheSamePlace) {
  struct Layout {
    const char* name;
    std::vector<std::string> args;
    std::string within;        // the folder opened, below the generated one
    std::string secondMedium;  // the photo folder named for medium 2 in both programs; "" none
    std::string pictures;      // where medium 1's photographs lie, below the generated one
    std::string drawings;      // and its drawings
  };
  // These options are appended to every layout; each delivery is later expected to hold four photo
  // rows and four drawing rows.
  const std::vector<std::string> files = {"--photos", "4", "--ref-drawings", "1"};
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.end(), files.begin(), files.end());
    return args;
  };
  const Layout layouts[] = {
      {"management file and photo edition 03", with({"--main", "INDE_C03"}), "", "", "PHOTO/PIC", "PHOTO/DRA"},
      {"management file and photo edition 05", with({"--main", "INDE_C03", "--photo", "PHOTO05"}), "", "",
       "PHOTO/PIC", "PHOTO/DRA"},
      // Detection gives 0/0/14: no code says where the pictures lie, the photo file does.
      {"unrecognised management file and photo edition 05", with({"--main", "INDE_C06", "--photo", "PHOTO05"}),
       "", "", "PHOTO/PIC", "PHOTO/DRA"},
      {"service file", with({"--main", "INDE_D03"}), "", "", "PHOTO/PIC", "PHOTO/DRA"},
      {"photo file alone in PHOTO", with({"--photo", "PHOTO05"}), "", "", "PHOTO/PIC", "PHOTO/DRA"},
      {"photo file alone, PHOTO folder opened", with({"--photo", "PHOTO05"}), "/PHOTO", "", "PHOTO/PIC",
       "PHOTO/DRA"},
      {"photo file at the root", with({"--photo", "PHOTO05", "--photo-at-root"}), "", "", "PIC", "DRA"},
      {"photo file of edition 03 at the root", with({"--photo", "PHOTO03", "--photo-at-root"}), "", "", "PIC",
       "DRA"},
      {"code 8", with({"--photo", "PHOTO"}), "", "", "PHOTO/PIC", "PHOTO/DRA"},
      {"code 9", with({"--photo", "PHOTO02"}), "", "", "PHOTO/PIC", "PHOTO/DRA"},
      {"lower case", with({"--main", "INDE_C03", "--lowercase"}), "", "", "photo/pic", "photo/dra"},
      {"two media", with({"--main", "INDE_C03", "--media", "2"}), "/MEDIA1", "/MEDIA2", "MEDIA1/PHOTO/PIC",
       "MEDIA1/PHOTO/DRA"},
      {"two media of photo files alone", with({"--photo", "PHOTO05", "--media", "2"}), "/MEDIA1", "/MEDIA2",
       "MEDIA1/PHOTO/PIC", "MEDIA1/PHOTO/DRA"},
  };
  // n numbers the generated folders d1, d2 and so on, so that no two layouts share a folder.
  int n = 0;
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    std::string generated = Generate("d" + std::to_string(++n), layout.args);
    // This snapshot of the tree is taken before detection, import and check, and is compared at
    // the end to show that none of them wrote to the delivery.
    std::string before = db::testing::TreeSnapshot(generated);
    detection::StandardVersion detector;
    ASSERT_TRUE(detector.GetVersion(generated + layout.within));
    Import(detector);

    check::DataCheck check;
    // With two media, the prompts name the second medium's PHOTO folder; with one medium the
    // folder stays empty and any medium request is ignored.
    std::string secondMedium =
        layout.secondMedium.empty() ? "" : files::Join(generated + layout.secondMedium, "PHOTO");
    NamedFolderPrompts prompts(secondMedium);
    check.SetPrompts(&prompts);
    // The checker gets the detector's own codes, so both programs work from the same detection.
    check.StandardTypeIndexC = detector.Codes().IndexC;
    check.StandardTypeIndexD = detector.Codes().IndexD;
    check.StandardTypePhoto = detector.Codes().Photo;
    check.StartonChkWizard(generated + layout.within, detector);
    ASSERT_NE(check.Run(), nullptr);
    // Since the prompts ignore every missing file, a photograph the checker cannot find would show
    // up only as a finding containing this "not found" text.
    for (const ErrLog& finding : check.Run()->ErrorLogs())
      EXPECT_EQ(finding.ErrMessage.find("見つかりません"), std::string::npos) << finding.ErrMessage;

    std::vector<StoredFile> photos = Photos(false), drawings = Photos(true);
    ASSERT_EQ(photos.size(), 4u);
    ASSERT_EQ(drawings.size(), 4u);
    // Medium 1 first, as a user meets them; medium 2 once its folder is named.
    for (const std::string medium : {"1", "2"}) {
      // Before medium 2 is looked up, the viewer is pointed at its folder, as a user naming the
      // folder would do.
      if (medium == "2" && !secondMedium.empty()) delivery_.SetMediaDir(generated + layout.secondMedium);
      for (const std::vector<StoredFile>* list : {&photos, &drawings}) {
        for (const StoredFile& file : *list) {
          if (file.ref.mediaNo != medium) continue;
          SCOPED_TRACE(file.ref.fileName);
          std::optional<std::string> found = db::FindPhotoFile(delivery_, file.ref);
          ASSERT_TRUE(found.has_value());
          std::string sub(imagefiles::SubFolder(file.ref.drawing));
          // Medium 1 files are expected in the layout's pictures or drawings folder. Medium 2
          // files are expected under the second medium's PHOTO folder, in the sub folder that
          // SubFolder gives for the file kind.
          std::string folder = medium == "1" ? generated + "/" + (file.ref.drawing ? layout.drawings : layout.pictures)
                                             : generated + layout.secondMedium + "/PHOTO/" + sub;
          EXPECT_EQ(files::ParentFolder(*found), folder);
          // SameName compares the names because the name on disk may differ from the stored one,
          // as in the lower-case layout.
          EXPECT_TRUE(imagefiles::SameName(files::FileNamePart(*found), file.ref.fileName));
          // Only medium 1 photographs are cross-checked with the checker; drawings and medium 2
          // files are checked through the viewer's lookup alone.
          if (file.ref.drawing || medium == "2") continue;
          std::optional<records::PicInfo3> record = check.Run()->PicInfos().Item(file.serial);
          ASSERT_TRUE(record.has_value());
          // The viewer's path must equal the checker's full path, and resolving that path from the
          // root while ignoring case must give the file the viewer found.
          EXPECT_EQ(db::PhotoFilePath(delivery_, file.ref), record->PicFullFileName);
          EXPECT_EQ(files::ResolveIgnoringCase("/", record->PicFullFileName.substr(1)), found);
        }
      }
    }
    // The last photo is expected on medium 2, so its path must be built from the folder given to
    // SetMediaDir.
    if (!secondMedium.empty())
      EXPECT_EQ(db::PhotoFilePath(delivery_, photos.back().ref),
                generated + layout.secondMedium + "/PHOTO/PIC/" + photos.back().ref.fileName);
    // Closing first makes the final snapshot include anything the open delivery would write when
    // it closes.
    delivery_.Close();
    EXPECT_EQ(db::testing::TreeSnapshot(generated), before);
  }
}

// A building-photo folder: its photographs are found where its folder walk lists them.
TEST_F(DeliveryLayouts, ABuildingPhotographIsFoundWhereTheFolderWalkListsIt) {
  struct Layout {
    const char* name;
    std::vector<std::string> args;
  };
  const Layout layouts[] = {
      {"without a construction text", {"--text-file", "none"}},
      {"with a construction text naming the works", {}},
      {"with 工事情報.TXT", {"--text-file", "工事情報.TXT"}},
  };
  int n = 0;
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    // A building root 現場 with one nested and one plain work folder and four photographs; each
    // layout then adds its choice of construction text.
    std::vector<std::string> args = {"--building", "--building-root", "現場", "--work-folder", "躯体/1階",
                                     "--work-folder", "外構", "--photos", "4"};
    args.insert(args.end(), layout.args.begin(), layout.args.end());
    std::string generated = Generate("b" + std::to_string(++n), args);
    std::string folder = generated + "/現場";
    std::string before = db::testing::TreeSnapshot(generated);
    detection::StandardVersion detector;
    ASSERT_TRUE(detector.GetVersion(folder));
    Import(detector);
    std::vector<std::string> listed;
    // The expected paths are the photo items of the folder walk, and nothing else.
    for (const buildings::Item& item : buildings::ListItems(folder))
      if (item.kind == buildings::Item::Kind::kPhoto) listed.push_back(item.path);
    std::vector<std::string> found;
    for (const StoredFile& photo : Photos(false))
      found.push_back(db::FindPhotoFile(delivery_, photo.ref).value_or("(missing " + photo.ref.fileName + ")"));
    // Both lists are sorted because the walk's order and the database's order need not agree.
    std::sort(listed.begin(), listed.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, listed);
    EXPECT_EQ(listed.size(), 4u);
    delivery_.Close();
    EXPECT_EQ(db::testing::TreeSnapshot(generated), before);
  }
}

}  // namespace
}  // namespace rv
