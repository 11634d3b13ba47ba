// The check wizard, the window of the checker program: six pages from the choice of a
// delivery through its detection, the choice of checks and the run, to the summary from
// which the report opens. The program ends when the wizard closes.
#pragma once

#include <QWidget>

#include <array>
#include <memory>

#include "checker/engine/data_check.h"
#include "checker/ui/data_check_report.h"
#include "checker/ui/prompts.h"
#include "common/detection/standard_version.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace rv::checkui {

class frmCheckWizard : public QWidget, public check::ICheckOwner {
  Q_OBJECT

 public:
  // path: the delivery folder or management file named on the command line; empty for none.
  explicit frmCheckWizard(const QString& path = {}, QWidget* parent = nullptr);
  ~frmCheckWizard() override;

  int CurrentPage() const;  // 1 to 6
  // The facade of the run, made when first needed.
  check::DataCheck* Facade();

  // check::ICheckOwner
  void UpdateProgress(float fraction) override;
  void UpdateStatus(const std::string& status1, const std::string& status2) override;
  bool QuestionCancel() override;
  bool Canceled() const override { return userCancel_; }
  void SetCanceled(bool canceled) override { userCancel_ = canceled; }
  void Refresh() override { repaint(); }

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Events;

  QWidget* BuildStartPage();
  QWidget* BuildSourcePage();
  QWidget* BuildChoicePage();
  QWidget* BuildConfirmPage();
  QWidget* BuildRunPage();
  QWidget* BuildSummaryPage();

  void EnterPage(int page);
  bool DetectionDisplay(const QString& path);
  void ChooseSource();
  void CheckMediumLayout(const QString& folder);
  void RunSettings(bool management);
  void ApplyStandardSettings();
  QString ConfirmationText() const;
  void Run();
  QString RunSummary();
  void ShowSummary();
  void ShowReport(const char* list);
  void CancelPressed();
  bool OnlyService() const;

  detection::StandardVersion detected_;
  std::unique_ptr<Events> events_;
  ReportWindows reportWindows_;
  WizardPrompts prompts_;
  std::unique_ptr<check::DataCheck> facade_;
  bool startedWithPath_ = false;
  bool userCancel_ = false;
  bool finished_ = false;
  bool running_ = false;
  QString resultText_;

  QStackedWidget* pages_;
  QLineEdit* txtPath_;
  QGroupBox* fraXml_;
  std::array<QLabel*, 5> captions_;
  std::array<QLabel*, 5> values_;
  QRadioButton* optStandard_;
  QRadioButton* optCustom_;
  QPushButton* cmdIndexSettings_;
  QPushButton* cmdPhotoSettings_;
  QPlainTextEdit* txtConfirm_;
  QLabel* lblStatus1_;
  QLabel* lblStatus2_;
  QProgressBar* prgProgress_;
  QLabel* lblSummary_;
  QPushButton* cmdIndexReport_;
  QPushButton* cmdPhotoReport_;
  QLabel* lblIndexResult_;
  QLabel* lblPhotoResult_;
  QPushButton* cmdBack_;
  QPushButton* cmdNext_;
  QPushButton* cmdCancel_;
};

}  // namespace rv::checkui
