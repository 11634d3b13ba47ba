// Registered orderer codes: the store is found through the settings and read with the code
// bound, and a store that cannot be read changes nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "checker/engine/orderer_codes.h"
#include "platform/database.h"
#include "platform/settings.h"

namespace rv::check {
namespace {

namespace fs = std::filesystem;

// Fixture that gives each test its own root under the temp folder, named by process id, with
// config and data subfolders. It points XDG_CONFIG_HOME at the config folder, writes the data
// folder setting, and creates the store there with a tOrder2 table holding the two registered
// codes.
class OrdererCodes : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("rv_orderer_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "config");
    fs::create_directories(root_ / "data");
    // Set before UseDataFolder writes its setting. TearDown unsets the variable and removes the
    // whole root, settings included.
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    // The data folder is written here with a trailing slash. The second test writes folders
    // without one, so both forms are exercised.
    UseDataFolder((root_ / "data").string() + "/");
    sql::Database store;
    // kCreate makes the store file in the data folder. A failed open or insert ends SetUp through
    // ASSERT, so no test runs against a half-built store.
    ASSERT_EQ(store.Open((root_ / "data" / kOrdererStoreName).string(), sql::OpenMode::kCreate),
              sql::Result::kOk);
    ASSERT_EQ(store.Exec("CREATE TABLE tOrder2 (NNOrderCode TEXT);"
                         "INSERT INTO tOrder2 VALUES ('01Z00001'), ('47Z12345');"),
              sql::Result::kOk);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root_);
  }
  // Writes the Path value under Common of "Rokuvia\\7.0", the setting through which the check
  // finds the folder that holds kOrdererStoreName.
  void UseDataFolder(const std::string& folder) {
    settings::WriteSetting("Rokuvia\\7.0", "Common", "Path", folder);
  }
  // Takes the codes by value, lets CheckRegisteredOrdererCode change the copy, and returns it. The
  // default length of 8 matches the eight-character codes in the store.
  RuleCodes After(RuleCodes codes, const std::string& value, int length = 8) {
    CheckRegisteredOrdererCode(codes, value, length);
    return codes;
  }
  fs::path root_;
};

// Only the kForbiddenChar bit is ever cleared, and other bits stay: 47Z12345 with
// kForbiddenChar|kTooLong comes back as kTooLong. It is cleared only for an exact listed value
// checked with length 8. A lower-case letter, a full-width digit, a trailing space, a quote or a
// length of 9 all keep it.
TEST_F(OrdererCodes, ClearsTheForbiddenCharacterOnlyForARegisteredCode) {
  const struct {
    const char* value;
    RuleCodes codes;
    int length;
    RuleCodes expected;
  } cases[] = {
      {"01Z00001", kForbiddenChar, 8, kNoError},
      {"47Z12345", kForbiddenChar | kTooLong, 8, kTooLong},
      {"01Z00002", kForbiddenChar, 8, kForbiddenChar},      // not listed
      {"01z00001", kForbiddenChar, 8, kForbiddenChar},      // form: capital Z only
      {"01Z00001", kForbiddenChar, 9, kForbiddenChar},      // length asked for differs
      {"01Z0000１", kForbiddenChar, 8, kForbiddenChar},     // double-byte digit
      {"01Z00001 ", kForbiddenChar, 8, kForbiddenChar},
      {"'01Z0001", kForbiddenChar, 8, kForbiddenChar},
      {"01Z00001", kTooLong, 8, kTooLong},                  // nothing to clear
  };
  // The failure message names the value and length, since many rows share the same codes.
  for (const auto& c : cases)
    EXPECT_EQ(After(c.codes, c.value, c.length), c.expected) << c.value << " " << c.length;
}

// Three unreadable stores are tried in turn: a folder that was never created, a store without
// tOrder2, and a file that is not a database. In each case kForbiddenChar is left set.
TEST_F(OrdererCodes, AStoreThatCannotBeReadChangesNothing) {
  UseDataFolder((root_ / "nowhere").string());
  EXPECT_EQ(After(kForbiddenChar, "01Z00001"), kForbiddenChar);

  fs::create_directories(root_ / "empty");
  sql::Database store;
  ASSERT_EQ(store.Open((root_ / "empty" / kOrdererStoreName).string(), sql::OpenMode::kCreate),
            sql::Result::kOk);
  ASSERT_EQ(store.Exec("CREATE TABLE other (x TEXT);"), sql::Result::kOk);
  // Closed before the checker reads the same file.
  store.Close();
  UseDataFolder((root_ / "empty").string());
  EXPECT_EQ(After(kForbiddenChar, "01Z00001"), kForbiddenChar);

  fs::create_directories(root_ / "garbage");
  FILE* file = std::fopen((root_ / "garbage" / kOrdererStoreName).c_str(), "w");
  std::fputs("not a database", file);
  std::fclose(file);
  UseDataFolder((root_ / "garbage").string());
  EXPECT_EQ(After(kForbiddenChar, "01Z00001"), kForbiddenChar);
}

// Runs against the store built into RV_BIN_DIR/apps and is skipped when it is absent. 01Z00001
// must be listed there and 99Z99999 must not.
TEST_F(OrdererCodes, TheShippedStoreListsTheCodesOfTheTextList) {
  std::string shipped = std::string(RV_BIN_DIR) + "/apps";
  if (!fs::exists(fs::path(shipped) / kOrdererStoreName)) GTEST_SKIP() << "store not built";
  UseDataFolder(shipped);
  EXPECT_EQ(After(kForbiddenChar, "01Z00001"), kNoError);
  EXPECT_EQ(After(kForbiddenChar, "99Z99999"), kForbiddenChar);
}

}  // namespace
}  // namespace rv::check
