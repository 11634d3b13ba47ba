// Named pipes and devices where a file is expected: as check data, as a photograph (whole, in
// a grid cell, its header), as a delivery's XML file and as the settings file. Each read must
// come back at once with a refusal; a read that blocks would freeze the window for good, so a
// case that has not returned within seconds fails, and the pipe is then opened for writing to
// set it free.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "platform/files.h"
#include "platform/image_header.h"
#include "platform/readable_file.h"
#include "platform/settings.h"
#include "platform/xml.h"
#include "platform/xml_stream.h"
#include "tests/viewer_db/scratch_folder.h"
#include "viewer/ui/photo_window/picture_loader.h"
#include "viewer/ui/thumbs/picture_work.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

struct ReadCase {
  const char* what;
  // Reads path and tells whether it was refused as it should be.
  std::function<bool(const std::string& path)> refused;
};

std::vector<ReadCase> Cases() {
  return {
      {"check data", [](const std::string& path) {
         std::string bytes;
         return files::ReadWholeFile(path, bytes) == files::ReadOpen::kNotRegular && bytes.empty();
       }},
      {"whole file", [](const std::string& path) { return !files::ReadFile(path); }},
      {"photograph in the photo window and under コピー", [](const std::string& path) {
         viewer::LoadedPicture picture = viewer::ReadPicture(QString::fromStdString(path));
         return picture.image.isNull() && picture.fault == viewer::PictureFault::kNotRegular;
       }},
      {"grid cell", [](const std::string& path) {
         return viewer::thumbs::ReadReduced(QString::fromStdString(path), 160).isNull();
       }},
      {"image header", [](const std::string& path) {
         return !image::ReadImageLayout(path) && !image::ReadImageSize(path) && !image::JpegCutShort(path);
       }},
      {"XML file, whole", [](const std::string& path) { return !xml::Document().Load(path); }},
      {"XML file, streamed", [](const std::string& path) { return !xml::ChildStream().Open(path); }},
  };
}

// Runs read on its own thread; false when it has not come back within seconds (the pipe is
// then opened for writing, which sets a blocked open free, and closed, which ends a read).
bool ReturnsPromptly(const std::string& pipe, const std::function<bool()>& read, bool& result) {
  std::packaged_task<bool()> task(read);
  std::future<bool> done = task.get_future();
  std::thread reader(std::move(task));
  bool prompt = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  if (!prompt) {
    int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  reader.join();
  result = done.get();
  return prompt;
}

class HostileFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pipe_ = temp_.path() + "/P0000001.JPG";
    ASSERT_EQ(::mkfifo(pipe_.c_str(), 0600), 0);
    link_ = temp_.path() + "/link.JPG";
    fs::create_symlink(pipe_, link_);
  }
  db::testing::ScratchFolder temp_;
  std::string pipe_;
  std::string link_;
};

TEST_F(HostileFilesTest, ANamedPipeOrADeviceIsRefusedAtOnceWhereAFileIsRead) {
  for (const ReadCase& c : Cases()) {
    for (const std::string& path : {pipe_, link_, std::string("/dev/zero"), temp_.path()}) {
      bool refused = false;
      EXPECT_TRUE(ReturnsPromptly(pipe_, [&] { return c.refused(path); }, refused)) << c.what << ": " << path;
      EXPECT_TRUE(refused) << c.what << ": " << path;
    }
  }
}

TEST_F(HostileFilesTest, ASettingsFileThatIsANamedPipeReadsAsDefaults) {
  const char* before = std::getenv("XDG_CONFIG_HOME");
  std::string kept = before ? before : "";
  ::setenv("XDG_CONFIG_HOME", temp_.path().c_str(), 1);
  fs::create_directories(temp_.path() + "/Rokuvia");
  ASSERT_EQ(settings::SettingsFilePath(), temp_.path() + "/Rokuvia/settings.ini");
  ASSERT_EQ(::mkfifo(settings::SettingsFilePath().c_str(), 0600), 0);
  std::string pipe = settings::SettingsFilePath();
  bool refused = false;
  EXPECT_TRUE(ReturnsPromptly(pipe, [] { return settings::ReadSetting("app", "section", "name", "default") == "default"; },
                              refused));
  EXPECT_TRUE(refused);
  EXPECT_TRUE(ReturnsPromptly(pipe, [] { return !settings::WriteSetting("app", "section", "name", "value"); }, refused));
  EXPECT_TRUE(refused);
  EXPECT_TRUE(fs::is_fifo(pipe));  // left as it was
  if (before) {
    ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST_F(HostileFilesTest, ARegularFileReadsWhole) {
  std::string path = temp_.path() + "/a.CSV";
  { std::ofstream(path, std::ios::binary) << "abc"; }
  std::string bytes;
  EXPECT_EQ(files::ReadWholeFile(path, bytes), files::ReadOpen::kOk);
  EXPECT_EQ(bytes, "abc");
  EXPECT_EQ(files::ReadWholeFile(path, bytes, 2), files::ReadOpen::kTooLarge);
  EXPECT_EQ(files::ReadWholeFile(temp_.path() + "/none", bytes), files::ReadOpen::kMissing);
}

}  // namespace
}  // namespace rv
