// The thumbnail grid over 500 camera-sized photographs (4000 × 3000, JPEG quality 90).
// Floors, in the same run: vipsthumbnail reducing the same files to 160 × 120, as two
// processes side by side (one per core); scripts/install-deps --bench installs it.
//
// Prints three figures and exits non-zero when one misses its target:
// - making the small cached pictures of all 500 photographs on the grid's workers, against
//   vipsthumbnail (target at most 1.0);
// - a folder opened a second time and paged through in a grid of a window's size, its cells
//   drawn from the cached pictures, as milliseconds per cell (target at most 1.0, i.e. at
//   least 1,000 cells a second);
// - the resident memory while stepping through 50 folders of 500 photographs each: what the
//   process gains from the fifth folder to the last, in units of one folder's pictures
//   (target at most 1.0: only the shown folder's pictures are held, never an earlier one's).
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QThreadPool>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "viewer/db/work_folder.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/thumbs/picture_work.h"
#include "viewer/ui/thumbs/picture_workers.h"
#include "viewer/ui/thumbs/thumbnail_grid.h"
#include "widgets/window_geometry.h"

namespace {

namespace fs = std::filesystem;
using rv::viewer::ViewMode;
namespace thumbs = rv::viewer::thumbs;

constexpr int kPhotos = 500;
constexpr int kDistinctPhotos = 10;  // the rest are links to them: decoding costs the same
constexpr int kFolders = 50;
constexpr int kRounds = 2;
constexpr int kDecodeRounds = 3;
constexpr QSize kCameraSize(4000, 3000);

double CpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return rv::bench::Seconds(usage.ru_utime) + rv::bench::Seconds(usage.ru_stime);
}

// A picture with the detail of a photograph, so that its JPEG is of a camera's size.
QImage CameraPicture(int seed) {
  QImage image(kCameraSize, QImage::Format_RGB32);
  quint32 state = 2166136261u ^ static_cast<quint32>(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      int noise = static_cast<int>(state >> 29);  // the grain of a camera, not white noise
      line[x] = qRgb((x / 16 + seed * 40 + noise) & 255, (y / 12 + noise) & 255, ((x + y) / 24 + seed * 7) & 255);
    }
  }
  return image;
}

std::string PhotoName(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "P%07d.JPG", i + 1);
  return name;
}

void WritePhotos(const std::string& folder) {
  fs::create_directories(folder);
  QThreadPool pool;
  for (int i = 0; i < kDistinctPhotos; ++i)
    pool.start([folder, i] { CameraPicture(i).save(QString::fromStdString(folder + "/" + PhotoName(i)), "JPEG", 90); });
  pool.waitForDone();
  for (int i = kDistinctPhotos; i < kPhotos; ++i)
    fs::create_hard_link(folder + "/" + PhotoName(i % kDistinctPhotos), folder + "/" + PhotoName(i));
}

// vipsthumbnail on the files, split between two processes that run side by side.
void RunVips(const std::string& photos, const std::string& out) {
  fs::create_directories(out);
  std::string halves[2];
  for (int i = 0; i < kPhotos; ++i) halves[i % 2] += " '" + photos + "/" + PhotoName(i) + "'";
  // One thread each, as the grid has one worker a core: on a busy machine more threads would
  // only take a larger share of it.
  std::string vips = "VIPS_CONCURRENCY=1 vipsthumbnail --size 160x120 -o '" + out + "/%s.jpg'";
  std::string command = "(" + vips + halves[0] + " & " + vips + halves[1] + "; wait) 2>/dev/null";
  rv::bench::Require(std::system(command.c_str()) == 0, "vipsthumbnail");
}

// Reduces every photograph into the work folder's cache on the grid's workers.
bool MakeSmallPictures(const std::string& photos, const std::string& workFolder) {
  thumbs::PictureWorkers workers;
  int done = 0;
  int made = 0;
  QObject::connect(&workers, &thumbs::PictureWorkers::Finished, [&](int, const thumbs::PictureOutcome& outcome) {
    ++done;
    made += outcome.picture.isNull() ? 0 : 1;
  });
  int box = rv::widgets::TwipsToPixels(thumbs::kSmallPictureBox);
  for (int i = 0; i < kPhotos; ++i) {
    thumbs::PictureWork work{thumbs::PictureWork::Source::kReduceToCache,
                             QString::fromStdString(photos + "/" + PhotoName(i)),
                             QString::fromStdString(thumbs::CacheFileOf(workFolder, PhotoName(i), ViewMode::kThumbnails)),
                             box,
                             {}};
    workers.Start(i + 1, std::move(work));
  }
  while (done < kPhotos) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return made == kPhotos;
}

