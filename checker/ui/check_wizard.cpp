/*
 * A dialog that takes the user through choosing a delivery, choosing standard or custom settings,
 * confirming, running the check and reading the summary. Its pages sit in a stacked widget whose
 * index is the Page value minus one, and EnterPage is the single way between them: it guards
 * transitions, sets the buttons and starts the run. DetectionDisplay detects the path and fills
 * the labels; detected_ and detectedPath_ then hold that detection for the settings windows, the
 * run and the summary, so the run checks what the page showed. Cancel and closing during a run set
 * userCancel_ and cancel the progress, which the summary reads back as the stop cause.
 */
#include "checker/ui/check_wizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

#include "checker/engine/findings.h"
#include "checker/engine/run_outcome.h"
#include "checker/ui/detection_display.h"
#include "checker/ui/wizard_settings.h"
#include "common/error_report.h"
#include "common/models/editions.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "widgets/arrow_pointer.h"
#include "widgets/media_check_msg.h"
#include "widgets/path_chooser.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"
#include "widgets/wizard_pages.h"

namespace rv::checkui {
namespace {

const QString kCaption = QStringLiteral("提出データ チェック ウィザード");
constexpr std::string_view kAppKey = "RokuviaXMLChecker";
constexpr std::string_view kCommon = "Common";
constexpr std::string_view kRecentImport = "RecentImport";
// Passed to RaiseError when detection throws a std::exception.
constexpr long kUnexpectedFailure = 5;  // the run-time error of a failing step without a code

// Starts at 1 so that a page equals the stack index plus one (see CurrentPage and EnterPage).
enum Page { kStart = 1, kSource, kChoice, kConfirm, kRun, kSummary };

// The system's messages join lines with CR LF; labels and boxes break at LF.
QString Lines(std::initializer_list<QString> lines) { return QStringList(lines).join('\n'); }

// The delivery folder of a path: a management file stands for its folder.
QString DeliveryFolder(const QString& path) {
  // A path that is an existing file gives its parent folder; a folder, or a path that is not a
  // file, is returned unchanged.
  std::string text = path.toStdString();
  return Q(files::IsFile(text) ? files::ParentFolder(text) : text);
}

bool AskYesNo(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text) {
  widgets::ArrowPointer arrow;
  QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, owner);
  // No is the default, so pressing Enter in the box declines.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool AskStopRun(QWidget* owner) {
  return AskYesNo(owner, QMessageBox::Question, kCaption,
                  Lines({kCaption + QStringLiteral("は完了していません。中断した場合は最初から読み込み直す必要があります。"),
                         QString(), QStringLiteral("提出データのチェックを中断しますか?")}));
}

}  // namespace

