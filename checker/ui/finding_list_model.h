// One list of the report window: rows of text cells, each row with the key of the item or
// photo its finding concerns.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace rv::checkui {

class FindingListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Column {
    QString caption;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool multiLine = false;
  };

  using QAbstractTableModel::QAbstractTableModel;

  // New columns and no rows.
  void Reset(std::vector<Column> columns);
  void AddRow(const QStringList& cells, int key);
  int Key(int row) const { return keys_.at(static_cast<std::size_t>(row)); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<Column> columns_;
  std::vector<QStringList> rows_;
  std::vector<int> keys_;
};

// The cells of the chosen rows and columns as delimited text: cells joined by separator,
// rows ended by lineBreak except the last. A cell holding the separator, a quote or a line
// break is quoted, so that a spreadsheet reads it as one cell.
QString DelimitedText(const QAbstractItemModel& model, const QModelIndexList& cells,
                      QChar separator, const QString& lineBreak);

}  // namespace rv::checkui
