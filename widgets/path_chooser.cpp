#include "widgets/path_chooser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace rv::widgets {
namespace {

// The folder to open at: start itself, else its nearest existing parent, else the home folder.
QString ExistingStart(const QString& start) {
  QString path = start.trimmed();
  while (!path.isEmpty() && !QFileInfo::exists(path)) {
    QString parent = QFileInfo(path).absolutePath();
    if (parent == path) break;
    path = parent;
  }
  return !path.isEmpty() && QFileInfo::exists(path) ? QFileInfo(path).absoluteFilePath()
                                                    : QDir::homePath();
}

}  // namespace

FolderOrFileDialog::FolderOrFileDialog(QWidget* owner, const QString& title,
                                       const QString& start)
    : QDialog(owner), model_(new QFileSystemModel(this)), tree_(new QTreeView), path_(new QLineEdit) {
  setObjectName("FolderOrFileDialog");
  setWindowTitle(title);
  model_->setRootPath(QDir::rootPath());
  model_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
  tree_->setObjectName("tvwFolders");
  tree_->setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->header()->hide();
  // The tree has no caption on the screen; a screen reader names it all the same.
  tree_->setAccessibleName(QStringLiteral("フォルダーとファイル"));
  path_->setObjectName("txtPath");
  auto* pathLabel = new QLabel(QStringLiteral("フォルダーまたはファイル(&F):"));
  pathLabel->setBuddy(path_);

  // The title is the instruction; it is long, so it is shown above the tree as well.
  auto* instruction = new QLabel(title);
  instruction->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { path_->setText(model_->filePath(current)); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(instruction);
  layout->addWidget(tree_);
  layout->addWidget(pathLabel);
  layout->addWidget(path_);
  layout->addWidget(buttons);
  // The folders above the chosen entry load one by one, each moving it further down: it is
  // shown again as each of them loads. A folder the user opens elsewhere leaves the view alone.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
    QString chosen = model_->filePath(tree_->currentIndex());
    QString inside = folder.endsWith('/') ? folder : folder + '/';
    if (!chosen.isEmpty() && (chosen == folder || chosen.startsWith(inside))) ShowChosen();
  });
  resize(480, 420);
  SelectPath(ExistingStart(start));
}

void FolderOrFileDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a tree that has its size can scroll to an entry; after the layout has run.
  QTimer::singleShot(0, this, &FolderOrFileDialog::ShowChosen);
}

void FolderOrFileDialog::ShowChosen() {
  if (tree_->currentIndex().isValid()) tree_->scrollTo(tree_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

QString FolderOrFileDialog::SelectedPath() const { return path_->text().trimmed(); }

void FolderOrFileDialog::SelectPath(const QString& path) {
  QModelIndex index = model_->index(path);
  if (index.isValid()) {
    tree_->setCurrentIndex(index);
    tree_->expand(index);
    ShowChosen();
  }
  path_->setText(path);
}

QString ChooseFolderOrFile(QWidget* owner, const QString& title, const QString& start) {
  FolderOrFileDialog dialog(owner, title, start);
  return dialog.exec() == QDialog::Accepted ? dialog.SelectedPath() : QString();
}

}  // namespace rv::widgets
