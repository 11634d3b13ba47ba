// The photographs shown in the main window, in display order: one model for the thumbnail
// grid and the detail list. Each column is a display item; the grid shows the titles through
// PhotoTitles.
#pragma once

#include <QAbstractTableModel>
#include <QIdentityProxyModel>
#include <QImage>

#include <vector>

#include "viewer/db/display_items.h"
#include "viewer/ui/shared/list_columns.h"

namespace rv::viewer {

class PhotoListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Role {
    kPicinfoIdRole = Qt::UserRole + 1,
    kTitleRole,
    kFileNameRole,  // as stored: the file below PHOTO/PIC
    kMediaNoRole,
    kViewflagRole,
    kKeyRole,  // "K" + picinfoid
    kPictureRole,  // the grid cell's reduced picture (a QImage), once drawn; PhotoTitles only
  };

  using QAbstractTableModel::QAbstractTableModel;

  void SetColumns(std::vector<ListColumn> columns);
  const std::vector<ListColumn>& Columns() const { return columns_; }
  void SetPhotos(std::vector<db::PhotoRow> photos);
  const std::vector<db::PhotoRow>& Photos() const { return photos_; }
  // Puts the photographs shown in the order of picinfoIds, which must name each of them once;
  // false, and nothing changes, when it does not.
  bool Reorder(const std::vector<int>& picinfoIds);
  // A photograph's viewing check changed: its state and the suffix of its file-name item
  // follow; nothing when it is not shown.
  void SetViewflag(int picinfoId, int viewflag);
  // The same for every photograph shown (their folder's check changed).
  void SetAllViewflags(int viewflag);
  std::vector<int> PicinfoIds() const;
  // The row of a photograph, or -1.
  int RowOf(int picinfoId) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<ListColumn> columns_;
  std::vector<db::PhotoRow> photos_;
};

// The photo list as the grid cells show it: one cell per photograph with its title, its mark
// and, once drawn, its reduced picture for the current view mode. The pictures go when the
// list is rebuilt.
class PhotoTitles : public QIdentityProxyModel {
  Q_OBJECT

 public:
  explicit PhotoTitles(QObject* parent = nullptr);
  QVariant data(const QModelIndex& index, int role) const override;
  // One cell a photograph, however many columns the detail list shows.
  int columnCount(const QModelIndex& parent = {}) const override;

  bool HasPicture(int row) const;
  void SetPicture(int row, QImage picture);
  // Drops every picture (the view mode changed); the cells are repainted.
  void ClearPictures();

 private:
  std::vector<QImage> pictures_;  // by row; a null image for a cell not drawn yet
};

}  // namespace rv::viewer
