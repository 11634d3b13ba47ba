/*
 * Keeps the folder tree as a flat vector of nodes, each holding its parent's number, its row among
 * its siblings and its children's numbers; that number is also the internal id of its model index.
 * Build fills the vector level by level so every parent precedes its children, then RollUp derives
 * totals and marks in one backward pass. RollUpFrom later derives the marks again along one path
 * towards the root. The Qt model methods and the tree walks all read this vector, with node 0 the
 * single top-level row.
 */
#include "viewer/ui/models/folder_tree_model.h"

#include <unordered_map>

#include "viewer/db/display_items.h"
#include "viewer/db/photo_folders.h"
#include "widgets/text.h"

namespace rv::viewer {

namespace {
constexpr int kRootNode = 0;
}  // namespace

QString FolderSuffix(int mark, int count) {
  // A mark wins over the count: a checked folder with 12 photographs shows the check word, not
  // "(12)".
  if (mark == db::kChecked || mark == db::kRejected) return Q(db::CheckWord(mark));
  return count > 0 ? QStringLiteral("(%1)").arg(count) : QString();
}

void FolderTreeModel::Clear() {
  beginResetModel();
  nodes_.clear();
  endResetModel();
}

void FolderTreeModel::Build(sql::Database& database, const QString& worksName,
                            bool representativeOnly) {
  beginResetModel();
  nodes_.clear();
  // Set before RollUp, which reads it through OwnState.
  representativeOnly_ = representativeOnly;
  Node root;
  root.name = worksName;
  nodes_.push_back(std::move(root));
  std::unordered_map<int, int> nodeOfFolder;
  // Levels are read in ascending order, so a parent at a lower level is already in nodeOfFolder
  // when its folder arrives.
  for (int level = 1; level <= db::kDeepestFolderLevel; ++level) {
    for (const db::FolderRow& folder : db::FoldersOfLevel(database, level)) {
      auto parentNode = nodeOfFolder.find(folder.parentId);
      // A folder whose parent is missing is still shown, under the root.
      Node node;
      node.folderId = folder.folderId;
      node.name = QString::fromStdString(folder.name);
      node.level = folder.level;
      node.parent = parentNode == nodeOfFolder.end() ? kRootNode : parentNode->second;
      node.count = representativeOnly ? folder.picnumdaihyo : folder.picnum;
      // Recorded before AddNode appends the node, so this size is the number it will get.
      nodeOfFolder[folder.folderId] = static_cast<int>(nodes_.size());
      AddNode(std::move(node));
    }
  }
  // Shown whenever such photographs exist, as a folder is shown whatever the filter.
  if (db::UnfiledPhotoCount(database, false) > 0) {
    Node unfiled;
    unfiled.folderId = db::kNoFolder;
    unfiled.name = Q(kUnclassifiedCaption);
    unfiled.level = 1;
    unfiled.parent = kRootNode;
    // The count follows the filter while the node's presence does not, so with representativeOnly
    // this node can show 0.
    unfiled.count = db::UnfiledPhotoCount(database, representativeOnly);
    AddNode(std::move(unfiled));
  }
  // Still inside the reset, so views only see the tree once totals and marks are complete.
  RollUp(database);
  endResetModel();
}

// parent is a reference into nodes_, so every use comes before push_back may reallocate; the new
// node's row is its parent's child count before it is added.
void FolderTreeModel::AddNode(Node node) {
  Node& parent = nodes_[static_cast<std::size_t>(node.parent)];
  node.row = static_cast<int>(parent.children.size());
  node.depth = parent.depth + 1;
  parent.children.push_back(static_cast<int>(nodes_.size()));
  nodes_.push_back(std::move(node));
}

// Marks and totals from the leaves up. Children always come after their parent, so one
// pass from the end sees every child before its parent.
void FolderTreeModel::RollUp(sql::Database& database) {
  std::map<int, db::FolderPhotoCounts> photos = db::PhotoCountsByFolder(database, representativeOnly_);
  // Counts down from the last node to 1, so the root collects its children's totals but never gets
  // its own state or mark here.
  for (std::size_t i = nodes_.size(); i-- > 1;) {
    Node& node = nodes_[i];
    auto counts = photos.find(node.folderId);
    // A folder absent from the per-folder counts is given state 0 before OwnState applies.
    node.own = OwnState(node, counts == photos.end() ? 0 : db::OwnCheckState(counts->second, representativeOnly_));
    node.mark = MarkOf(node);
    // Every child has already added its total here, so adding the own count completes it: own 3
    // with children totals 5 and 2 gives 10.
    node.total += node.count;
    nodes_[static_cast<std::size_t>(node.parent)].total += node.total;
  }
}

void FolderTreeModel::RollUpFrom(sql::Database& database, int folderId) {
  QModelIndex index = IndexOfFolder(folderId);
  if (!index.isValid()) return;
  int number = NodeOf(index);
  Node& changed = nodes_[static_cast<std::size_t>(number)];
  // Only this node's own state is read again; totals and the ancestors' own states stay as they
  // were.
  changed.own = OwnState(changed, db::FolderCheckState(database, folderId, representativeOnly_));
  for (int at = number; at > kRootNode; at = nodes_[static_cast<std::size_t>(at)].parent) {
    Node& node = nodes_[static_cast<std::size_t>(at)];
    int mark = MarkOf(node);
    // An unchanged mark skips only the redraw; the walk still climbs to the root's child.
    if (mark == node.mark) continue;
    node.mark = mark;
    QModelIndex shown = IndexOfNode(at);
    emit dataChanged(shown, shown, {kMarkRole, Qt::AccessibleTextRole});
  }
}

// A folder without photographs of its own is as checked as the folders below it, except
// while only representative photographs are shown, when no folder counts as checked.
int FolderTreeModel::OwnState(const Node& node, int photosState) const {
  // A folder with no photographs of its own and two checked subfolders counts as checked, but gets
  // 0 under the representative-only filter.
  if (node.count > 0) return photosState;
  return representativeOnly_ ? 0 : db::kChecked;
}

// A folder is checked when it and everything below it is; a rejected photograph marks only
// its own folder.
int FolderTreeModel::MarkOf(const Node& node) const {
  // Own state 0 or rejected decides the mark directly, whatever the children are.
  if (node.own != db::kChecked) return node.own;
  for (int child : node.children)
    if (nodes_[static_cast<std::size_t>(child)].mark != db::kChecked) return 0;
  return db::kChecked;
}

int FolderTreeModel::NodeOf(const QModelIndex& index) const {
  // Every index this model creates carries the node number as its internal id.
  return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex FolderTreeModel::IndexOfNode(int node) const {
  if (node < 0 || node >= static_cast<int>(nodes_.size())) return {};
  return createIndex(nodes_[static_cast<std::size_t>(node)].row, 0, static_cast<quintptr>(node));
}

QModelIndex FolderTreeModel::RootIndex() const { return IndexOfNode(nodes_.empty() ? -1 : kRootNode); }

QModelIndex FolderTreeModel::IndexOfFolder(int folderId) const {
  // Linear search; the root matches kRootFolderId because its folderId keeps the default.
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].folderId == folderId) return IndexOfNode(static_cast<int>(i));
  return {};
}

