// The disk-change dialog: a file of a delivery is not where it should be, and the user is
// asked to insert the disc that holds it or to name another folder to read from. The
// checker's media prompt is the same dialog with an ignore button of its own.
#pragma once

#include <QDialog>
#include <QString>
#include <QStyle>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace rv::widgets {

class frmReplaceDisk : public QDialog {
  Q_OBJECT

 public:
  explicit frmReplaceDisk(QWidget* owner = nullptr);

  QString Message() const;
  // Lines may be joined by "\n" or "\r\n".
  void SetMessage(const QString& message);
  QString Path() const;
  void SetPath(const QString& path);
  // True after キャンセル, Escape or any other way of closing than 続行.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }

 protected:
  // What a prompt built on this one looks like where it differs.
  struct Look {
    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxWarning;
    bool wrapMessage = true;  // else the label is as wide as its longest line
    double topDivisor = 3;    // the top lies at the free screen height divided by this
  };
  frmReplaceDisk(QWidget* owner, const Look& look);

  // Adds a button before キャンセル.
  QPushButton* AddButton(const char* objectName, const QString& text, std::function<void()> pressed);
  // The column that holds the message and the path row, for a line of a prompt's own.
  QVBoxLayout& TextColumn() { return *text_; }
  // 続行: Cancel false, closed.
  virtual void Resume();
  // キャンセル and Escape: Cancel true, closed.
  void reject() override;
  // The close box, the system menu and Alt+F4 answer as キャンセル.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseFolder();
  void FitToContent();

  Look look_;
  QLabel* message_;
  QLineEdit* path_;
  QVBoxLayout* text_;
  QHBoxLayout* buttons_;
  QPushButton* cancelButton_;
  bool cancel_ = false;
  bool shown_ = false;
};

// How a missing file's question is answered: the folder to read from, or nothing when the
// user cancelled.
using DiskAnswerer = std::function<std::optional<QString>(QWidget* owner, const QString& message, const QString& path)>;

// Asks for the disc: frmReplaceDisk shown modally over owner with message and path (the
// folder read from so far), or the installed answerer.
std::optional<QString> AskForDisk(QWidget* owner, const QString& message, const QString& path);

// Replaces the answerer (tests answer without a modal window); an empty one shows the dialog
// again. Returns the answerer it replaces.
DiskAnswerer InstallDiskAnswerer(DiskAnswerer answerer);

}  // namespace rv::widgets
