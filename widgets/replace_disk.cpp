/*
 * Builds the disk-change prompt and routes each request for a disc either to it or to an installed
 * answerer. AskForDisk uses the answerer kept in a function-local static when one is set.
 * Otherwise it shows frmReplaceDisk modally under the arrow pointer and reads Cancel and Path once
 * exec returns. Closing other than by 続行 ends in reject, which sets cancel_; Resume clears it.
 * Prompts built on this one change it through Look and add their own buttons through AddButton,
 * which keeps them before キャンセル and refits the size.
 */
#include "widgets/replace_disk.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/arrow_pointer.h"
#include "widgets/caption_buttons.h"
#include "widgets/file_dialogs.h"
#include "widgets/select_on_focus.h"
#include "widgets/window_geometry.h"

namespace rv::widgets {
namespace {

// The size the dialog has unless its message needs more.
constexpr int kWidthTwips = 7080;
constexpr int kHeightTwips = 1650;

// Created on first use and empty until InstallDiskAnswerer fills it, so AskForDisk shows the
// dialog by default.
DiskAnswerer& InstalledAnswerer() {
  static DiskAnswerer answerer;
  return answerer;
}

std::optional<QString> ShowDialog(QWidget* owner, const QString& message, const QString& path) {
  frmReplaceDisk dialog(owner);
  dialog.SetMessage(message);
  dialog.SetPath(path);
  {
    // Scoped to exec alone: the arrow shows while the prompt waits, and the busy pointer is back
    // before the answer goes to the caller.
    ArrowPointer arrow;
    dialog.exec();
  }
  // Cancel is read only after exec, since Resume and reject set it as they close the dialog.
  if (dialog.Cancel()) return std::nullopt;
  return dialog.Path();
}

}  // namespace

frmReplaceDisk::frmReplaceDisk(QWidget* owner) : frmReplaceDisk(owner, Look{}) {}

frmReplaceDisk::frmReplaceDisk(QWidget* owner, const Look& look)
    : QDialog(owner),
      look_(look),
      message_(new QLabel(QStringLiteral("メディアを交換してください。"))),
      path_(new QLineEdit),
      text_(new QVBoxLayout),
      buttons_(new QHBoxLayout) {
  setObjectName(QStringLiteral("frmReplaceDisk"));
  setWindowTitle(QStringLiteral("ディスクの交換"));
  // No caption buttons; closeEvent still turns Alt+F4 or the system menu into キャンセル.
  UseCaptionButtons(*this, CaptionButtons::kNone);
  message_->setObjectName(QStringLiteral("lblMessage"));
  message_->setWordWrap(look.wrapMessage);
  path_->setObjectName(QStringLiteral("txtPath"));
  SelectAllOnFocus(*path_);
  auto* pathLabel = new QLabel(QStringLiteral("読み込み元(&F):"));
  pathLabel->setObjectName(QStringLiteral("lblPath"));
  pathLabel->setBuddy(path_);
  auto* folder = new QToolButton;
  folder->setObjectName(QStringLiteral("cmdFolder"));
  folder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  folder->setAccessibleName(QStringLiteral("フォルダの参照"));
  folder->setToolTip(folder->accessibleName());
  connect(folder, &QToolButton::clicked, this, &frmReplaceDisk::ChooseFolder);

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(pathLabel);
  pathRow->addWidget(path_, 1);
  pathRow->addWidget(folder);
  text_->addWidget(message_);
  text_->addLayout(pathRow);
  auto* icon = new QLabel;
  icon->setObjectName(QStringLiteral("imgIcon"));
  icon->setPixmap(style()->standardIcon(look.icon).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  auto* body = new QHBoxLayout;
  body->addWidget(icon);
  body->addLayout(text_, 1);

  buttons_->addStretch();
  QPushButton* resume = new QPushButton(QStringLiteral("続行(&C)"));
  resume->setObjectName("cmdResume");
  // Enter presses 続行; キャンセル and any button AddButton adds are not auto-default, so none of them
  // takes Enter.
  resume->setDefault(true);
  connect(resume, &QPushButton::clicked, this, [this] { Resume(); });
  buttons_->addWidget(resume);
  cancelButton_ = new QPushButton(QStringLiteral("キャンセル"));
  cancelButton_->setObjectName("cmdCancel");
  cancelButton_->setAutoDefault(false);
  connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
  buttons_->addWidget(cancelButton_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons_);
  FitToContent();
}

QPushButton* frmReplaceDisk::AddButton(const char* objectName, const QString& text, std::function<void()> pressed) {
  auto* button = new QPushButton(text);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, std::move(pressed));
  // The row starts as stretch, 続行, キャンセル, so the first added button goes at index 2, and itemAt(1)
  // is 続行; a second one lands after the first.
  int place = buttons_->indexOf(cancelButton_);
  buttons_->insertWidget(place, button);
  // Tab goes along the buttons as they stand: the one before it, this one, then キャンセル.
  setTabOrder(buttons_->itemAt(place - 1)->widget(), button);
  setTabOrder(button, cancelButton_);
  // A new button can widen the row, so the dialog's size is worked out again.
  FitToContent();
  return button;
}

QString frmReplaceDisk::Message() const { return message_->text(); }

void frmReplaceDisk::SetMessage(const QString& message) {
  // A label breaks lines at LF only.
  message_->setText(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  FitToContent();
}

QString frmReplaceDisk::Path() const { return path_->text(); }
void frmReplaceDisk::SetPath(const QString& path) { path_->setText(path); }

// Virtual so that a prompt can act before or instead of closing with Accepted.
void frmReplaceDisk::Resume() {
  cancel_ = false;
  done(QDialog::Accepted);
}

void frmReplaceDisk::reject() {
  cancel_ = true;
  done(QDialog::Rejected);
}

void frmReplaceDisk::closeEvent(QCloseEvent* event) {
  // The dialog stays loaded: a prompt kept for the next disc is shown again.
  event->ignore();
  // reject still ends exec with Rejected, so a caller sees Cancel true after the close box.
  reject();
}

void frmReplaceDisk::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed when first shown, at its size for the message; a prompt shown again stays where
  // the user put it.
  if (!shown_) PlaceCentred(*this, look_.topDivisor);
  shown_ = true;
}

void frmReplaceDisk::FitToContent() { FixDialogSize(*this, TwipsToPixels(kWidthTwips, kHeightTwips)); }

void frmReplaceDisk::ChooseFolder() {
  // An empty result means the browser was cancelled, and the typed path is kept.
  QString chosen = BrowseForFolder(this, windowTitle(), path_->text());
  if (!chosen.isEmpty()) path_->setText(chosen);
}

std::optional<QString> AskForDisk(QWidget* owner, const QString& message, const QString& path) {
  const DiskAnswerer& answerer = InstalledAnswerer();
  // An empty std::function tests false, so without an installed answerer the dialog is shown.
  return answerer ? answerer(owner, message, path) : ShowDialog(owner, message, path);
}

DiskAnswerer InstallDiskAnswerer(DiskAnswerer answerer) {
  // The old answerer is moved out before the new one is assigned; installing an empty one and
  // later passing back the returned one restores the previous state.
  DiskAnswerer previous = std::move(InstalledAnswerer());
  InstalledAnswerer() = std::move(answerer);
  return previous;
}

}  // namespace rv::widgets
