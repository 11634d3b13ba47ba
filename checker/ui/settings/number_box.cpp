/*
 * Provides a number entry made of a right-aligned line edit, two auto-repeating arrow buttons and
 * a trailing label, held within a NumberRange. upDown_ keeps the last committed value: Commit
 * takes the text when it is all digits and otherwise puts upDown_ back. Step commits first, so the
 * arrows start from what was typed. Value reads the text directly, so it includes typing not yet
 * committed. The event filter on the line edit selects all on focus, commits when focus leaves,
 * and lets only digits and Backspace through as typed characters.
 */
#include "checker/ui/settings/number_box.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "checker/ui/settings/check_settings_dialog.h"

namespace rv::checkui {
namespace {

bool IsWholeNumber(const QString& text) {
  // Empty text is not whole, so Commit keeps the previous value; a sign or a space also fails.
  if (text.isEmpty()) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// Keys that move between controls, close the window or edit in place type no character.
bool TypesNoCharacter(int key) {
  return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
         key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Delete;
}

}  // namespace

NumberBox::NumberBox(NumberRange range, const QString& trailingLabel, QWidget* parent)
    : QWidget(parent),
      range_(range),
      upDown_(range.minimum),
      text_(new QLineEdit),
      up_(new QToolButton),
      down_(new QToolButton),
      label_(new QLabel(trailingLabel)) {
  text_->setMaxLength(range.maxLength);
  text_->setAlignment(Qt::AlignRight);
  text_->setContextMenuPolicy(Qt::NoContextMenu);
  // The width fits maxLength digits plus two, so the longest allowed number shows without
  // scrolling.
  text_->setFixedWidth(text_->fontMetrics().horizontalAdvance(QString(range.maxLength + 2, '0')));
  text_->installEventFilter(this);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {up_, down_}) {
    button->setAutoRepeat(true);
    // NoFocus lets Tab go from box to box without stopping on the arrows.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(16, 11);
  }
  // Named for a screen reader: the box by the label that follows it, its buttons by what they
  // do (an arrow has no text).
  text_->setAccessibleName(trailingLabel);
  up_->setAccessibleName(QStringLiteral("増やす"));
  down_->setAccessibleName(QStringLiteral("減らす"));
  for (QToolButton* button : {up_, down_}) button->setAccessibleDescription(trailingLabel);
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });

  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  arrows->addWidget(up_);
  arrows->addWidget(down_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(text_);
  layout->addLayout(arrows);
  layout->addSpacing(4);
  layout->addWidget(label_);
  layout->addStretch();
  SetValue(range.minimum);
}

int NumberBox::Clamped(int value) const {
  return std::clamp(value, range_.minimum, range_.maximum);
}

void NumberBox::SetValue(int value) {
  upDown_ = Clamped(value);
  text_->setText(QString::number(upDown_));
}

// Example: with a range of 1 to 99, the text "250" gives 99, and "" gives 0, which is clamped to
// 1.
int NumberBox::Value() const { return Clamped(LeadingNumber(text_->text().toStdString())); }

void NumberBox::Commit() {
  QString text = text_->text();
  // left(9) keeps at most nine digits, which always fit an int. "0042" commits 42, while "4a" puts
  // back upDown_.
  SetValue(IsWholeNumber(text) ? text.left(9).toInt() : upDown_);
}

void NumberBox::Step(int direction) {
  // The sum is clamped, so stepping past the maximum stays at the maximum.
  Commit();
  SetValue(upDown_ + direction * range_.step);
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != text_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      // After the click that gave the focus has placed the cursor.
      QTimer::singleShot(0, text_, &QLineEdit::selectAll);
      break;
    case QEvent::FocusOut:
      // Leaving the box reformats the text, as "007" to 7, or puts back the last value when the
      // text is not all digits.
      Commit();
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Navigation keys and keys with no text, such as arrows and modifiers, reach the line edit
      // unchanged.
      if (TypesNoCharacter(key->key()) || key->text().isEmpty()) break;
      // A box that reads 0 is replaced by what is typed.
      if (LeadingNumber(text_->text().toStdString()) == 0) text_->clear();
      QChar typed = key->text().front();
      // Ctrl with a digit is a shortcut, not input. Backspace carries text, so it is let through
      // here; returning true swallows every other character, so letters, signs and spaces never
      // reach the text.
      bool digit = typed >= '0' && typed <= '9' && !(key->modifiers() & Qt::ControlModifier);
      return !(digit || key->key() == Qt::Key_Backspace);
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void NumberBox::changeEvent(QEvent* event) {
  // The line edit's face follows whether the whole box is enabled, so a disabled box shows the
  // button colour.
  if (event->type() == QEvent::EnabledChange) {
    QPalette palette = text_->palette();
    QPalette::ColorRole face = isEnabled() ? QPalette::Base : QPalette::Button;
    palette.setColor(QPalette::Base, QApplication::palette().color(face));
    text_->setPalette(palette);
  }
  QWidget::changeEvent(event);
}

}  // namespace rv::checkui
