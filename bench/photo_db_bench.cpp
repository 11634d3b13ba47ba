// Filing photos into the classification folders of a fresh photo database, as the photo import
// does it (one unit of work per photo: the folder chain, the position in the folder and the
// photo row), for 10,000 and 50,000 photos. Floor: the same photo rows written by one prepared
// insert in a single transaction, in the same run. Best of 5 each.
//
// Prints two ratios: 50,000 against 10,000 filed photos (target at most 5.5, linear work), and
// filing 50,000 against the floor for 50,000 (target at most 2); and, for information, the
// recount of the folders' photo numbers after filing 50,000 against the same floor.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/bench_support.h"
#include "platform/database.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/photo_folders.h"
#include "viewer/db/work_folder.h"

namespace {

using rv::sql::Database;
constexpr int kRounds = 5;

const char* const kCategories[] = {"着手前及び完成写真", "施工状況写真", "安全管理写真",
                                   "使用材料写真", "品質管理写真", "出来形管理写真"};
const char* const kWorkTypes[] = {"道路土工", "舗装工", "排水構造物工", "擁壁工", "橋梁下部工",
                                  "法面工", "仮設工", "防護柵工"};
const char* const kKinds[] = {"掘削工", "路体盛土工", "アスファルト舗装工", "側溝工",
                              "コンクリート擁壁工", "場所打杭工", "植生工"};
const char* const kDetails[] = {"掘削", "敷均し・締固め", "表層", "Ｌ型側溝", "型枠設置"};

constexpr const char* kInsertPhoto =
    "INSERT INTO tPicInfo (picinfoid, SerialNo, PicFileName, MediaNo, PicFileMIME, Folder1, "
    "Folder2, Folder3, Folder4, Folder5, FolderID, FolderID1, FolderID2, ViewNo, PicFileTitle, "
    "ShootDate, FlagsPrint1, FlagsPrint2, FlagsPrint3, FlagsXMLExport, KeyFlags) "
    "VALUES (?, ?, ?, '1', 'image/jpeg', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '20230401', 1, 1, 1, 1, ?);";

struct Photo {
  std::string fileName;
  rv::db::FolderNames names;
  std::string title;
};

// Every fifth photo goes into one large folder, so that a cost growing with the folder's size
// would show; the others spread over some hundreds of folders, a quarter without work type.
Photo MakePhoto(int serial) {
  auto pick = [serial](const auto& list, int stride) {
    return std::string_view(list[static_cast<std::size_t>(serial / stride) % std::size(list)]);
  };
  char file[16];
  std::snprintf(file, sizeof file, "P%07d.JPG", serial);
  Photo photo{file, {}, "状況 その" + std::to_string(serial)};
  photo.names[0] = "工事";
  if (serial % 5 == 0) {
    photo.names[1] = "施工状況写真";
    photo.names[2] = "その他";
  } else {
    photo.names[1] = pick(kCategories, 1);
    if (serial % 4 != 0) {
      photo.names[2] = pick(kWorkTypes, 3);
      photo.names[3] = pick(kKinds, 7);
      photo.names[4] = pick(kDetails, 11);
    }
  }
  return photo;
}

void InsertPhoto(Database& db, int serial, const Photo& photo, rv::db::FolderPlacement placement,
                 int viewNo) {
  rv::sql::Statement& insert = db.Cached(kInsertPhoto);
  insert.BindAll(serial, std::to_string(serial), photo.fileName, photo.names[0], photo.names[1],
                 photo.names[2], photo.names[3], photo.names[4], placement.folderId2,
                 placement.folderId1, placement.folderId2, viewNo, photo.title,
                 serial % 7 == 0 ? "1" : "");
  if (!insert.Run()) std::fprintf(stderr, "insert failed: %s\n", db.ErrorMessage().c_str());
}

// The import holds the file alone and commits its walk at the end, so each photo's unit is a
// savepoint inside it: undone alone on failure, without writing pages per photo.
void FilePhotos(Database& db, int count) {
  rv::sql::Transaction import(db);
  rv::db::FolderFiler filer(db);
  for (int serial = 1; serial <= count; ++serial) {
    Photo photo = MakePhoto(serial);
    rv::sql::Transaction unit(db);
    rv::db::FolderPlacement placement = filer.File(photo.names);
    InsertPhoto(db, serial, photo, placement, filer.TakeViewNo(placement.folderId2));
    rv::bench::Require(unit.Commit() == rv::sql::Result::kOk, "commit");
  }
  rv::bench::Require(import.Commit() == rv::sql::Result::kOk, "commit");
}

void PlainInserts(Database& db, int count) {
  rv::sql::Transaction all(db);
  for (int serial = 1; serial <= count; ++serial) InsertPhoto(db, serial, MakePhoto(serial), {7, 9}, serial);
  rv::bench::Require(all.Commit() == rv::sql::Result::kOk, "commit");
}

// Seconds for work on a fresh database after prepare has run on it, best of kRounds.
double Best(const std::function<void(Database&)>& work,
            const std::function<void(Database&)>& prepare = [](Database&) {}) {
  double best = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    std::string folder = rv::db::CreateWorkFolder();
    if (rv::db::CreateDatabase(folder) != rv::db::CreateOutcome::kCreated) {
      std::fprintf(stderr, "cannot create a database in %s\n", folder.c_str());
      std::exit(2);
    }
    double seconds = 0;
    {
      Database db;
      rv::db::OpenWorkDatabase(db, folder + "/picinfo.pvw", rv::sql::OpenMode::kExclusive);
      prepare(db);
      auto start = std::chrono::steady_clock::now();
      work(db);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    rv::db::DeleteWorkFolder(folder);
    best = std::min(best, seconds);
  }
  return best;
}

long long PageReadsFilingAndRecounting(int photos) {
  std::string folder = rv::db::CreateWorkFolder();
  long long reads = -1;
  if (rv::db::CreateDatabase(folder) == rv::db::CreateOutcome::kCreated) {
    Database db;
    rv::bench::Require(
        rv::db::OpenWorkDatabase(db, folder + "/picinfo.pvw", rv::sql::OpenMode::kExclusive) ==
            rv::sql::Result::kOk,
        "open");
    FilePhotos(db, photos);
    rv::bench::Require(rv::db::RecountFolders(db, rv::db::kXmlFolderLevels), "recount");
    reads = db.PageReads();
  }
  rv::db::DeleteWorkFolder(folder);
  return reads;
}

}  // namespace

