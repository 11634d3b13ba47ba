// The column dialog of the report's photo list: order, width and visibility of each column.
#pragma once

#include <QDialog>

#include "checker/ui/photo_columns.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace rv::checkui {

class frmSetCols : public QDialog {
  Q_OBJECT

 public:
  frmSetCols(const PhotoColumns& columns, QWidget* owner);
  // The layout as edited; the caller takes it after OK.
  const PhotoColumns& Columns() const { return columns_; }

 private:
  void Fill();
  int Current() const;
  void Select(int row);
  void Move(int step);
  void SetVisible(bool visible);
  void UpdateButtons();
  static QString WidthRuleText();
  // Writes width into the list's width cell of row, as the box shows it.
  void ShowWidthInList(int row, const QString& width);
  // OK: takes the layout unless the width box holds a width outside the rule.
  void AcceptIfValid();

  PhotoColumns columns_;
  QTreeWidget* list_;
  QPushButton* up_;
  QPushButton* down_;
  QPushButton* show_;
  QPushButton* hide_;
  QLineEdit* width_;
  QLabel* widthRule_;  // says the rule while the box holds a width outside it
  bool filling_ = false;
};

}  // namespace rv::checkui
