/*
 * Holds the main window's moving rules, working on the state the controller shares: selection_,
 * showMode_, columns_, descending_ and the open delivery. Selection steps and sort choices change
 * only that state. Check switches write through the delivery's database and return the new state
 * without keeping it. ColumnPrefix, RowFormat and CommandState derive values from the current
 * state for the window.
 */
#include "viewer/ui/main/main_controller.h"

#include "viewer/db/photo_folders.h"
#include "viewer/db/photo_record.h"

namespace rv::viewer {

bool MainController::StepSelection(PhotoStep step, const std::vector<db::PhotoRow>& photos) {
  int count = static_cast<int>(photos.size());
  if (count == 0) return false;
  int firstSelected = -1;
  if (!selection_.empty()) {
    // firstSelected is the first row holding the id selected first, or -1 when nothing is selected
    // or that id is not among photos.
    for (int row = 0; row < count && firstSelected < 0; ++row)
      if (photos[static_cast<std::size_t>(row)].picinfoId == selection_.front()) firstSelected = row;
  }
  int target = StepTarget(step, !selection_.empty(), firstSelected, count);
  // The whole selection is replaced by the one photograph stepped to.
  selection_ = {photos[static_cast<std::size_t>(target)].picinfoId};
  return true;
}

std::optional<MainController::SortChoice> MainController::SortFor(int column) const {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return std::nullopt;
  auto known = descending_.find({static_cast<int>(showMode_), column});
  // Descending only when this show mode and column position recorded an ascending sort. With no
  // record the sort is ascending; after Sorted(2, false) column 2 sorts descending, and after
  // Sorted(2, true) it is ascending again. The key is the position, so a remembered direction
  // stays with a position when the columns change.
  return SortChoice{columns_[static_cast<std::size_t>(column)].item, known != descending_.end() && !known->second};
}

void MainController::Sorted(int column, bool descending) {
  descending_[{static_cast<int>(showMode_), column}] = descending;
}

std::optional<int> MainController::CheckFolder(int folderId) {
  // The next state follows the folder's current state as counted under the representative-only
  // filter.
  int next = db::NextCheckState(db::FolderCheckState(delivery_.Database(), folderId, representativeOnly_));
  if (!db::WriteFolderViewflag(delivery_.Database(), folderId, next)) return std::nullopt;
  return next;
}

std::optional<int> MainController::CheckPhoto(const db::PhotoRow& photo) {
  // The next state comes from the viewflag in the row as passed in; the database is not read again
  // first.
  int next = db::NextCheckState(photo.viewflag);
  if (!db::WriteViewflag(delivery_.Database(), photo.picinfoId, next)) return std::nullopt;
  return next;
}

std::string_view MainController::ColumnPrefix() const {
  return showMode_ == ShowMode::kSearch ? kSearchColumns : kFolderListColumns;
}

db::PhotoRowFormat MainController::RowFormat() const {
  std::vector<int> items;
  // Items follow the order of columns_, so the row format matches the shown columns position by
  // position.
  for (const ListColumn& column : columns_) items.push_back(column.item);
  return db::RowFormatFor(delivery_.Codes(), items);
}

WindowState MainController::CommandState(SelectedNode node, bool attributePane) const {
  WindowState state;
  state.deliveryOpen = delivery_.IsOpen();
  state.showMode = showMode_;
  state.node = node;
  // Only whether the selection is empty is passed on, not the ids.
  state.selectionEmpty = selection_.empty();
  state.photoCode = delivery_.Codes().Photo;
  state.designCode = delivery_.Codes().IndexD;
  state.viewMode = viewMode_;
  state.representativeOnly = representativeOnly_;
  state.attributePane = attributePane;
  return state;
}

}  // namespace rv::viewer
