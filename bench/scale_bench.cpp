// The whole programs side by side with their floors, on deliveries of 10,000, 50,000 and
// 200,000 photographs that bench/scale-deliveries writes:
//   --detect  against `xmllint --noout` of the same PHOTO.XML
//   --report  against `xmllint --noout` plus a stat of every file of the photo folder
//   --import  against `xmllint --noout` plus the SQLite shell inserting the imported rows in
//             one transaction
// Each figure is the best of a few rounds of the CPU time (user + system) of the child
// process, the measure least disturbed by a shared machine; each round measures every program
// and floor at every size in turn. The wall time is printed beside it. Peak memory is the
// child's peak resident size.
//
// Usage: scale_bench DIR [ROUNDS]   (DIR holds d10000, d50000 and d200000)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSizes[] = {10000, 50000, 200000};

struct Run {
  double cpu = 1e9;   // seconds, best of the rounds
  double wall = 1e9;  // seconds, best of the rounds
  double peakMb = 0;  // the largest of the rounds
  bool ok = true;

  void Add(const Run& other) {
    cpu = std::min(cpu, other.cpu);
    wall = std::min(wall, other.wall);
    peakMb = std::max(peakMb, other.peakMb);
    ok = ok && other.ok;
  }
};

// Runs a program with its output silenced (and stdin from a file when given).
Run Spawn(const std::vector<std::string>& words, int okStatusUpTo = 0, const std::string& input = "") {
  std::vector<char*> argv;
  std::vector<std::string> copy = words;
  for (std::string& word : copy) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  Run run;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  if (rc != 0 || wait4(pid, &status, 0, &usage) != pid) {
    run.ok = false;
    return run;
  }
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.cpu = rv::bench::Seconds(usage.ru_utime) + rv::bench::Seconds(usage.ru_stime);
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) <= okStatusUpTo;
  return run;
}

// The stat of every file under folder, timed in this process. The paths are listed a batch at
// a time outside the timing, so that this process stays small: a spawned program's peak
// resident size counts the memory of the process that spawned it.
Run StatAll(const fs::path& folder) {
  Run run;
  run.cpu = run.wall = 0;
  std::vector<std::string> batch;
  auto statBatch = [&] {
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    auto start = std::chrono::steady_clock::now();
    struct stat info {};
    for (const std::string& path : batch) run.ok = stat(path.c_str(), &info) == 0 && run.ok;
    run.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    getrusage(RUSAGE_SELF, &after);
    using rv::bench::Seconds;
    run.cpu += Seconds(after.ru_utime) + Seconds(after.ru_stime) - Seconds(before.ru_utime) - Seconds(before.ru_stime);
    batch.clear();
  };
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) batch.push_back(entry.path().string());
    if (batch.size() == 4096) statBatch();
  }
  statBatch();
  return run;
}

Run Sum(const Run& a, const Run& b) {
  return {a.cpu + b.cpu, a.wall + b.wall, std::max(a.peakMb, b.peakMb), a.ok && b.ok};
}

struct Figures {
  Run detect, lint, report, stats, import, sqlite;
  Run ReportFloor() const { return Sum(lint, stats); }
  Run ImportFloor() const { return Sum(lint, sqlite); }
};

std::vector<std::string> ImportWords(const std::string& viewer, const fs::path& delivery, const std::string& database) {
  return {viewer, "--import", delivery.string(), "--database", database, "--force"};
}

