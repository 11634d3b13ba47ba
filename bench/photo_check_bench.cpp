// The photo check of a delivery of 10,000 small photographs against its floor: libxml2
// parsing the same PHOTO.XML plus opening every photo and drawing file and reading its first
// 64 KiB. Then 50,000 photographs against 10,000 (the work must grow linearly) and the peak
// memory of the whole run.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "checker/engine/checker_selection.h"
#include "common/records/pic_info3.h"
#include "platform/xml.h"

namespace {

namespace fs = std::filesystem;
// The two sizes differ by a factor of 5, so linear work gives a ratio near 5; kGrowthCeiling
// allows 10% above that.
constexpr int kSmall = 10000;
constexpr int kLarge = 50000;
constexpr int kRounds = 3;
// The check may cost at most 1.5 times the floor's CPU time at kSmall photos.
constexpr double kFloorCeiling = 1.5;
constexpr double kGrowthCeiling = 5.5;
constexpr double kMemoryCeilingMb = 300;

// The reads no check can avoid: every listed file opened and its head read.
void ReadHeads(const std::vector<std::string>& paths) {
  // Static, so the 64 KiB buffer is allocated once and shared by every call; one read per file
  // reads at most its first 64 KiB.
  static std::vector<char> buffer(64 * 1024);
  for (const std::string& path : paths) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that fails to open is skipped, so the floor does less work rather than stopping.
    if (fd < 0) continue;
    if (read(fd, buffer.data(), buffer.size()) < 0) std::perror(path.c_str());
    close(fd);
  }
}

// Lists the PIC and DRA subfolders; directory_iterator throws if either is missing.
std::vector<std::string> ImagePaths(const fs::path& photoFolder) {
  std::vector<std::string> paths;
  for (const char* sub : {"PIC", "DRA"})
    for (const auto& entry : fs::directory_iterator(photoFolder / sub)) paths.push_back(entry.path().string());
  return paths;
}

// The check as a run makes it; false when it found anything in this clean delivery.
bool CheckPhotos(const fs::path& photoFile) {
  auto checker = rv::check::CreateChecker("CheckPHOTO03");
  // The checker keeps a pointer to records, so records must outlive the Check call below.
  rv::records::PicInfo3s records;
  checker->FileName = photoFile.string();
  checker->StandardType = 9;
  checker->CheckWizard = true;
  checker->PicInfos = &records;
  // The run counts as a failure if Check returns false or logs any error.
  return checker->Check() && checker->ErrorLogs().Count() == 0;
}

}  // namespace

int main() {
  // The process id in the name keeps concurrent runs from sharing a scratch folder.
  fs::path root = fs::temp_directory_path() / ("rv_photo_check_bench_" + std::to_string(getpid()));
  // This is set before any child runs, so every check reads its settings from the scratch folder
  // and not from the user's.
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);  // the standard's settings
  fs::path small = root / "small", large = root / "large";
  auto generate = [](const fs::path& out, int photos) {
    return rv::bench::GenerateDelivery(out.string(), {"--photos", std::to_string(photos), "--ref-drawings", "1"});
  };
  if (!generate(small, kSmall) || !generate(large, kLarge)) {
    std::fprintf(stderr, "photo_check_bench: deliverygen failed\n");
    fs::remove_all(root);
    return 2;
  }
  fs::path smallFile = small / "PHOTO" / "PHOTO.XML", largeFile = large / "PHOTO" / "PHOTO.XML";
  // Only the small delivery's files are listed, because the floor is measured only at kSmall.
  std::vector<std::string> smallImages = ImagePaths(small / "PHOTO");

  double peakMb = 0;
  bool clean = true;
  auto check = [&](const fs::path& photoFile) {
    // Each check runs in its own child; the lambda returns its CPU seconds and keeps the largest
    // peak memory seen and whether every run succeeded.
    rv::bench::ChildRun run = rv::bench::RunInChild([&] { return CheckPhotos(photoFile); });
    clean = clean && run.succeeded;
    peakMb = std::max(peakMb, run.peakMegabytes);
    return run.cpuSeconds;
  };
  rv::bench::InTurn checks =
      rv::bench::MeasureInTurn(kRounds, [&] { return check(smallFile); }, [&] { return check(largeFile); });
  // The small check is measured again, in turn with the floor, so that these two figures come from
  // close moments.
  rv::bench::InTurn againstFloor = rv::bench::MeasureInTurn(
      kRounds, [&] { return check(smallFile); },
      [&] {
        // The floor runs in a child as well, so its CPU time is measured the same way as the
        // check's.
        return rv::bench::RunInChild([&] {
                 rv::xml::Document document;
                 document.Load(smallFile.string());
                 ReadHeads(smallImages);
                 return true;
               }).cpuSeconds;
      });
  fs::remove_all(root);

  // Both pairings measured the small check, so the best of the two is used.
  double smallCheck = std::min(checks.BestFirst(), againstFloor.BestFirst());
  double largeCheck = checks.BestSecond(), floor = againstFloor.BestSecond();
  std::printf("photo check of %d photos: %.1f ms; floor (parse + 64 KiB of each file): %.1f ms\n", kSmall,
              smallCheck * 1000, floor * 1000);
  std::printf("photo check of %d photos: %.1f ms\n", kLarge, largeCheck * 1000);
  std::printf("%d/%d of each round:", kLarge, kSmall);
  // The target uses the median of these per-round ratios.
  for (std::size_t round = 0; round < checks.first.size(); ++round)
    std::printf(" %.2f", checks.second[round] / checks.first[round]);
  std::printf("\n");
  rv::bench::Targets targets("photo_check_bench");
  targets.AtMost("ratio check/floor at " + std::to_string(kSmall), smallCheck / floor, kFloorCeiling);
  targets.AtMost("ratio " + std::to_string(kLarge) + "/" + std::to_string(kSmall) + " checked", checks.MedianRatio(),
                 kGrowthCeiling);
  targets.AtMost("peak memory of a check", peakMb, kMemoryCeilingMb, " MB");
  targets.Require("no finding in a clean delivery", clean);
  return targets.ExitStatus();
}
