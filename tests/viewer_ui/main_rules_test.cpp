// The main window's rules without a window: the start-up file, the status texts, the colour
// warning, the command table and its states, and the list columns kept in the settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/settings.h"
#include "viewer/ui/main/commands.h"
#include "viewer/ui/main/main_texts.h"
#include "viewer/ui/shared/list_columns.h"
#include "viewer/ui/shared/viewer_settings.h"

namespace rv::viewer {
namespace {

// Each case passes one command-line text through StartupFileFrom with a fake existence check, so
// no real file is touched; the result is either that same text unchanged or an empty string when
// it is refused.
TEST(StartupFile, OnlyAnExistingManagementFileOfAKnownNameIsTaken) {
  // These are the only paths the fake check reports as existing: "/media/cd/INDEX_EC.XML" is
  // absent, so its case tests a known name that is missing, while "/media/cd/PHOTO.XML.bak" exists
  // but is still refused for its name.
  std::set<std::string> existing{"/media/cd/INDEX_C.XML", "/media/cd/photo/photo.xml",
                                 "/home/u/納品 データ/INDEX_D.XML", "/media/cd/PHOTO.XML.bak",
                                 "/media/cd/INDEX.TXT", "INDEX_MC.XML"};
  // The lambda captures the set by reference, so any path not in it counts as missing.
  auto exists = [&](const std::string& path) { return existing.contains(path); };
  struct Case {
    const char* line;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"/media/cd/INDEX_C.XML", "/media/cd/INDEX_C.XML"},
      {"/media/cd/photo/photo.xml", "/media/cd/photo/photo.xml"},  // the name test ignores case
      {"/home/u/納品 データ/INDEX_D.XML", "/home/u/納品 データ/INDEX_D.XML"},  // joined words
      {"/media/cd/INDEX.TXT", "/media/cd/INDEX.TXT"},
      {"INDEX_MC.XML", "INDEX_MC.XML"},                 // no folder part
      {"\"/media/cd/INDEX_C.XML\"", ""},                // quotes are part of the name
      {"/media/cd/PHOTO.XML.bak", ""},                  // another name
      {"/media/cd/INDEX_EC.XML", ""},                   // a known name that does not exist
      {"/media/cd", ""},
  };
  // The input text is streamed into the failure message so a failing case can be told from the
  // others.
  for (const Case& c : cases) EXPECT_EQ(StartupFileFrom(c.line, exists), c.expected) << c.line;
}

// The texts are compared literally; FolderStatusText(0, 0) gives an empty string, while zero
// direct photographs with a non-zero total still gives the full sentence.
TEST(MainTexts, StatusBarCountsAndColourDepthNames) {
  EXPECT_EQ(RootStatusText(12), "12 枚の写真");
  EXPECT_EQ(FolderStatusText(3, 10), "3 枚の写真（下層フォルダとの合計 10枚）");
  EXPECT_EQ(FolderStatusText(0, 4), "0 枚の写真（下層フォルダとの合計 4枚）");
  EXPECT_EQ(FolderStatusText(0, 0), "");
  EXPECT_EQ(ColourDepthName(1), "グレースケール");
  EXPECT_EQ(ColourDepthName(4), "16色");
  EXPECT_EQ(ColourDepthName(8), "256色");
  EXPECT_EQ(ColourDepthName(16), "HighColor");
  // ColourWarning gives an empty result at 24 and 32 bits; at 16 it holds a message naming the
  // depth as ColourDepthName(16) does.
  EXPECT_FALSE(ColourWarning(24));
  EXPECT_FALSE(ColourWarning(32));
  ASSERT_TRUE(ColourWarning(16));
  EXPECT_NE(ColourWarning(16)->find("現在のカラーパレットの設定は HighColor です。"), std::string::npos);
  // An empty checker version leaves out the bracketed part; a non-empty one follows the viewer's
  // version after two spaces.
  EXPECT_EQ(VersionLine("7.0.0", ""), "Rokuvia XMLビューア官公庁用 7.0.0");
  EXPECT_EQ(VersionLine("7.0.0", "7.0.1"), "Rokuvia XMLビューア官公庁用 7.0.0  (データチェック 7.0.1)");
}

// Gathers both pop-ups and every menu and toolbar, then requires that each non-separator entry
// resolves through FindCommand.
TEST(CommandTable, EveryListedCommandExistsAndListsKeepTheirSeparators) {
  std::vector<const CommandListDef*> lists{&ThumbnailPopup(), &AttributePopup()};
  for (const CommandListDef& menu : MenuBar()) lists.push_back(&menu);
  for (const CommandListDef& toolbar : Toolbars()) lists.push_back(&toolbar);
  for (const CommandListDef* list : lists) {
    // Separators name no command and are skipped; a failure prints the list's key and the entry.
    for (std::string_view entry : list->entries)
      if (entry != kSeparator) EXPECT_NE(FindCommand(entry), nullptr) << list->key << ": " << entry;
  }
  // Renders a list as its captions, each followed by a space, with "|" for a separator; it
  // dereferences FindCommand's result, so it depends on the check above having passed.
  auto text = [](const CommandListDef& list) {
    std::string joined;
    for (std::string_view entry : list.entries) joined += std::string(entry == kSeparator ? "|" : FindCommand(entry)->caption) + " ";
    return joined;
  };
  // The captions of the first menu in order, separators included, so a moved or dropped entry
  // changes the string.
  EXPECT_EQ(text(MenuBar()[0]), "提出データ読込み(&O)... 閉じる(&C) | 閲覧チェックデータを開く(&L)... 閲覧チェックデータの保存(&S)... | 終了(&X) ");
  EXPECT_EQ(text(ThumbnailPopup()),
            "コピー(&C) | 閲覧チェック(&V) | 工事情報(&K)... 写真情報(&J)... | &1 枚表示 &2 分割表示 サムネイル表示(&T) 詳細(&D) | "
            "代表写真のみ表示(&P) | 管理項目(&L) ");
  EXPECT_EQ(text(AttributePopup()), "コピー(&C) | 表示項目設定(&E) ");
  // Besides a caption, a command carries a group name and a tooltip.
  EXPECT_EQ(FindCommand("IDM_VIEW_SIZE3")->group, "ViewSize");
  EXPECT_EQ(FindCommand("IDM_MODE_SEARCH")->group, "VIEW");
  EXPECT_EQ(FindCommand("IDM_DBOPEN")->tooltip, "提出されたメディアのXMLデータを読込みます。");
}

// The enabled commands of a state, as a set of keys, among those the table names here.
std::string Enabled(const WindowState& state) {
  // This array fixes both which commands are reported and the order of their keys, so every
  // expected string below must follow it.
  static const char* const kWatched[] = {
      "IDM_DBOPEN", "IDM_DBCLOSE", "IDM_EDIT_COPY", "IDM_EDITB_COPY", "IDM_EDITC_COPY", "IDM_VIEWCHECK",
      "IDM_EXPAND", "IDM_KOJIINFO", "IDM_PICINFO", "IDM_STANDARDVERSION", "IDM_MODE_LIST",
      "IDM_VIEW_SIZE1", "IDM_VIEW_DETAIL", "IDM_DAIHYO", "IDM_KANRI", "IDM_XMLCHECK", "IDM_QUIT"};
  // Each watched key is looked up with at(), so all of them must be present in the returned
  // states.
  auto states = CommandStates(state);
  std::string enabled;
  for (const char* key : kWatched)
    if (states.at(key).enabled) enabled += std::string(key).substr(4) + " ";
  // Each enabled key loses its first four characters, "IDM_", and gains a trailing space:
  // "IDM_DBOPEN" becomes "DBOPEN ".
  return enabled;
}

// The states build on one another: none is the default, root has a delivery open at the root node,
// folder adds a non-empty selection, emptyFolder empties it again, and search is folder in search
// mode.
TEST(CommandStates, FollowTheDeliveryTheNodeTheSelectionAndTheMode) {
  WindowState none;
  WindowState root{.deliveryOpen = true, .node = SelectedNode::kRoot, .photoCode = 9};
  WindowState folder = root;
  folder.node = SelectedNode::kFolder;
  folder.selectionEmpty = false;
  WindowState emptyFolder = folder;
  emptyFolder.selectionEmpty = true;
  // With photoCode 2 instead of 9, DAIHYO is missing from this case's expected commands, as its
  // name says: no representative photos.
  emptyFolder.photoCode = 2;
  WindowState search = folder;
  search.showMode = ShowMode::kSearch;
  struct Case {
    const char* name;
    WindowState state;
    const char* enabled;
  } cases[] = {
      {"no delivery", none, "DBOPEN XMLCHECK QUIT "},
      {"root", root,
       "DBOPEN DBCLOSE EDITC_COPY EXPAND KOJIINFO PICINFO STANDARDVERSION MODE_LIST DAIHYO KANRI XMLCHECK QUIT "},
      {"folder", folder,
       "DBOPEN DBCLOSE EDIT_COPY EDITB_COPY EDITC_COPY VIEWCHECK EXPAND KOJIINFO PICINFO STANDARDVERSION "
       "MODE_LIST VIEW_SIZE1 VIEW_DETAIL DAIHYO KANRI XMLCHECK QUIT "},
      {"empty folder, no representative photos", emptyFolder,
       "DBOPEN DBCLOSE EDITC_COPY EXPAND KOJIINFO PICINFO STANDARDVERSION MODE_LIST VIEW_SIZE1 VIEW_DETAIL "
       "KANRI XMLCHECK QUIT "},
      {"search", search,
       "DBOPEN DBCLOSE EDITC_COPY VIEWCHECK KOJIINFO PICINFO STANDARDVERSION MODE_LIST VIEW_SIZE1 "
       "VIEW_DETAIL DAIHYO KANRI XMLCHECK QUIT "},
  };
  // With no delivery only DBOPEN, XMLCHECK and QUIT are enabled; the other cases are checked the
  // same way against kWatched's order.
  for (const Case& c : cases) EXPECT_EQ(Enabled(c.state), c.enabled) << c.name;
}

// With designCode 4 the KOJIINFO caption and tooltip read 業務情報 while KOJIINFOB keeps 工事情報; a
// default state gives KOJIINFO 工事情報.
TEST(CommandStates, ChecksCaptionsAndHiddenCommands) {
  WindowState service{.deliveryOpen = true, .showMode = ShowMode::kSearch, .node = SelectedNode::kFolder,
                      .designCode = 4, .viewMode = ViewMode::kDetails, .representativeOnly = true,
                      .attributePane = false};
  // Here the states are indexed with [] rather than at().
  auto states = CommandStates(service);
  EXPECT_EQ(states["IDM_KOJIINFO"].caption, "業務情報(&K)...");
  EXPECT_EQ(states["IDM_KOJIINFO"].tooltip, "業務情報");
  EXPECT_EQ(states["IDM_KOJIINFOB"].caption, "工事情報(&K)...");
  EXPECT_TRUE(states["IDM_MODE_SEARCH"].checked);
  EXPECT_FALSE(states["IDM_MODE_LIST"].checked);
  EXPECT_TRUE(states["IDM_VIEW_DETAIL"].checked);
  EXPECT_FALSE(states["IDM_VIEW_THUMBNAIL"].checked);
  EXPECT_TRUE(states["IDM_DAIHYO"].checked);
  EXPECT_FALSE(states["IDM_KANRI"].checked);
  // IDM_CONTENTS and IDM_DEMO are hidden in this state.
  EXPECT_FALSE(states["IDM_CONTENTS"].visible);
  EXPECT_FALSE(states["IDM_DEMO"].visible);
  EXPECT_EQ(CommandStates({})["IDM_KOJIINFO"].caption, "工事情報(&K)...");
}

// The fixture points XDG_CONFIG_HOME at a fresh folder named after the process id, so settings
// written by a test land there and are deleted afterwards.
class ListColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::temp_directory_path() / ("rv-columns-" + std::to_string(::getpid()));
    // Leftovers of an earlier run with the same process id are removed before the folder is
    // created again.
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    ::setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(home_); }
  // Renders columns as "caption:width " pairs so a whole list compares as one string.
  static std::string Captions(const std::vector<ListColumn>& columns) {
    std::string text;
    for (const ListColumn& column : columns) text += column.caption + ":" + std::to_string(column.widthTwips) + " ";
    return text;
  }
  std::filesystem::path home_;
};

