// The main window over a 50,000-photo delivery with about 5,000 classification folders (one
// detail folder of 500 photographs), imported headless and opened offscreen. Floors, in the
// same run: the SQLite shell reading the rows the window reads.
//
// Prints four figures and exits non-zero when one misses its target:
// - building the folder tree with its counts and marks, and expanding it, against the shell
//   reading every folder row and every photo row (target at most 2);
// - selecting the folder of 500 photographs, which fills the detail list, against the shell
//   reading those photo rows (target at most 2);
// - the status-bar totals of the top folder (50,000 photographs below it) against those of a
//   detail folder (a few): they grow with the depth of the tree, not the photographs
//   (target at most 3);
// - the resident memory of the process with the delivery open (target under 300 MB).
#include <QAction>
#include <QApplication>
#include <QTreeView>

#include <cstdio>
#include <string>

#include "bench/bench_support.h"
#include "bench/viewer_bench_support.h"
#include "platform/files.h"
#include "viewer/db/photo_folders.h"
#include "viewer/db/work_folder.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/main/main_texts.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "tests/viewer_ui/headless_delivery.h"

namespace {

constexpr int kPhotos = 50000;
constexpr int kBigFolder = 500;
constexpr int kDetailFolders = 3300;  // with their kinds and work types about 5,000 folders
constexpr int kRounds = 5;

bool Report(const char* what, double ratio, double target) {
  bool met = ratio <= target;
  std::printf("%-58s %7.2f (target <= %.1f) %s\n", what, ratio, target, met ? "ok" : "MISSED");
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  rv::bench::ViewerScratch scratch = rv::bench::PrepareViewerBench(
      "a delivery of " + std::to_string(kPhotos) + " photographs",
      {"--main", "INDE_C03", "--photos", std::to_string(kPhotos), "--no-images", "--big-folder",
       std::to_string(kBigFolder), "--folders", std::to_string(kDetailFolders)});
  const std::string& temp = scratch.folder;
  const std::string& delivery = scratch.delivery;

  QApplication app(argc, argv);
  rv::viewer::frmMain window("");
  std::string database;
  window.SetImporter([&](QWidget*, const std::string&) {
    auto imported = rv::testing::ImportHeadless(delivery, {});
    if (imported) database = imported->FileName;
    return imported;
  });
  std::printf("Importing...\n");
  double importSeconds = rv::bench::BestSeconds(1, [&] {
    window.show();
    while (!window.Delivery().IsOpen()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  });
  QApplication::processEvents();
  double resident = rv::bench::ResidentMegabytes();
  rv::sql::Database& db = window.Delivery().Database();
  int folders = rv::db::CountRows(db, "tPicInfoFolder", "");
  std::printf("Imported %d photographs into %d folders in %.1f s\n", rv::db::CountRows(db, "tPicInfo", ""), folders,
              importSeconds);

  rv::viewer::FolderTreeModel* tree = window.TreeModel();
  QString works = QString::fromStdString(window.Delivery().WorksName());
  double build = rv::bench::BestSeconds(kRounds, [&] {
    tree->Build(db, works, false);
    window.FolderTree()->expandToDepth(2);
    QApplication::processEvents();
  });
  double readAll = rv::bench::BestSeconds(kRounds, [&] { rv::bench::Shell(database, "SELECT * FROM tPicInfoFolder; SELECT * FROM tPicInfo;"); });

  QModelIndex big;
  QModelIndex top = tree->index(0, 0, tree->RootIndex());
  for (QModelIndex at = top; at.isValid(); at = tree->NextFolder(at)) {
    if (at.data().toString() == QStringLiteral("土砂掘削0")) big = at;
  }
  if (!big.isValid() || big.data(rv::viewer::FolderTreeModel::kCountRole).toInt() != kBigFolder) {
    std::fprintf(stderr, "the folder of %d photographs is missing\n", kBigFolder);
    return 2;
  }
  QModelIndex leaf = tree->NextFolder(big);  // another detail folder, of a few photographs
  int bigId = big.data(rv::viewer::FolderTreeModel::kFolderIdRole).toInt();
  window.SelectNode(big);
  window.Command("IDM_VIEW_DETAIL")->trigger();
  double select = rv::bench::BestSeconds(kRounds, [&] {
    window.SelectNode(tree->RootIndex());
    window.SelectNode(big);
    QApplication::processEvents();
  });
  double readFolder = rv::bench::BestSeconds(
      kRounds, [&] { rv::bench::Shell(database, "SELECT * FROM tPicInfo WHERE folderid = " + std::to_string(bigId) + ";"); });

  // The status bar alone: the folder stays selected, a repeated click only recounts.
  auto status = [&](const QModelIndex& node) {
    window.SelectNode(node);
    return rv::bench::BestSeconds(kRounds, [&] {
      for (int i = 0; i < 100; ++i) window.SelectNode(node);
    });
  };
  double topStatus = status(top);
  std::string topText = window.StatusText().toStdString();
  double leafStatus = status(leaf);

  std::printf("Folder tree of %d folders: %.1f ms, shell %.1f ms\n", folders, build * 1e3, readAll * 1e3);
  std::printf("Folder of %d photographs: %.1f ms, shell %.1f ms\n", kBigFolder, select * 1e3, readFolder * 1e3);
  std::printf("Status bar (%s): %.3f ms per 100, detail folder %.3f ms\n", topText.c_str(), topStatus * 1e3,
              leafStatus * 1e3);
  bool met = Report("folder tree with counts and marks / shell reading rows", build / readAll, 2.0);
  met = Report("folder of 500 photographs in the list / shell reading them", select / readFolder, 2.0) && met;
  met = Report("status totals, top folder / detail folder", topStatus / leafStatus, 3.0) && met;
  std::printf("%-58s %7.1f MB (target < 300) %s\n", "resident memory with the delivery open", resident,
              resident < 300 ? "ok" : "MISSED");
  met = resident < 300 && met;
  std::printf("%-58s %7.1f MB (for information)\n", "peak memory, the import in the same process included",
              rv::bench::PeakMegabytes());

  window.Delivery().Close();
  rv::db::DeleteWorkFolder(temp);
  return met ? 0 : 1;
}
