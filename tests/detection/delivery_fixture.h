// Generated deliveries in a temporary folder, for the detection tests.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// This is the process environment, handed to posix_spawn so that the child inherits variables such
// as XDG_CONFIG_HOME.
extern char** environ;

namespace rv::testing {

// Runs a program with an argument list (no shell); its exit status, or -1.
inline int RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& stdoutPath = "/dev/null") {
  // argv points into program and args, which outlive the spawn, and it ends with the null entry
  // that exec requires.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout goes to stdoutPath, which is created or truncated; its stderr is discarded.
  posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn reports failure through its return value, not through errno.
  if (rc != 0) return -1;
  int status = 0;
  // A wait error or a child ended by a signal both count as failure, -1.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Parameterised test names contain '/', which would otherwise create nested folders.
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id and test name keep parallel runs and different tests apart, and removing
    // first clears anything left from an earlier run.
    root_ = std::filesystem::temp_directory_path() / ("rv_detection_" + std::to_string(getpid()) + "_" + name);
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Writes a delivery with deliverygen into root/sub and returns its path.
  std::string Generate(const std::string& sub, std::vector<std::string> args) {
    std::string out = (root_ / std::filesystem::u8path(sub)).string();
    // The output folder goes first, ahead of the caller's options.
    args.insert(args.begin(), out);
    // This is EXPECT rather than ASSERT, so the path is still returned and the caller's own checks
    // report what is missing.
    EXPECT_EQ(RunProgram(RV_DELIVERYGEN, args), 0) << "deliverygen failed for " << sub;
    return out;
  }

  std::filesystem::path root_;
};

}  // namespace rv::testing