std::vector<rv::db::PhotoRow> FolderRows(int folder) {
  std::vector<rv::db::PhotoRow> rows(kPhotos);
  for (int i = 0; i < kPhotos; ++i) {
    rows[i].picinfoId = folder * kPhotos + i + 1;
    rows[i].picFileName = PhotoName(i);
    rows[i].title = "写真" + std::to_string(i + 1);
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  rv::bench::Targets targets("thumbnail_bench");
  std::string temp = rv::db::CreateWorkFolder();
  std::string photos = temp + "/delivery/PHOTO/PIC";
  std::string work = temp + "/work";
  std::printf("Writing %d photographs of %dx%d...\n", kPhotos, kCameraSize.width(), kCameraSize.height());
  WritePhotos(photos);
  RunVips(photos, temp + "/vips");  // once to bring the files into memory for both

  // Rounds taken in turn, so that a busy moment of a shared machine falls on both alike.
  double vips = 1e9, ours = 1e9, vipsCpu = 1e9, oursCpu = 1e9;
  bool allMade = true;
  for (int round = 0; round < kDecodeRounds; ++round) {
    double cpu = CpuSeconds(RUSAGE_CHILDREN);
    vips = std::min(vips, rv::bench::BestSeconds(1, [&] { RunVips(photos, temp + "/vips"); }));
    vipsCpu = std::min(vipsCpu, CpuSeconds(RUSAGE_CHILDREN) - cpu);
    cpu = CpuSeconds(RUSAGE_SELF);
    ours = std::min(ours, rv::bench::BestSeconds(1, [&] { allMade = MakeSmallPictures(photos, work) && allMade; }));
    oursCpu = std::min(oursCpu, CpuSeconds(RUSAGE_SELF) - cpu);
  }
  targets.Require("every small picture made", allMade);
  std::printf("vipsthumbnail, two processes: %.0f photographs/s (%.1f ms of processor time each); "
              "the grid's workers: %.0f photographs/s (%.1f ms each)\n",
              kPhotos / vips, vipsCpu * 1000 / kPhotos, kPhotos / ours, oursCpu * 1000 / kPhotos);
  targets.AtMost("small cached pictures against vipsthumbnail", ours / vips, 1.0);

  // A grid of a desktop window's size, 8 cells across and 6 down, over a folder whose
  // pictures are cached: opened, then paged down to its last row.
  rv::viewer::PhotoListModel model;
  rv::viewer::PhotoTitles cells;
  cells.setSourceModel(&model);
  model.SetColumns({rv::viewer::ListColumn{}});
  thumbs::ThumbnailGrid grid(&model, &cells);
  grid.SetWorkFolder(work);
  grid.SetLocator([&](const rv::db::PhotoRow& photo) {
    return thumbs::LocatedPhoto{thumbs::LocatedPhoto::Outcome::kFound, photos + "/" + photo.picFileName};
  });
  QSize cell = rv::widgets::TwipsToPixels(thumbs::kThumbnailCellWidth, thumbs::kThumbnailCellHeight);
  grid.resize(cell.width() * 8 + 30, cell.height() * 6);
  grid.show();
  int drawn = 0;
  QObject::connect(&grid, &thumbs::ThumbnailGrid::PictureDrawn, [&drawn] { ++drawn; });
  auto waitIdle = [&grid] {
    while (!grid.Idle()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  };
  auto showFolder = [&](int folder) {
    drawn = 0;
    model.SetPhotos(FolderRows(folder));
    waitIdle();
    QScrollBar* scroll = grid.verticalScrollBar();
    while (scroll->value() < scroll->maximum()) {
      scroll->setValue(scroll->value() + scroll->pageStep());
      waitIdle();
    }
  };
  int folder = 0;
  double open = rv::bench::BestSeconds(kRounds, [&] { showFolder(folder++); });
  targets.Require("every cell drawn from the cache", drawn == kPhotos);
  std::printf("a folder opened again: %.0f cells/s\n", kPhotos / open);
  targets.AtMost("milliseconds per cell drawn from the cache", open * 1000 / kPhotos, 1.0);

  // Memory holds the shown folder's pictures only: what it gains over 45 more folders stays
  // below what one folder's pictures take.
  double fifth = 0;
  for (int i = 0; i < kFolders; ++i) {
    showFolder(folder++);
    if (i == 4) fifth = rv::bench::ResidentMegabytes();
    if (i % 10 == 9) std::printf("  after folder %d: %.1f MB\n", i + 1, rv::bench::ResidentMegabytes());
  }
  double last = rv::bench::ResidentMegabytes();
  double oneFolder = 0;
  for (int row = 0; row < cells.rowCount(); ++row)
    oneFolder += cells.index(row, 0).data(rv::viewer::PhotoListModel::kPictureRole).value<QImage>().sizeInBytes();
  oneFolder /= 1024.0 * 1024.0;
  std::printf("resident memory: %.1f MB after the fifth folder, %.1f MB after the %dth; one folder's pictures: %.1f MB\n",
              fifth, last, kFolders, oneFolder);
  targets.Require("the last folder's pictures held", oneFolder > 0);
  targets.AtMost("resident memory gained over 45 folders, in folders' pictures", (last - fifth) / oneFolder, 1.0);

  grid.Stop();
  rv::db::DeleteWorkFolder(temp);
  return targets.ExitStatus();
}
