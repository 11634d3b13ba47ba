// The options window's rules without a window: the font descriptor and the stored font text,
// the choice of a list's columns, the item fonts kept in the settings, what selected items
// have in common, and which photo-window rows take which item's font.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/font.h"
#include "platform/settings.h"
#include "viewer/ui/options/column_choice.h"
#include "viewer/ui/options/option_texts.h"
#include "viewer/ui/photo_window/pic_info_rows.h"
#include "viewer/ui/shared/item_fonts.h"
#include "viewer/ui/shared/list_columns.h"
#include "viewer/ui/shared/viewer_settings.h"

namespace rv::viewer {
namespace {

// A fresh font takes these defaults. SetSize keeps four decimal places, so 9.123456 becomes
// 9.1235, and FontSizeText writes it without trailing zeros.
TEST(CFont, DefaultsAndFixedPointSize) {
  CFont font;
  EXPECT_EQ(font.Name(), "ＭＳ ゴシック");
  EXPECT_EQ(font.Size(), 10);
  EXPECT_FALSE(font.Bold() || font.Italic() || font.Underline() || font.Strikethrough());
  EXPECT_EQ(font.Weight(), 400);
  EXPECT_EQ(font.Charset(), 0);
  EXPECT_EQ(font.Color(), 0u);
  font.SetSize(9.123456);
  EXPECT_EQ(font.Size(), 9.1235);  // four decimal places
  EXPECT_EQ(FontSizeText(font.Size()), "9.1235");
  // Sizes no font has are held at the largest, never wrapped round to a negative number.
  for (double huge : {1e300, 1e15, 1001.0}) {
    font.SetSize(huge);
    EXPECT_EQ(FontSizeText(font.Size()), "1000") << huge;
  }
  // A NaN size is held at the largest size, 1000, the same as the oversized values above.
  font.SetSize(std::nan(""));
  EXPECT_EQ(font.Size(), 1000);
}

// Reading accepts 0, 1, -1, True and true as flags, and trims spaces round the fields, so "A, 9
// ,…" is written back as "A,9,…". Writing always gives True or False. Colours above 16777215,
// sizes of 0 or above 1000, and anything other than six fields give no font.
TEST(FontValue, ReadsNumberAndTruthFlagsAndWritesTrueOrFalse) {
  struct Case {
    const char* stored;
    const char* written;  // empty: the value cannot be read
  } cases[] = {
      {"ＭＳ ゴシック,9.75,0,0,0,0", "ＭＳ ゴシック,9.75,False,False,False,0"},
      {"ＭＳ 明朝,10.5,True,False,-1,255", "ＭＳ 明朝,10.5,True,False,True,255"},
      {"Noto Sans CJK JP,12,1,true,False,16711680", "Noto Sans CJK JP,12,True,True,False,16711680"},
      {"A, 9 ,0,0,0,0", "A,9,False,False,False,0"},
      {"", ""},
      {",9,0,0,0,0", ""},                     // no face
      {"A,9,0,0,0", ""},                      // five fields
      {"A,nine,0,0,0,0", ""},                 // size no number
      {"A,9,maybe,0,0,0", ""},                // flag no truth value
      {"A,9,0,0,0,16777216", ""},             // colour beyond RGB
      {"A,0,0,0,0,0", ""},                    // no size
      {"A,1000,0,0,0,0", "A,1000,False,False,False,0"},
      {"A,1000.01,0,0,0,0", ""},              // beyond any size: a damaged value
      {"A,1e300,0,0,0,0", ""},
  };
  for (const Case& c : cases) {
    // An empty expected text means ParseFontValue must return nothing, so an unreadable value
    // compares equal to "".
    std::optional<CFont> font = ParseFontValue(c.stored);
    EXPECT_EQ(font ? FontValueText(*font) : "", c.written) << c.stored;
  }
}

// Each test gets a settings folder named after the process id. It is removed before creation, so a
// leftover from an earlier run cannot leak in, and it is removed again in TearDown.
// XDG_CONFIG_HOME is pointed at it for the settings store to use.
class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::temp_directory_path() / ("rv-options-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    ::setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(home_); }
  static void Store(const std::string& name, const std::string& value) {
    settings::WriteSetting(kViewerAppKey, kOptionsSection, name, value);
  }
  static std::string Stored(const std::string& name) {
    // "(none)" marks a name that was never written, since no stored value in these tests is that
    // text.
    return settings::ReadSetting(kViewerAppKey, kOptionsSection, name, "(none)");
  }
  std::filesystem::path home_;
};

// Each entry becomes "+" or "-" for its tick, then its caption and a space, so a prefix check
// covers both order and ticks.
std::string Captions(const ColumnChoice& choice) {
  std::string text;
  for (const ColumnEntry& entry : choice.Entries()) text += (entry.ticked ? "+" : "-") + entry.caption + " ";
  return text;
}

// Only the columns the preview shows, in order, as caption:width in twips.
std::string Preview(const ColumnChoice& choice) {
  std::string text;
  for (const ListColumn& column : choice.Preview()) text += column.caption + ":" + std::to_string(column.widthTwips) + " ";
  return text;
}

// Each slot is stored as caption\item\width\ticked. Slot n holds item 24-n, so slot 23 holds item
// 1, the file-name item. That is why "項目23" is forced ticked and moved to the front.
TEST_F(SettingsStore, OneMissingSlotFallsBackForThatSlotHereAndForAllInTheList) {
  for (int slot = 0; slot < 25; ++slot)
    Store("PReportSubitem" + std::to_string(slot), "項目" + std::to_string(slot) + "\\" + std::to_string(24 - slot) + "\\1000\\0");
  // Slot 15 is the only ticked slot besides the file name, so the preview shows just these two, at
  // their stored widths of 1000 and 3000.
  Store("PReportSubitem15", "写真タイトル\\9\\3000\\1");
  Store("PReportSubitem3", "");  // missing
  // Slot 3 is empty, so only that entry takes its default; the other 24 slots keep their stored
  // values.
  ColumnChoice choice(ReadColumnSlots(kFolderListColumns));
  EXPECT_EQ(choice.Entries()[0], (ColumnEntry{"項目23", 1, true}));  // the file-name item: ticked, moved first
  EXPECT_EQ(choice.Entries()[1].caption, "項目0");
  EXPECT_EQ(choice.Entries()[4], (ColumnEntry{"メディア番号", 3, false}));  // slot 3's own default
  EXPECT_EQ(Preview(choice), "項目23:1000 写真タイトル:3000 ");
  // The main window takes the defaults for every slot.
  EXPECT_EQ(BuildListColumns(kFolderListColumns).size(), 10u);
}

TEST_F(SettingsStore, TheDefaultColumnsAreTenOf2000Twips) {
  ColumnChoice choice(ReadColumnSlots(kSearchColumns));
  EXPECT_EQ(Preview(choice),
            "写真ファイル名:2000 写真ファイル日本語名:2000 写真区分:2000 工種:2000 種別:2000 細別:2000 "
            "写真タイトル:2000 撮影箇所:2000 代表写真:2000 施工管理値:2000 ");
  EXPECT_EQ(choice.Entries().size(), 25u);
}

TEST(ColumnChoice, FileNameLeadsStaysTickedAndIsNeverPassed) {
  std::vector<ColumnSlot> defaults;
  // The 25 default slots, from which the file name leads at row 0 and the other ten defaults are
  // ticked.
  for (int slot = 0; slot < 25; ++slot) defaults.push_back(DefaultColumnSlot(slot));
  ColumnChoice choice(defaults);
  EXPECT_TRUE(Captions(choice).starts_with("+写真ファイル名 -シリアル番号 +写真ファイル日本語名 -メディア番号 ")) << Captions(choice);
  struct Case {
    int index;
    bool up, down;
  } cases[] = {{0, false, false}, {1, false, true}, {2, true, true}, {24, true, false}, {25, false, false}, {-1, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(choice.CanMoveUp(c.index), c.up) << c.index;
    EXPECT_EQ(choice.CanMoveDown(c.index), c.down) << c.index;
  }
  // Move returns the row where the entry ends up; a refused move returns the row it started from.
  EXPECT_EQ(choice.Move(1, -1), 1);  // would pass the file name
  EXPECT_EQ(choice.Move(0, 1), 0);
  EXPECT_FALSE(choice.SetTicked(0, false));
  EXPECT_TRUE(choice.Entries()[0].ticked);

  // Rows go 2→1→2→3, so 写真ファイル日本語名 ends below メディア番号, the old row 3, and メディア番号 moves up to row 2.
  EXPECT_EQ(choice.Move(2, -1), 1);  // 写真ファイル日本語名 above シリアル番号
  EXPECT_EQ(choice.Move(1, 1), 2);
  EXPECT_EQ(choice.Move(2, 1), 3);
  EXPECT_EQ(choice.Entries()[3], (ColumnEntry{"写真ファイル日本語名", 2, true}));
  EXPECT_TRUE(choice.SetTicked(1, true));  // シリアル番号
  EXPECT_TRUE(choice.SetTicked(3, false));
  // Widths are matched by item number, not by row. Item 0 (シリアル番号) takes 1500 and item 1 (the file
  // name) takes 0, which the preview shows as they are.
  choice.TakeWidths({{0, {}, 1500}, {1, {}, 0}});
  EXPECT_TRUE(Preview(choice).starts_with("写真ファイル名:0 シリアル番号:1500 写真区分:2000 ")) << Preview(choice);
  std::vector<ColumnSlot> written = choice.Slots();
  EXPECT_EQ(ColumnSlotText(written[0]), "写真ファイル名\\1\\2000\\1");  // a width of 0 is written as 2000
  EXPECT_EQ(ColumnSlotText(written[1]), "シリアル番号\\0\\1500\\1");
  EXPECT_EQ(ColumnSlotText(written[3]), "写真ファイル日本語名\\2\\2000\\0");
}

TEST(ColumnChoice, NoTickedEntryWithoutTheFileNameItem) {
  // Neither entry is the file-name item, and both are unticked.
  ColumnChoice choice({{"写真タイトル", 9, 2000, false}, {"撮影箇所", 11, 2000, false}});
  EXPECT_FALSE(choice.AnyTicked());
  EXPECT_TRUE(choice.Preview().empty());
  EXPECT_TRUE(choice.CanMoveUp(1));  // nothing leads
}

// PrtFontA values are written back exactly as stored, with numeric flags. PrtFontB values are the
// item fonts and are always rewritten with True/False.
TEST_F(SettingsStore, FontSetRoundTripKeepsTitlesAndNameAndWritesTruthFlags) {
  Store("FontSetName", "私の設定");
  Store("PrtFontA3", "ＭＳ 明朝,12,1,0,0,255");
  Store("PrtFontB3", "ＭＳ 明朝,12,1,0,-1,255");
  Store("PrtFontB4", "damaged");
  FontSet fonts = ReadFontSet();
  EXPECT_EQ(fonts.name, "私の設定");
  EXPECT_EQ(fonts.contents[3].Name(), "ＭＳ 明朝");
  EXPECT_TRUE(fonts.contents[3].Underline());
  // The default item font is 9.75, not the 10 of a bare CFont.
  EXPECT_EQ(FontValueText(fonts.contents[4]), "ＭＳ ゴシック,9.75,False,False,False,0");  // unreadable: default
  fonts.contents[29].SetSize(10.5);
  WriteFontSet(fonts);
  EXPECT_EQ(Stored("FontSetName"), "私の設定");
  EXPECT_EQ(Stored("PrtFontA3"), "ＭＳ 明朝,12,1,0,0,255");
  // PrtFontA0 was never stored, yet it is written with the 9.75 default and numeric flags.
  EXPECT_EQ(Stored("PrtFontA0"), "ＭＳ ゴシック,9.75,0,0,0,0");
  EXPECT_EQ(Stored("PrtFontB3"), "ＭＳ 明朝,12,True,False,True,255");
  EXPECT_EQ(Stored("PrtFontB29"), "ＭＳ ゴシック,10.5,False,False,False,0");
  for (int item = 0; item < kFontItemCount; ++item) {
    std::string value = Stored("PrtFontB" + std::to_string(item));
    // This finds the second comma: for "ＭＳ ゴシック,9.75,False,…" the tail starts at "False,", the
    // bold flag.
    std::size_t flags = value.find(',', value.find(',') + 1) + 1;
    std::string tail = value.substr(flags);
    EXPECT_TRUE(tail.starts_with("True,") || tail.starts_with("False,")) << value;
    EXPECT_EQ(std::count(value.begin(), value.end(), ','), 5) << value;
    // No numeric flag triple may be left in any item font.
    EXPECT_EQ(value.find("0,0,0"), std::string::npos) << value;
  }
  // Reading back what was written gives the same 30 fonts, including the 10.5 size of item 29.
  EXPECT_EQ(ReadFontSet().contents, fonts.contents);
}

TEST(ItemFonts, CommonValuesOfTheSelectedItems) {
  std::array<CFont, kFontItemCount> fonts{};
  fonts[1].SetName("Noto Sans CJK JP");
  fonts[1].SetBold(true);
  fonts[1].SetColor(255);
  fonts[2].SetBold(true);
  fonts[2].SetColor(255);
  // A single item gives all its values. Its size is the CFont default of 10, and Sample is true.
  CommonFont one = CommonOf(fonts, {1});
  EXPECT_EQ(one.face, "Noto Sans CJK JP");
  EXPECT_EQ(one.size, "10");
  EXPECT_EQ(one.bold, Tick::kOn);
  EXPECT_EQ(one.color, 255u);
  EXPECT_TRUE(one.Sample());
  // Items 1 and 2 differ only in face. The face is blanked and the sample hidden, while bold and
  // colour are still common.
  CommonFont faces = CommonOf(fonts, {1, 2});
  EXPECT_EQ(faces.face, "");
  EXPECT_EQ(faces.bold, Tick::kOn);
  EXPECT_EQ(faces.color, 255u);
  EXPECT_FALSE(faces.Sample());
  // Item 0 is the default font and item 2 is bold red. Bold is mixed and the colour falls to 0,
  // while the shared default face and the common unset italic remain.
  CommonFont mixed = CommonOf(fonts, {0, 2});
  EXPECT_EQ(mixed.face, "ＭＳ ゴシック");
  EXPECT_EQ(mixed.bold, Tick::kMixed);
  EXPECT_EQ(mixed.italic, Tick::kOff);
  EXPECT_EQ(mixed.color, 0u);  // black when they differ
  EXPECT_FALSE(mixed.Sample());
  fonts[3].SetSize(12);
  // Sizes 10 and 12 differ, so the size text is blank.
  EXPECT_EQ(CommonOf(fonts, {0, 3}).size, "");
}

TEST(ItemFonts, SizesFrom6To72AreAccepted) {
  struct Case {
    const char* text;
    std::optional<double> size;
  } cases[] = {{"5", {}},      {"73", {}},         {"10.5", 10.5}, {"6", 6.0}, {"72", 72.0},
               {"5.99", {}},   {"72.01", {}},      {"", {}},       {"abc", {}}, {" 9 ", 9.0}};
  // Both ends, 6 and 72, are accepted. Spaces round the number are trimmed. Empty text or text
  // that is not a number gives no size.
  for (const Case& c : cases) EXPECT_EQ(AcceptedFontSize(c.text), c.size) << c.text;
}

TEST(ItemFonts, CaptionsOfTheThirtyItems) {
  EXPECT_EQ(FontItemCaption(0), "シリアル番号");
  EXPECT_EQ(FontItemCaption(16), "写真MINE");
  EXPECT_EQ(FontItemCaption(25), "参考図ファイル名");
  EXPECT_EQ(FontItemCaption(29), "参考図MINE");
  // A level text maps to an index one lower ("3" to 2). Anything outside the five levels, or not a
  // number, gives -1.
  EXPECT_EQ(NodeLevelIndex("3"), 2);
  EXPECT_EQ(NodeLevelIndex("6"), -1);
  EXPECT_EQ(NodeLevelIndex("x"), -1);
}

// The font item of every row in every group, in display order, each followed by a space.
std::string FontItems(const std::vector<GridGroup>& groups) {
  std::string text;
  for (const GridGroup& group : groups)
    for (const GridRow& row : group.rows) text += std::to_string(row.fontItem) + " ";
  return text;
}

TEST(ItemFonts, EachGridRowTakesTheFontOfTheItemItShows) {
  // Edition 01/02 shows every display item but 代表写真 (13); コマ番号 has no item.
  EXPECT_EQ(FontItems(AttributeGroups(1, nullptr)),
            "0 1 2 3 16 17 4 5 6 7 8 9 10 11 12 18 14 19 20 15 21 22 23 -1 24 ");
  // Edition 9 shows items 0 to 15 in order, one row each.
  EXPECT_EQ(FontItems(AttributeGroups(9, nullptr)), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 ");
  // The drawing rows show items 28 and 29 in swapped order.
  EXPECT_EQ(FontItems(DrawingGroups(nullptr)), "25 26 27 29 28 ");
}

}  // namespace
}  // namespace rv::viewer
