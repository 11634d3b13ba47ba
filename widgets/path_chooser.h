// The chooser of a delivery: one dialog in which the user picks either a folder or a file
// (a management file stands for the folder that holds it).
#pragma once

#include <QDialog>
#include <QString>

class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace rv::widgets {

class FolderOrFileDialog : public QDialog {
  Q_OBJECT

 public:
  FolderOrFileDialog(QWidget* owner, const QString& title, const QString& start);
  // The path in the path box: the entry chosen in the tree, or what the user typed.
  QString SelectedPath() const;
  void SelectPath(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Scrolls the tree so that the chosen entry shows (the tree fills in as folders load).
  void ShowChosen();

  QFileSystemModel* model_;
  QTreeView* tree_;
  QLineEdit* path_;
};

// The chosen path; empty when the user cancelled (the caller then keeps the path it had). The
// dialog opens at start, or at its nearest existing parent, or at the home folder.
QString ChooseFolderOrFile(QWidget* owner, const QString& title, const QString& start);

}  // namespace rv::widgets
