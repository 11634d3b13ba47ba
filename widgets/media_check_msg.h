// The warning shown when a delivery disc holds its management file below the disc's root:
// the disc must carry the contents of that folder, not the folder itself. Both programs show
// it after a delivery on an optical disc has been chosen; it only informs.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace rv::widgets {

// The root of the optical disc that holds path; empty when path lies on no optical disc.
QString OpticalMediumRoot(const QString& path);

// The folders between the disc's root and folder, each as "[ name ]", at most three; a longer
// chain ends with a line "       ・・・など".
QStringList MisplacedFolderLines(const QString& folder, const QString& mediumRoot);

// Shows frmMediaCheckMsg modally over owner when mainFile lies on an optical disc but not at
// its root; does nothing otherwise.
void CheckMediumLayout(QWidget* owner, const QString& mainFile);

class frmMediaCheckMsg : public QDialog {
  Q_OBJECT

 public:
  explicit frmMediaCheckMsg(QWidget* owner = nullptr);
  // The management file as found, and the root of the disc that holds it.
  void SetRootFile(const QString& rootFile, const QString& mediumRoot);

 private:
  QLabel* title_;
  QLabel* folders_;
  QLabel* contentsOnly_;
  QLineEdit* wrong_;
  QLineEdit* right_;
  QLabel* example_;
};

}  // namespace rv::widgets
