/*
 * PhotoListModel holds the photo rows and the chosen columns, serving each cell from the photo's
 * item strings by the column's item number and exposing identifiers through custom roles. Viewflag
 * changes edit rows in place and emit dataChanged, while SetColumns, SetPhotos and Reorder reset
 * the model. PhotoTitles sits on top as a one-column proxy that turns each row into its title with
 * the check word and keeps one picture per row, dropping them on every reset.
 */
#include "viewer/ui/models/photo_list_model.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <unordered_map>

#include "widgets/text.h"

namespace rv::viewer {

void PhotoListModel::SetColumns(std::vector<ListColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  endResetModel();
}

void PhotoListModel::SetPhotos(std::vector<db::PhotoRow> photos) {
  beginResetModel();
  photos_ = std::move(photos);
  endResetModel();
}

// Accepts only a permutation of the current ids: a wrong length, an unknown id or one given twice
// returns false before any row moves, leaving the model as it was. Rows 5, 7, 9 with [9, 5, 7]
// reorder; [9, 9, 7] fails.
bool PhotoListModel::Reorder(const std::vector<int>& picinfoIds) {
  if (picinfoIds.size() != photos_.size()) return false;
  std::unordered_map<int, std::size_t> rowOf;
  rowOf.reserve(photos_.size());
  for (std::size_t row = 0; row < photos_.size(); ++row) rowOf.emplace(photos_[row].picinfoId, row);
  std::vector<std::size_t> order;
  order.reserve(picinfoIds.size());
  std::vector<bool> taken(photos_.size(), false);
  for (int id : picinfoIds) {
    auto found = rowOf.find(id);
    if (found == rowOf.end() || taken[found->second]) return false;
    taken[found->second] = true;
    order.push_back(found->second);
  }
  std::vector<db::PhotoRow> ordered;
  ordered.reserve(photos_.size());
  for (std::size_t row : order) ordered.push_back(std::move(photos_[row]));
  beginResetModel();
  photos_ = std::move(ordered);
  endResetModel();
  return true;
}

namespace {
void ChangeViewflag(db::PhotoRow& photo, int viewflag) {
  photo.viewflag = viewflag;
  std::string& fileName = photo.items[db::kFileNameItem];
  // The file name item carries the check suffix, so it is rewritten for the new flag; an empty
  // name stays empty.
  if (!fileName.empty()) fileName = db::ChangeCheckSuffix(fileName, viewflag);
}
}  // namespace

void PhotoListModel::SetViewflag(int picinfoId, int viewflag) {
  int row = RowOf(picinfoId);
  if (row < 0) return;
  ChangeViewflag(photos_[static_cast<std::size_t>(row)], viewflag);
  // Repaints the whole row; max keeps the last column at 0 when no columns are set.
  emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
}

void PhotoListModel::SetAllViewflags(int viewflag) {
  // An empty list returns before forming a range that would end at row -1.
  if (photos_.empty()) return;
  for (db::PhotoRow& photo : photos_) ChangeViewflag(photo, viewflag);
  emit dataChanged(index(0, 0), index(rowCount() - 1, std::max(0, columnCount() - 1)));
}

std::vector<int> PhotoListModel::PicinfoIds() const {
  std::vector<int> ids;
  ids.reserve(photos_.size());
  for (const db::PhotoRow& photo : photos_) ids.push_back(photo.picinfoId);
  return ids;
}

// Linear search; the first row with the id wins, -1 when there is none.
int PhotoListModel::RowOf(int picinfoId) const {
  for (std::size_t row = 0; row < photos_.size(); ++row)
    if (photos_[row].picinfoId == picinfoId) return static_cast<int>(row);
  return -1;
}

int PhotoListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(photos_.size());
}

int PhotoListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PhotoListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const db::PhotoRow& photo = photos_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
      // Guards against a column beyond columns_ before its item number is used.
      if (index.column() >= columnCount()) return {};
      int item = columns_[static_cast<std::size_t>(index.column())].item;
      return QString::fromStdString(photo.items[static_cast<std::size_t>(item)]);
    }
    case Qt::DecorationRole:
      // Every row carries the picture of a photo file ("jpeg") in its first column.
      if (index.column() == 0) return qApp->style()->standardIcon(QStyle::SP_FileIcon);
      return {};
    case kPicinfoIdRole: return photo.picinfoId;
    case kTitleRole: return QString::fromStdString(photo.title);
    case kFileNameRole: return QString::fromStdString(photo.picFileName);
    case kMediaNoRole: return QString::fromStdString(photo.mediaNo);
    case kViewflagRole: return photo.viewflag;
    case kKeyRole: return QStringLiteral("K%1").arg(photo.picinfoId);
    default: return {};
  }
}

QVariant PhotoListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole) return QString::fromStdString(columns_[static_cast<std::size_t>(section)].caption);
  return {};
}

PhotoTitles::PhotoTitles(QObject* parent) : QIdentityProxyModel(parent) {
  // Every reset of the source, as after SetPhotos or Reorder, reaches the proxy and discards the
  // pictures, whose rows may no longer match.
  connect(this, &QAbstractItemModel::modelReset, this, [this] { pictures_.clear(); });
}

QVariant PhotoTitles::data(const QModelIndex& index, int role) const {
  if (role == PhotoListModel::kPictureRole) {
    return HasPicture(index.row()) ? QVariant(pictures_[static_cast<std::size_t>(index.row())]) : QVariant();
  }
  if (role == Qt::DecorationRole) return {};  // the picture is drawn by the grid's delegate
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::AccessibleDescriptionRole &&
      role != Qt::ToolTipRole)
    return QIdentityProxyModel::data(index, role);
  // For these roles the text becomes the title; CheckWord of the viewflag gives the mark word,
  // which only the accessible roles add.
  QString title = QIdentityProxyModel::data(index, PhotoListModel::kTitleRole).toString();
  QString mark = Q(db::CheckWord(QIdentityProxyModel::data(index, PhotoListModel::kViewflagRole).toInt()));
  if (role == Qt::AccessibleDescriptionRole) return mark;
  if (role == Qt::AccessibleTextRole && !mark.isEmpty()) return title + QLatin1Char(' ') + mark;
  return title;
}

int PhotoTitles::columnCount(const QModelIndex& parent) const {
  // Only the first source column passes through, or none when the source has none.
  return std::min(1, QIdentityProxyModel::columnCount(parent));
}

bool PhotoTitles::HasPicture(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < pictures_.size() && !pictures_[static_cast<std::size_t>(row)].isNull();
}

void PhotoTitles::SetPicture(int row, QImage picture) {
  if (row < 0 || row >= rowCount()) return;
  // The cache grows on demand to the current row count; the new entries are null images, which
  // HasPicture treats as absent.
  if (pictures_.size() < static_cast<std::size_t>(rowCount())) pictures_.resize(static_cast<std::size_t>(rowCount()));
  pictures_[static_cast<std::size_t>(row)] = std::move(picture);
  QModelIndex cell = index(row, 0);
  emit dataChanged(cell, cell, {PhotoListModel::kPictureRole});
}

void PhotoTitles::ClearPictures() {
  if (pictures_.empty()) return;
  pictures_.clear();
  // Emitted only when some picture was cached, over the single column of every row.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {PhotoListModel::kPictureRole});
}

}  // namespace rv::viewer
