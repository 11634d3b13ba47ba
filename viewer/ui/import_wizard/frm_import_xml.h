// The import wizard: five pages from the welcome to the import log. It detects the delivery
// chosen on page 2, confirms it on page 3, reads it into a new photo database on page 4 (the
// reading sequence the headless import runs) and shows the log on page 5. Without pages it
// imports a start-up file.
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "common/detection/standard_version.h"
#include "viewer/import/reading_sequence.h"
#include "viewer/ui/import_wizard/import_wizard_texts.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace rv::viewer {

class frmImportXML : public QDialog {
  Q_OBJECT

 public:
  explicit frmImportXML(QWidget* owner = nullptr);
  ~frmImportXML() override;

  // Imports path (a delivery folder or one of its files) without showing any page.
  void ReadXMLFilePath(const QString& path);

  // The user ended the wizard before anything was read.
  bool Canceled() const { return canceled_; }
  // What the reading made; empty before page 4 and when nothing could be imported.
  const import::ReadingResult& Result() const { return result_; }
  const detection::VersionCodes& Codes() const { return detector_.Codes(); }
  ImportPage CurrentPage() const;

  // The reading page's display: percentage 0..100 of the bar; a status line is replaced only
  // by a text that is not empty.
  void UpdateProgress(double percentage);
  void UpdateStatus(const QString& status1, const QString& status2);

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Reading;

  QWidget* BuildPage(const ImportPageRow& row, QLayout* content);
  QLayout* SourceContent();
  QLayout* ConfirmContent();
  QLayout* ReadingContent();
  QLayout* FinishContent();

  void EnterPage(ImportPage page);
  void NextPressed();
  void CancelPressed();
  bool ShowDelivery(const QString& folder);
  QString SourceFolder() const;
  void ChooseSource();
  void LeaveSourcePage();
  void Read();
  void Finish();
  bool AskToCancel();
  bool InterruptionConfirmed();

  detection::StandardVersion detector_;
  import::ReadingResult result_;
  bool canceled_ = false;
  bool finished_ = false;
  bool reading_ = false;
  bool cancelRequest_ = false;

  QStackedWidget* pages_;
  QPushButton* cmdBack_;
  QPushButton* cmdNext_;
  QPushButton* cmdCancel_;
  QLineEdit* txtPath_ = nullptr;
  QGroupBox* fraXml_ = nullptr;
  std::array<QLabel*, 5> captions_{};
  std::array<QLabel*, 5> values_{};
  QLabel* lblSoftware_ = nullptr;
  QLabel* lblMediaNote_ = nullptr;
  QPlainTextEdit* txtSummary_ = nullptr;
  QLabel* lblStatus1_ = nullptr;
  QLabel* lblStatus2_ = nullptr;
  QProgressBar* prgProgress_ = nullptr;
  QPlainTextEdit* txtLog_ = nullptr;
};

}  // namespace rv::viewer
