/*
 * Holds caption and value pairs for one photograph as strings copied in Show, so data never reads
 * the photo row again. Only the caption and value columns carry text; the marker column stays
 * blank, while every cell gets left, vertically centred alignment.
 */
#include "viewer/ui/models/attribute_model.h"

namespace rv::viewer {

void AttributeModel::Show(const std::vector<ListColumn>& columns, const db::PhotoRow* photo) {
  // Wrapped in a model reset because the number of rows changes freely; a null photo leaves zero
  // rows, one per column otherwise.
  beginResetModel();
  rows_.clear();
  if (photo != nullptr) {
    for (const ListColumn& column : columns)
      rows_.push_back({QString::fromStdString(column.caption),
                       QString::fromStdString(photo->items[static_cast<std::size_t>(column.item)])});
  }
  endResetModel();
}

int AttributeModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AttributeModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant AttributeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    if (index.column() == kCaptionColumn) return row.caption;
    if (index.column() == kValueColumn) return row.value;
    return {};
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

}  // namespace rv::viewer
