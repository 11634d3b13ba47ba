/*
 * Import wizard dialog: a stack of pages built from the ImportPages rows, driven by Back, Next and
 * Cancel buttons. On the source page the user picks a folder or file, and ShowDelivery runs
 * detector_ and fills the caption and value labels. Leaving that page stores the folder as the
 * recent import and offers the checker. Entering the reading page queues Read, which runs
 * ReadDelivery through the Reading host; that host throttles repaints and event runs. A Cancel
 * during reading only sets cancelRequest_, which the reading asks about at its check points.
 * ReadXMLFilePath runs the same steps without the user paging.
 */
#include "viewer/ui/import_wizard/frm_import_xml.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/detection/delivery_display.h"
#include "common/error_report.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "viewer/db/work_folder.h"
#include "viewer/ui/shared/checker_launch.h"
#include "widgets/arrow_pointer.h"
#include "widgets/caption_buttons.h"
#include "widgets/media_check_msg.h"
#include "widgets/path_chooser.h"
#include "widgets/select_on_focus.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"
#include "widgets/wizard_pages.h"

namespace rv::viewer {
namespace {

using namespace std::chrono_literals;

constexpr long kUnexpectedFailure = 5;  // the run-time error of a failing step without a code
// Status and progress are repainted a few times a second; pending events run more often, but
// not once per record. A screen reader asks one question at a time and waits for each answer
// until the next run of the events: at 40 ms a look at the reading page of 200,000 photographs
// took seven seconds, at 5 ms under two, while the reading took a fifth longer.
constexpr auto kRepaintInterval = 200ms;
constexpr auto kEventInterval = 10ms;

QString Caption() { return Q(import::kWizardCaption); }

// The delivery folder of a path: a file stands for the folder that holds it.
QString FolderOf(const QString& path) {
  // Whitespace and trailing separators are removed first. A path naming an existing file becomes
  // its parent folder; any other path is returned as it is, stripped.
  std::string text = files::StripTrailingSeparators(path.trimmed().toStdString());
  return Q(files::IsFile(text) ? files::ParentFolder(text) : text);
}

// Returns true only for Yes; defaultButton decides which answer Enter gives.
bool Ask(QWidget* owner, QMessageBox::Icon icon, const std::string& text,
         QMessageBox::StandardButton defaultButton) {
  widgets::ArrowPointer arrow;
  QMessageBox box(icon, Caption(), Q(text), QMessageBox::Yes | QMessageBox::No, owner);
  box.setDefaultButton(defaultButton);
  return box.exec() == QMessageBox::Yes;
}

// Removes the override cursor however the reading ends.
struct BusyPointer {
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The reading page as the reading sequence sees it: progress and status shown a few times a
// second, pending events run on a timer basis, and the user's cancel request.
class frmImportXML::Reading : public import::ReadingHost {
 public:
  explicit Reading(frmImportXML& wizard) : wizard_(wizard) {}

  // The fraction is always stored, but repainting waits for the display pace. The final Show after
  // the reading therefore still draws the last value.
  void Progress(double fraction) override {
    fraction_ = fraction;
    if (display_.Due()) Show();
  }
  void UpdateInfo(const std::string& line1, const std::string& line2) override {
    // A changed first line marks a new step and is shown at once, whatever the pace. An empty line
    // keeps the earlier text, so a caller can update just one line.
    bool newStep = !line1.empty() && line1 != line1_;
    if (!line1.empty()) line1_ = line1;
    if (!line2.empty()) line2_ = line2;
    if (newStep || display_.Due()) Show();
  }
  void Yield() override {
    // Pending events, including a Cancel click that sets cancelRequest_, are delivered only here
    // and in Show.
    if (events_.Due()) QApplication::processEvents();
  }
  bool InterruptionConfirmed() override { return wizard_.InterruptionConfirmed(); }
  void Show() {
    wizard_.UpdateStatus(Q(line1_), Q(line2_));
    wizard_.UpdateProgress(fraction_ * 100.0);
    QApplication::processEvents();
  }

