// Sorting a folder of 50,000 photographs in the main window's detail list, over a delivery
// imported headless and opened offscreen. The sort runs on a worker; the figure is the longest
// time the window's event loop went without running while the sort was under way, against the
// same sort on the window thread, measured in the same run.
//
// Prints and exits non-zero when a target is missed:
// - the longest event-loop stall during the sort on the worker (target at most 50 ms);
// - the sort on the worker ends with the order of the same sort on the window thread.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/bench_support.h"
#include "bench/viewer_bench_support.h"
#include "tests/viewer_ui/headless_delivery.h"
#include "viewer/db/photo_folders.h"
#include "viewer/db/work_folder.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/main/photo_sorter.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"

namespace {

constexpr int kPhotos = 50000;
constexpr double kMostStallMs = 50;

}  // namespace

int main(int argc, char** argv) {
  rv::bench::ViewerScratch scratch = rv::bench::PrepareViewerBench(
      "a delivery of " + std::to_string(kPhotos) + " photographs in one folder",
      {"--main", "INDE_C03", "--photos", std::to_string(kPhotos), "--no-images", "--big-folder",
       std::to_string(kPhotos)});

  QApplication app(argc, argv);
  rv::viewer::frmMain window("");
  window.SetImporter([&](QWidget*, const std::string&) { return rv::testing::ImportHeadless(scratch.delivery, {}); });
  std::printf("Importing...\n");
  window.show();
  while (!window.Delivery().IsOpen()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  QApplication::processEvents();

  rv::viewer::FolderTreeModel* tree = window.TreeModel();
  QModelIndex big;
  for (QModelIndex at = tree->index(0, 0, tree->RootIndex()); at.isValid(); at = tree->NextFolder(at))
    if (at.data().toString() == QStringLiteral("土砂掘削0")) big = at;
  if (!big.isValid() || big.data(rv::viewer::FolderTreeModel::kCountRole).toInt() != kPhotos) {
    std::fprintf(stderr, "the folder of %d photographs is missing\n", kPhotos);
    return 2;
  }
  window.Command("IDM_VIEW_DETAIL")->trigger();
  window.SelectNode(big);
  QApplication::processEvents();
  rv::viewer::PhotoListModel* photos = window.PhotoModel();
  const int title = 6;  // 写真タイトル among the default columns

  // On the window thread: the first click sorts ascending.
  window.SetSortOffThreadFrom(static_cast<std::size_t>(kPhotos) + 1);
  QElapsedTimer clock;
  clock.start();
  window.SortByColumn(title);
  double onWindowMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  std::vector<int> expected = photos->PicinfoIds();

  // On the worker: the same column twice more (descending, then ascending again), while a
  // timer on the window thread measures the gaps between its turns.
  window.SetSortOffThreadFrom(1);
  double longestGapMs = 0;
  double sortMs = 0;
  for (int round = 0; round < 2; ++round) {
    QElapsedTimer gap;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      longestGapMs = std::max(longestGapMs, static_cast<double>(gap.nsecsElapsed()) / 1e6);
      gap.restart();
    });
    clock.restart();
    window.SortByColumn(title);
    gap.start();
    ticker.start();
    while (window.Sorter()->Pending()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    ticker.stop();
    sortMs = std::max(sortMs, static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  bool same = photos->PicinfoIds() == expected;

  std::printf("Sort of %d photographs: on the window thread %.1f ms; on the worker %.1f ms until shown\n", kPhotos,
              onWindowMs, sortMs);
  bool met = longestGapMs <= kMostStallMs;
  std::printf("%-58s %7.1f ms (target <= %.0f) %s\n", "longest event-loop stall while the worker sorts", longestGapMs,
              kMostStallMs, met ? "ok" : "MISSED");
  std::printf("%-58s %7s %s\n", "the worker's order equals the window thread's", same ? "yes" : "no",
              same ? "ok" : "MISSED");

  window.Delivery().Close();
  rv::db::DeleteWorkFolder(scratch.folder);
  return met && same ? 0 : 1;
}
