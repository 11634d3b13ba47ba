// A short number text box with its up-down buttons and the label that follows it. Only digits
// can be typed; on leaving, the text is taken as a whole number and kept inside the up-down's
// range. The box, its up-down and its label are enabled and disabled together.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace rv::checkui {

struct NumberRange {
  int minimum;
  int maximum;
  int step;
  int maxLength;  // characters the box takes
};

class NumberBox : public QWidget {
  Q_OBJECT

 public:
  NumberBox(NumberRange range, const QString& trailingLabel, QWidget* parent = nullptr);

  // Sets the up-down and shows its value in the box.
  void SetValue(int value);
  // The box's leading number kept inside the range: what is saved.
  int Value() const;
  // What leaving the box does: a number is taken as it stands, anything else gives the
  // up-down's value; the result is kept inside the range and shown.
  void Commit();

  QLineEdit* Text() const { return text_; }
  QToolButton* Up() const { return up_; }
  QToolButton* Down() const { return down_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int Clamped(int value) const;
  void Step(int direction);

  NumberRange range_;
  int upDown_;
  QLineEdit* text_;
  QToolButton* up_;
  QToolButton* down_;
  QLabel* label_;
};

}  // namespace rv::checkui