// Ten default columns, each 2000 twips wide.
constexpr const char* kDefaultColumns =
    "写真ファイル名:2000 写真ファイル日本語名:2000 写真区分:2000 工種:2000 種別:2000 細別:2000 "
    "写真タイトル:2000 撮影箇所:2000 代表写真:2000 施工管理値:2000 ";

TEST_F(ListColumns, DefaultsWhenNothingOrAnySlotIsMissing) {
  EXPECT_EQ(Captions(BuildListColumns(kFolderListColumns)), kDefaultColumns);
  // Only slots 1 and 9, whose last fields are -1 and 1, are listed, in slot order; the rest end in
  // 0 and are not. Slot 1's width "x" is not a number and falls back to 2000, while slot 9 keeps
  // 3000.
  for (int slot = 0; slot < 25; ++slot)
    settings::WriteSetting(kViewerAppKey, kOptionsSection, "PReportSubitem" + std::to_string(slot),
                           slot == 9 ? "写真タイトル\\9\\3000\\1" : slot == 1 ? "写真ファイル名\\1\\x\\-1" : "項目\\" + std::to_string(slot) + "\\100\\0");
  EXPECT_EQ(Captions(BuildListColumns(kFolderListColumns)), "写真ファイル名:2000 写真タイトル:3000 ");
  // These slots belong to the folder list only; the search list still gets the defaults.
  EXPECT_EQ(Captions(BuildListColumns(kSearchColumns)), kDefaultColumns);  // the other list
  // Emptying just slot 24 brings back every default, so one missing slot discards the whole saved
  // set.
  settings::WriteSetting(kViewerAppKey, kOptionsSection, "PReportSubitem24", "");
  EXPECT_EQ(Captions(BuildListColumns(kFolderListColumns)), kDefaultColumns);
}

