/*
 * Tells the user when a management file on an optical disc is not at the disc's root, and how the
 * disc should have been made. CheckMediumLayout finds the root through OpticalMediumRoot and
 * compares it with the file's folder. Only when they differ does it build frmMediaCheckMsg and
 * fill it through SetRootFile. SetRootFile lists the folders in between with MisplacedFolderLines
 * and shows the path as found, the path it should have, and an example layout. The dialog's single
 * OK button only accepts, so nothing depends on how it closes.
 */
#include "widgets/media_check_msg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "platform/files.h"

namespace rv::widgets {
namespace {

constexpr int kListedFolders = 3;

QString Bracketed(const QString& name) { return "[ " + name + " ]"; }

// Splits the relative path at '/': with root "/media/cdrom" and folder "/media/cdrom/A/B" this
// gives "A/B" and so ["A", "B"]. "." means the folder is the root itself and a leading ".." means
// it lies outside the root; both give an empty list.
QStringList FoldersBelow(const QString& folder, const QString& mediumRoot) {
  QString relative = QDir(mediumRoot).relativeFilePath(folder);
  if (relative == "." || relative.startsWith("..")) return {};
  return relative.split('/', Qt::SkipEmptyParts);
}

}  // namespace

QString OpticalMediumRoot(const QString& path) {
  if (!files::IsOnOpticalMedia(path.toStdString())) return {};
  return QStorageInfo(path).rootPath();
}

QStringList MisplacedFolderLines(const QString& folder, const QString& mediumRoot) {
  QStringList folders = FoldersBelow(folder, mediumRoot);
  QStringList lines;
  // Only the first kListedFolders names are bracketed, the outermost first.
  for (int i = 0; i < folders.size() && i < kListedFolders; ++i)
    lines << Bracketed(folders[i]);
  // With four folders A, B, C and D the lines are [ A ], [ B ], [ C ] and then this line; exactly
  // three folders give no such line.
  if (folders.size() > kListedFolders) lines << QStringLiteral("       ・・・など");
  return lines;
}

void CheckMediumLayout(QWidget* owner, const QString& mainFile) {
  if (mainFile.isEmpty()) return;
  QString root = OpticalMediumRoot(mainFile);
  if (root.isEmpty()) return;
  // Canonical paths are compared, so a root or folder reached through a symbolic link or written
  // differently still matches; equal means the file already sits at the root.
  if (QFileInfo(root).canonicalFilePath() == QFileInfo(mainFile).canonicalPath()) return;
  // The dialog lives on the stack and is gone once exec returns.
  frmMediaCheckMsg message(owner);
  message.SetRootFile(mainFile, root);
  message.exec();
}

frmMediaCheckMsg::frmMediaCheckMsg(QWidget* owner)
    : QDialog(owner),
      title_(new QLabel),
      folders_(new QLabel),
      contentsOnly_(new QLabel),
      wrong_(new QLineEdit),
      right_(new QLineEdit),
      example_(new QLabel) {
  setObjectName("frmMediaCheckMsg");
  setWindowTitle(QStringLiteral("Rokuvia 7.0XMLビューア"));
  title_->setObjectName("lblTitle");
  title_->setStyleSheet("color: red; font-weight: bold;");
  folders_->setObjectName("lblFolders");
  contentsOnly_->setObjectName("lblContentsOnly");
  wrong_->setObjectName("txtWrong");
  right_->setObjectName("txtRight");
  wrong_->setReadOnly(true);
  right_->setReadOnly(true);
  example_->setObjectName("lblExample");
  example_->setFrameShape(QFrame::StyledPanel);

  auto* paths = new QFormLayout;
  paths->addRow(QStringLiteral("（誤）"), wrong_);
  paths->addRow(QStringLiteral("（正）"), right_);
  auto* exampleBox = new QGroupBox(QStringLiteral("＜作成例＞"));
  (new QVBoxLayout(exampleBox))->addWidget(example_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(new QLabel(QStringLiteral(
      "電子納品時に提出するCD-Rに、以下のフォルダを含めることはできません。")));
  layout->addWidget(folders_);
  layout->addWidget(contentsOnly_);
  layout->addLayout(paths);
  layout->addWidget(exampleBox);
  layout->addWidget(buttons);
}

void frmMediaCheckMsg::SetRootFile(const QString& rootFile, const QString& mediumRoot) {
  QFileInfo file(rootFile);
  // absolutePath is the folder that holds the file, not the file itself.
  QString folder = file.absolutePath();
  title_->setText(QStringLiteral("管理ファイル [ ") + file.fileName() +
                  QStringLiteral(" ] ファイルが\nCD-Rのルートに保存されていません"));
  folders_->setText(MisplacedFolderLines(folder, mediumRoot).join('\n'));
  contentsOnly_->setText(Bracketed(QFileInfo(folder).fileName()) +
                         QStringLiteral(" フォルダ内の内容のみをCD-Rへ書き込む必要があります。"));
  wrong_->setText(rootFile);
  // The right path keeps the file's name and only moves it to the root of the disc.
  right_->setText(QDir(mediumRoot).filePath(file.fileName()));
  example_->setText("CD-R " + QDir::toNativeSeparators(mediumRoot) + "\n ├ " + file.fileName() +
                    "\n └ PHOTO");
}

}  // namespace rv::widgets
