/*
 * A settings dialog with a standard-mode check box, a read-only edition box, tabbed pages, a reset
 * button, OK and Cancel; it calls ApplyMode, Save and ResetPage. A user toggle of the mode box
 * applies the mode, while SetModeBox changes the box without applying it. OK asks for confirmation
 * when standard mode is off, then saves and records an edit, and every other way of closing clears
 * that record. The helpers read and write number settings and parse the leading integer of a text.
 */
#include "checker/ui/settings/check_settings_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>

#include "checker/engine/check_switches.h"
#include "platform/settings.h"
#include "widgets/window_geometry.h"

namespace rv::checkui {
namespace {

const QString kCustomModeQuestion = QStringLiteral(
    "適用している要領・基準(案)に準拠したデータチェックをおこなうように設定されていません。\n\n"
    "発注者の求めるデータ形式と一致しない場合がありますがよろしいですか?\n");

bool Confirm(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text,
             QMessageBox::StandardButton preselected) {
  // Offers only Ok and Cancel, and any answer other than Ok returns false.
  QMessageBox box(icon, title, text, QMessageBox::Ok | QMessageBox::Cancel, owner);
  box.setDefaultButton(preselected);
  return box.exec() == QMessageBox::Ok;
}

}  // namespace

// Skips leading spaces, takes an optional sign, then reads digits up to the first other character:
// " -42abc" gives -42, while "" and "-" give 0.
int LeadingNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  long value = 0;
  for (char c : text) {
    // Stops after at most nine digits: "123456789012" gives 123456789, which still fits in an int.
    if (c < '0' || c > '9' || value > 99999999) break;
    value = value * 10 + (c - '0');
  }
  return static_cast<int>(negative ? -value : value);
}

int StoredNumber(std::string_view section, std::string_view name, int byDefault) {
  return check::ReadSwitchNumber(section, name, byDefault);
}

void StoreNumber(std::string_view section, std::string_view name, int value) {
  // Stored as decimal text.
  settings::WriteSetting(check::kCheckSettingsApp, section, name, std::to_string(value));
}

CheckSettingsDialog::CheckSettingsDialog(QWidget* owner, const QString& caption,
                                         const QString& editionLabel)
    : QDialog(owner),
      modeBox_(new QCheckBox(
          QStringLiteral("適用している要領・基準(案)に準拠したデータチェックをおこなう(&C)"))),
      editionText_(new QLineEdit),
      tabs_(new QTabWidget),
      resetButton_(new QPushButton(QStringLiteral("リセット(&R)..."))),
      helpButton_(new QPushButton(QStringLiteral("ヘルプ(&H)"))),
      okButton_(new QPushButton(QStringLiteral("OK"))),
      cancelButton_(new QPushButton(QStringLiteral("キャンセル"))) {
  setWindowTitle(caption);
  // The title bar has only a title and a close button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  editionText_->setReadOnly(true);
  tabs_->setUsesScrollButtons(false);  // every tab caption stays readable
  // There is no help file to open.
  helpButton_->hide();
  // Hidden and also kept out of the tab order.
  helpButton_->setFocusPolicy(Qt::NoFocus);
  // Enter presses OK.
  okButton_->setDefault(true);

  auto* edition = new QHBoxLayout;
  auto* editionCaption = new QLabel(editionLabel);
  editionCaption->setBuddy(editionText_);  // names the box for a screen reader
  edition->addWidget(editionCaption);
  edition->addWidget(editionText_, 1);
  auto* reset = new QHBoxLayout;
  reset->addStretch();
  reset->addWidget(resetButton_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(helpButton_);
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(modeBox_);
  layout->addLayout(edition);
  layout->addWidget(tabs_, 1);
  layout->addLayout(reset);
  layout->addLayout(buttons);

  // Only a toggle while the signal is unblocked applies the mode here; SetModeBox blocks it.
  connect(modeBox_, &QCheckBox::toggled, this, [this] { ApplyMode(); });
  connect(resetButton_, &QPushButton::clicked, this, &CheckSettingsDialog::Reset);
  connect(okButton_, &QPushButton::clicked, this, &CheckSettingsDialog::Ok);
  connect(cancelButton_, &QPushButton::clicked, this, &CheckSettingsDialog::reject);
}

void CheckSettingsDialog::AutoSetting() {
  // Ticks the box without the signal, then applies the mode once. With standard mode ticked, Ok
  // asks nothing and goes straight on to save and accept.
  SetModeBox(true);
  ApplyMode();
  Ok();
}

void CheckSettingsDialog::reject() {
  // Escape, the close button and Cancel all end here, so only Ok leaves edit_ true.
  edit_ = false;
  QDialog::reject();
}

void CheckSettingsDialog::SetStandardTypeShown(int code, std::string_view editionName) {
  standardType_ = code;
  editionText_->setText(QString::fromUtf8(editionName.data(),
                                          static_cast<qsizetype>(editionName.size())));
  // The whole name stays readable: the box is as wide as its text.
  editionText_->setMinimumWidth(
      editionText_->fontMetrics().horizontalAdvance(editionText_->text()) + 24);
}

bool CheckSettingsDialog::StandardMode() const { return modeBox_->isChecked(); }

void CheckSettingsDialog::SetModeBox(bool ticked) {
  // Keeps toggled quiet so that ApplyMode is not called; callers apply the mode themselves, as
  // AutoSetting does.
  QSignalBlocker quiet(modeBox_);
  modeBox_->setChecked(ticked);
}

void CheckSettingsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Sized and centred only on the first normal showing; a maximised or minimised window is left as
  // it is and placed on a later showing.
  if (placed_ || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) return;
  widgets::FixDialogSize(*this, size());  // the window's own size, or what its content needs
  widgets::PlaceCentred(*this, 2.8);
  placed_ = true;
}

void CheckSettingsDialog::Ok() {
  // Cancel is preselected, so Enter leaves the dialog open and nothing saved when standard mode is
  // off.
  if (!StandardMode() &&
      !Confirm(this, QMessageBox::Warning, QStringLiteral("設定内容の確認"), kCustomModeQuestion,
               QMessageBox::Cancel))
    return;
  Save();
  edit_ = true;
  accept();
}

void CheckSettingsDialog::Reset() {
  int page = tabs_->currentIndex();
  // -1 when there are no tabs.
  if (page < 0) return;
  QString text = QStringLiteral("'") + tabs_->tabText(page) + QStringLiteral("' の設定をリセットします。");
  // Enter confirms the reset the user has just asked for.
  if (!Confirm(this, QMessageBox::Information, QStringLiteral("リセット"), text, QMessageBox::Ok))
    return;
  // Only the current page is reset, and only after the user confirms a message naming its caption.
  ResetPage(page);
}

}  // namespace rv::checkui