void Print(const char* what, int photos, const Run& ours, const Run& floor) {
  std::printf("%-7s %7d photos: %7.2f s CPU (%6.2f s wall, peak %6.0f MB); floor %7.2f s CPU (%6.2f s wall)\n",
              what, photos, ours.cpu, ours.wall, ours.peakMb, floor.cpu, floor.wall);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scale_bench DIR [ROUNDS]   (write DIR with bench/scale-deliveries)\n");
    return 2;
  }
  fs::path dir = argv[1];
  int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
  std::string checker = (build / "apps" / "RVXMLCHK").string();
  std::string viewer = (build / "apps" / "rvvw70").string();
  fs::path scratch = fs::temp_directory_path() / ("rv_scale_bench_" + std::to_string(getpid()));
  fs::create_directories(scratch);
  // The checker runs the standard's checks, whatever this user has stored.
  setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);

  rv::bench::Targets targets("scale_bench");
  // What each size's rounds run on: its files, and the rows the floor inserts, which are the
  // ones the import stores.
  struct Size {
    int photos = 0;
    fs::path delivery, photoFile;
    std::string database, floorDatabase, dump;
    Figures figures;
  };
  std::vector<Size> sizes;
  for (int photos : kSizes) {
    Size size;
    size.photos = photos;
    size.delivery = dir / ("d" + std::to_string(photos));
    size.photoFile = size.delivery / "PHOTO" / "PHOTO.XML";
    if (!fs::exists(size.photoFile)) {
      std::fprintf(stderr, "scale_bench: %s missing; skipped\n", size.photoFile.c_str());
      continue;
    }
    std::string name = std::to_string(photos);
    size.database = (scratch / ("import" + name + ".db")).string();
    size.floorDatabase = (scratch / ("floor" + name + ".db")).string();
    size.dump = (scratch / ("rows" + name + ".sql")).string();
    Run first = Spawn(ImportWords(viewer, size.delivery, size.database));
    targets.Require("import of " + name + " photos", first.ok);
    Spawn({"sh", "-c", "sqlite3 '" + size.database + "' .dump > '" + size.dump + "'"});
    sizes.push_back(std::move(size));
  }
  // Each round measures every size, so that the figures of two sizes, whose ratio is the
  // growth, come from moments as close as those of a program and its floor: a machine whose
  // speed drifts over the minutes of a run would otherwise set one size's slow moment against
  // another's fast one.
  for (int round = 0; round < rounds; ++round) {
    for (Size& size : sizes) {
      Figures& f = size.figures;
      f.lint.Add(Spawn({"xmllint", "--noout", size.photoFile.string()}));
      f.detect.Add(Spawn({checker, "--detect", size.delivery.string()}));
      f.stats.Add(StatAll(size.delivery / "PHOTO"));
      f.report.Add(Spawn({checker, "--report", "/dev/null", size.delivery.string()}, 1));
      fs::remove(size.floorDatabase);
      f.sqlite.Add(Spawn({"sqlite3", size.floorDatabase}, 0, size.dump));
      f.import.Add(Spawn(ImportWords(viewer, size.delivery, size.database)));
    }
  }
  std::map<int, Figures> figures;
  for (const Size& size : sizes) {
    const Figures& f = size.figures;
    std::string name = std::to_string(size.photos);
    targets.Require("floors of " + name + " photos", f.lint.ok && f.stats.ok && f.sqlite.ok);
    targets.Require("detection and report of " + name + " photos", f.detect.ok && f.report.ok);
    Print("detect", size.photos, f.detect, f.lint);
    Print("report", size.photos, f.report, f.ReportFloor());
    Print("import", size.photos, f.import, f.ImportFloor());
    figures[size.photos] = f;
  }
  fs::remove_all(scratch);

  std::string n = "200000";
  if (figures.count(200000)) {
    const Figures& f = figures[200000];
    targets.AtMost("--detect/xmllint at " + n, f.detect.cpu / f.lint.cpu, 0.5);
    targets.AtMost("--detect peak at " + n, f.detect.peakMb, 64, " MB");
    targets.AtMost("--report peak at " + n, f.report.peakMb, 300, " MB");
    targets.AtMost("--import peak at " + n, f.import.peakMb, 300, " MB");
  }
  for (int photos : {50000, 200000}) {
    if (!figures.count(photos)) continue;
    const Figures& f = figures[photos];
    std::string at = " at " + std::to_string(photos);
    targets.AtMost("--report/(xmllint + stats)" + at, f.report.cpu / f.ReportFloor().cpu, 1.0);
    targets.AtMost("--import/(xmllint + sqlite3)" + at, f.import.cpu / f.ImportFloor().cpu, 1.2);
  }
  if (figures.count(50000) && figures.count(200000)) {
    const Figures& small = figures[50000];
    const Figures& large = figures[200000];
    targets.AtMost("--report growth 50,000 to 200,000", large.report.cpu / small.report.cpu, 4.4);
    targets.AtMost("--import growth 50,000 to 200,000", large.import.cpu / small.import.cpu, 4.4);
  }
  targets.Require("at least one delivery measured", !figures.empty());
  return targets.ExitStatus();
}
