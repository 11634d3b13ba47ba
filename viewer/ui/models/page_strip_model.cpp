/*
 * Keeps only counts and the hovered column; each cell's text, colour, font and roles are worked
 * out in data from pageCount_, currentPage_ and hovered_.
 */
#include "viewer/ui/models/page_strip_model.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace rv::viewer {

namespace {
constexpr int kPagePointSize = 12;
}

void PageStripModel::Clear() {
  beginResetModel();
  // Zero cells, so rowCount is 0 as well and the strip shows nothing.
  cells_ = pageCount_ = currentPage_ = 0;
  hovered_ = -1;
  endResetModel();
}

void PageStripModel::SetPages(int pageCount, int currentPage) {
  beginResetModel();
  pageCount_ = std::max(pageCount, 0);
  // At least one cell: zero or negative pages still give one cell, which data leaves blank with
  // page 0.
  cells_ = std::max(pageCount_, 1);
  currentPage_ = currentPage;
  hovered_ = -1;
  endResetModel();
}

void PageStripModel::SetHovered(int column) {
  if (column == hovered_) return;
  int before = hovered_;
  hovered_ = column;
  // Repaints both the cell left and the cell entered, for the font only, skipping -1 and columns
  // beyond the cells.
  for (int changed : {before, column})
    if (changed >= 0 && changed < cells_) emit dataChanged(index(0, changed), index(0, changed), {Qt::FontRole});
}

// With 3 pages and page 2 shown, columns 0 and 2 are live and column 1 is not; the empty cell is
// never live.
bool PageStripModel::Live(int column) const { return column < pageCount_ && column + 1 != currentPage_; }

int PageStripModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || cells_ == 0 ? 0 : 1; }

int PageStripModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cells_; }

QVariant PageStripModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() != 0 || index.column() >= cells_) return {};
  int column = index.column();
  int page = column < pageCount_ ? column + 1 : 0;
  bool live = Live(column);
  switch (role) {
    case Qt::DisplayRole:
      return page == 0 ? QString() : QString::number(page);
    case Qt::AccessibleTextRole:
      if (page == 0) return QString();
      return live ? QStringLiteral("%1ページ").arg(page) : QStringLiteral("%1ページ（表示中）").arg(page);
    case Qt::TextAlignmentRole:
      return static_cast<int>(Qt::AlignCenter);
    case Qt::ForegroundRole:
      return QColor(live ? Qt::blue : Qt::magenta);
    case Qt::FontRole: {
      QFont font;
      font.setPointSize(kPagePointSize);
      font.setUnderline(live);
      // Bold only for the hovered cell when it is live, and never with a single page.
      font.setBold(live && column == hovered_ && pageCount_ > 1);
      return font;
    }
    case kPageRole:
      return page;
    case kLiveRole:
      return live;
    default:
      return {};
  }
}

}  // namespace rv::viewer
