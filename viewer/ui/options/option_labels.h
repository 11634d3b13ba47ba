// The label in front of a control of the options window: it moves the focus to the control
// by its access key and names the control for assistive tools, which on Linux take a list's
// value, not its label, for its name.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <string_view>

#include "widgets/spoken.h"

namespace rv::viewer {

inline QLabel* LabelFor(std::string_view caption, QWidget* control) {
  auto* label = new QLabel(Q(caption));
  label->setBuddy(control);
  QString name = Spoken(caption).remove(QLatin1Char(':'));
  control->setAccessibleName(name);
  if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit()) box->lineEdit()->setAccessibleName(name);
  return label;
}

}  // namespace rv::viewer
