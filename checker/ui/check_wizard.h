// The check wizard, the window of the checker program: six pages from the choice of a
// delivery through its detection, the choice of checks and the run, to the summary from
// which the report opens. The program ends when the wizard closes. The pages are built in
// wizard_pages, their texts in detection_display and run_summary; this class wires them.
#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

#include "checker/engine/data_check.h"
#include "checker/ui/data_check_report.h"
#include "checker/ui/prompts.h"
#include "checker/ui/run_progress.h"
#include "checker/ui/run_summary.h"
#include "checker/ui/wizard_pages.h"
#include "common/detection/standard_version.h"

class QPushButton;

namespace rv::checkui {

// A dialog to the accessibility layer, which then reads it as one; a window of its own with
// a fixed size to the window manager.
class frmCheckWizard : public QDialog {
  Q_OBJECT

 public:
  // path: the delivery folder or management file named on the command line; empty for none.
  explicit frmCheckWizard(const QString& path = {}, QWidget* parent = nullptr);
  ~frmCheckWizard() override;

  int CurrentPage() const;  // 1 to 6
  // The facade of the run, made when first needed.
  check::DataCheck* Facade();
  // The report window of the last run, or nullptr before it is first shown.
  frmDataCheckReport* Report() const { return report_; }

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ConnectPages();
  void PutButtonsLastInTabOrder();
  void EnterPage(int page);
  bool DetectionDisplay(const QString& path);
  // Detects the path in the box again when it is not the one shown in the frame, so that what
  // follows (the next pages, the settings window) is chosen by the delivery in the box.
  bool DetectPathInBox();
  void ChooseSource();
  void CheckMediumLayout(const QString& folder);
  void RunSettings(bool management);
  void ApplyStandardSettings();
  QString ConfirmationText() const;
  void Run();
  RunFacts CollectRunFacts() const;
  void ShowSummary();
  void ShowReport(int listType);
  void CancelPressed();
  bool OnlyService() const;

  detection::StandardVersion detected_;
  QString detectedPath_;  // the path detected_ and the frame show; empty before a detection
  WizardPrompts prompts_;
  std::unique_ptr<check::DataCheck> facade_;
  std::unique_ptr<RunProgress> progress_;  // the sink of the run under way or last made
  frmDataCheckReport* report_ = nullptr;   // a window of its own, owned as a child
  bool startedWithPath_ = false;
  bool userCancel_ = false;
  bool finished_ = false;
  bool running_ = false;
  std::string notCheckedReason_;  // why the last run was not made; empty when it was

  WizardPages p_;
  QTimer detectTyped_;  // detects a typed path once the typing pauses
  QPushButton* cmdBack_;
  QPushButton* cmdNext_;
  QPushButton* cmdCancel_;
};

}  // namespace rv::checkui
