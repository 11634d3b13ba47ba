// Loading a 10 MB Shift_JIS photo management file through the XML document and walking every
// node, against `xmllint --noout` on the same file in the same run (best of 3 each). Prints
// the ratio; the target is at most 1.5. Times are CPU times (user + system) of this process and
// of the xmllint process: on a machine shared with builds, wall time mostly measures waiting.
//
// The file uses JIS X 0208 characters only: the extension characters of code page 932 (①, ㈱)
// are outside the Shift_JIS table that xmllint reads with, which would stop it early and make
// the floor look faster than it is.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "bench/bench_support.h"
#include "platform/cp932.h"
#include "platform/xml.h"

extern char** environ;

namespace {

constexpr std::size_t kTargetBytes = 10u * 1000u * 1000u;
constexpr int kRounds = 3;

const char* const kWorkTypes[] = {"道路土工", "舗装工", "排水構造物工", "擁壁工", "橋梁下部工",
                                  "法面工", "仮設工", "防護柵工"};
const char* const kKinds[] = {"掘削工", "路体盛土工", "アスファルト舗装工", "側溝工",
                              "コンクリート擁壁工", "場所打杭工", "植生工", "土留・仮締切工"};
const char* const kDetails[] = {"掘削", "敷均し・締固め", "表層", "Ｌ型側溝", "型枠設置",
                                "鉄筋組立", "種子散布", "鋼矢板打込"};
const char* const kCategories[] = {"着手前及び完成写真", "施工状況写真", "安全管理写真",
                                   "使用材料写真", "品質管理写真", "出来形管理写真"};
const char* const kPlaces[] = {"No.12+5.0 左側", "No.15 右側法面", "Ａ１橋台 前面",
                               "第２工区 終点付近", "ボックスカルバート 上流側"};

// One photo as delivery software writes it: the work type, the drawing, the management value
// and the remarks appear for some photos only.
std::string PhotoBlock(int serial) {
  auto pick = [serial](const auto& list) {
    return std::string(list[static_cast<std::size_t>(serial) % std::size(list)]);
  };
  char file[16], date[16], drawing[16];
  std::snprintf(file, sizeof file, "P%07d.JPG", serial);
  std::snprintf(drawing, sizeof drawing, "D%07d.JPG", serial);
  std::snprintf(date, sizeof date, "2023-%02d-%02d", 1 + serial % 12, 1 + serial % 28);
  std::string s = std::to_string(serial);
  std::string block =
      "<写真情報>\n"
      "<写真ファイル情報>\n"
      "<シリアル番号>" + s + "</シリアル番号>\n"
      "<写真ファイル名>" + file + "</写真ファイル名>\n"
      "<メディア番号>1</メディア番号>\n"
      "<写真MIME>image/jpeg</写真MIME>\n"
      "</写真ファイル情報>\n"
      "<撮影工種区分>\n"
      "<写真-大分類>工事</写真-大分類>\n"
      "<写真区分>" + pick(kCategories) + "</写真区分>\n";
  if (serial % 2 == 0) {
    block += "<工種>" + pick(kWorkTypes) + "</工種>\n"
             "<種別>" + pick(kKinds) + "</種別>\n"
             "<細別>" + pick(kDetails) + "</細別>\n";
  }
  block += "<写真タイトル>" + pick(kDetails) + "状況 その" + s + "</写真タイトル>\n"
           "</撮影工種区分>\n";
  if (serial % 10 == 0) {
    block += "<付加情報>\n"
             "<参考図ファイル名>" + std::string(drawing) + "</参考図ファイル名>\n"
             "<参考図タイトル>" + pick(kWorkTypes) + " 平面図</参考図タイトル>\n"
             "<参考図MIME>image/jpeg</参考図MIME>\n"
             "</付加情報>\n";
  }
  block += "<撮影情報>\n"
           "<撮影箇所>" + pick(kPlaces) + "</撮影箇所>\n"
           "<撮影年月日>" + date + "</撮影年月日>\n"
           "</撮影情報>\n";
  if (serial % 4 == 0) {
    block += "<施工管理値情報><施工管理値>設計値 150mm 実測値 152mm</施工管理値></施工管理値情報>\n";
  }
  if (serial % 3 == 0) {
    block += "<その他><請負者説明文>" + pick(kPlaces) +
             "にて撮影。&amp; 黒板記載事項を確認済み。</請負者説明文></その他>\n";
  }
  return block + "</写真情報>\n";
}

// A photo management file of about kTargetBytes in code page 932; returns the photo count.
int WritePhotoFile(const std::filesystem::path& path) {
  std::string head =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
      "<!DOCTYPE photodata SYSTEM \"PHOTO05.DTD\">\n"
      "<?xml-stylesheet type=\"text/xsl\" href=\"PHOTO05.XSL\"?>\n"
      "<photodata DTD_version=\"05\">\n"
      "\t<基礎情報>\n"
      "\t\t<写真フォルダ名>PHOTO/PIC</写真フォルダ名>\n"
      "\t\t<参考図フォルダ名>PHOTO/DRA</参考図フォルダ名>\n"
      "\t\t<適用要領基準>デジタル写真管理情報基準 令和5年3月</適用要領基準>\n"
      "\t</基礎情報>\n"
      "\t<!-- 写真 -->\n";
  std::string bytes = rv::cp932::FromUtf8(head);
  int photos = 0;
  while (bytes.size() < kTargetBytes) bytes += rv::cp932::FromUtf8(PhotoBlock(++photos));
  bytes += "</photodata>\n";
  std::ofstream(path, std::ios::binary) << bytes;
  return photos;
}

std::size_t Walk(const rv::xml::Node& node) {
  std::size_t visited = 1 + node.nodeName().size() + node.nodeValue().size();
  for (const auto& attribute : node.Attributes()) visited += attribute.Value.size();
  for (const auto& child : node.childNodes()) visited += Walk(child);
  return visited;
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

double CpuSecondsOf(const std::function<void()>& work) {
  double start = ProcessCpuSeconds();
  work();
  return ProcessCpuSeconds() - start;
}

// Runs `xmllint --noout path`; its exit status (-1 when it cannot be run) and CPU seconds.
std::pair<int, double> RunXmllint(const std::string& path) {
  const char* argv[] = {"xmllint", "--noout", path.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xmllint", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    return {-1, 0};
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return {-1, 0};
  return {WEXITSTATUS(status), rv::bench::Seconds(usage.ru_utime) + rv::bench::Seconds(usage.ru_stime)};
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  fs::path file =
      fs::temp_directory_path() / ("xml_load_bench_" + std::to_string(getpid()) + ".xml");
  int photos = WritePhotoFile(file);
  std::uintmax_t size = fs::file_size(file);

  int failures = 0;
  std::size_t visited = 0;
  auto loadAndWalk = [&] {
    rv::xml::Document document;
    if (!document.Load(file.string())) {
      ++failures;
      std::fprintf(stderr, "load failed: %s (line %ld, position %ld)\n",
                   document.parseError().reason.c_str(), document.parseError().Line,
                   document.parseError().linepos);
    }
    visited = 0;
    for (const auto& node : document.childNodes()) visited += Walk(node);
  };
  int lintStatus = 0;
  double ours = 1e9, floor = 1e9;
  for (int round = 0; round < kRounds; ++round) {  // alternating, so both see the same machine
    ours = std::min(ours, CpuSecondsOf(loadAndWalk));
    auto [status, seconds] = RunXmllint(file.string());
    if (status != 0) lintStatus = status;
    floor = std::min(floor, seconds);
  }
  fs::remove(file);

  if (failures || lintStatus != 0) {
    std::fprintf(stderr, "xml_load: no figure (load failures %d, xmllint status %d)\n", failures,
                 lintStatus);
    return 1;
  }
  std::printf("xml_load: %.1f MB Shift_JIS, %d photos, %zu walked\n", size / 1e6, photos,
              visited);
  std::printf("  rv::xml Load + walk  best of %d: %8.1f ms CPU\n", kRounds, ours * 1e3);
  std::printf("  xmllint --noout      best of %d: %8.1f ms CPU\n", kRounds, floor * 1e3);
  rv::bench::Targets targets("xml_load_bench");
  targets.AtMost("ratio load+walk/xmllint", ours / floor, 1.5);
  return targets.ExitStatus();
}
