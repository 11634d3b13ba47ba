// What the benchmarks share: the best time of a few rounds, the generator of their
// deliveries, and the resident and peak memory of the process.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace rv::bench {

// A step without which the figures mean nothing (a database write); exits with status 2 when
// it failed.
inline void Require(bool done, const char* what) {
  if (done) return;
  std::fprintf(stderr, "benchmark: %s failed\n", what);
  std::exit(2);
}

// The best wall-clock seconds of rounds runs of work: the least disturbed by the machine.
inline double BestSeconds(int rounds, const std::function<void()>& work) {
  double best = 1e9;
  for (int i = 0; i < rounds; ++i) {
    auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// Seconds of a time that getrusage or wait4 reports.
inline double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// What a child process spent: CPU seconds (user and system) and its peak resident size.
struct ChildRun {
  bool succeeded = false;
  double cpuSeconds = 0;
  double peakMegabytes = 0;
};

// Runs work in a child process of its own; it succeeded when work returned true and the child
// ended normally. Each run starts from the memory a new process has, as a user's run of the
// program does: run in the benchmark's own process, work that grows the heap past what an
// earlier round left pays for fresh pages while smaller work reuses freed ones, and a growth
// figure would set the one against the other. CPU time leaves out the time the scheduler gives
// to other processes on a shared machine.
inline ChildRun RunInChild(const std::function<bool()>& work) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) _exit(work() ? 0 : 1);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {};
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
          static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// Two measurements taken in turn, rounds times each; each returns the seconds it measured, so
// that it can leave its set-up out. Taken in turn, a machine whose speed drifts during the run
// slows both alike.
struct InTurn {
  std::vector<double> first;
  std::vector<double> second;

  double BestFirst() const { return *std::min_element(first.begin(), first.end()); }
  double BestSecond() const { return *std::min_element(second.begin(), second.end()); }
  // The median over the rounds of second / first. The two sides of a round ran moments apart,
  // so a round that a busy moment slowed on one side only is outvoted by the others.
  double MedianRatio() const {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < first.size(); ++i) ratios.push_back(second[i] / first[i]);
    std::sort(ratios.begin(), ratios.end());
    std::size_t middle = ratios.size() / 2;
    return ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
  }
};
inline InTurn MeasureInTurn(int rounds, const std::function<double()>& first,
                            const std::function<double()>& second) {
  InTurn measured;
  for (int round = 0; round < rounds; ++round) {
    measured.first.push_back(first());
    measured.second.push_back(second());
  }
  return measured;
}

// Runs deliverygen, which lies beside the benchmarks in the build tree, writing a delivery to
// out; its own output is silenced. True when it succeeded.
inline bool GenerateDelivery(const std::string& out, const std::vector<std::string>& options) {
  std::string program = (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
                         "tools" / "deliverygen").string();
  std::vector<std::string> words{program, out};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return rc == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the SQLite shell, read-only, on database with the statements (no double quotes in
// them), its output thrown away.
inline void Shell(const std::string& database, const std::string& statements) {
  std::string command = "sqlite3 -readonly '" + database + "' \"" + statements + "\" > /dev/null";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "sqlite3 failed: %s\n", command.c_str());
}

// The figures a benchmark promises. Each is printed with its target as it is measured; the
// exit status is non-zero when any missed, and each missed one is named on stderr.
class Targets {
 public:
  explicit Targets(std::string program) : program_(std::move(program)) {}

  // Prints "what: value (target <= ceiling)" and remembers whether it held.
  void AtMost(const std::string& what, double value, double ceiling, const char* unit = "") {
    bool held = value <= ceiling;
    std::printf("%s: %.2f%s (target <= %.2f%s)%s\n", what.c_str(), value, unit, ceiling, unit,
                held ? "" : "  MISSED");
    std::fflush(stdout);
    if (!held) missed_.push_back(what);
  }
  // A condition that the figures rest on (the work succeeded, the result is right).
  void Require(const std::string& what, bool held) {
    if (!held) missed_.push_back(what);
  }
  int ExitStatus() const {
    for (const std::string& what : missed_) std::fprintf(stderr, "%s: missed: %s\n", program_.c_str(), what.c_str());
    return missed_.empty() ? 0 : 1;
  }

 private:
  std::string program_;
  std::vector<std::string> missed_;
};

// The resident size of the process now, for benchmarks that show memory staying flat.
inline double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace rv::bench
