// What the viewer's window benchmarks share: an offscreen platform unless a display is chosen,
// a scratch folder whose settings are every setting's default, the delivery they open,
// generated there, and no disc prompt: a photograph missing on purpose (a delivery written
// without images) would otherwise stop the run at a modal dialog that nobody answers.
#pragma once

#include <QtGlobal>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "viewer/db/work_folder.h"
#include "widgets/replace_disk.h"

namespace rv::bench {

struct ViewerScratch {
  std::string folder;    // removed with rv::db::DeleteWorkFolder at the end
  std::string delivery;  // the generated delivery, inside folder
};

// Exits with status 2 when the delivery cannot be generated; what names it in the progress line.
inline ViewerScratch PrepareViewerBench(const std::string& what, const std::vector<std::string>& deliveryOptions) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ViewerScratch scratch{rv::db::CreateWorkFolder(), {}};
  qputenv("XDG_CONFIG_HOME", (scratch.folder + "/config").c_str());
  scratch.delivery = scratch.folder + "/delivery";
  std::printf("Writing %s...\n", what.c_str());
  std::fflush(stdout);
  Require(GenerateDelivery(scratch.delivery, deliveryOptions), "deliverygen");
  rv::widgets::InstallDiskAnswerer([](QWidget*, const QString&, const QString&) { return std::optional<QString>(); });
  return scratch;
}

}  // namespace rv::bench
