// Importing a generated edition-02 photo file of 10,000 and of 50,000 photos (one reference
// drawing each) with ImportPHOTO02 into a fresh photo database. Floor, in the same run: the
// same file loaded into the XML document, plus the rows the import left in tPicInfo,
// tPicInfoDra and tPicInfoFolder inserted again by prepared statements in one transaction.
//
// Prints the import against the floor at 10,000 (target at most 2), 50,000 against 10,000
// (target at most 5.5, linear work: the median of the rounds' ratios), and the peak memory of
// an import (target under 300 MB). Each import and each floor runs in a child process of its
// own and is timed by its CPU time; the two sizes are measured in turn.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "platform/database.h"
#include "platform/xml.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/work_folder.h"
#include "viewer/import/photo/import_photo_xml.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;
constexpr int kRounds = 5;

std::string FreshDatabase(const std::string& folder) {
  std::string work = rv::db::CreateWorkFolder(folder);
  rv::bench::Require(rv::db::CreateDatabase(work) == rv::db::CreateOutcome::kCreated, "creating a database");
  return work + "/" + std::string(rv::db::kDatabaseFileName);
}

// Imports photoFile into database, in a child process of its own.
rv::bench::ChildRun Import(const std::string& photoFile, const std::string& database) {
  return rv::bench::RunInChild([&] {
    rv::import::ImportPHOTO02 reader;
    reader.DatabaseFile = database;
    reader.PhotoFile = photoFile;
    return reader.ImportXML();
  });
}

Rows ReadRows(rv::sql::Database& database, const std::string& table) {
  Rows rows;
  rv::sql::Statement select = database.Prepare("SELECT * FROM " + table + ";");
  while (select.Next()) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int column = 0; column < select.ColumnCount(); ++column) row.push_back(select.Text(column));
  }
  return rows;
}

// The floor's work on the rows that imported holds, in a child process of its own.
rv::bench::ChildRun Floor(const std::string& folder, const std::string& photoFile, const std::string& imported) {
  const char* const tables[] = {"tPicInfo", "tPicInfoDra", "tPicInfoFolder"};
  std::vector<Rows> rows;
  {
    rv::sql::Database source;
    rv::bench::Require(source.Open(imported, rv::sql::OpenMode::kReadOnly) == rv::sql::Result::kOk,
                       "opening the imported database");
    for (const char* table : tables) rows.push_back(ReadRows(source, table));
  }
  std::string database = FreshDatabase(folder);
  rv::bench::ChildRun run = rv::bench::RunInChild([&] {
    rv::sql::Database target;
    rv::db::OpenWorkDatabase(target, database, rv::sql::OpenMode::kExclusive);
    rv::xml::Document document;
    document.Load(photoFile);
    rv::sql::Transaction transaction(target);
    for (std::size_t t = 0; t < rows.size(); ++t) {
      if (rows[t].empty()) continue;
      std::string marks = "?";
      for (std::size_t c = 1; c < rows[t].front().size(); ++c) marks += ", ?";
      rv::sql::Statement insert =
          target.Prepare("INSERT INTO " + std::string(tables[t]) + " VALUES (" + marks + ");");
      for (const std::vector<std::string>& row : rows[t]) {
        for (std::size_t c = 0; c < row.size(); ++c) insert.Bind(static_cast<int>(c + 1), row[c]);
        if (!insert.Run()) return false;
        insert.Reset();
      }
    }
    return transaction.Commit() == rv::sql::Result::kOk;
  });
  fs::remove_all(fs::path(database).parent_path());
  return run;
}

}  // namespace

int main() {
  std::string folder = (fs::temp_directory_path() / ("rv_photo_import_bench_" + std::to_string(getpid()))).string();
  fs::create_directories(folder);
  std::string small = folder + "/d10k", large = folder + "/d50k";
  auto generate = [](const std::string& out, int photos) {
    return rv::bench::GenerateDelivery(out, {"--photo", "PHOTO02", "--photos", std::to_string(photos), "--ref-drawings", "1", "--no-images"});
  };
  if (!generate(small, 10000) || !generate(large, 50000)) {
    std::fprintf(stderr, "deliverygen failed\n");
    return 1;
  }
  std::string smallFile = small + "/PHOTO/PHOTO.XML", largeFile = large + "/PHOTO/PHOTO.XML";

  // Each database goes once measured, so that every round writes to a machine in the same
  // state rather than to one filling with the files of earlier rounds.
  double peak = 0;
  bool imported = true;
  auto importOnce = [&](const std::string& photoFile) {
    std::string database = FreshDatabase(folder);
    rv::bench::ChildRun run = Import(photoFile, database);
    fs::remove_all(fs::path(database).parent_path());
    peak = std::max(peak, run.peakMegabytes);
    imported = imported && run.succeeded;
    return run.cpuSeconds;
  };
  rv::bench::InTurn imports = rv::bench::MeasureInTurn(
      kRounds, [&] { return importOnce(smallFile); }, [&] { return importOnce(largeFile); });

  std::string imported10k = FreshDatabase(folder);
  imported = imported && Import(smallFile, imported10k).succeeded;
  bool floorDone = true;
  rv::bench::InTurn againstFloor = rv::bench::MeasureInTurn(
      kRounds, [&] { return importOnce(smallFile); },
      [&] {
        rv::bench::ChildRun run = Floor(folder, smallFile, imported10k);
        floorDone = floorDone && run.succeeded;
        return run.cpuSeconds;
      });
  double import10k = std::min(imports.BestFirst(), againstFloor.BestFirst());
  double import50k = imports.BestSecond(), floor10k = againstFloor.BestSecond();

  std::printf("import of 10,000 photos: %.3f s\n", import10k);
  std::printf("import of 50,000 photos: %.3f s\n", import50k);
  std::printf("floor, 10,000 (XML load and the same rows by prepared inserts): %.3f s\n", floor10k);
  std::printf("50,000/10,000 of each round:");
  for (std::size_t round = 0; round < imports.first.size(); ++round)
    std::printf(" %.2f", imports.second[round] / imports.first[round]);
  std::printf("\n");
  rv::bench::Targets targets("photo_import_bench");
  targets.AtMost("ratio import/floor at 10,000", import10k / floor10k, 2.0);
  targets.AtMost("ratio 50,000/10,000 imported", imports.MedianRatio(), 5.5);
  targets.AtMost("peak memory of an import of 50,000", peak, 300, " MB");
  targets.Require("every import and floor run succeeded", imported && floorDone);
  fs::remove_all(folder);
  return targets.ExitStatus();
}
