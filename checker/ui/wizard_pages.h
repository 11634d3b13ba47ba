// The six pages of the check wizard as widgets, and the controls on them that the wizard
// wires up. Building only: what the controls do is the wizard's.
#pragma once

#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace rv::checkui {

struct WizardPages {
  QStackedWidget* stack = nullptr;  // pages 1 to 6 in order
  // page 2: the delivery
  QLineEdit* txtPath = nullptr;
  QPushButton* cmdSelect = nullptr;
  QGroupBox* fraXml = nullptr;
  std::array<QLabel*, 5> captions{};  // standard, number, name, start, end
  std::array<QLabel*, 5> values{};
  QLabel* lblPathNote = nullptr;  // why no check can be made of the path, when none can
  // page 3: the choice of checks
  QRadioButton* optStandard = nullptr;
  QRadioButton* optCustom = nullptr;
  QPushButton* cmdIndexSettings = nullptr;
  QPushButton* cmdPhotoSettings = nullptr;
  // page 4: confirmation
  QPlainTextEdit* txtConfirm = nullptr;
  // page 5: the run
  QLabel* lblStatus1 = nullptr;
  QLabel* lblStatus2 = nullptr;
  QProgressBar* prgProgress = nullptr;
  // page 6: the summary
  QLabel* lblSummary = nullptr;
  QPushButton* cmdIndexReport = nullptr;
  QPushButton* cmdPhotoReport = nullptr;
  QLabel* lblIndexResult = nullptr;
  QLabel* lblPhotoResult = nullptr;
};

// The pages in a stack without a parent; the caller puts the stack into its layout.
WizardPages BuildWizardPages();

}  // namespace rv::checkui
