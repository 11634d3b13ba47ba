// Detection of a delivery of 20,000 photographs against one load of the same PHOTO.XML as a
// document. Detection streams that file, reading a few header facts and learning only that
// the rest is well formed, so it takes about half the time of the load and little memory.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "common/detection/standard_version.h"
#include "platform/xml.h"

namespace {

namespace fs = std::filesystem;
constexpr int kPhotos = 20000;
constexpr int kRounds = 5;
constexpr double kCeiling = 0.5;
constexpr double kMemoryCeilingMb = 64;

}  // namespace

int main() {
  fs::path folder = fs::temp_directory_path() / ("rv_detection_bench_" + std::to_string(getpid()));
  if (!rv::bench::GenerateDelivery(folder.string(), {"--main", "INDE_C03", "--photos", std::to_string(kPhotos), "--ref-drawings", "1", "--no-images"})) {
    std::fprintf(stderr, "detection_bench: deliverygen failed\n");
    return 2;
  }
  std::string photoFile = (folder / "PHOTO" / "PHOTO.XML").string();
  bool ok = true;
  auto detect = [&] {
    rv::detection::StandardVersion version;
    ok = version.GetVersion(folder.string()) && version.PhotoFilePath() == photoFile && ok;
  };
  auto load = [&] {
    rv::xml::Document document;
    document.Load(photoFile);
  };
  // Detection first, so that the peak is its own and not the document's.
  double detection = rv::bench::BestSeconds(kRounds, detect);
  double peak = rv::bench::PeakMegabytes();
  double floor = 1e9;
  for (int round = 0; round < kRounds; ++round) {  // alternating, so both see the same machine
    floor = std::min(floor, rv::bench::BestSeconds(1, load));
    detection = std::min(detection, rv::bench::BestSeconds(1, detect));
  }
  fs::remove_all(folder);
  std::printf("detection of %d photos: %.1f ms; load of PHOTO.XML as a document: %.1f ms\n", kPhotos,
              detection * 1000, floor * 1000);
  rv::bench::Targets targets("detection_bench");
  targets.AtMost("ratio detection/document load", detection / floor, kCeiling);
  targets.AtMost("peak memory of detection", peak, kMemoryCeilingMb, " MB");
  targets.Require("detection finds the photo file", ok);
  return targets.ExitStatus();
}