// A non-empty path skips the start and source pages and opens at the choice page; the path is put
// in the box only when its detection succeeds.
frmCheckWizard::frmCheckWizard(const QString& path, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      prompts_(this),
      p_(BuildWizardPages()),
      cmdBack_(widgets::WizardButton("cmdBack", QStringLiteral("< 戻る(&B)"))),
      cmdNext_(widgets::WizardButton("cmdNext", QStringLiteral("次へ(&N) >"))),
      cmdCancel_(widgets::WizardButton("cmdCancel", QStringLiteral("キャンセル"))) {
  setObjectName("frmCheckWizard");
  setWindowTitle(kCaption);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(12, 8, 12, 10);
  buttons->addStretch();
  buttons->addWidget(cmdBack_);
  buttons->addWidget(cmdNext_);
  buttons->addSpacing(10);
  buttons->addWidget(cmdCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(p_.stack, 1);
  layout->addWidget(widgets::HorizontalRule());
  layout->addLayout(buttons);
  ConnectPages();
  PutButtonsLastInTabOrder();

  // Fixed: the pages are laid out for this size, and a larger window only adds blank space.
  setFixedSize(widgets::TwipsToPixels(8670, 5025).expandedTo(sizeHint()));
  widgets::PlaceCentred(*this, 3.0);
  // Standard settings are chosen by default.
  p_.optStandard->setChecked(true);
  if (!path.isEmpty()) {
    // Hides Back on the choice page, as the source page was never shown.
    startedWithPath_ = true;
    if (DetectionDisplay(path)) p_.txtPath->setText(path);
    EnterPage(kChoice);
  } else {
    EnterPage(kStart);
  }
}

void frmCheckWizard::ConnectPages() {
  connect(cmdNext_, &QPushButton::clicked, this, [this] {
    if (CurrentPage() == kSource) {
      // Stays on the source page when detection throws; the recent folder is stored only after a
      // detection that succeeded.
      if (!DetectPathInBox()) return;
      settings::WriteSetting(kAppKey, kCommon, kRecentImport,
                             DeliveryFolder(p_.txtPath->text()).toStdString());
    }
    EnterPage(CurrentPage() + 1);
  });
  connect(cmdBack_, &QPushButton::clicked, this,
          [this] { EnterPage(std::max(static_cast<int>(kStart), CurrentPage() - 1)); });
  connect(cmdCancel_, &QPushButton::clicked, this, &frmCheckWizard::CancelPressed);

  // Restarted on each text change, so detection runs once, 600 ms after typing pauses.
  detectTyped_.setSingleShot(true);
  detectTyped_.setInterval(600);
  connect(&detectTyped_, &QTimer::timeout, this, [this] {
    if (CurrentPage() == kSource && !p_.txtPath->text().isEmpty()) DetectPathInBox();
  });
  connect(p_.txtPath, &QLineEdit::returnPressed, this, [this] {
    // Enter detects at once, and the pending delayed detection is dropped so it does not repeat.
    detectTyped_.stop();
    DetectionDisplay(p_.txtPath->text());
  });
  // Also a text set without typing (pasted, or by an assistive tool) is detected.
  connect(p_.txtPath, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (CurrentPage() != kSource) return;
    cmdNext_->setEnabled(!text.isEmpty());
    // A text equal to the path already detected does not start another detection.
    if (text != detectedPath_) detectTyped_.start();
  });
  connect(p_.cmdSelect, &QPushButton::clicked, this, &frmCheckWizard::ChooseSource);
  connect(p_.optCustom, &QRadioButton::toggled, this, [this](bool custom) {
    // The settings buttons work only with custom settings.
    p_.cmdIndexSettings->setEnabled(custom);
    p_.cmdPhotoSettings->setEnabled(custom);
  });
  connect(p_.cmdIndexSettings, &QPushButton::clicked, this, [this] { RunSettings(true); });
  connect(p_.cmdPhotoSettings, &QPushButton::clicked, this, [this] { RunSettings(false); });
  // List type 0 is the management report, 1 the photo report.
  connect(p_.cmdIndexReport, &QPushButton::clicked, this, [this] { ShowReport(0); });
  connect(p_.cmdPhotoReport, &QPushButton::clicked, this, [this] { ShowReport(1); });
}

// Tab visits a page's own controls first, then the wizard's buttons.
void frmCheckWizard::PutButtonsLastInTabOrder() {
  // Must stay the last control built on the last page, or Tab reaches the buttons before some page
  // controls.
  QWidget* last = p_.cmdPhotoReport;  // the last control built on the last page
  for (QWidget* button : {cmdBack_, cmdNext_, cmdCancel_}) {
    setTabOrder(last, button);
    last = button;
  }
}

frmCheckWizard::~frmCheckWizard() = default;

int frmCheckWizard::CurrentPage() const { return p_.stack->currentIndex() + 1; }

check::DataCheck* frmCheckWizard::Facade() {
  // Created on first use with the wizard's prompts attached, and kept afterwards so the summary
  // and report read the latest run.
  if (facade_ == nullptr) {
    facade_ = std::make_unique<check::DataCheck>();
    facade_->SetPrompts(&prompts_);
  }
  return facade_.get();
}

void frmCheckWizard::EnterPage(int page) {
  // With custom settings, entering the confirm page asks first; any answer but OK keeps the
  // current page.
  if (page == kConfirm && !p_.optStandard->isChecked() &&
      QMessageBox::warning(
          this, QStringLiteral("設定内容の確認"),
          Lines({QStringLiteral("適用している要領・基準(案)に準拠したデータチェックをおこなうように設定されていません。"),
                 QString(),
                 QStringLiteral("発注者の求めるデータ形式と一致しない場合がありますがよろしいですか?")}),
          QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
    return;
  // The path is detected again on entering the run page; a failing detection keeps the confirm
  // page.
  if (page == kRun && !DetectionDisplay(p_.txtPath->text())) return;

  p_.stack->setCurrentIndex(page - 1);
  // Back is shown only on the source, choice and confirm pages, and not on the choice page when
  // the wizard was opened with a path.
  cmdBack_->setVisible(page >= kSource && page <= kConfirm &&
                       !(page == kChoice && startedWithPath_));
  cmdNext_->setVisible(page <= kConfirm);
  // On the source page Next needs a path in the box.
  cmdNext_->setEnabled(page != kSource || !p_.txtPath->text().isEmpty());
  switch (page) {
    case kConfirm:
      // With standard settings both settings windows are run before the confirmation text is built
      // from the labels.
      if (p_.optStandard->isChecked()) ApplyStandardSettings();
      p_.txtConfirm->setPlainText(ConfirmationText());
      break;
    case kRun:
      // The page is drawn before the run takes the thread.
      QMetaObject::invokeMethod(this, [this] {
        Run();
        EnterPage(kSummary);
      }, Qt::QueuedConnection);
      break;
    case kSummary:
      ShowSummary();
      break;
    default:
      break;
  }
  if (page == kSource)
    p_.txtPath->setFocus();
  else if (cmdNext_->isVisible() && cmdNext_->isEnabled())
    cmdNext_->setFocus();
}

bool frmCheckWizard::DetectionDisplay(const QString& path) {
  // Cleared first, so a detection that throws leaves no stale values shown and no path counted as
  // detected.
  for (QLabel* value : p_.values) value->clear();
  detectedPath_.clear();
  try {
    std::string folder = DeliveryFolder(path).toStdString();
    bool exists = files::PathExists(folder);
    // A path that does not exist resets the detection, so the labels show empty values.
    if (exists) detected_.GetVersion(folder);
    else detected_ = {};
    // Said at once, without blocking 次へ: a path that cannot be checked.
    p_.lblPathNote->setText(Q(PathNote(exists, detected_)));
    // When CaptionsFor gives nothing, the captions of the previous detection stay.
    if (std::optional<DetectionCaptions> captions = CaptionsFor(detected_.Codes())) {
      p_.fraXml->setTitle(Q(captions->frame));
      // Detected labels go to captions 1 onward; caption 0 is left as is, beside the standard in
      // value 0.
      for (std::size_t i = 0; i < captions->labels.size(); ++i)
        p_.captions[i + 1]->setText(Q(captions->labels[i]));
    }
    p_.values[0]->setText(Q(ShownStandard(detected_)));
    p_.values[1]->setText(Q(detected_.ContractCode()));
    p_.values[2]->setText(Q(detected_.ContractName()));
    p_.values[3]->setText(Q(detected_.StartDate()));
    p_.values[4]->setText(Q(detected_.EndDate()));
    // Set only after success; DetectPathInBox relies on it to skip a repeated detection.
    detectedPath_ = path;
    return true;
  } catch (const std::exception& failure) {
    // The failure is reported at once, and false keeps callers from changing page or opening
    // settings.
    RaiseError({kUnexpectedFailure, failure.what(), "RVXMLCHK", "", 0});
    ReportPendingError();
    return false;
  }
}

bool frmCheckWizard::DetectPathInBox() {
  detectTyped_.stop();
  // Detects only when the box text differs from the path last detected with success.
  return p_.txtPath->text() == detectedPath_ || DetectionDisplay(p_.txtPath->text());
}

void frmCheckWizard::ChooseSource() {
  // The dialog starts at the box path, trimmed and without trailing separators; if that does not
  // exist, the stored recent folder, with the box path as its default.
  QString start = Q(files::StripTrailingSeparators(p_.txtPath->text().trimmed().toStdString()));
  if (!files::PathExists(start.toStdString()))
    start = Q(settings::ReadSetting(kAppKey, kCommon, kRecentImport, start.toStdString()));
  QString chosen = widgets::ChooseFolderOrFile(
      this,
      QStringLiteral("INDEX_C や INDEX_D など XML ファイル、または『工事写真の撮り方』に沿った営繕工事写真の場合は、工事名称の付いているルートフォルダを選択してください。"),
      start);
  // Only the text before the first NUL character is kept.
  chosen = chosen.section(QChar(0), 0, 0);
  if (chosen.isEmpty()) return;  // cancelled: what the user typed stays
  p_.txtPath->setText(chosen);
  // Detection failure ends here, before the medium layout and photo file checks.
  if (!DetectionDisplay(chosen)) return;
  QString folder = DeliveryFolder(chosen);
  int c = detected_.Codes().IndexC;
  if (models::kBuildingPhotoConstructionCodes.Holds(c)) return;  // no management file on a disc
  CheckMediumLayout(folder);
  // A delivery without a detected photo file asks the user for the medium holding the photos.
  if (detected_.PhotoFilePath().empty())
    QMessageBox::warning(
        this, kCaption,
        Lines({QStringLiteral("写真管理ファイル「PHOTO.XML」が見つかりませんでした。　"),
               QStringLiteral("写真のデータが含まれているメディアを挿入 または 選択してください。 ")}));
}

void frmCheckWizard::CheckMediumLayout(const QString& folder) {
  QString root = widgets::OpticalMediumRoot(folder);
  // Nothing to check when the folder is not on an optical medium or no main file was detected.
  if (root.isEmpty() || detected_.MainFilePath().empty()) return;
  QString mainFile = Q(detected_.MainFilePath());
  // The main file must sit directly in the medium's root folder; otherwise the medium message is
  // shown.
  if (QFileInfo(root).canonicalFilePath() == QFileInfo(mainFile).canonicalPath()) return;
  widgets::frmMediaCheckMsg message(this);
  message.SetRootFile(mainFile, root);
  message.exec();
}

bool frmCheckWizard::OnlyService() const {
  // True when only an IndexD code was detected and no IndexC code.
  return detected_.Codes().IndexC == 0 && detected_.Codes().IndexD != 0;
}

void frmCheckWizard::RunSettings(bool management) {
  // Detection is refreshed first; if it fails no settings window opens.
  if (!DetectPathInBox()) return;
  const detection::VersionCodes& codes = detected_.Codes();
  // The management window is chosen by the IndexC and IndexD codes, the photo window by the photo
  // code.
  RunSettingsWindow(management ? ManagementSettingsWindow(codes.IndexC, codes.IndexD)
                               : PhotoSettingsWindow(codes.Photo),
                    p_.optStandard->isChecked(), this);
  repaint();
}

void frmCheckWizard::ApplyStandardSettings() {
  RunSettings(true);
  RunSettings(false);
}

QString frmCheckWizard::ConfirmationText() const {
  std::array<std::string, 5> captions, values;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // The first five captions and values, the ones the confirmation text shows.
    captions[i] = p_.captions[i]->text().toStdString();
    values[i] = p_.values[i]->text().toStdString();
  }
  return Q(checkui::ConfirmationText(captions, values, p_.txtPath->text().toStdString()));
}

void frmCheckWizard::Run() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Detection was made on entering the page; no second detection is made here.
  std::string folder = DeliveryFolder(p_.txtPath->text()).toStdString();
  check::DataCheck* facade = Facade();
  // Detection was made as the page was entered, so that the run checks what the page showed;
  // it is not made again here.
  bool exists = files::PathExists(folder);
  // Decided before the run: a delivery that vanishes during it was still there to check.
  notCheckedReason_ = check::WhyNotChecked(exists, !detected_.MainFilePath().empty(), detected_);
  // The detected codes are copied into the facade before the run starts.
  facade->StandardTypeIndexC = detected_.Codes().IndexC;
  facade->StandardTypeIndexD = detected_.Codes().IndexD;
  facade->StandardTypePhoto = detected_.Codes().Photo;
  // Deleted so that ShowReport builds a new report for this run's findings.
  delete report_;  // the report of an earlier run shows that run's findings
  report_ = nullptr;
  userCancel_ = false;
  // A new progress per run, tied to the run page's two status labels and bar.
  progress_ = std::make_unique<RunProgress>(*p_.lblStatus1, *p_.lblStatus2, *p_.prgProgress);
  progress_->UpdateInfo("チェック設定を行っています...", "");
  progress_->Begin();
  facade->SetProgress(progress_.get());
  // Lets closeEvent know a run is in progress and cancel it.
  running_ = true;
  // With a reason the run is skipped, and the summary shows that reason.
  if (notCheckedReason_.empty()) facade->StartonChkWizard(folder, detected_);
  running_ = false;
  progress_->ShowNow();
  prompts_.EndRun();
  QApplication::restoreOverrideCursor();
}

RunFacts frmCheckWizard::CollectRunFacts() const {
  RunFacts facts;
  facts.reason = notCheckedReason_;
  const check::CheckUnit* run = facade_ != nullptr ? facade_->Run() : nullptr;
  // With no reason but no run that ran, the reason becomes that no checker fits the standards.
  if (facts.reason.empty() && (run == nullptr || !run->Ran()))
    facts.reason = check::kNoCheckerForStandards;
  facts.checked = facts.reason.empty();
  // An unchecked run carries only its reason.
  if (!facts.checked) return facts;
  facts.service = OnlyService();
  facts.management = run->ManagementPart();
  facts.photo = run->PhotoPart();
  // A stop the user did not ask for is counted as a stop from the medium prompt.
  facts.stop = !run->Stopped() ? StopCause::kNone
               : userCancel_   ? StopCause::kUser
                               : StopCause::kMediumPrompt;
  // Management findings add both management counters.
  facts.managementFindings = facade_->ErrCountKoji() + facade_->ErrCountKoji_JS();
  facts.photoFindings = facade_->ErrCountPhoto();
  for (const ErrLog& finding : run->ErrorLogs())
    if (finding.SrcID1 == check::kFileLevel) facts.otherFindings.push_back(check::FindingText(finding));
  facts.notRecognised = check::NotRecognisedText(check::UncheckedParts(*run, detected_));
  return facts;
}

void frmCheckWizard::ShowSummary() {
  RunFacts facts = CollectRunFacts();
  SummaryTexts texts = SummarizeRun(facts);
  QString kind = Q(std::string(ManagementKind(OnlyService())));
  p_.cmdIndexReport->setText(kind + QStringLiteral("情報レポートの表示(&K)..."));
  cmdCancel_->setText(QStringLiteral("完了(&F)"));
  cmdCancel_->setFocus();
  p_.lblSummary->setText(Q(texts.summary));
  p_.lblIndexResult->setText(Q(texts.managementLine));
  p_.lblPhotoResult->setText(Q(texts.photoLine));
  // The findings of what was checked stay reachable, also after a stop.
  p_.cmdIndexReport->setEnabled(facts.managementFindings > 0);
  p_.cmdPhotoReport->setEnabled(facts.photoFindings > 0);
  // When both parts have findings, the photo report opens first.
  if (facts.photoFindings > 0)
    ShowReport(1);
  else if (facts.managementFindings > 0)
    ShowReport(0);
}

void frmCheckWizard::ShowReport(int listType) {
  check::CheckUnit* run = facade_ != nullptr ? facade_->Run() : nullptr;
  // With no run or no logged findings only a message box is shown.
  if (run == nullptr || run->ErrorLogs().Count() == 0) {
    QMessageBox::information(
        this, kCaption,
        Lines({QStringLiteral("納品ディスクチェックの設定に従ってデータのチェックを完了しました。"),
               QStringLiteral("チェックした項目に問題点は見つかりませんでした。")}));
    return;
  }
  // The wizard is disabled while the report is built and shown.
  setEnabled(false);
  // Built once per run and reused for both list types, until Run deletes it.
  if (report_ == nullptr) {
    report_ = new frmDataCheckReport(this);
    report_->SetRun(true, *run);
    report_->SetNotCheckedText(Q(check::NotRecognisedText(check::UncheckedParts(*run, detected_))));
    report_->CreateLog();
  }
  report_->ShowModeless();
  report_->SetListType(listType);
  setEnabled(true);
}

void frmCheckWizard::CancelPressed() {
  switch (CurrentPage()) {
    case kSummary:
      // Marked finished so that closeEvent does not ask again.
      finished_ = true;
      close();
      break;
    case kRun:
      // The wizard stays open: the cancelled run returns and the summary follows.
      if (!AskStopRun(this)) return;
      userCancel_ = true;
      if (progress_ != nullptr) progress_->Cancel();
      break;
    default:
      close();
      break;
  }
}

void frmCheckWizard::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      // Escape acts exactly as the Cancel button on every page.
      cmdCancel_->click();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter presses the focused push button, else 次へ (also from a radio button, which Enter
      // does not choose); in the path box it has detected already.
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
        button->click();
      else if (focusWidget() != p_.txtPath && cmdNext_->isVisible() && cmdNext_->isEnabled())
        cmdNext_->click();
      // Handled keys are not passed on.
      return;
    default:
      QWidget::keyPressEvent(event);  // not QDialog's: Esc and Enter are the wizard's own above
  }
}

void frmCheckWizard::closeEvent(QCloseEvent* event) {
  // Asks before closing unless the wizard finished, shows the summary, or is hidden.
  if (!finished_ && CurrentPage() != kSummary && isVisible() &&
      !AskYesNo(this, QMessageBox::Information, kCaption,
                Lines({kCaption + QStringLiteral("は完了していません。"),
                       QStringLiteral("チェックを中止しますか？")}))) {
    event->ignore();
    return;
  }
  // A run still going is stopped rather than left working behind a closed window.
  if (running_ && progress_ != nullptr) {
    // Flagged as a user stop so that the summary names the right cause.
    userCancel_ = true;
    progress_->Cancel();
  }
  event->accept();
  // Emitted only once the close is accepted.
  emit Closed();
}

}  // namespace rv::checkui
