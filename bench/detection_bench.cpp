// Detection of a delivery of 20,000 photographs against its floor: one parse of the same
// PHOTO.XML. Detection must read that file whole, so the ratio should stay near 1.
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
constexpr double kCeiling = 1.3;

}  // namespace

int main() {
  fs::path folder = fs::temp_directory_path() / ("rv_detection_bench_" + std::to_string(getpid()));
  if (!rv::bench::GenerateDelivery(folder.string(), {"--main", "INDE_C03", "--photos", std::to_string(kPhotos), "--ref-drawings", "1", "--no-images"})) {
    std::fprintf(stderr, "detection_bench: deliverygen failed\n");
    return 2;
  }
  std::string photoFile = (folder / "PHOTO" / "PHOTO.XML").string();
  double floor = rv::bench::BestSeconds(kRounds, [&] {
    rv::xml::Document document;
    document.Load(photoFile);
  });
  bool ok = true;
  double detection = rv::bench::BestSeconds(kRounds, [&] {
    rv::detection::StandardVersion version;
    ok = version.GetVersion(folder.string()) && version.PhotoFilePath() == photoFile && ok;
  });
  fs::remove_all(folder);
  double ratio = detection / floor;
  std::printf("detection of %d photos: %.1f ms; parse of PHOTO.XML: %.1f ms; ratio %.2f (ceiling %.1f)\n", kPhotos,
              detection * 1000, floor * 1000, ratio, kCeiling);
  return ok && ratio <= kCeiling ? 0 : 1;
}
