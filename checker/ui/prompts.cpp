/*
 * Two modal prompts for a check that spans several media, and WizardPrompts, which shows them and
 * turns the button that was pressed into the check's answer. The media prompt extends the
 * disk-change dialog with an ignore button; it is made once and reused until EndRun. The
 * missing-file prompt is built anew for each question, so its flags start clear every time. In
 * each dialog the button handlers set flags and close the dialog, and the caller reads the flags
 * after exec returns.
 */
#include "checker/ui/prompts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

#include "widgets/arrow_pointer.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::checkui {
namespace {

QLabel* IconLabel(QStyle::StandardPixmap icon) {
  auto* label = new QLabel;
  // A 32 by 32 pixel image of the style's standard icon, kept at the top beside a message that may
  // wrap.
  label->setPixmap(QApplication::style()->standardIcon(icon).pixmap(32, 32));
  label->setAlignment(Qt::AlignTop);
  return label;
}

QPushButton* AddButton(QHBoxLayout& row, const char* objectName, const QString& text,
                       std::function<void()> pressed) {
  auto* button = new QPushButton(text);
  button->setObjectName(objectName);
  // With auto-default off, Enter does not press whichever of these buttons has focus.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, std::move(pressed));
  row.addWidget(button);
  return button;
}

// The messages join lines with CR LF; a label breaks lines at LF.
QString Lines(const QString& text) { return QString(text).replace("\r\n", "\n"); }

}  // namespace

frmReplaceDiskEx::frmReplaceDiskEx(QWidget* owner)
    : frmReplaceDisk(owner, Look{QStyle::SP_DriveCDIcon, false, 2.8}) {
  setObjectName("frmReplaceDiskEx");
  // Kept for its text; the message itself carries the same line.
  auto* hint = new QLabel(QStringLiteral("読み込み元が異なる場合は場所を指定してください。"));
  hint->setObjectName("lblHint");
  hint->hide();
  // Hidden, but placed second in the text column.
  TextColumn().insertWidget(1, hint);
  AddButton("cmdIgnore", QStringLiteral("無視(&I)"), [this] {
    ignore_ = true;
    // The cancel flag is cleared so that closing through this button does not read as a cancel.
    SetCancel(false);
    done(QDialog::Accepted);
  });
}

void frmReplaceDiskEx::Resume() {
  // Clears an ignore left from an earlier showing of the reused dialog before the base class
  // resumes.
  ignore_ = false;
  frmReplaceDisk::Resume();
}

// The title bar keeps a close button but has no minimise or maximise button.
frmFileNoMsg::frmFileNoMsg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      message_(new QLabel) {
  setObjectName("frmFileNoMsg");
  setWindowTitle(QStringLiteral("提出データ チェック ウィザード"));
  message_->setObjectName("lblMessage");
  message_->setWordWrap(true);
  auto* body = new QHBoxLayout;
  body->addWidget(IconLabel(QStyle::SP_MessageBoxWarning));
  body->addWidget(message_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddButton(*buttons, "cmdRetry", QStringLiteral("再試行(&R)"), [this] {
    // Retry clears both flags. Closing the window leaves the flags as they were, which on a new
    // prompt is false and reads as retry.
    ignore_ = ignoreAll_ = false;
    accept();
  });
  AddButton(*buttons, "cmdIgnore", QStringLiteral("無視(&I)"), [this] {
    ignore_ = true;
    ignoreAll_ = false;
    accept();
  });
  AddButton(*buttons, "cmdIgnoreAll", QStringLiteral("すべて無視(&A)"), [this] {
    ignore_ = false;
    ignoreAll_ = true;
    accept();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);

  widgets::FixDialogSize(*this, widgets::TwipsToPixels(5685, 1620));
  widgets::PlaceCentred(*this, 3.0);
}

void frmFileNoMsg::SetMessage(const QString& message) {
  message_->setText(Lines(message));
  // The size is fixed again to fit the new text.
  widgets::FixDialogSize(*this, widgets::TwipsToPixels(5685, 1620));
}

WizardPrompts::~WizardPrompts() = default;

check::CheckPrompts::MediaAnswer WizardPrompts::AskForMedium(const std::string& message,
                                                             std::string& sourceFolder) {
  if (media_ == nullptr) media_ = std::make_unique<frmReplaceDiskEx>(owner_);
  media_->SetMessage(Q(message));
  media_->SetPath(Q(sourceFolder));
  {
    widgets::ArrowPointer arrow;
    media_->exec();
  }
  // Ignore is read first and cleared at once, because the dialog is reused and the flag would
  // otherwise answer the next question too.
  if (media_->Ignore()) {
    media_->SetIgnore(false);
    return MediaAnswer::kIgnore;
  }
  if (media_->Cancel()) return MediaAnswer::kCancel;
  // Only a resume hands back the path, possibly edited, as the caller's source folder.
  sourceFolder = media_->Path().toStdString();
  return MediaAnswer::kResume;
}

check::CheckPrompts::FileAnswer WizardPrompts::AskMissingFile(const std::string& message) {
  // A new prompt each time, so both flags start false.
  frmFileNoMsg prompt(owner_);
  prompt.SetMessage(Q(message));
  {
    widgets::ArrowPointer arrow;
    prompt.exec();
  }
  // Ignore-all takes precedence over ignore, and retry is what is left.
  if (prompt.pbIgnoreAll()) return FileAnswer::kIgnoreAll;
  return prompt.pbIgnore() ? FileAnswer::kIgnore : FileAnswer::kRetry;
}

// The next AskForMedium makes a new media prompt.
void WizardPrompts::EndRun() { media_.reset(); }

}  // namespace rv::checkui
