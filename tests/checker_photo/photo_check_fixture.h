// A photo delivery written by hand into a temporary folder, checked by the photo checker of
// its standard code, with the findings as one line each: severity, source, ids 2 and 3,
// message.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "checker/engine/checker_selection.h"
#include "common/records/pic_info3.h"
#include "platform/settings.h"
#include "tests/checker_photo/image_fixtures.h"

namespace rv::testing {

namespace fs = std::filesystem;

// A photo of edition 02 with the given serial number; extra goes after its file block.
inline std::string Photo02(const std::string& serial, const std::string& classes,
                           const std::string& extra = "", const std::string& file = "") {
  // An empty file argument gives the default name built from the serial: "1" gives P0000001.JPG,
  // the name of the images RunCases writes.
  std::string name = file.empty() ? "P000000" + serial + ".JPG" : file;
  // classes goes into the classification block before the fixed title, and extra goes after the
  // shooting block, so a case can add a second title or other tags in those places.
  return "<写真情報><写真ファイル情報><シリアル番号>" + serial + "</シリアル番号><写真ファイル名>" +
         name + "</写真ファイル名><メディア番号>1</メディア番号><写真MIME>image/jpeg</写真MIME>"
         "</写真ファイル情報><撮影工種区分>" + classes + "<写真タイトル>題</写真タイトル>"
         "</撮影工種区分><撮影情報><撮影年月日>2007-05-10</撮影年月日></撮影情報>" + extra +
         "</写真情報>";
}

// A major class and category pair that edition 02 cases use as a complete classification giving no
// finding.
inline const std::string kWorks = "<写真-大分類>工事</写真-大分類><写真区分>施工状況写真</写真区分>";

// folders defaults to both folder tags; callers pass other folder tags to exercise the folder
// rules.
inline std::string Photo02File(const std::string& body, const std::string& version = "02",
                               const std::string& folders = "<写真フォルダ名>PHOTO/PIC</写真フォルダ名>"
                                                            "<参考図フォルダ名>PHOTO/DRA</参考図フォルダ名>") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE photodata SYSTEM \"PHOTO02.DTD\">\n"
         "<photodata DTD_version=\"" + version + "\"><基礎情報>" + folders + "</基礎情報>" + body +
         "</photodata>";
}

// How one check is run.
struct CheckRun {
  // The defaults leave the date and media limits so wide that no finding depends on them unless a
  // test narrows them; prompts stays null unless given.
  bool wizard = true;
  bool portal = false;
  int dateMin = -99999999, dateMax = 99999999, mediaMax = 99999999;
  check::CheckPrompts* prompts = nullptr;
};

class PhotoCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own folder named from the process id and the test name; any '/' is
    // replaced so the name stays one path component.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    root_ = fs::temp_directory_path() / ("rv_photo_" + std::to_string(getpid()) + "_" + name);
    // Anything left by an earlier run with the same process id and test name is removed first.
    fs::remove_all(root_);
    fs::create_directories(root_ / "PHOTO" / "PIC");
    fs::create_directories(root_ / "PHOTO" / "DRA");
    // The configuration home points into root_, and tests delete root_/config to start again from
    // no stored settings.
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root_);
  }

  void Setting(const std::string& section, const std::string& name, const std::string& value) {
    // The section may be a backslash path such as dtchk\PHOTO; the application key is fixed for
    // every write.
    settings::WriteSetting("Rokuvia\\7.0", section, name, value);
  }
  // The user's own settings instead of the standard's.
  void OwnSettings() { Setting("dtchk", "PHOTO", "0"); }

  // By default the image is a 160x120 JPEG header, small enough to be noted when pixel and size
  // limits apply.
  void WriteImage(const fs::path& path, const std::string& bytes = Jpeg(160, 120)) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  // An empty photoFolder means root_/PHOTO; the returned path is the PHOTO.XML just written.
  fs::path WriteFile(const std::string& xml, const fs::path& photoFolder = {}) {
    fs::path folder = photoFolder.empty() ? root_ / "PHOTO" : photoFolder;
    fs::create_directories(folder);
    std::ofstream(folder / "PHOTO.XML", std::ios::binary | std::ios::trunc) << xml;
    return folder / "PHOTO.XML";
  }

  // Selects the checker for standardType, copies each CheckRun field into it, runs it, and turns
  // each error log into one line of "type id1 id2 id3 message".
  std::vector<std::string> Check(int standardType, const fs::path& file, const CheckRun& run) {
    std::unique_ptr<check::FileChecker> checker =
        check::CreateChecker(check::SelectPhotoChecker(0, 0, standardType));
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function returning a value; a
    // null checker fails the test and gives no findings.
    EXPECT_NE(checker, nullptr);
    if (!checker) return {};
    // Clearing first keeps records_ to what this run stored, since the fixture keeps it across
    // calls.
    records_.Clear();
    checker->FileName = file.string();
    checker->StandardType = standardType;
    checker->CheckWizard = run.wizard;
    checker->Portal = run.portal;
    checker->DateMin = run.dateMin;
    checker->DateMax = run.dateMax;
    checker->MediaMax = run.mediaMax;
    checker->PicInfos = &records_;
    checker->Prompts = run.prompts;
    checker->Check();
    // aborted_ is kept for tests to read after the checker is gone.
    aborted_ = checker->AbortFlag();
    std::vector<std::string> found;
    for (const ErrLog& log : checker->ErrorLogs())
      found.push_back(std::to_string(log.ErrType) + " " + std::to_string(log.SrcID1) + " " +
                      std::to_string(log.SrcID2) + " " + std::to_string(log.SrcID3) + " " +
                      log.ErrMessage);
    return found;
  }
  // Writes the xml to root_/PHOTO/PHOTO.XML, then checks that path.
  std::vector<std::string> Check(int standardType, const std::string& xml, const CheckRun& run = {}) {
    return Check(standardType, WriteFile(xml), run);
  }

  fs::path root_;
  records::PicInfo3s records_;
  bool aborted_ = false;
};

}  // namespace rv::testing
