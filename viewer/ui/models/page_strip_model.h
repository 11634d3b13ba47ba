// The strip of page numbers under the search result: one row, one cell per page. The cell of
// the page shown is magenta; the others are blue and underlined, and the one under the
// pointer is bold while there is more than one page. Without hits the strip has one empty
// cell.
#pragma once

#include <QAbstractTableModel>

namespace rv::viewer {

class PageStripModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Role {
    kPageRole = Qt::UserRole + 1,  // the cell's page number; 0 for the empty cell
    kLiveRole,                     // true when a click on the cell shows its page
  };

  using QAbstractTableModel::QAbstractTableModel;

  // No cells at all: before the first search.
  void Clear();
  // The pages of a result and the page shown (1-based).
  void SetPages(int pageCount, int currentPage);
  // The cell under the pointer (a column), or -1.
  void SetHovered(int column);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  bool Live(int column) const;

  int cells_ = 0;
  int pageCount_ = 0;
  int currentPage_ = 0;
  int hovered_ = -1;
};

}  // namespace rv::viewer
