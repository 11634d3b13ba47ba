/*
 * Tests the settings store, which keeps string and binary values keyed by application, section and
 * name in one file under XDG_CONFIG_HOME. Each test points XDG_CONFIG_HOME at a fresh folder
 * before any call, so SettingsFilePath and every read and write use that folder. Writes report
 * success as a bool. Reads never fail: a missing key, a missing, unreadable or garbled file all
 * yield the caller's default, or "" for binary values.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace rv::settings {
namespace {

namespace fs = std::filesystem;

// Every test gets its own empty configuration folder.
class SettingsStore : public ::testing::Test {
 protected:
  // The process id and test name keep parallel runs apart. remove_all first clears whatever a
  // crashed earlier run left behind.
  void SetUp() override {
    home_ = fs::temp_directory_path() /
            ("rv-settings-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(home_);
    fs::create_directories(home_);
    ::setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(home_); }
  fs::path home_;
};

TEST_F(SettingsStore, FileLivesUnderXdgConfigHome) {
  // The file sits one folder below the configuration home, hence two parent_path steps.
  EXPECT_EQ(fs::path(SettingsFilePath()).parent_path().parent_path(), home_);
  ASSERT_TRUE(WriteSetting("RokuviaXMLChecker", "Window", "Left", "120"));
  EXPECT_TRUE(fs::exists(SettingsFilePath()));
}

// The keys include backslashes, non-ASCII text and characters that INI-style or quoting formats
// treat as special. The values include CR LF, a lone blank and an empty string, each of which must
// come back byte for byte.
TEST_F(SettingsStore, ApplicationKeysSectionsAndNamesRoundTrip) {
  struct Case {
    const char *app, *section, *name, *value;
  };
  const Case cases[] = {
      {"RokuviaXMLChecker", "frmCheckWizard", "Left", "1200"},
      {"RokuviaXMLビューア7.0", "Settings", "FolderLevel", "3"},
      {"RokuviaXMLビューア7.0", "表示", "フォント名", "ＭＳ ゴシック"},
      {"Rokuvia\\7.0", "dtchk", "INDEX_C", "2"},
      {"Rokuvia\\7.0", "frmCheckPHOTO", "chk写真タイトル", "1"},
      {"RokuviaXMLChecker", "Recent", "Path", "/media/cdrom/写真 (1)/INDEX_C.XML"},
      {"RokuviaXMLChecker", "Recent", "Odd", "@ByteArray(x) ; # = \"q\" \\ [s]"},
      {"RokuviaXMLChecker", "Recent", "Lines", "one\r\ntwo"},
      {"RokuviaXMLChecker", "Recent", "Blank", " "},
      {"RokuviaXMLビューア7.0", "frmMain", "ColumnWidths", "1200,800, 450"},
      {"RokuviaXMLChecker", "Recent", "Empty", ""},
  };
  // Every value is written before any is read back, so a later write that rewrote the file must
  // not lose an earlier key.
  for (const auto& c : cases) ASSERT_TRUE(WriteSetting(c.app, c.section, c.name, c.value));
  for (const auto& c : cases) {
    EXPECT_EQ(ReadSetting(c.app, c.section, c.name, "absent"), c.value) << c.app << c.name;
  }
  // Keys that differ only by the backslash stay apart.
  EXPECT_EQ(ReadSetting("Rokuvia", "dtchk", "INDEX_C", "absent"), "absent");
  EXPECT_EQ(ReadSetting("Rokuvia7.0", "dtchk", "INDEX_C", "absent"), "absent");
}

// All 256 byte values, followed by two NULs and 0xFF, make 259 bytes. This catches truncation at
// NUL and any text conversion of high bytes.
TEST_F(SettingsStore, BinaryValuesKeepEveryByte) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  bytes += std::string("\0\0\xff", 3);
  ASSERT_TRUE(WriteBinarySetting("Rokuvia\\7.0", "dtchk", "CheckPhotoCols", bytes));
  EXPECT_EQ(ReadBinarySetting("Rokuvia\\7.0", "dtchk", "CheckPhotoCols"), bytes);
  // A binary value that was never written reads as "", with no default to pass.
  EXPECT_EQ(ReadBinarySetting("Rokuvia\\7.0", "dtchk", "Missing"), "");
}

TEST_F(SettingsStore, ReadingNeverFails) {
  EXPECT_EQ(ReadSetting("RokuviaXMLChecker", "Nothing", "Here", "7"), "7");
  EXPECT_EQ(ReadSetting("", "", "", "d"), "d");
  // An unreadable store reads as empty.
  fs::create_directories(fs::path(SettingsFilePath()));  // a folder where the file should be
  EXPECT_EQ(ReadSetting("RokuviaXMLChecker", "Window", "Left", "d"), "d");
  // Writing is the one path that reports the failure.
  EXPECT_FALSE(WriteSetting("RokuviaXMLChecker", "Window", "Left", "1"));
}

TEST_F(SettingsStore, GarbageFileReadsAsDefaults) {
  fs::create_directories(fs::path(SettingsFilePath()).parent_path());
  // The bytes mimic a byte order mark, broken section brackets, an empty key and control
  // characters.
  std::ofstream(SettingsFilePath(), std::ios::binary) << "\xff\xfe[[[\n=\n\x01\x02garbage";
  EXPECT_EQ(ReadSetting("RokuviaXMLChecker", "Window", "Left", "d"), "d");
  EXPECT_EQ(ReadBinarySetting("RokuviaXMLChecker", "Window", "Left"), "");
}

TEST_F(SettingsStore, DeleteRemovesOneValueOrAWholeSection) {
  WriteSetting("Rokuvia\\7.0", "dtchk", "A", "1");
  WriteSetting("Rokuvia\\7.0", "dtchk", "B", "2");
  WriteSetting("Rokuvia\\7.0", "other", "A", "3");
  // The three-argument form removes a single name. The two-argument form at 572 removes a whole
  // section, and the section "other" must survive it.
  DeleteSetting("Rokuvia\\7.0", "dtchk", "A");
  EXPECT_EQ(ReadSetting("Rokuvia\\7.0", "dtchk", "A", "-"), "-");
  EXPECT_EQ(ReadSetting("Rokuvia\\7.0", "dtchk", "B", "-"), "2");
  DeleteSetting("Rokuvia\\7.0", "dtchk");
  EXPECT_EQ(ReadSetting("Rokuvia\\7.0", "dtchk", "B", "-"), "-");
  EXPECT_EQ(ReadSetting("Rokuvia\\7.0", "other", "A", "-"), "3");
}

}  // namespace
}  // namespace rv::settings
