// The file phase: media in turn with the media prompt, missing files with the file prompt,
// file names that would leave the photo folders, and the producer's paths outside the wizard.
#include <fcntl.h>

#include <functional>

#include "tests/checker_photo/photo_check_fixture.h"
#include "tests/detection/delivery_fixture.h"

namespace rv::testing {
namespace {

// Answers from a script and remembers what was asked.
class ScriptedPrompts : public check::CheckPrompts {
 public:
  std::vector<MediaAnswer> media;
  std::vector<std::string> folders;  // the folder given with each Resume
  std::vector<FileAnswer> files;
  std::function<void()> beforeFileAnswer = [] {};
  std::vector<std::string> asked;

  MediaAnswer AskForMedium(const std::string& message, std::string& sourceFolder) override {
    asked.push_back("media: " + message + " @ " + sourceFolder);
    MediaAnswer answer = Next(media, MediaAnswer::kCancel);
    if (answer == MediaAnswer::kResume) sourceFolder = Next(folders, std::string());
    return answer;
  }
  FileAnswer AskMissingFile(const std::string& message) override {
    asked.push_back("file: " + message);
    beforeFileAnswer();
    return Next(files, FileAnswer::kIgnoreAll);
  }

 private:
  template <class T>
  static T Next(std::vector<T>& script, T otherwise) {
    if (script.empty()) return otherwise;
    T next = script.front();
    script.erase(script.begin());
    return next;
  }
};

using Media = check::CheckPrompts::MediaAnswer;
using Files = check::CheckPrompts::FileAnswer;

const std::string kInsertTwo =
    "media: '2' 枚目のディスクを挿入し [続行] をクリックしてください。\r\n"
    "読み込み元が異なる場合は場所を指定してください。 @ ";

class FilePhase : public PhotoCheckTest {
 protected:
  // Four photos with a drawing each over two media, as MEDIA1 and MEDIA2.
  fs::path TwoMedia() {
    fs::path out = root_ / "delivery";
    EXPECT_EQ(RunProgram(RV_DELIVERYGEN, {out.string(), "--photos", "4", "--media", "2",
                                          "--ref-drawings", "1"}),
              0);
    return out;
  }
};

TEST_F(FilePhase, TwoMediaWithTheSecondInAnotherFolder) {
  fs::path delivery = TwoMedia();
  fs::path second = delivery / "media2" / "photo";  // chosen in other letter case
  ScriptedPrompts prompts;
  prompts.media = {Media::kResume};
  prompts.folders = {second.string()};
  EXPECT_EQ(Check(9, delivery / "MEDIA1" / "PHOTO" / "PHOTO.XML", {.prompts = &prompts}),
            std::vector<std::string>{});
  EXPECT_EQ(prompts.asked,
            (std::vector<std::string>{kInsertTwo + (delivery / "MEDIA1" / "PHOTO").string()}));
}

// The folder named at the media prompt may be the second disc, its PHOTO folder or its PIC
// folder: each holds the medium's photographs (drawings are found where the folder names
// them too, so the PIC folder alone leaves them missing).
TEST_F(FilePhase, TheFolderNamedForAMediumMayBeTheDiscThePhotoFolderOrThePicFolder) {
  fs::path delivery = TwoMedia();
  const std::vector<std::string> drawingsMissing = {
      "1 1 3 1 参考図ファイル '\\DRA\\D0000003.JPG' が見つかりません。",
      "1 1 4 1 参考図ファイル '\\DRA\\D0000004.JPG' が見つかりません。"};
  const std::pair<fs::path, std::vector<std::string>> answers[] = {
      {delivery / "MEDIA2", {}},
      {delivery / "MEDIA2" / "PHOTO", {}},
      {delivery / "MEDIA2" / "PHOTO" / "PIC", drawingsMissing},
  };
  for (const auto& [folder, findings] : answers) {
    SCOPED_TRACE(folder.string());
    ScriptedPrompts prompts;
    prompts.media = {Media::kResume};
    prompts.folders = {folder.string()};
    EXPECT_EQ(Check(9, delivery / "MEDIA1" / "PHOTO" / "PHOTO.XML", {.prompts = &prompts}), findings);
    EXPECT_EQ(prompts.asked.size(), findings.empty() ? 1u : 2u);  // the medium; the first missing drawing
  }
}

TEST_F(FilePhase, AnswersAtTheMediaPrompt) {
  fs::path delivery = TwoMedia();
  fs::path file = delivery / "MEDIA1" / "PHOTO" / "PHOTO.XML";
  const std::vector<std::string> secondMediumMissing = {
      "1 1 3 0 写真ファイル '\\PIC\\P0000003.JPG' が見つかりません。",
      "1 1 3 1 参考図ファイル '\\DRA\\D0000003.JPG' が見つかりません。",
      "1 1 4 0 写真ファイル '\\PIC\\P0000004.JPG' が見つかりません。",
      "1 1 4 1 参考図ファイル '\\DRA\\D0000004.JPG' が見つかりません。"};
  {
    // A folder without the medium brings the prompt back for the same medium.
    ScriptedPrompts prompts;
    prompts.media = {Media::kResume, Media::kIgnore};
    prompts.folders = {(root_ / "nowhere").string()};
    EXPECT_EQ(Check(9, file, {.prompts = &prompts}), secondMediumMissing);
    EXPECT_EQ(prompts.asked.size(), 3u);  // twice the medium, once the first missing file
    EXPECT_EQ(prompts.asked[1], kInsertTwo + (root_ / "nowhere").string());
    EXPECT_FALSE(aborted_);
  }
  {
    ScriptedPrompts prompts;
    prompts.media = {Media::kCancel};
    EXPECT_EQ(Check(9, file, {.prompts = &prompts}), std::vector<std::string>{});
    EXPECT_TRUE(aborted_);
  }
  {
    // The run without windows: the medium is skipped, its files are noted.
    EXPECT_EQ(Check(9, file, {}), secondMediumMissing);
  }
  {
    // Media beyond the delivery's count are not visited; their photos are noted as such.
    EXPECT_EQ(Check(9, file, {.mediaMax = 1}),
              (std::vector<std::string>{"1 1 3 0 メディア番号が総枚数に収まっていません。",
                                        "1 1 4 0 メディア番号が総枚数に収まっていません。"}));
  }
}

TEST_F(FilePhase, RetryIgnoreAndIgnoreAllAtTheFilePrompt) {
  std::string photos;
  for (const char* serial : {"1", "2", "3", "4", "5"}) photos += Photo02(serial, kWorks);
  WriteImage(root_ / "PHOTO" / "PIC" / "P0000002.JPG");  // only the second is there at first
  ScriptedPrompts prompts;
  prompts.media = {Media::kIgnore};  // the first file of the medium is missing as well
  prompts.files = {Files::kRetry, Files::kIgnore, Files::kIgnoreAll};
  int answers = 0;
  prompts.beforeFileAnswer = [&] {
    if (answers++ == 0) WriteImage(root_ / "PHOTO" / "PIC" / "P0000001.JPG");  // put in place
  };
  EXPECT_EQ(Check(2, Photo02File("<ソフトウェア情報/>" + photos), {.portal = true, .prompts = &prompts}),
            (std::vector<std::string>{"1 1 3 0 写真ファイル '\\PIC\\P0000003.JPG' が見つかりません。",
                                      "1 1 4 0 写真ファイル '\\PIC\\P0000004.JPG' が見つかりません。",
                                      "1 1 5 0 写真ファイル '\\PIC\\P0000005.JPG' が見つかりません。"}));
  EXPECT_EQ(prompts.asked,
            (std::vector<std::string>{
                "media: '1' 枚目のディスクを挿入し [続行] をクリックしてください。\r\n"
                "読み込み元が異なる場合は場所を指定してください。 @ " + (root_ / "PHOTO").string(),
                "file: 写真ファイル '\\PIC\\P0000001.JPG' が見つかりません。",
                "file: 写真ファイル '\\PIC\\P0000003.JPG' が見つかりません。",
                "file: 写真ファイル '\\PIC\\P0000004.JPG' が見つかりません。"}));
}

TEST_F(FilePhase, NamesThatWouldLeaveThePhotoFoldersAreNotFound) {
  WriteImage(root_ / "PHOTO" / "X.JPG");
  WriteImage(root_ / "PHOTO" / "PIC" / "SUB" / "X.JPG");
  std::string photos = Photo02("1", kWorks, "", "../X.JPG") + Photo02("2", kWorks, "", "SUB/X.JPG") +
                       Photo02("3", kWorks, "", "..");
  std::vector<std::string> found =
      Check(2, Photo02File("<ソフトウェア情報/>" + photos), {.portal = true});
  for (const char* missing : {"1 1 1 0 写真ファイル '\\PIC\\../X.JPG' が見つかりません。",
                              "1 1 2 0 写真ファイル '\\PIC\\SUB/X.JPG' が見つかりません。",
                              "1 1 3 0 写真ファイル '\\PIC\\..' が見つかりません。"})
    EXPECT_NE(std::find(found.begin(), found.end(), missing), found.end()) << missing;
}

// A link in PIC is followed while it stays inside the delivery; one that leads out of it
// counts as missing, in its own letter case or found by the listing.
TEST_F(FilePhase, LinksThatLeadOutOfTheDeliveryAreNotFollowed) {
  fs::path outside = root_.string() + "-outside";
  WriteImage(root_ / "ELSEWHERE" / "P1.JPG");
  WriteImage(outside / "P2.JPG");
  fs::create_directories(root_ / "PHOTO" / "PIC");
  fs::create_symlink(root_ / "ELSEWHERE" / "P1.JPG", root_ / "PHOTO" / "PIC" / "P0000001.JPG");
  fs::create_symlink(outside / "P2.JPG", root_ / "PHOTO" / "PIC" / "P0000002.JPG");
  fs::create_symlink("../../../" + outside.filename().string() + "/P2.JPG", root_ / "PHOTO" / "PIC" / "p0000003.jpg");
  std::string photos = Photo02("1", kWorks) + Photo02("2", kWorks) + Photo02("3", kWorks);
  EXPECT_EQ(Check(2, Photo02File("<ソフトウェア情報/>" + photos), {.portal = true}),
            (std::vector<std::string>{"1 1 2 0 写真ファイル '\\PIC\\P0000002.JPG' が見つかりません。",
                                      "1 1 3 0 写真ファイル '\\PIC\\P0000003.JPG' が見つかりません。"}));
  fs::remove_all(outside);
}

TEST_F(FilePhase, OutsideTheWizardTheProducersPathIsOnlyTestedForExistence) {
  fs::path elsewhere = root_ / "producer" / "P0000001.JPG";
  WriteImage(elsewhere);
  fs::perms before = fs::status(elsewhere).permissions();
  WriteImage(root_ / "PHOTO" / "PIC" / "P0000001.JPG");
  std::string present = Photo02("1", kWorks, "", "P0000001.JPG<!-- " + elsewhere.string() + " -->");
  std::string absent = Photo02("2", kWorks, "", "P0000002.JPG<!--C:\\写真\\P0000002.JPG-->");
  EXPECT_EQ(Check(2, Photo02File("<ソフトウェア情報/>" + present + absent),
                  {.wizard = false, .portal = true}),
            (std::vector<std::string>{"2 1 2 0 ファイル 'P0000002.JPG' が見つかりません。"}));
  EXPECT_EQ(fs::status(elsewhere).permissions(), before);
  EXPECT_EQ(records_.Item("1")->PicFullFileName, elsewhere.string());
}

}  // namespace
}  // namespace rv::testing
