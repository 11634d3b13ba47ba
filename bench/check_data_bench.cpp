// Opening a check-data file of 20,000 lines against 20,000 photographs, as 閲覧チェックデータを開く
// does it: the whole read, and the longest step of 64 lines (what the window thread spends at
// a time between two turns of its event loop). Floor, for comparison: the former look-up of a
// line, which compared IFNULL(column, '') and so read every photograph, timed on 500 lines
// and scaled to the file. Then a file whose second line is 64 MB of commas: its time and the
// peak memory of a child process reading it (formerly each comma became a string).
//
// Prints the seconds; the target is well under one second for the whole file and a few
// milliseconds a step.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/bench_support.h"
#include "platform/cp932.h"
#include "platform/database.h"
#include "viewer/db/check_data.h"
#include "viewer/db/display_items.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/work_folder.h"

namespace {

using rv::sql::Database;
constexpr int kPhotos = 20'000;
constexpr std::size_t kStep = 64;
constexpr int kFormerSample = 500;

constexpr const char* kFormerLookUp =
    "SELECT picinfoid FROM tPicInfo WHERE IFNULL(PicFileName, '') = ? AND IFNULL(Folder1, '') = ? "
    "AND IFNULL(Folder2, '') = ? AND IFNULL(Folder3, '') = ? AND IFNULL(Folder4, '') = ? "
    "AND IFNULL(Folder5, '') = ? AND IFNULL(PicFileTitle, '') = ? ORDER BY picinfoid LIMIT 1;";

std::string MakeDatabase(const std::string& folder) {
  std::string work = rv::db::CreateWorkFolder(folder);
  rv::bench::Require(rv::db::CreateDatabase(work) == rv::db::CreateOutcome::kCreated, "database");
  Database database;
  rv::bench::Require(rv::db::OpenWorkDatabase(database, work + "/picinfo.pvw", rv::sql::OpenMode::kExclusive) ==
                         rv::sql::Result::kOk,
                     "open");
  rv::bench::Require(database.Exec("BEGIN;") == rv::sql::Result::kOk, "begin");
  rv::sql::Statement insert = database.Prepare(
      "INSERT INTO tPicInfo (picinfoid, PicFileName, Folder1, Folder2, Folder3, Folder4, Folder5, PicFileTitle, "
      "viewflag, FolderID, ViewNo) VALUES (?, ?, '工事', '施工状況写真', ?, ?, '', ?, ?, 1, ?);");
  for (int id = 1; id <= kPhotos; ++id) {
    char name[16];
    std::snprintf(name, sizeof name, "P%07d.JPG", id);
    insert.BindAll(id, std::string(name), "道路土工" + std::to_string(id % 40), "掘削工" + std::to_string(id % 7),
                   "状況 その" + std::to_string(id), 1 + id % 2, id);
    rv::bench::Require(insert.Run(), "insert");
    insert.Reset();
  }
  rv::bench::Require(database.Exec("COMMIT;") == rv::sql::Result::kOk, "commit");
  return work + "/picinfo.pvw";
}

}  // namespace

int main() {
  std::string folder = std::filesystem::temp_directory_path() / "rv_check_data_bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string path = MakeDatabase(folder);
  Database database;
  rv::bench::Require(rv::db::OpenWorkDatabase(database, path, rv::sql::OpenMode::kExclusive) == rv::sql::Result::kOk,
                     "open");
  std::optional<std::string> bytes = rv::db::CheckDataFileBytes(database);
  rv::bench::Require(bytes.has_value(), "save");
  std::vector<std::string> lines = rv::db::CheckDataFileLines(*bytes);

  double longestStep = 0;
  int read = 0;
  double whole = rv::bench::BestSeconds(3, [&] {
    rv::db::CheckDataReader reader(database, *bytes);
    for (;;) {
      auto start = std::chrono::steady_clock::now();
      bool more = reader.Step(kStep);
      longestStep = std::max(longestStep, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      if (!more) break;
    }
    rv::db::CheckDataResult result = reader.Finish();
    rv::bench::Require(result.outcome == rv::db::CheckDataOutcome::kApplied, "apply");
    read = result.linesRead;
  });

  rv::sql::Statement former = database.Prepare(kFormerLookUp);
  double formerSample = rv::bench::BestSeconds(1, [&] {
    for (int i = 1; i <= kFormerSample; ++i) {
      std::optional<std::vector<std::string>> fields = rv::db::SplitCheckDataLine(lines[static_cast<std::size_t>(i)]);
      for (int column = 0; column < 7; ++column) former.Bind(column + 1, (*fields)[static_cast<std::size_t>(column)]);
      rv::bench::Require(former.Next(), "former look-up");
      former.Reset();
    }
  });

  std::string commas = rv::cp932::FromUtf8(rv::db::CheckDataLine(std::vector<std::string>(
                           rv::db::CheckDataHeader().begin(), rv::db::CheckDataHeader().end()))) +
                       "\r\n" + std::string(64u << 20, ',') + "\r\n";
  double commaSeconds = 0;
  rv::bench::ChildRun commaRun = rv::bench::RunInChild([&] {
    // A connection of the child's own: the parent's is not to be used across the fork.
    Database scratch;
    if (scratch.Open(":memory:", rv::sql::OpenMode::kCreate) != rv::sql::Result::kOk ||
        scratch.Exec("CREATE TABLE tPicInfo (picinfoid INTEGER, PicFileName TEXT, Folder1 TEXT, Folder2 TEXT, "
                     "Folder3 TEXT, Folder4 TEXT, Folder5 TEXT, PicFileTitle TEXT, viewflag INTEGER);") !=
            rv::sql::Result::kOk)
      return false;
    auto start = std::chrono::steady_clock::now();
    rv::db::CheckDataResult result = rv::db::CheckDataReader(scratch, commas).Finish();
    commaSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result.outcome == rv::db::CheckDataOutcome::kNothingRead;
  });

  std::printf("check data: %d lines against %d photographs read in %.3f s, longest step of %zu lines %.2f ms\n", read,
              kPhotos, whole, kStep, longestStep * 1000);
  std::printf("former look-up: %.3f s for %d lines, so some %.1f s for the file\n", formerSample, kFormerSample,
              formerSample * kPhotos / kFormerSample);
  std::printf("a line of 64 MB of commas: %s, %.1f s CPU, peak %.0f MB\n", commaRun.succeeded ? "read" : "FAILED",
              commaRun.cpuSeconds, commaRun.peakMegabytes);
  (void)commaSeconds;
  std::filesystem::remove_all(folder);
  return 0;
}
