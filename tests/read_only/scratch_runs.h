// A scratch folder per test with generated deliveries, and the headless check and import run
// in-process over them. Settings and temporary files go into the scratch folder, so a run
// leaves nothing behind but what the test looks at.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker/engine/headless_check.h"
#include "tests/detection/delivery_fixture.h"
#include "viewer/import/headless_import.h"

namespace rv::testing {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct RunOutcome {
  int status = -1;
  std::string report;  // the check's JSON report, or the import's log
  std::string errors;
};

class ScratchTest : public ::testing::Test {
 public:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    root_ = fs::temp_directory_path() / ("rv_scratch_" + std::to_string(::getpid()) + "_" + name);
    MakeWritable(root_);
    fs::remove_all(root_);
    fs::create_directories(root_ / "config");
    fs::create_directories(root_ / "tmp");
    fs::create_directories(root_ / "out");
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("TMPDIR");
    MakeWritable(root_);
    fs::remove_all(root_);
  }

  // A delivery written by the generator into root/sub (sub may hold any characters).
  fs::path Generate(const std::string& sub, std::vector<std::string> args) {
    fs::path out = root_ / fs::u8path(sub);
    args.insert(args.begin(), out.string());
    EXPECT_EQ(RunProgram(RV_DELIVERYGEN, args), 0) << "deliverygen failed for " << sub;
    return out;
  }

  RunOutcome Check(const fs::path& delivery) {
    fs::path report = root_ / "out" / ("report" + std::to_string(++runs_) + ".json");
    std::ostringstream errors;
    RunOutcome outcome;
    outcome.status =
        check::RunHeadlessCheck({delivery.string(), report.string(), check::ReportFormat::kJson, false}, errors);
    outcome.report = ReadBytes(report);
    outcome.errors = errors.str();
    return outcome;
  }

  // The database lies outside the delivery; its bytes are returned in report.
  RunOutcome Import(const fs::path& delivery) {
    fs::path database = root_ / "out" / ("import" + std::to_string(++runs_) + ".pvw");
    std::ostringstream out, errors;
    RunOutcome outcome;
    outcome.status = import::RunHeadlessImport({delivery.string(), database.string(), false}, out, errors);
    outcome.report = out.str() + ReadBytes(database);
    outcome.errors = errors.str();
    return outcome;
  }

  static void MakeWritable(const fs::path& root) {
    std::error_code ignored;
    if (!fs::exists(root, ignored)) return;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(root, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
      if (!it->is_symlink(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }

  fs::path root_;
  int runs_ = 0;
};

}  // namespace rv::testing
