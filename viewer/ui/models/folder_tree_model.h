// The classification folders of the open delivery as a tree: the root (the works name) and
// the folders of levels 1 to 10 with their photo counts and viewing-check marks. Names,
// counts and marks are data in roles; the node keys "koji" and "K"+id and the tags
// mark#count of the older windows are derived from them.
//
// Photographs filed in no folder (an empty classification) hang under a node of their own,
// the last below the root, which stands for folder 0 as any folder node stands for its
// folder: they are listed, counted and marked through it.
#pragma once

#include <QAbstractItemModel>

#include <string>
#include <string_view>
#include <vector>

#include "viewer/db/photo_folders.h"

namespace rv::sql {
class Database;
}

namespace rv::viewer {

// The root's folder id, which no folder has.
inline constexpr int kRootFolderId = -1;
// The caption of the node of the photographs filed in no folder.
inline constexpr std::string_view kUnclassifiedCaption = "分類なし";

class FolderTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum Role {
    kFolderIdRole = Qt::UserRole + 1,  // kRootFolderId for the root, db::kNoFolder for 分類なし
    kCountRole,      // photographs directly in the folder (under the filter)
    kTotalRole,      // photographs in the folder and all folders below it
    kMarkRole,       // 0 none, 1 checked, 2 rejected
    kLevelRole,      // the folder's classification level; 0 for the root
    kKeyRole,        // "koji" or "K" + FolderID
    kImageRole,      // "koji", "close1" … "close5", "close0"
    kSelectedImageRole,
  };

  using QAbstractItemModel::QAbstractItemModel;

  // Reads the folders of database with their counts (representative photographs only when
  // representativeOnly) and marks. worksName is the root's text.
  void Build(sql::Database& database, const QString& worksName, bool representativeOnly);
  void Clear();
  // After the viewing checks of folderId's photographs changed: its mark and those of its
  // ancestors are derived again; the nodes whose mark changed are redrawn.
  void RollUpFrom(sql::Database& database, int folderId);

  QModelIndex RootIndex() const;
  // The node of folderId (kRootFolderId: the root); invalid when there is none.
  QModelIndex IndexOfFolder(int folderId) const;
  // The folder after or before index in tree order, never the root; invalid when none.
  QModelIndex NextFolder(const QModelIndex& index) const;
  QModelIndex PreviousFolder(const QModelIndex& index) const;
  // The depth of a node: the root is 1.
  int Depth(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  struct Node {
    int folderId = kRootFolderId;
    QString name;
    int level = 0;
    int parent = -1;  // node number; -1 for the root
    int row = 0;      // position among the parent's children
    int count = 0;
    int total = 0;
    int own = 0;   // the check state of the folder's own photographs
    int mark = 0;  // own, unless a folder below is not checked
    int depth = 1;
    std::vector<int> children;
  };
  QModelIndex IndexOfNode(int node) const;
  int NodeOf(const QModelIndex& index) const;
  void AddNode(Node node);
  void RollUp(sql::Database& database);
  int OwnState(const Node& node, int photosState) const;
  int MarkOf(const Node& node) const;

  std::vector<Node> nodes_;  // node 0 is the root while the tree is built
  bool representativeOnly_ = false;
};

// What a tree node says after its name: "(12)" for a count, "チェック済" or "不合格" for a mark,
// nothing for a folder without photographs and the root.
QString FolderSuffix(int mark, int count);

}  // namespace rv::viewer
