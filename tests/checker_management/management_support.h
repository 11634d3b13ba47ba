// Running one management-file checker on a file, with the settings store in a temporary
// folder, and reading its findings back as comparable rows.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "checker/engine/checker_selection.h"
#include "checker/engine/management_settings.h"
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

// One edit of a base document: the first occurrence of from becomes to.
struct Edit {
  std::string from, to;
};

inline std::string Edited(std::string text, const std::vector<Edit>& edits) {
  for (const Edit& edit : edits) {
    std::size_t at = text.find(edit.from);
    EXPECT_NE(at, std::string::npos) << "no \"" << edit.from << "\" in the document";
    if (at != std::string::npos) text.replace(at, edit.from.size(), edit.to);
  }
  return text;
}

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

  fs::path root_;
};

}  // namespace rv::check::testing_support
