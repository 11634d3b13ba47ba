// The photo window stepping through photographs of 4000 × 3000 pixels, opened from the main
// window over a generated delivery. Floor, in the same run: the image reader decoding one of
// those JPEG files at full size, alone.
//
// Prints two figures and exits non-zero when one misses its target:
// - a step command (次へ) until the next picture is shown and painted, against the floor
//   (target at most 1.3);
// - the resident memory after stepping through 100 photographs, against before (it may grow
//   by at most one picture's pixels, 48 MB).
#include <QAction>
#include <QApplication>
#include <QImageReader>

#include <cstdio>
#include <string>

#include "bench/bench_support.h"
#include "bench/viewer_bench_support.h"
#include "platform/files.h"
#include "viewer/db/photo_files.h"
#include "viewer/db/work_folder.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/photo_window/picture_view.h"
#include "tests/viewer_ui/headless_delivery.h"

namespace {

constexpr int kPhotos = 100;
constexpr int kRounds = 5;
constexpr int kSteps = 10;
constexpr double kPictureMegabytes = 4000.0 * 3000 * 4 / (1024 * 1024);

// The one folder that holds the generated photographs.
QModelIndex PhotoFolder(rv::viewer::FolderTreeModel& tree) {
  QModelIndex node = tree.RootIndex();
  while (tree.rowCount(node) > 0) node = tree.index(0, 0, node);
  return node;
}

}  // namespace

int main(int argc, char** argv) {
  rv::bench::ViewerScratch scratch = rv::bench::PrepareViewerBench(
      "a delivery of " + std::to_string(kPhotos) + " photographs of 4000 x 3000 pixels",
      {"--main", "INDE_C03", "--photos", std::to_string(kPhotos), "--folders", "1", "--photo-size", "4000x3000"});
  const std::string& temp = scratch.folder;
  const std::string& delivery = scratch.delivery;

  QApplication app(argc, argv);
  rv::viewer::frmMain window("");
  window.SetImporter([&](QWidget*, const std::string&) { return rv::testing::ImportHeadless(delivery, {}); });
  window.show();
  while (!window.Delivery().IsOpen()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  window.SelectNode(PhotoFolder(*window.TreeModel()));
  rv::bench::Require(window.PhotoModel()->rowCount() == kPhotos, "opening the folder of the photographs");
  rv::viewer::frmPicInfo* photoWindow = window.PhotoWindow();
  window.Command("IDM_PICINFO")->trigger();

  // From the command to the picture on the screen.
  auto step = [&](const char* command) {
    photoWindow->Command(command)->trigger();
    photoWindow->WaitForPicture();
    photoWindow->Picture()->viewport()->repaint();
  };
  step("IDM_MOVE_FIRST");
  rv::bench::Require(photoWindow->Picture()->HasPicture(), "showing the first photograph");

  std::string first = *rv::db::FindPhotoFile(window.Delivery(), {window.PhotoModel()->Photos()[0].picFileName, "1"});
  double decode = rv::bench::BestSeconds(kRounds, [&] {
    QImageReader reader(QString::fromStdString(first));
    reader.setAutoTransform(false);
    rv::bench::Require(!reader.read().isNull(), "decoding the photograph");
  });
  double stepped = 1e9;
  for (int i = 0; i < kSteps; ++i) stepped = std::min(stepped, rv::bench::BestSeconds(1, [&] { step("IDM_MOVE_NEXT"); }));

  step("IDM_MOVE_FIRST");
  QApplication::processEvents();
  double before = rv::bench::ResidentMegabytes();
  for (int i = 1; i < kPhotos; ++i) step("IDM_MOVE_NEXT");
  QApplication::processEvents();
  double after = rv::bench::ResidentMegabytes();
  bool allShown = photoWindow->ShownPhoto() == window.PhotoModel()->Photos().back().picinfoId &&
                  photoWindow->Picture()->HasPicture();

  std::printf("Decoding one photograph: %.1f ms; a step to the next one shown: %.1f ms\n", decode * 1e3,
              stepped * 1e3);
  std::printf("Resident memory before %d steps: %.1f MB, after: %.1f MB\n", kPhotos - 1, before, after);
  rv::bench::Targets targets("photo_window_bench");
  targets.AtMost("step to the next photograph shown / decoding it alone", stepped / decode, 1.3);
  targets.AtMost("resident memory growth over 100 photographs", after - before, kPictureMegabytes, " MB");
  targets.Require("stepping reached the last photograph with its picture", allShown);

  window.Delivery().Close();
  rv::db::DeleteWorkFolder(temp);
  return targets.ExitStatus();
}
