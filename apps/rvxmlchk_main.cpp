// The checker: the check wizard, or headless --help, --version, --detect and --report.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "apps/command_line.h"
#include "checker/engine/headless_check.h"
#include "checker/ui/check_wizard.h"
#include "common/detection/detection_json.h"
#include "common/detection/standard_version.h"
#include "platform/console.h"
#include "platform/files.h"
#include "widgets/error_report_box.h"
#include "widgets/program_icon.h"
#include "widgets/translations.h"

namespace {

// Exit status of the headless entry points when the run could not be made.
constexpr int kCannotRun = 2;

// --detect PATH: 0 when a standard was recognised, 1 when not, 2 when PATH does not exist.
int Detect(const std::string& path) {
  if (!rv::files::PathExists(path)) {
    std::cerr << "RVXMLCHK: " << path << ": no such file or folder\n";
    return kCannotRun;
  }
  // A management file stands for the folder that holds it.
  std::string folder = rv::files::IsFile(path) ? rv::files::ParentFolder(path) : path;
  rv::detection::StandardVersion version;
  version.GetVersion(folder);
  std::printf("%s\n", rv::detection::DetectionJson(version).c_str());
  return version.Recognised() ? 0 : 1;
}

int Report(const rv::apps::CommandLine& line, const std::string& out) {
  std::string format = rv::apps::OptionValue(line, "--format").value_or("json");
  if (format != "json" && format != "text") {
    std::cerr << "RVXMLCHK: --format takes json or text\n";
    return kCannotRun;
  }
  rv::check::HeadlessRequest request{line.path, out,
                                     format == "json" ? rv::check::ReportFormat::kJson
                                                      : rv::check::ReportFormat::kText,
                                     rv::console::StandardErrorIsTerminal()};
  // Freeing the records of a large delivery one by one took a few per cent of the run; the
  // system takes the whole process back at once.
  request.finished = [](int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
  };
  return rv::check::RunHeadlessCheck(request, std::cerr);
}

// The wizard, given the path the user named (empty for none); the program ends with it.
int Wizard(int argc, char** argv, const std::string& path) {
  QApplication app(argc, argv);
  rv::widgets::InstallQtTranslations(app);
  app.setWindowIcon(rv::widgets::ProgramIcon(rv::widgets::Program::kChecker));
  rv::widgets::InstallErrorReportWindows();
  rv::checkui::frmCheckWizard wizard(QString::fromStdString(path));
  QObject::connect(&wizard, &rv::checkui::frmCheckWizard::Closed, &app, &QApplication::quit);
  app.setQuitOnLastWindowClosed(false);  // the report window may stay open: the wizard decides
  wizard.show();
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  auto line = rv::apps::ParseCommandLine(argc, argv, {"--report", "--format", "--detect"});
  if (rv::apps::HasOption(line, "--version")) {
    std::printf("RVXMLCHK %s\n", RV_VERSION);
    return 0;
  }
  if (auto path = rv::apps::OptionValue(line, "--detect"); path && !path->empty()) return Detect(*path);
  if (auto out = rv::apps::OptionValue(line, "--report")) return Report(line, *out);
  // Without options every argument belongs to the one path of the wizard.
  if (line.options.empty()) return Wizard(argc, argv, line.path);
  std::printf(
      "Usage: RVXMLCHK [DELIVERY-FOLDER | MANAGEMENT-FILE]\n"
      "The checker of electronic deliveries.\n"
      "  --help       this text\n"
      "  --version    the program's version\n"
      "  --detect PATH\n"
      "               print the standards that the delivery at PATH follows, as JSON\n"
      "               (exit 0 recognised, 1 nothing recognised, 2 PATH missing)\n"
      "  --report OUT [--format json|text] PATH\n"
      "               check without windows; the report goes to OUT (- standard output)\n");
  return rv::apps::HasOption(line, "--help") ? 0 : kCannotRun;
}
