// The photo window's rules without a window: the grids of each edition, zoom, navigation,
// the status text, the placement rule and the layout texts.
#include <gtest/gtest.h>

#include "viewer/ui/photo_window/pic_info_rows.h"
#include "viewer/ui/photo_window/pic_info_rules.h"
#include "viewer/ui/shared/find_photo_file.h"

namespace rv::viewer {
namespace {

// Finds where each group's heading falls in the flattened grid: each group takes one heading row
// plus its rows, so groups of 6 and 7 rows put headings at 0 and 7.
std::vector<int> HeadingRows(const std::vector<GridGroup>& groups) {
  std::vector<int> rows;
  int row = 0;
  for (const GridGroup& group : groups) {
    rows.push_back(row);
    row += 1 + static_cast<int>(group.rows.size());
  }
  return rows;
}

// One record with fixed fields; the shoot date 20080514 reads back as 2008/05/14 and the two
// folder notes join with a newline.
db::PhotoRecord KnownRecord() {
  db::PhotoRecord record;
  record.picinfoId = 7;
  record.fields = {{"SerialNo", "12"},       {"PicFileName", "P0000012.JPG"}, {"PicFileOrg", "現場/IMG_1.JPG"},
                   {"MediaNo", "1"},         {"Folder1", "工事"},             {"PicFileTitle", "床掘り状況"},
                   {"ShootDate", "20080514"}, {"KeyFlags", "1"},               {"FrequencyFlags", "0"},
                   {"OldFlag", "1"}};
  record.folderNotes = {"一行目", "二行目"};
  return record;
}

// Returns the value of the first row with that caption in any group, or "(none)" when no group has
// it.
std::string Value(const std::vector<GridGroup>& groups, std::string_view caption) {
  for (const GridGroup& group : groups)
    for (const GridRow& row : group.rows)
      if (row.caption == caption) return row.value;
  return "(none)";
}

TEST(PicInfoGrids, EachEditionHasItsGroupsRowsAndMarks) {
  struct Case {
    int photoCode;
    std::vector<int> headings;
    int rows;
    std::string_view shootDate;  // the caption with its mark
  };
  // For code 1 the headings differ by 7, 8, 4, 3, 2 and 3, so the groups hold 6, 7, 3, 2, 1 and 2
  // rows, and the last holds 32 - 27 - 1 = 4.
  const Case cases[] = {
      {1, {0, 7, 15, 19, 22, 24, 27}, 32, "○ 撮影年月日"},
      {5, {0, 5, 13, 16, 18, 20}, 22, "○ 撮影年月日"},
      {9, {0, 5, 13, 16, 18, 20}, 22, "◎ 撮影年月日"},
      {14, {0, 5, 13, 16, 19, 21}, 23, "◎ 撮影年月日"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photoCode);
    // With no record every value is empty, which the check on the shoot date row relies on.
    auto groups = AttributeGroups(c.photoCode, nullptr);
    EXPECT_EQ(HeadingRows(groups), c.headings);
    EXPECT_EQ(GridRowCount(groups), c.rows);
    EXPECT_EQ(Value(groups, c.shootDate), "");
  }
  // Code 14 has a second row in its fourth group, which pushes its last two headings one row later
  // than code 9's.
  auto edition05 = AttributeGroups(14, nullptr);
  EXPECT_EQ(edition05[3].name, "代表写真");
  ASSERT_EQ(edition05[3].rows.size(), 2u);
  EXPECT_EQ(edition05[3].rows[1].caption, "◎ 提出頻度写真");
  EXPECT_EQ(AttributeGroups(1, nullptr)[6].rows[0].caption, "－ 写真整理フラグ");
}

TEST(PicInfoGrids, ValuesOfAKnownRecord) {
  db::PhotoRecord record = KnownRecord();
  auto edition01 = AttributeGroups(1, &record);
  EXPECT_EQ(Value(edition01, "◎ 写真ファイル名"), "P0000012.JPG");
  EXPECT_EQ(Value(edition01, "△ 工種区分予備"), "一行目\n二行目");
  EXPECT_EQ(Value(edition01, "○ 撮影年月日"), "2008/05/14");
  EXPECT_EQ(Value(edition01, "－ 写真整理フラグ"), "1 - 工事写真帳として提出");
  // Building photographs name the file as delivered.
  EXPECT_EQ(Value(AttributeGroups(7, &record), "◎ 写真ファイル名"), "現場/IMG_1.JPG");
  auto edition05 = AttributeGroups(14, &record);
  EXPECT_EQ(Value(edition05, "○ 代表写真"), "1");
  EXPECT_EQ(Value(edition05, "◎ 提出頻度写真"), "0");
  // Code 9 has no frequency row, so Value finds nothing.
  EXPECT_EQ(Value(AttributeGroups(9, &record), "◎ 提出頻度写真"), "(none)");
}

TEST(PicInfoGrids, OldRulesFlagTexts) {
  // Only 0 and 1 get texts; anything else, empty included, comes back as given.
  EXPECT_EQ(OldFlagText("0"), "0 - 原本としてのみ提出");
  EXPECT_EQ(OldFlagText("1"), "1 - 工事写真帳として提出");
  EXPECT_EQ(OldFlagText("A"), "A");
  EXPECT_EQ(OldFlagText(""), "");
}

TEST(PicInfoGrids, DrawingGridHasAHeadingAndFiveRows) {
  db::DrawingRecord drawing{"D0000001.JPG", "図", "位置図", "image/jpeg", "備考"};
  auto groups = DrawingGroups(&drawing);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].name, "付　加　情　報");
  // One heading plus five rows.
  EXPECT_EQ(GridRowCount(groups), 6);
  EXPECT_EQ(Value(groups, "○ 参考図タイトル"), "位置図");
}

