/*
 * A read-only Qt table model over the text cells of one grid. SetRows swaps in the values and the
 * shown row count inside a model reset, so attached views refresh. Rows past the values read as
 * empty.
 */
#include "viewer/ui/info/info_grid_model.h"

#include <algorithm>

namespace rv::viewer {

InfoGridModel::InfoGridModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

void InfoGridModel::SetRows(std::vector<QStringList> values, int rows) {
  beginResetModel();
  values_ = std::move(values);
  // The count never drops below the values: three values with rows 2 show 3 rows.
  rows_ = std::max(rows, static_cast<int>(values_.size()));
  endResetModel();
}

int InfoGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int InfoGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant InfoGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  auto row = static_cast<std::size_t>(index.row());
  // Padding rows, and columns a row lacks, give no data.
  if (row >= values_.size() || index.column() >= values_[row].size()) return {};
  const QString& text = values_[row][index.column()];
  // A value wider than its cell is read in full from the tool tip.
  if (role == Qt::ToolTipRole && text.isEmpty()) return {};
  return text;
}

QVariant InfoGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1, with a trailing blank.
  if (orientation == Qt::Vertical) return QStringLiteral("%1 ").arg(section + 1);
  return section < headers_.size() ? headers_[section] : QVariant();
}

}  // namespace rv::viewer