 private:
  frmImportXML& wizard_;
  // Two separate paces, so repainting and event runs are timed independently.
  Pace display_{kRepaintInterval};
  Pace events_{kEventInterval};
  double fraction_ = 0;
  std::string line1_;
  std::string line2_;
};

frmImportXML::frmImportXML(QWidget* owner)
    : QDialog(owner),
      pages_(new QStackedWidget),
      cmdBack_(widgets::WizardButton("cmdBack", Q(kBackCaption))),
      cmdNext_(widgets::WizardButton("cmdNext", Q(kNextCaption))),
      cmdCancel_(widgets::WizardButton("cmdCancel", Q(kCancelCaption))) {
  setObjectName("frmImportXML");
  setWindowTitle(Caption());
  widgets::UseCaptionButtons(*this, widgets::CaptionButtons::kNone);
  // Content is indexed by page number minus one, so this array must follow the order of
  // ImportPage. The first page gets an empty layout.
  QLayout* contents[] = {new QVBoxLayout, SourceContent(), ConfirmContent(), ReadingContent(),
                         FinishContent()};
  for (const ImportPageRow& row : ImportPages())
    pages_->addWidget(BuildPage(row, contents[static_cast<int>(row.page) - 1]));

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
  layout->addWidget(pages_, 1);
  layout->addWidget(widgets::HorizontalRule());
  layout->addLayout(buttons);

  connect(cmdNext_, &QPushButton::clicked, this, &frmImportXML::NextPressed);
  connect(cmdBack_, &QPushButton::clicked, this, [this] {
    // Back never goes below the first page.
    EnterPage(static_cast<ImportPage>(std::max(1, static_cast<int>(CurrentPage()) - 1)));
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &frmImportXML::CancelPressed);

  // The fixed size grows to the size hint when the content needs more room than the twips size
  // gives.
  setFixedSize(widgets::TwipsToPixels(8670, 5025).expandedTo(sizeHint()));
  widgets::PlaceCentred(*this, 3.0);
  EnterPage(ImportPage::kWelcome);
}

frmImportXML::~frmImportXML() = default;

// The intro goes above the content and the closing below it, with the content taking the stretch.
// largePicture chooses the side-picture page style over the header band.
QWidget* frmImportXML::BuildPage(const ImportPageRow& row, QLayout* content) {
  auto* body = new QVBoxLayout;
  if (!row.intro.empty()) body->addWidget(widgets::WrappedLabel(Q(row.intro)));
  body->addLayout(content, 1);
  if (!row.closing.empty()) body->addWidget(widgets::WrappedLabel(Q(row.closing)));
  QWidget* page = row.largePicture
                      ? widgets::SidePicturePage(Q(row.heading), Q(row.subtitle), body)
                      : widgets::HeaderBandPage(Q(row.heading), Q(row.subtitle), body);
  page->setObjectName(QStringLiteral("page%1").arg(static_cast<int>(row.page)));
  return page;
}

QLayout* frmImportXML::SourceContent() {
  txtPath_ = new QLineEdit;
  txtPath_->setObjectName("txtPath");
  txtPath_->setReadOnly(true);
  widgets::SelectAllOnFocus(*txtPath_);
  txtPath_->installEventFilter(this);  // Enter detects and goes no further
  connect(txtPath_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Next follows the path text only while the source page is showing; other pages set it in
    // EnterPage.
    if (CurrentPage() == ImportPage::kSource) cmdNext_->setEnabled(!text.isEmpty());
  });
  auto* pathLabel = new QLabel(Q(kPathLabel));
  pathLabel->setBuddy(txtPath_);
  QPushButton* select = widgets::WizardButton("cmdSelect", Q(kSelectCaption));
  connect(select, &QPushButton::clicked, this, &frmImportXML::ChooseSource);

  const detection::DeliveryCaptions& initial = detection::DefaultDeliveryCaptions();
  fraXml_ = new QGroupBox(Q(initial.frame));
  fraXml_->setObjectName("fraXml");
  auto* pairs = new QFormLayout(fraXml_);
  // Index 0 is the standard, followed by four delivery captions. captions_ and values_ must have
  // no more entries than this array.
  const std::string_view texts[] = {kStandardLabel, initial.number, initial.name, initial.start,
                                    initial.end};
  for (std::size_t i = 0; i < captions_.size(); ++i) {
    captions_[i] = new QLabel(Q(texts[i]));
    captions_[i]->setObjectName(QStringLiteral("lblCaption%1").arg(i));
    values_[i] = new QLabel;
    values_[i]->setObjectName(QStringLiteral("lblValue%1").arg(i));
    values_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An empty value label keeps one line of height, so the rows do not collapse before detection.
    values_[i]->setMinimumHeight(values_[i]->fontMetrics().height());
    captions_[i]->setBuddy(values_[i]);
    pairs->addRow(captions_[i], values_[i]);
  }
  // Read by nobody on screen; kept beside the values like the rest of the detection.
  lblSoftware_ = new QLabel(fraXml_);
  lblSoftware_->setObjectName("lblSoftware");
  lblSoftware_->hide();
  lblMediaNote_ = new QLabel(fraXml_);
  lblMediaNote_->setObjectName("lblMediaNote");
  lblMediaNote_->hide();

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(txtPath_, 1);
  pathRow->addWidget(select);
  auto* content = new QVBoxLayout;
  content->addWidget(pathLabel);
  content->addLayout(pathRow);
  content->addWidget(fraXml_);
  content->addStretch();
  return content;
}

QLayout* frmImportXML::ConfirmContent() {
  txtSummary_ = new QPlainTextEdit;
  txtSummary_->setObjectName("txtSummary");
  txtSummary_->setReadOnly(true);
  txtSummary_->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* content = new QVBoxLayout;
  content->addWidget(txtSummary_, 1);
  return content;
}

QLayout* frmImportXML::ReadingContent() {
  lblStatus1_ = new QLabel;
  lblStatus1_->setObjectName("lblStatus1");
  lblStatus2_ = new QLabel;
  lblStatus2_->setObjectName("lblStatus2");
  prgProgress_ = new QProgressBar;
  prgProgress_->setObjectName("prgProgress");
  prgProgress_->setRange(0, 100);
  prgProgress_->setValue(0);
  auto* content = new QVBoxLayout;
  content->addSpacing(12);
  content->addWidget(lblStatus1_);
  content->addWidget(lblStatus2_);
  content->addWidget(prgProgress_);
  content->addStretch();
  return content;
}

QLayout* frmImportXML::FinishContent() {
  txtLog_ = new QPlainTextEdit;
  txtLog_->setObjectName("txtLog");
  txtLog_->setReadOnly(true);
  auto* label = new QLabel(Q(kLogLabel));
  label->setBuddy(txtLog_);
  auto* content = new QVBoxLayout;
  content->addWidget(label);
  content->addWidget(txtLog_, 1);
  return content;
}

ImportPage frmImportXML::CurrentPage() const {
  // Stack index 0 is page 1.
  return static_cast<ImportPage>(pages_->currentIndex() + 1);
}

void frmImportXML::EnterPage(ImportPage page) {
  // Entering the reading page runs detection again. Only a thrown failure, which makes
  // ShowDelivery return false, keeps the wizard where it is.
  if (page == ImportPage::kReading && !ShowDelivery(SourceFolder())) return;
  const ImportPageRow& row = ImportPageOf(page);
  pages_->setCurrentIndex(static_cast<int>(page) - 1);
  cmdBack_->setVisible(row.back);
  cmdNext_->setVisible(row.next);
  cmdNext_->setEnabled(page != ImportPage::kSource || !txtPath_->text().isEmpty());
  cmdCancel_->setText(Q(page == ImportPage::kFinish ? kFinishCaption : kCancelCaption));
  // Enter presses 次へ, and 完了 on the last page.
  cmdNext_->setDefault(row.next);
  cmdCancel_->setDefault(page == ImportPage::kFinish);
  switch (page) {
    case ImportPage::kConfirm: {
      std::vector<std::pair<std::string, std::string>> lines;
      // Index 0, the standard, is passed to ImportSummary separately; the other pairs become
      // caption and value lines.
      for (std::size_t i = 1; i < captions_.size(); ++i)
        lines.emplace_back(captions_[i]->text().toStdString(), values_[i]->text().toStdString());
      txtSummary_->setPlainText(Q(ImportSummary(values_[0]->text().toStdString(), lines,
                                                txtPath_->text().toStdString())));
      break;
    }
    case ImportPage::kReading:
      // Shown, the page is drawn before the reading takes the thread.
      if (isVisible()) QMetaObject::invokeMethod(this, &frmImportXML::Read, Qt::QueuedConnection);
      break;
    case ImportPage::kFinish:
      txtLog_->setPlainText(Q(import::ImportLogText(result_)));
      cmdCancel_->setFocus();
      break;
    default:
      break;
  }
  if (cmdNext_->isVisible() && cmdNext_->isEnabled()) cmdNext_->setFocus();
}

void frmImportXML::NextPressed() {
  // Pages whose row has no next step ignore Next, including a press through Enter.
  if (!ImportPageOf(CurrentPage()).next) return;
  if (CurrentPage() == ImportPage::kSource) {
    LeaveSourcePage();
    return;
  }
  EnterPage(static_cast<ImportPage>(static_cast<int>(CurrentPage()) + 1));
}

void frmImportXML::LeaveSourcePage() {
  QString folder = SourceFolder();
  if (!ShowDelivery(folder)) return;
  // The recent import is stored only after detection did not throw.
  settings::WriteSetting(kViewerAppKey, kCommonSection, kRecentImport, folder.toStdString());
  // Failing to start the checker only warns; the wizard still moves on to the confirm page.
  if (Ask(this, QMessageBox::Warning, std::string(kOfferChecker), QMessageBox::Yes) &&
      !StartXmlChecker(folder.toStdString()))
    QMessageBox::warning(this, Caption(), Q(kCheckerNotStarted));
  EnterPage(ImportPage::kConfirm);
}

QString frmImportXML::SourceFolder() const { return FolderOf(txtPath_->text()); }

bool frmImportXML::ShowDelivery(const QString& folder) {
  // Values are cleared first, so a delivery that is not recognised leaves them blank.
  for (QLabel* value : values_) value->clear();
  try {
    // A delivery that cannot be detected still counts as shown. The wizard goes on, and the
    // reading then ends as nothing read.
    if (!detector_.GetVersion(folder.toStdString())) return true;
    const detection::VersionCodes& codes = detector_.Codes();
    // When the codes give no captions, the earlier caption texts stay.
    if (std::optional<detection::DeliveryCaptions> shown = detection::CaptionsFor(codes)) {
      fraXml_->setTitle(Q(shown->frame));
      const std::string_view texts[] = {shown->number, shown->name, shown->start, shown->end};
      for (std::size_t i = 1; i < captions_.size(); ++i) captions_[i]->setText(Q(texts[i - 1]));
    }
    // A photo-only delivery names its standard in the photo file.
    const std::string& applied = detector_.AppliedStandard().empty()
                                     ? detector_.PhotoAppliedStandard()
                                     : detector_.AppliedStandard();
    values_[0]->setText(Q(detection::ShownStandard(codes, applied)));
    values_[1]->setText(Q(detector_.ContractCode()));
    values_[2]->setText(Q(detector_.ContractName()));
    values_[3]->setText(Q(detector_.StartDate()));
    values_[4]->setText(Q(detector_.EndDate()));
    lblSoftware_->setText(Q(detector_.SoftwareName()));
    lblMediaNote_->setText(Q(detector_.MediaNote()));
    return true;
  } catch (const std::exception& failure) {
    // Any std::exception is reported with kUnexpectedFailure. Returning false keeps callers on
    // their current page.
    RaiseError({kUnexpectedFailure, failure.what(), "rvvw70", "", 0});
    ReportPendingError();
    return false;
  }
}

void frmImportXML::ChooseSource() {
  std::string typed = files::StripTrailingSeparators(txtPath_->text().trimmed().toStdString());
  // The chooser starts at the typed folder if it exists, otherwise at the recent import, falling
  // back to the typed text.
  std::string start = files::FolderExists(typed)
                          ? typed
                          : settings::ReadSetting(kViewerAppKey, kCommonSection, kRecentImport, typed);
  QString chosen = widgets::ChooseFolderOrFile(this, Q(kChooserTitle), Q(start));
  // Only the part before the first NUL character is kept.
  chosen = chosen.section(QChar(0), 0, 0);
  if (chosen.isEmpty()) return;  // cancelled: what the user typed stays
  txtPath_->setText(chosen);
  QString folder = FolderOf(chosen);
  if (!ShowDelivery(folder)) return;
  // Checks below are skipped for building-photo deliveries.
  int construction = detector_.Codes().IndexC;
  if (construction == 12 || construction == 13) return;  // building photos: no management file
  widgets::CheckMediumLayout(this, Q(detector_.MainFilePath()));
  // A photo file that is there but broken is not called missing.
  if (const detection::UnreadFile& unread = detector_.PhotoFileUnread())
    QMessageBox::warning(this, Caption(), Q(UnreadPhotoFileWarning(unread)));
  else if (!files::IsFile(detector_.PhotoFilePath()))
    QMessageBox::warning(this, Caption(), Q(NoPhotoFileWarning()));
}

void frmImportXML::Read() {
  reading_ = true;
  {
    BusyPointer busy;
    Reading host(*this);
    result_ = import::ReadDelivery(detector_, host);
    host.Show();
  }
  reading_ = false;
  // An import that read nothing hands back no database.
  if (import::OutcomeOf(result_) == import::ReadingOutcome::kNothingRead) {
    // The work folder is deleted and both names cleared, so the caller sees no database.
    if (!result_.WorkFolder.empty()) db::DeleteWorkFolder(result_.WorkFolder);
    result_.FileName.clear();
    result_.WorkFolder.clear();
  }
  EnterPage(ImportPage::kFinish);
}

void frmImportXML::ReadXMLFilePath(const QString& path) {
  // A blank or missing path returns without setting canceled_ or finished_.
  if (path.trimmed().isEmpty() || !files::PathExists(path.toStdString())) return;
  QString folder = FolderOf(path);
  if (!ShowDelivery(folder)) {
    canceled_ = true;
    return;
  }
  txtPath_->setText(folder);
  EnterPage(ImportPage::kReading);
  // EnterPage stays off the reading page when detection threw, which counts as cancelled.
  if (CurrentPage() != ImportPage::kReading) {
    canceled_ = true;
    return;
  }
  Read();
  // Without pages the log is not seen: an import that did not end cleanly says so in a box.
  if (import::OutcomeOf(result_) != import::ReadingOutcome::kImported)
    QMessageBox::warning(parentWidget(), Caption(), Q(import::ImportLogText(result_)));
  finished_ = true;
}

void frmImportXML::UpdateProgress(double percentage) {
  int minimum = prgProgress_->minimum(), maximum = prgProgress_->maximum();
  // The percentage is mapped onto the bar's range, rounded and clamped. With 0 to 100, 37.6 gives
  // 38 and 120 gives 100. repaint draws at once because events may not run during the reading.
  long position = minimum + std::lround((maximum - minimum) * percentage / 100.0);
  prgProgress_->setValue(static_cast<int>(std::clamp<long>(position, minimum, maximum)));
  prgProgress_->repaint();
}

void frmImportXML::UpdateStatus(const QString& status1, const QString& status2) {
  // An empty status keeps the earlier text, matching the host's rule.
  if (!status1.isEmpty()) lblStatus1_->setText(status1);
  if (!status2.isEmpty()) lblStatus2_->setText(status2);
  lblStatus1_->repaint();
  lblStatus2_->repaint();
}

bool frmImportXML::AskToCancel() {
  return Ask(this, QMessageBox::Information, CancelWizardQuestion(), QMessageBox::Yes);
}

void frmImportXML::CancelPressed() {
  switch (CurrentPage()) {
    // On the finish page the button reads as the finish caption and closes the wizard as accepted.
    case ImportPage::kFinish:
      finished_ = true;
      accept();
      break;
    case ImportPage::kReading:
      // During the reading a click only records the request; InterruptionConfirmed asks the user
      // at the next check point.
      cancelRequest_ = true;
      break;
    default:
      if (!AskToCancel()) return;
      canceled_ = true;
      finished_ = true;
      // Calls the base class because reject is overridden to reach CancelPressed, which would loop
      // back here.
      QDialog::reject();
      break;
  }
}

bool frmImportXML::InterruptionConfirmed() {
  if (!cancelRequest_) return false;
  // The request is cleared before asking, so one click gives one question. No is the default, so
  // Enter lets the reading continue.
  cancelRequest_ = false;
  return Ask(this, QMessageBox::Question, InterruptReadingQuestion(), QMessageBox::No);
}

namespace {

bool IsEnter(const QKeyEvent& key) {
  // Only Return or Enter with no modifier other than the keypad flag counts.
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

bool frmImportXML::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the path field only runs detection and is swallowed, so it never presses Next.
  if (watched == txtPath_ && event->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent*>(event))) {
    ShowDelivery(SourceFolder());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmImportXML::keyPressEvent(QKeyEvent* event) {
  // Enter presses the focused button, else the page's default button.
  if (IsEnter(*event)) {
    // A focused, visible, enabled push button is clicked directly. Otherwise the dialog's own
    // handling presses the default button.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget());
        button && button->isVisible() && button->isEnabled()) {
      button->click();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

// Escape and the window's close box act as キャンセル.
void frmImportXML::reject() { CancelPressed(); }

void frmImportXML::closeEvent(QCloseEvent* event) {
  // Once finished_ is set the close goes through. Otherwise it is ignored and handled as Cancel,
  // which on the finish page sets finished_ and accepts.
  if (finished_) {
    event->accept();
    return;
  }
  event->ignore();
  CancelPressed();
}

}  // namespace rv::viewer