TEST(PicInfoRules, ZoomStaysWithinItsLimits) {
  EXPECT_DOUBLE_EQ(ZoomedIn(320), 400);
  EXPECT_DOUBLE_EQ(ZoomedOut(12), 10);
  EXPECT_DOUBLE_EQ(ZoomedIn(100), 125);
  EXPECT_DOUBLE_EQ(ZoomedOut(100), 80);
  // The smaller view-to-picture ratio in percent, capped at 400: 400/4000 = 10, min(400, 100) =
  // 100, and 4000/10 is held at 400.
  EXPECT_DOUBLE_EQ(FitZoom({400, 300}, {4000, 3000}), 10);
  EXPECT_DOUBLE_EQ(FitZoom({400, 300}, {100, 300}), 100);
  EXPECT_DOUBLE_EQ(FitZoom({4000, 4000}, {10, 10}), 400);
  EXPECT_FALSE(MagnifierZooms(399.5, true));
  EXPECT_TRUE(MagnifierZooms(399, true));
  EXPECT_FALSE(MagnifierZooms(10.5, false));
}

TEST(PicInfoRules, NavigationAtTheEndsOfTheList) {
  struct Case {
    int row, selected, list;
    bool folderMode;
    bool first, next;
  };
  // Fields are row, selected, list size and folder mode, then the expected first/previous and
  // next/last; a row of -1 or a selection of 0 turns both off, while the folder moves follow
  // folder mode alone.
  const Case cases[] = {
      {0, 1, 5, true, false, true},  {4, 1, 5, true, true, false}, {2, 1, 5, false, true, true},
      {0, 1, 1, true, false, false}, {-1, 0, 5, true, false, false}, {0, 0, 0, false, false, false},
  };
  for (const Case& c : cases) {
    NavigationState state = NavigationFor(c.row, c.selected, c.list, c.folderMode);
    EXPECT_EQ(state.first, c.first);
    EXPECT_EQ(state.previous, c.first);
    EXPECT_EQ(state.next, c.next);
    EXPECT_EQ(state.last, c.next);
    EXPECT_EQ(state.nextFolder, c.folderMode);
    EXPECT_EQ(state.previousFolder, c.folderMode);
  }
}

TEST(PicInfoRules, StatusTextNamesTheFormatAndThePixels) {
  // 4000 × 3000 = 12,000,000 pixels, that is 1200 万.
  EXPECT_EQ(PictureStatusText("jpeg", 4000, 3000), "種類:  JPEG 形式 :  1200 万画素");
  // 19,200 gives 1.9 and 100,000 gives 10.0 万; 5000 stays in plain pixels, and zero gives an empty
  // text.
  EXPECT_EQ(PixelCountText(160 * 120), "1.9 万画素");
  EXPECT_EQ(PixelCountText(100000), "10.0 万画素");
  EXPECT_EQ(PixelCountText(5000), "5000 画素");
  EXPECT_EQ(PixelCountText(0), "");
  EXPECT_EQ(FormatName("tiff"), "TIFF 形式");
  EXPECT_EQ(FormatName("webp"), "(不明なファイル形式)");
}

TEST(PicInfoRules, TabsAndMessages) {
  EXPECT_EQ(DrawingTabKey(2), "dra2");
  EXPECT_EQ(DrawingTabCaption(3), "参考図&3");
  EXPECT_EQ(DiskPromptMessage({"D1.JPG", "2", true}, "/m/PHOTO/DRA/D1.JPG"),
            "参考図/m/PHOTO/DRA/D1.JPGが見つかりません。\n2 枚目のディスクに交換してください。\n"
            "読み込み元が異なる場合は場所を指定してください。");
}

TEST(PicInfoRules, AStoredPositionOffTheScreenIsCentred) {
  const QRect screen(0, 0, 1000, 800);
  struct Case {
    QRect stored;
    QPoint placed;
  };
  // The screen is 1000 × 800; a window moved back is centred on that axis: (1000 - 400) / 2 = 300
  // and (800 - 300) / 2 = 250.
  const Case cases[] = {
      {{100, 100, 400, 300}, {100, 100}},    // on the screen: kept
      {{950, 100, 400, 300}, {300, 100}},    // left beyond 90 %: centred horizontally
      {{-500, 100, 400, 300}, {300, 100}},   // left + width / 0.9 below 0
      {{-300, 100, 400, 300}, {-300, 100}},  // partly off to the left: kept
      {{100, 750, 400, 300}, {100, 250}},    // top beyond 90 %: centred vertically
      {{100, -10, 400, 300}, {100, 250}},    // above the screen
  };
  for (const Case& c : cases) EXPECT_EQ(PlacedOnScreen(c.stored, screen).topLeft(), c.placed) << c.stored.x();
}

TEST(PicInfoRules, LayoutNamesAndExpansionTexts) {
  // Codes 9 and 14 give suffixes 03 and 05; code 2 gives none, so its name has no digits.
  EXPECT_EQ(FormSettingName(LayoutSuffix(GridFor(9))), "DetailsForm03");
  EXPECT_EQ(ExpandSettingName(LayoutSuffix(GridFor(14))), "DetailsExpand05");
  EXPECT_EQ(PicWidthSettingName(LayoutSuffix(GridFor(2))), "DetailsPicWidth");
  EXPECT_EQ(RowHeightSettingName("03", 21), "DetailsRowHeight0321");
  // One character per group with '1' for collapsed; characters past the group count are ignored,
  // and an empty text collapses every group.
  EXPECT_EQ(CollapsedGroups("1011111", 3), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(CollapsedGroups("", 2), (std::vector<bool>{true, true}));
  EXPECT_EQ(ExpansionText({false, true}), "01");
}

}  // namespace
}  // namespace rv::viewer