int main() {
  double filed10k = Best([](Database& db) { FilePhotos(db, 10000); });
  double filed50k = Best([](Database& db) { FilePhotos(db, 50000); });
  double floor50k = Best([](Database& db) { PlainInserts(db, 50000); });
  double recount50k = Best(
      [](Database& db) {
        rv::bench::Require(rv::db::RecountFolders(db, rv::db::kXmlFolderLevels), "recount");
      },
      [](Database& db) { FilePhotos(db, 50000); });
  // Page re-reads of filing and recounting: they grow with the photos, not faster, while the
  // file outgrows the page cache.
  for (int photos : {10000, 50000, 200000})
    std::printf("page re-reads filing and recounting %d photos: %lld\n", photos, PageReadsFilingAndRecounting(photos));

  std::printf("filing 10,000 photos: %.3f s\n", filed10k);
  std::printf("filing 50,000 photos: %.3f s\n", filed50k);
  std::printf("floor, 50,000 plain inserts in one transaction: %.3f s\n", floor50k);
  std::printf("ratio recount/floor at 50,000 (for information): %.2f\n", recount50k / floor50k);
  rv::bench::Targets targets("photo_db_bench");
  targets.AtMost("ratio 50,000/10,000 filed", filed50k / filed10k, 5.5);
  targets.AtMost("ratio filing/floor at 50,000", filed50k / floor50k, 2.0);
  return targets.ExitStatus();
}
