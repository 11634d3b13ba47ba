/*
 * Holds finding rows as plain strings with one integer key each, for read-only table views, and
 * flattens a selection of them into delimited text.
 */
#include "checker/ui/finding_list_model.h"

#include <algorithm>

namespace rv::checkui {

void FindingListModel::Reset(std::vector<Column> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  rows_.clear();
  keys_.clear();
  endResetModel();
}

// Cells are matched to columns by position: missing cells are empty and extra ones are dropped. CR
// LF becomes LF, and a single-line column turns LF into a space, so a, CR LF, b shows as "a b".
void FindingListModel::AddRow(const QStringList& cells, int key) {
  int row = static_cast<int>(rows_.size());
  beginInsertRows({}, row, row);
  QStringList shown;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    QString cell = i < static_cast<std::size_t>(cells.size()) ? cells[static_cast<int>(i)] : QString();
    cell.replace("\r\n", "\n");
    // A single-line column keeps a value on one line.
    if (!columns_[i].multiLine) cell.replace('\n', ' ');
    shown << cell;
  }
  rows_.push_back(shown);
  keys_.push_back(key);
  endInsertRows();
}

int FindingListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FindingListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant FindingListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  auto column = static_cast<std::size_t>(index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return rows_[static_cast<std::size_t>(index.row())][index.column()];
    case Qt::TextAlignmentRole:
      // Text is centred vertically, next to the column's own horizontal alignment.
      return QVariant::fromValue(columns_[column].alignment | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant FindingListModel::headerData(int section, Qt::Orientation orientation,
                                      int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1.
  if (orientation == Qt::Vertical) return section + 1;
  return columns_.at(static_cast<std::size_t>(section)).caption;
}

namespace {

// Quotes a cell only when it holds the separator, a quote or a line end, doubling the quotes
// inside: a"b becomes "a""b".
QString Cell(QString text, QChar separator) {
  if (!text.contains(separator) && !text.contains('"') && !text.contains('\n') &&
      !text.contains('\r'))
    return text;
  return '"' + text.replace('"', "\"\"") + '"';
}

}  // namespace

QString DelimitedText(const QAbstractItemModel& model, const QModelIndexList& cells,
                      QChar separator, const QString& lineBreak) {
  // Cells are sorted by row, then column; a row's cells join with the separator, rows join with
  // lineBreak, and no break ends the text. Cells (0,1), (0,0) and (1,0) holding B, A and C give
  // A,B, then a break, then C.
  QModelIndexList sorted = cells;
  std::sort(sorted.begin(), sorted.end(), [](const QModelIndex& a, const QModelIndex& b) {
    return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
  });
  QString text;
  int row = -1;
  for (const QModelIndex& cell : sorted) {
    if (row != -1) text += cell.row() != row ? lineBreak : QString(separator);
    row = cell.row();
    text += Cell(model.data(cell, Qt::DisplayRole).toString(), separator);
  }
  return text;
}

}  // namespace rv::checkui
