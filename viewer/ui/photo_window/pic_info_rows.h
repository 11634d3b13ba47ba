// The rows of the photo window's grids as data: the groups, items, importance marks and the
// values of one photograph for each photo edition, and of its reference drawings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "viewer/db/photo_record.h"

namespace rv::viewer {

// Which attribute grid an edition gets. Each has its own layout settings.
enum class PhotoGrid { k01, k03, k05 };

PhotoGrid GridFor(int photoCode);
// The suffix of the layout settings' names: "", "03" or "05".
std::string_view LayoutSuffix(PhotoGrid grid);

struct GridRow {
  std::string caption;  // with its importance mark in front
  std::string value;
  // The font item whose content font draws the value: the display item the row shows, or
  // a drawing item; -1 for a row that shows no such item.
  int fontItem = -1;
};
struct GridGroup {
  std::string name;
  std::vector<GridRow> rows;
};

// The attribute grid of record for an edition; with no record the values are empty.
std::vector<GridGroup> AttributeGroups(int photoCode, const db::PhotoRecord* record);
// The drawing grid of one reference drawing (empty values for none).
std::vector<GridGroup> DrawingGroups(const db::DrawingRecord* drawing);

// The number of grid rows, heading rows included.
int GridRowCount(const std::vector<GridGroup>& groups);

// The old-rules flag as the grid shows it.
std::string OldFlagText(std::string_view flag);

}  // namespace rv::viewer
