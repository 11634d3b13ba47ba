// Every input a fuzz target ever crashed on, and its seed corpus, replayed through the same
// entry function as the fuzz target, in the normal build and under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/fuzz/building_folder_entry.h"
#include "tests/fuzz/check_data_entry.h"
#include "tests/fuzz/check_delivery_entry.h"
#include "tests/fuzz/check_text_entry.h"
#include "tests/fuzz/detection_entry.h"
#include "tests/fuzz/import_management_entry.h"
#include "tests/fuzz/import_photo_entry.h"
#include "tests/fuzz/xml_load_entry.h"

namespace {

struct Target {
  const char* name;
  void (*entry)(std::string_view);
};

const Target kTargets[] = {
    {"xml_load", &rv::fuzz::FuzzXmlLoad},
    {"detection", &rv::fuzz::FuzzDetection},
    {"check_text", &rv::fuzz::FuzzCheckText},
    {"building_folder", &rv::fuzz::FuzzBuildingFolder},
    {"import_management", &rv::fuzz::FuzzImportManagement},
    {"import_photo", &rv::fuzz::FuzzImportPhoto},
    {"check_delivery", &rv::fuzz::FuzzCheckDelivery},
    {"check_data", &rv::fuzz::FuzzCheckData},
};

const std::filesystem::path kFuzzFolder = std::filesystem::path(RV_FIXTURES) / ".." / "fuzz";

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Inputs are replayed one by one; a broken promise aborts the program and names the file.
int Replay(const Target& target, std::string_view kind) {
  std::filesystem::path folder = kFuzzFolder / kind / target.name;
  int replayed = 0;
  if (!std::filesystem::is_directory(folder)) return replayed;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::fprintf(stderr, "replay %s\n", entry.path().c_str());
    target.entry(Contents(entry.path()));
    ++replayed;
  }
  return replayed;
}

class FuzzReplay : public testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, RegressionInputsRunCleanly) { Replay(GetParam(), "regressions"); }

TEST_P(FuzzReplay, SeedCorpusRunsCleanly) { EXPECT_GT(Replay(GetParam(), "corpus"), 0); }

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