QModelIndex FolderTreeModel::NextFolder(const QModelIndex& index) const {
  int node = NodeOf(index);
  if (node < 0) return {};
  const Node& current = nodes_[static_cast<std::size_t>(node)];
  // Depth-first order: the first child comes next, else the next sibling of the node or of its
  // nearest ancestor that has one; the walk stops below the root, so the root is never returned.
  if (!current.children.empty()) return IndexOfNode(current.children.front());
  for (int at = node; at > kRootNode;) {
    const Node& here = nodes_[static_cast<std::size_t>(at)];
    const Node& parent = nodes_[static_cast<std::size_t>(here.parent)];
    if (here.row + 1 < static_cast<int>(parent.children.size()))
      return IndexOfNode(parent.children[static_cast<std::size_t>(here.row + 1)]);
    at = here.parent;
  }
  return {};
}

QModelIndex FolderTreeModel::PreviousFolder(const QModelIndex& index) const {
  int node = NodeOf(index);
  if (node <= kRootNode) return {};
  const Node& current = nodes_[static_cast<std::size_t>(node)];
  // A first child steps back to its parent, unless that parent is the root, where there is nothing
  // before it.
  if (current.row == 0) return current.parent == kRootNode ? QModelIndex() : IndexOfNode(current.parent);
  int at = nodes_[static_cast<std::size_t>(current.parent)].children[static_cast<std::size_t>(current.row - 1)];
  // Otherwise the previous sibling's deepest last descendant, reached by following last children
  // down.
  while (!nodes_[static_cast<std::size_t>(at)].children.empty())
    at = nodes_[static_cast<std::size_t>(at)].children.back();
  return IndexOfNode(at);
}

int FolderTreeModel::Depth(const QModelIndex& index) const {
  int node = NodeOf(index);
  return node < 0 ? 0 : nodes_[static_cast<std::size_t>(node)].depth;
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  // Under the invisible parent only row 0, the root, exists.
  if (!parent.isValid()) return row == 0 ? RootIndex() : QModelIndex();
  const Node& node = nodes_[static_cast<std::size_t>(NodeOf(parent))];
  if (row >= static_cast<int>(node.children.size())) return {};
  return IndexOfNode(node.children[static_cast<std::size_t>(row)]);
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
  int node = NodeOf(child);
  // Invalid indexes and the root have no parent, which keeps the root the single top-level item.
  if (node <= kRootNode) return {};
  return IndexOfNode(nodes_[static_cast<std::size_t>(node)].parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
  // One top-level row while nodes exist, none after Clear.
  if (!parent.isValid()) return nodes_.empty() ? 0 : 1;
  if (parent.column() != 0) return 0;
  return static_cast<int>(nodes_[static_cast<std::size_t>(NodeOf(parent))].children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
  int number = NodeOf(index);
  if (number < 0) return {};
  const Node& node = nodes_[static_cast<std::size_t>(number)];
  bool root = number == kRootNode;
  // Levels 1 to 5 have their own picture names; deeper levels fall back to 0, so level 7 gives
  // "close0" and "open0".
  int imageLevel = node.level <= 5 ? node.level : 0;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return node.name;
    case Qt::AccessibleTextRole: {
      // A folder with 12 photographs and no mark reads "name (12)"; the root reads only its name.
      QString suffix = root ? QString() : FolderSuffix(node.mark, node.count);
      return suffix.isEmpty() ? node.name : node.name + QLatin1Char(' ') + suffix;
    }
    case kFolderIdRole: return node.folderId;
    case kCountRole: return node.count;
    case kTotalRole: return node.total;
    // The root's mark is never derived, so 0 is returned for it.
    case kMarkRole: return root ? 0 : node.mark;
    case kLevelRole: return node.level;
    case kKeyRole: return root ? QStringLiteral("koji") : QStringLiteral("K%1").arg(node.folderId);
    case kImageRole: return root ? QStringLiteral("koji") : QStringLiteral("close%1").arg(imageLevel);
    case kSelectedImageRole: return root ? QStringLiteral("koji") : QStringLiteral("open%1").arg(imageLevel);
    default: return {};
  }
}

}  // namespace rv::viewer
