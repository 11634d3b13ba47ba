// Importing a generated edition-02 photo file of 10,000 and of 50,000 photos (one reference
// drawing each) with ImportPHOTO02 into a fresh photo database. Floor, in the same run: the
// same file loaded into the XML document, plus the rows the import left in tPicInfo,
// tPicInfoDra and tPicInfoFolder inserted again by prepared statements in one transaction.
//
// Prints the import against the floor at 10,000 (target at most 2), 50,000 against 10,000
// (target at most 5.5, linear work), and the peak memory of the process after the imports
// (target under 300 MB).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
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

double Seconds(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string FreshDatabase(const std::string& folder) {
  std::string work = rv::db::CreateWorkFolder(folder);
  if (rv::db::CreateDatabase(work) != rv::db::CreateOutcome::kCreated) return {};
  return work + "/" + std::string(rv::db::kDatabaseFileName);
}

double Import(const std::string& folder, const std::string& photoFile, std::string* database) {
  *database = FreshDatabase(folder);
  rv::import::ImportPHOTO02 reader;
  reader.DatabaseFile = *database;
  reader.PhotoFile = photoFile;
  bool imported = true;
  double seconds = Seconds([&] { imported = reader.ImportXML(); });
  if (!imported) std::fprintf(stderr, "import failed\n");
  return seconds;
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

double Floor(const std::string& folder, const std::string& photoFile, const std::string& imported) {
  const char* const tables[] = {"tPicInfo", "tPicInfoDra", "tPicInfoFolder"};
  std::vector<Rows> rows;
  {
    rv::sql::Database source;
    rv::bench::Require(source.Open(imported, rv::sql::OpenMode::kReadOnly) == rv::sql::Result::kOk,
                       "opening the imported database");
    for (const char* table : tables) rows.push_back(ReadRows(source, table));
  }
  rv::sql::Database target;
  rv::db::OpenWorkDatabase(target, FreshDatabase(folder), rv::sql::OpenMode::kExclusive);
  return Seconds([&] {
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
        rv::bench::Require(insert.Run(), "insert");
        insert.Reset();
      }
    }
    rv::bench::Require(transaction.Commit() == rv::sql::Result::kOk, "commit");
  });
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

  double import10k = 1e9, import50k = 1e9, floor10k = 1e9;
  std::string imported10k, imported50k;
  // Rounds alternate, so that a machine busy with other work slows both sides alike.
  for (int round = 0; round < 3; ++round) {
    import10k = std::min(import10k, Import(folder, smallFile, &imported10k));
    import50k = std::min(import50k, Import(folder, largeFile, &imported50k));
  }
  double peak = rv::bench::PeakMegabytes();
  for (int round = 0; round < 5; ++round) {
    import10k = std::min(import10k, Import(folder, smallFile, &imported10k));
    floor10k = std::min(floor10k, Floor(folder, smallFile, imported10k));
  }

  std::printf("import of 10,000 photos: %.3f s\n", import10k);
  std::printf("import of 50,000 photos: %.3f s\n", import50k);
  std::printf("floor, 10,000 (XML load and the same rows by prepared inserts): %.3f s\n", floor10k);
  rv::bench::Targets targets("photo_import_bench");
  targets.AtMost("ratio import/floor at 10,000", import10k / floor10k, 2.0);
  targets.AtMost("ratio 50,000/10,000 imported", import50k / import10k, 5.5);
  targets.AtMost("peak memory after the imports", peak, 300, " MB");
  fs::remove_all(folder);
  return targets.ExitStatus();
}
