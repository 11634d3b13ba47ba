#include "widgets/path_chooser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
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
  tree_->setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->header()->hide();
  path_->setObjectName("txtPath");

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
  layout->addWidget(path_);
  layout->addWidget(buttons);
  // The tree fills in as folders load: the start is shown again once its folder has loaded.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
    if (tree_->currentIndex().isValid()) tree_->scrollTo(tree_->currentIndex());
  });
  resize(480, 420);
  SelectPath(ExistingStart(start));
}

QString FolderOrFileDialog::SelectedPath() const { return path_->text().trimmed(); }

void FolderOrFileDialog::SelectPath(const QString& path) {
  QModelIndex index = model_->index(path);
  if (index.isValid()) {
    tree_->setCurrentIndex(index);
    tree_->expand(index);
    tree_->scrollTo(index);
  }
  path_->setText(path);
}

QString ChooseFolderOrFile(QWidget* owner, const QString& title, const QString& start) {
  FolderOrFileDialog dialog(owner, title, start);
  return dialog.exec() == QDialog::Accepted ? dialog.SelectedPath() : QString();
}

}  // namespace rv::widgets
