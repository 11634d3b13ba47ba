// What the settings window tests share: a private settings store, the stored values, and the
// answer to the next message box.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>

#include "platform/settings.h"

namespace settings_test {

inline const char* kApp = "Rokuvia\\7.0";

// Points the settings store at a folder of the test's own.
inline void UsePrivateStore(QTemporaryDir& home) {
  QVERIFY(home.isValid());
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
}

inline void ForgetStore() {
  QFile::remove(QString::fromStdString(rv::settings::SettingsFilePath()));
}

inline std::string Stored(const std::string& section, const std::string& name) {
  return rv::settings::ReadSetting(kApp, section, name, "absent");
}

inline void Store(const std::string& section, const std::string& name, const std::string& value) {
  rv::settings::WriteSetting(kApp, section, name, value);
}

struct SeenBox {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButton preselected = QMessageBox::NoButton;  // what Enter presses
};

// Answers the next message box with button and tells what it held. Lives until destroyed;
// a modal window that is no message box is rejected after a while so that no test hangs.
class BoxAnswer {
 public:
  explicit BoxAnswer(QMessageBox::StandardButton button) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || seen_.shown) return;
      seen_ = {true, box->windowTitle(), box->text(), box->icon(),
               box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton};
      box->button(button)->click();
    });
    poll_.start();
  }
  const SeenBox& Seen() const { return seen_; }

 private:
  QTimer poll_;
  SeenBox seen_;
};

}  // namespace settings_test
