// What the window tests share: a settings store of their own, generated deliveries, the
// answering of modal boxes and dialogs as they appear, and a disc prompt answered at once.
#pragma once

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>

#include "widgets/replace_disk.h"

namespace rv::testing {

// Points the settings store at a fresh folder for the whole test program.
inline void UseFreshSettings(const QTemporaryDir& dir) {
  qputenv("XDG_CONFIG_HOME", QDir(dir.path()).filePath("config").toUtf8());
}

// Writes a delivery with the generator; false when the generator failed.
inline bool Generate(const QString& out, const QStringList& arguments) {
  QProcess generator;
  generator.start(QStringLiteral(RV_BIN_DIR) + "/tools/deliverygen", QStringList{out} + arguments);
  return generator.waitForFinished(60000) && generator.exitStatus() == QProcess::NormalExit &&
         generator.exitCode() == 0;
}

struct SeenBox {
  QMessageBox::Icon icon;
  QString title;
  QString text;
};

// Answers modal windows in the order they appear. A message box takes the next standard
// button of the queue; any other modal window is handed to the next dialog handler.
class ModalAnswers : public QObject {
 public:
  ModalAnswers() {
    poll_.setInterval(20);
    connect(&poll_, &QTimer::timeout, this, [this] { Answer(); });
    poll_.start();
  }
  void Box(QMessageBox::StandardButton button) { buttons_.push_back(button); }
  void Dialog(std::function<void(QWidget*)> handler) { dialogs_.push_back(std::move(handler)); }
  const QList<SeenBox>& Boxes() const { return boxes_; }
  bool Done() const { return buttons_.empty() && dialogs_.empty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched == answered_) answered_ = nullptr;
    return false;
  }

 private:
  // A window is answered once per showing; a kept prompt shown again is answered again.
  void Answering(QWidget* modal) {
    answered_ = modal;
    modal->installEventFilter(this);
  }

  void Answer() {
    if (qEnvironmentVariableIsSet("RV_TRACE_MODALS") && QApplication::activeModalWidget())
      qDebug() << "modal" << QApplication::activeModalWidget();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == answered_) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      boxes_.append({box->icon(), box->windowTitle(), box->text()});
      Answering(box);
      QMessageBox::StandardButton button =
          buttons_.empty() ? QMessageBox::Cancel : buttons_.front();
      if (!buttons_.empty()) buttons_.pop_front();
      QAbstractButton* target = box->button(button) ? box->button(button) : box->escapeButton();
      if (target) target->click(); else box->close();
      return;
    }
    if (dialogs_.empty()) return;
    Answering(modal);
    auto handler = std::move(dialogs_.front());
    dialogs_.pop_front();
    handler(modal);
  }

  QTimer poll_;
  std::deque<QMessageBox::StandardButton> buttons_;
  std::deque<std::function<void(QWidget*)>> dialogs_;
  QList<SeenBox> boxes_;
  QPointer<QWidget> answered_;
};

// A window that looks for a file the delivery lacks gets キャンセル from the disc prompt at
// once, instead of a modal dialog that nobody answers. Tests of the prompt install their own.
inline void CancelDiskPrompts() {
  widgets::InstallDiskAnswerer([](QWidget*, const QString&, const QString&) { return std::optional<QString>(); });
}

// A picture of a window, for looking at it, when RV_SCREENSHOTS names a folder.
inline void Screenshot(QWidget& window, const QString& name) {
  QByteArray folder = qgetenv("RV_SCREENSHOTS");
  if (!folder.isEmpty()) window.grab().save(QDir(QString::fromUtf8(folder)).filePath(name + ".png"));
}

}  // namespace rv::testing
