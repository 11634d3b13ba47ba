// What the main window shows and the rules of moving through it, apart from any widget: the
// open delivery, the folder shown, the selection, the show and view modes, the columns of the
// lists and the directions they were sorted in; stepping through the photographs, the viewing
// check's next state, the sort asked for by a column and the state the command rules read.
// The main window draws what its controller holds; the controller is plain code, tested
// without a window.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "viewer/db/display_items.h"
#include "viewer/db/open_delivery.h"
#include "viewer/ui/main/commands.h"
#include "viewer/ui/shared/list_columns.h"
#include "viewer/ui/shared/navigation.h"
#include "viewer/ui/shared/view_modes.h"

namespace rv::viewer {

class MainController {
 public:
  db::OpenDelivery& Delivery() { return delivery_; }
  ShowMode CurrentShowMode() const { return showMode_; }
  ViewMode CurrentViewMode() const { return viewMode_; }
  // The selection: picinfo ids in selection order.
  const std::vector<int>& Selection() const { return selection_; }

  // The photograph step lands on among photos becomes the only one selected; false, and
  // nothing changes, when no photograph is shown.
  bool StepSelection(PhotoStep step, const std::vector<db::PhotoRow>& photos);

  // A sort by a column of the detail list: its item and whether it runs descending, which
  // alternates per column and show mode from ascending; nothing for a column not shown.
  struct SortChoice {
    int item = 0;
    bool descending = false;
  };
  std::optional<SortChoice> SortFor(int column) const;
  // The list was sorted by column in that direction; the next sort by it turns.
  void Sorted(int column, bool descending);

  // The viewing check switched on a folder: every photograph of it takes the state after the
  // folder's own (also those the representative-only filter hides). The state written, or
  // nothing when it could not be written.
  std::optional<int> CheckFolder(int folderId);
  // The same for one photograph; the state written, or nothing.
  std::optional<int> CheckPhoto(const db::PhotoRow& photo);

  // The settings prefix of the columns of the show mode's list, and how its rows are read.
  std::string_view ColumnPrefix() const;
  db::PhotoRowFormat RowFormat() const;

  // What the command rules read, with the tree's node and the attribute pane from the window.
  WindowState CommandState(SelectedNode node, bool attributePane) const;

 protected:
  db::OpenDelivery delivery_;
  ShowMode showMode_ = ShowMode::kFolderList;
  ViewMode viewMode_ = ViewMode::kThumbnails;
  bool representativeOnly_ = false;
  std::optional<int> currentFolder_;  // folder whose photographs are shown; kRootFolderId the root
  std::vector<int> selection_;
  std::vector<ListColumn> columns_;
  // One direction per column position and show mode, kept while the window lives.
  std::map<std::pair<int, int>, bool> descending_;
};

}  // namespace rv::viewer
