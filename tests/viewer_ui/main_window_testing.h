// What the viewer's window tests share beside the delivery: a main window that imports it
// without the wizard, and the folder tree's nodes found by their names.
#pragma once

#include <QModelIndex>
#include <QStringList>

#include <memory>
#include <string>

#include "tests/viewer_ui/headless_delivery.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/models/folder_tree_model.h"

namespace rv::testing {

// A main window whose import reads delivery without windows, with adjust made to the fresh
// database; programFolder is where it looks for the checker. Show it to open the delivery.
inline std::unique_ptr<viewer::frmMain> MainWindowOver(const QString& delivery, const Adjust& adjust = {},
                                                       const std::string& programFolder = RV_BIN_DIR "/apps") {
  auto window = std::make_unique<viewer::frmMain>(programFolder);
  std::string folder = delivery.toStdString();
  window->SetImporter([folder, adjust](QWidget*, const std::string&) { return ImportHeadless(folder, adjust); });
  return window;
}

// The node at path, folder names from the top of the tree down; invalid when there is none.
inline QModelIndex TreeNode(const viewer::FolderTreeModel& model, const QStringList& path) {
  QModelIndex node = model.RootIndex();
  for (const QString& name : path) {
    QModelIndex next;
    for (int row = 0; row < model.rowCount(node); ++row)
      if (model.index(row, 0, node).data().toString() == name) next = model.index(row, 0, node);
    if (!next.isValid()) return {};
    node = next;
  }
  return node;
}

}  // namespace rv::testing
