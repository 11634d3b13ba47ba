// Detection of a delivery of 20,000 photographs against its floor: one parse of the same
// PHOTO.XML. Detection must read that file whole, so the ratio should stay near 1.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "common/detection/standard_version.h"
#include "platform/xml.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr int kPhotos = 20000;
constexpr int kRounds = 5;
constexpr double kCeiling = 1.3;

double BestSeconds(const std::function<void()>& work) {
  double best = 1e9;
  for (int i = 0; i < kRounds; ++i) {
    auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

bool GenerateDelivery(const std::string& out) {
  fs::path generator = fs::canonical("/proc/self/exe").parent_path().parent_path() / "tools" / "deliverygen";
  std::string program = generator.string(), photos = std::to_string(kPhotos);
  const char* argv[] = {program.c_str(), out.c_str(), "--main", "INDE_C03", "--photos", photos.c_str(),
                        "--ref-drawings", "1", "--no-images", nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main() {
  fs::path folder = fs::temp_directory_path() / ("rv_detection_bench_" + std::to_string(getpid()));
  if (!GenerateDelivery(folder.string())) {
    std::fprintf(stderr, "detection_bench: deliverygen failed\n");
    return 2;
  }
  std::string photoFile = (folder / "PHOTO" / "PHOTO.XML").string();
  double floor = BestSeconds([&] {
    rv::xml::Document document;
    document.Load(photoFile);
  });
  bool ok = true;
  double detection = BestSeconds([&] {
    rv::detection::StandardVersion version;
    ok = version.GetVersion(folder.string()) && version.PhotoFilePath() == photoFile && ok;
  });
  fs::remove_all(folder);
  double ratio = detection / floor;
  std::printf("detection of %d photos: %.1f ms; parse of PHOTO.XML: %.1f ms; ratio %.2f (ceiling %.1f)\n", kPhotos,
              detection * 1000, floor * 1000, ratio, kCeiling);
  return ok && ratio <= kCeiling ? 0 : 1;
}
