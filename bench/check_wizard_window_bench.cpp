// The check wizard's run against the headless run of the same delivery (20,000 photographs
// unless a count is given): the wizard shows its progress a few times a second and runs the
// event loop on a timer, so its run may take at most 1.3 times the headless one.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "bench/bench_support.h"
#include "checker/engine/headless_check.h"
#include "checker/ui/check_wizard.h"

namespace {

namespace fs = std::filesystem;
constexpr int kDefaultPhotos = 20000;
constexpr int kRounds = 3;
constexpr double kRatioCeiling = 1.3;

// From the click on page 4 until the summary page is shown.
double WizardRunSeconds(const fs::path& delivery) {
  rv::checkui::frmCheckWizard wizard(QString::fromStdString(delivery.string()));
  wizard.show();
  auto* next = wizard.findChild<QPushButton*>("cmdNext");
  next->click();  // page 3 -> 4: the standard settings are applied here, not timed
  QApplication::processEvents();
  QElapsedTimer timer;
  timer.start();
  next->click();
  while (wizard.CurrentPage() != 6) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  wizard.close();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  int photos = argc > 1 ? std::atoi(argv[1]) : kDefaultPhotos;
  fs::path root = fs::temp_directory_path() / ("rv_wizard_bench_" + std::to_string(getpid()));
  fs::create_directories(root);
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  fs::path delivery = root / "delivery";
  if (!rv::bench::GenerateDelivery(delivery.string(),
                                   {"--main", "INDE_C03", "--photos", std::to_string(photos)})) {
    std::fprintf(stderr, "deliverygen failed\n");
    return 2;
  }
  fs::path report = root / "report.json";
  std::ostringstream errors;
  // The two runs take turns, so that a busy moment of a shared machine falls on both alike.
  double headless = 1e9, wizard = 1e9;
  for (int i = 0; i < kRounds; ++i) {
    headless = std::min(headless, rv::bench::BestSeconds(1, [&] {
      rv::check::RunHeadlessCheck({delivery.string(), report.string(), rv::check::ReportFormat::kJson, false},
                                  errors);
    }));
    wizard = std::min(wizard, WizardRunSeconds(delivery));
  }
  fs::remove_all(root);

  double ratio = wizard / headless;
  std::printf("check wizard run, %d photos: %.2f s; headless run: %.2f s; ratio %.2f (target <= %.1f)\n",
              photos, wizard, headless, ratio, kRatioCeiling);
  return ratio <= kRatioCeiling ? 0 : 1;
}
