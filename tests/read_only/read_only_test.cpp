// Neither program writes into a delivery: the check, the import and detection leave every
// name, size, content, mode and time of a read-only delivery as it was. The tests run as root,
// whom read-only modes do not stop, so the proof is the fingerprint of the tree, not the modes.
#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/detection/standard_version.h"
#include "tests/read_only/scratch_runs.h"

namespace rv::testing {
namespace {

// Folds each byte into the hash by xor and then multiply, so a changed byte or a changed order
// changes the result in practice. The hash only has to tell contents apart within one run.
std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// One line per entry: relative name, kind, mode, size, modification time and content hash.
std::map<std::string, std::string> Fingerprint(const fs::path& root) {
  std::map<std::string, std::string> lines;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    struct stat info {};
    // lstat describes a link itself rather than its target, so a changed link shows up as a
    // changed link.
    EXPECT_EQ(::lstat(entry.path().c_str(), &info), 0) << entry.path();
    std::string line = std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " +
                       std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
    // Only regular files are read and hashed. Directories and links are compared by mode, size and
    // time.
    if (S_ISREG(info.st_mode)) line += " " + std::to_string(Fnv1a(ReadBytes(entry.path())));
    lines[fs::relative(entry.path(), root).string()] = line;
  }
  // The recursive iterator never yields the root itself, so the root's mode and modification time
  // are added under ".". A new or removed top-level entry changes that time.
  struct stat info {};
  ::lstat(root.c_str(), &info);
  lines["."] = std::to_string(info.st_mode) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
               std::to_string(info.st_mtim.tv_nsec);
  return lines;
}

// Directories keep read and execute so the programs can still walk the tree. Files keep only read.
void MakeReadOnly(const fs::path& root) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    fs::permissions(entry.path(),
                    entry.is_directory() ? fs::perms::owner_read | fs::perms::owner_exec |
                                               fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec
                                         : fs::perms::owner_read | fs::perms::group_read |
                                               fs::perms::others_read);
  // The loop sets only what lies below the root, so the root's write bits are removed here and its
  // other bits are left as they were.
  fs::permissions(root, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

class ReadOnlyDelivery : public ScratchTest {};

TEST_F(ReadOnlyDelivery, CheckImportAndDetectionLeaveTheTreeAsItWas) {
  // Spaces, both kinds of quote and non-ASCII characters in the folder name catch any run that
  // builds a shell command or a path unquoted.
  const std::string awkward = "納品 'データ' \"第1回\" 写真";
  struct Case {
    const char* name;
    std::string folder;
    std::vector<std::string> args;
  } cases[] = {
      {"civil works with photos and drawings", "plain",
       {"--main", "INDE_C03", "--photos", "3", "--ref-drawings", "1", "--supplement"}},
      {"civil works on an awkward path", awkward,
       {"--main", "INDE_C03", "--photos", "3", "--ref-drawings", "1", "--fault", "missing-item"}},
      {"survey on an awkward path", awkward + " 測量", {"--main", "INDE_D03", "--photos", "2"}},
      {"photos at the root, lower case", awkward + " 小文字",
       {"--main", "INDE_C02", "--photo-at-root", "--lowercase", "--photos", "2"}},
      {"building photos on an awkward path", awkward + " 建築", {"--building", "--photos", "3"}},
      {"an unrecognised management file beside photo edition 05", awkward + " 未知",
       {"--main", "INDE_C06", "--photo", "PHOTO05", "--photos", "3", "--ref-drawings", "1", "--unclassified", "1"}},
      {"a photo file alone in PHOTO", awkward + " 写真のみ", {"--photo", "PHOTO05", "--photos", "2", "--ref-drawings", "1"}},
      {"a photo file alone at the root", awkward + " 写真のみ直下",
       {"--photo", "PHOTO05", "--photo-at-root", "--photos", "2", "--ref-drawings", "1"}},
      {"photo edition 01 alone", awkward + " 01", {"--photo", "PHOTO", "--photos", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path delivery = Generate(c.folder, c.args);
    MakeReadOnly(delivery);
    // Taken after MakeReadOnly, so the permission changes themselves are not counted as writes.
    const std::map<std::string, std::string> before = Fingerprint(delivery);
    // More than three entries proves the generator wrote a real delivery, not an empty folder that
    // would trivially stay unchanged.
    ASSERT_GT(before.size(), 3u);

    detection::StandardVersion detector;
    EXPECT_TRUE(detector.GetVersion(delivery.string()));
    RunOutcome check = Check(delivery);
    // Status 0 and 1 both pass, because some cases build faults into the delivery on purpose.
    EXPECT_LT(check.status, 2) << check.errors;  // a run was made
    RunOutcome import = Import(delivery);
    EXPECT_EQ(import.status, 0) << import.errors;

    // Comparing whole maps catches added and removed names as well as changed ones.
    EXPECT_EQ(Fingerprint(delivery), before);
  }
}

}  // namespace
}  // namespace rv::testing
