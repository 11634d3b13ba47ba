// The rows of one grid of an information window: text cells, padded with empty rows up to
// the number of rows the grid shows.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace rv::viewer {

class InfoGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // headers: one caption per column; all empty when the grid has no header row.
  explicit InfoGridModel(QStringList headers, QObject* parent = nullptr);

  // The values, and the number of rows shown (at least as many as values).
  void SetRows(std::vector<QStringList> values, int rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList headers_;
  std::vector<QStringList> values_;
  int rows_ = 0;
};

}  // namespace rv::viewer
