// A tab of the options window that chooses one list's columns: the ticked display items, their
// order, and their widths as dragged in the preview.
#pragma once

#include <QWidget>

#include "viewer/ui/options/column_choice.h"
#include "viewer/ui/options/option_texts.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;

namespace rv::viewer {

class ColumnTab : public QWidget {
 public:
  explicit ColumnTab(const ColumnTabDef& def, QWidget* parent = nullptr);
  // Stores the choice; false, after telling the user, when no column is ticked.
  bool Save();

 private:
  void FillList();
  void ShowEntry(int row);
  void UpdateButtons();
  void Toggle(QListWidgetItem* item);
  void Move(int step);
  void TakeWidths();
  void RebuildPreview();

  const ColumnTabDef& def_;
  ColumnChoice choice_;
  QListWidget* list_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QTableWidget* preview_ = nullptr;
};

}  // namespace rv::viewer