TEST_F(ListColumns, SavingStoresWidthsInTheSlotOfTheSameCaption) {
  std::vector<ListColumn> columns = BuildListColumns(kFolderListColumns);
  // The saved text has the form caption\slot\width\flag; each column goes to the slot of its
  // caption, 写真ファイル名 to slot 1 and 写真タイトル to slot 9.
  columns[0].widthTwips = 1500;
  columns[6].caption = "写真タイトル";  // found again whatever its position
  columns[6].widthTwips = 4100;
  SaveListColumns(kFolderListColumns, columns);
  EXPECT_EQ(settings::ReadSetting(kViewerAppKey, kOptionsSection, "PReportSubitem1"), "写真ファイル名\\1\\1500\\1");
  EXPECT_EQ(settings::ReadSetting(kViewerAppKey, kOptionsSection, "PReportSubitem9"), "写真タイトル\\9\\4100\\1");
  // Slot 0 is written too, with a caption not among the defaults, width 2000 and flag 0.
  EXPECT_EQ(settings::ReadSetting(kViewerAppKey, kOptionsSection, "PReportSubitem0"), "シリアル番号\\0\\2000\\0");
  // Reading back returns the saved widths at the same positions in the list.
  std::vector<ListColumn> again = BuildListColumns(kFolderListColumns);
  EXPECT_EQ(again[0].widthTwips, 1500);
  EXPECT_EQ(again[6].widthTwips, 4100);
}

}  // namespace
}  // namespace rv::viewer
