// Running one management-file checker on a file, with the settings store in a temporary
// folder, and reading its findings back as comparable rows.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "checker/engine/checker_selection.h"
#include "checker/engine/check_switches.h"
#include "platform/settings.h"

namespace rv::check::testing_support {

namespace fs = std::filesystem;

struct Finding {
  int severity;
  std::string message;
  int source;
  int item;
  friend bool operator==(const Finding&, const Finding&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Finding& f) {
    return out << "{" << f.severity << ", \"" << f.message << "\", " << f.source << ", "
               << f.item << "}";
  }
};

struct Result {
  bool checked = false;
  std::vector<Finding> findings;
  int dateMin = 0, dateMax = 0, mediaMax = 0;
};

// One edit of a base document: the first occurrence of from (or, with through, the text from
// there to the end of the next occurrence of through) becomes to.
struct Edit {
  std::string from, to, through;
};

inline std::string Edited(std::string text, const std::vector<Edit>& edits) {
  for (const Edit& edit : edits) {
    std::size_t at = text.find(edit.from);
    EXPECT_NE(at, std::string::npos) << "no \"" << edit.from << "\" in the document";
    if (at == std::string::npos) continue;
    std::size_t end = at + edit.from.size();
    if (!edit.through.empty()) {
      std::size_t last = text.find(edit.through, at);
      EXPECT_NE(last, std::string::npos) << "no \"" << edit.through << "\" in the document";
      if (last != std::string::npos) end = last + edit.through.size();
    }
    text.replace(at, end - at, edit.to);
  }
  return text;
}

// A hand-written management file of tests/fixtures/management.
inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(RV_FIXTURES) + "/management/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One file, edited from a fixture, checked under a standard code.
struct Case {
  const char* what;
  int code;
  std::vector<Edit> edits;
  std::vector<Finding> expected;
};

class ManagementCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("rv_management_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "config");
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root_);
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) {
    fs::path path = root_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  static Result Run(std::string_view checkerName, const std::string& path, int standardType) {
    std::unique_ptr<FileChecker> checker = CreateChecker(checkerName);
    EXPECT_NE(checker, nullptr) << checkerName;
    Result result;
    if (checker == nullptr) return result;
    checker->FileName = path;
    checker->StandardType = standardType;
    result.checked = checker->Check();
    for (const ErrLog& log : checker->ErrorLogs())
      result.findings.push_back({log.ErrType, log.ErrMessage, log.SrcID1, log.SrcID2});
    result.dateMin = checker->DateMin;
    result.dateMax = checker->DateMax;
    result.mediaMax = checker->MediaMax;
    return result;
  }

  Result RunText(std::string_view checkerName, const std::string& xml, int standardType) {
    return Run(checkerName, WriteFile("INDEX.XML", xml), standardType);
  }

  // Custom mode of a family with the given values stored.
  static void StoreCustom(std::string_view modeValue, std::string_view section,
                          const std::vector<std::pair<std::string, std::string>>& values) {
    settings::WriteSetting(kCheckSettingsApp, kModeSection, modeValue, "0");
    for (const auto& [name, value] : values)
      settings::WriteSetting(kCheckSettingsApp, section, name, value);
  }

  // Each case's findings, in the order in which the checker wrote them.
  void CheckCases(std::string_view checkerName, const std::string& fixture,
                  const std::vector<Case>& cases) {
    std::string base = Fixture(fixture);
    ASSERT_FALSE(base.empty()) << fixture;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      Result result = RunText(checkerName, Edited(base, c.edits), c.code);
      EXPECT_TRUE(result.checked);
      EXPECT_EQ(result.findings, c.expected);
    }
  }

  fs::path root_;
};

}  // namespace rv::check::testing_support
