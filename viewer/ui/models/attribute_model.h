// The attribute pane: one row per shown display item of the first selected photograph, with
// a narrow first column, the item's caption and its value.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "viewer/db/display_items.h"
#include "viewer/ui/shared/list_columns.h"

namespace rv::viewer {

class AttributeModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kMarkerColumn, kCaptionColumn, kValueColumn, kColumnCount };

  using QAbstractTableModel::QAbstractTableModel;

  // The items of columns for photo; no rows for nothing.
  void Show(const std::vector<ListColumn>& columns, const db::PhotoRow* photo);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  struct Row {
    QString caption;
    QString value;
  };
  std::vector<Row> rows_;
};

}  // namespace rv::viewer
