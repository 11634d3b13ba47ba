/*
 * Defines the main window's commands as static tables built on first use: the command table, the
 * menu bar, two pop-ups and three toolbars that name commands by key, with "-" as a separator.
 * Enabled turns a command's rule and a WindowState into enabled or disabled. CommandStates walks
 * the command table to fill one state per key, then overrides the information command's caption
 * and tooltip and sets the check marks of the mode and toggle commands. FindCommand,
 * ViewModeCommand and the list tables only read these tables, so the references and pointers they
 * return stay valid for the rest of the program.
 */
#include "viewer/ui/main/commands.h"

#include <algorithm>
#include <array>

#include "common/models/editions.h"

namespace rv::viewer {

// Built once on first call. FindCommand scans this table in order, and CommandStates keys its map
// by each entry's key.
const std::vector<CommandDef>& Commands() {
  using enum CommandRule;
  static const std::vector<CommandDef> commands{
      {"IDM_DBOPEN", "提出データ読込み(&O)...", "提出されたメディアのXMLデータを読込みます。", "", false, "Ctrl+O", kAlways},
      {"IDM_DBCLOSE", "閉じる(&C)", "現在開いている工事を閉じます", "", false, "", kDelivery},
      {"IDM_CHECKOPEN", "閲覧チェックデータを開く(&L)...",
       "写真を閲覧してチェックした結果を保存したデータファイルを開きます", "", false, "", kDelivery},
      {"IDM_CHECKSAVE", "閲覧チェックデータの保存(&S)...",
       "写真を閲覧してチェックした結果をファイルに保存します", "", false, "", kDelivery},
      {"IDM_QUIT", "終了(&X)", "Rokuviaを終了します", "", false, "", kAlways},
      {"IDM_EDIT_COPY", "コピー(&C)", "", "", false, "Ctrl+C", kFolderSelection},
      {"IDM_EDITB_COPY", "コピー(&C)", "", "", false, "", kFolderSelection},
      {"IDM_EDITC_COPY", "コピー(&C)", "", "", false, "", kDelivery},
      {"IDM_VIEWCHECK", "閲覧チェック(&V)", "選択写真又はフォルダの閲覧チェックを切り替えます", "", false, "", kSelection},
      {"IDM_VIEWCHECKB", "閲覧チェック(&V)", "選択写真又はフォルダの閲覧チェックを切り替えます", "", false, "", kSelection},
      {"IDM_EXPAND", "全て展開(&E)", "工事フォルダを全て展開表示します", "", false, "", kFolderTree},
      {"IDM_COLLAPSE", "全て省略(&O)", "工事フォルダを全て省略表示します", "", false, "", kFolderTree},
      {"IDM_KOJIINFO", "工事情報(&K)...", "工事情報を表示します", "", false, "", kDelivery},
      {"IDM_KOJIINFOB", "工事情報(&K)...", "工事情報を表示します", "", false, "", kDelivery},
      {"IDM_PICINFO", "写真情報(&J)...", "写真ファイルに関する情報を編集します", "", false, "", kDelivery},
      {"IDM_PICINFOB", "写真情報(&J)...", "写真ファイルに関する情報を編集します", "", false, "", kDelivery},
      {"IDM_STANDARDVERSION", "要領・基準(&X)...", "提出データの要領・基準（案）を表示します", "", false, "", kDelivery},
      {"IDM_MODE_LIST", "写真一覧(&F)", "", "VIEW", true, "", kDelivery},
      {"IDM_MODE_SEARCH", "写真検索(&E)", "", "VIEW", true, "", kDelivery},
      {"IDM_VIEW_SIZE1", "&1 枚表示", "写真ファイルを 1 枚表示します", "ViewSize", true, "", kPhotosShown},
      {"IDM_VIEW_SIZE2", "&2 分割表示", "写真ファイルを 2 分割で表示します", "ViewSize", true, "", kPhotosShown},
      {"IDM_VIEW_SIZE3", "&3 分割表示", "写真ファイルを 3 分割で表示します", "ViewSize", true, "", kPhotosShown},
      {"IDM_VIEW_THUMBNAIL", "サムネイル表示(&T)", "写真ファイルをサムネイルで表示します", "ViewSize", true, "",
       kPhotosShown},
      {"IDM_VIEW_DETAIL", "詳細(&D)", "写真ファイルを詳細表示します", "ViewSize", true, "", kPhotosShown},
      {"IDM_DAIHYO", "代表写真のみ表示(&P)", "代表写真のみ表示します", "", true, "", kRepresentative},
      {"IDM_KANRI", "管理項目(&L)", "管理項目表示の切り替え", "", true, "", kDelivery},
      {"IDM_EDIT_LIST", "表示項目設定(&E)", "", "", false, "", kAlways},
      {"IDM_SHOW_COUNT", "フォルダに写真枚数を表示(&V)", "", "", false, "", kAlways},
      {"IDM_OPTION", "オプション(&O)...", "", "", false, "", kAlways},
      {"IDM_XMLCHECK", "XMLチェック(&X)...", "提出されたデータのチェックを行います", "", false, "", kAlways},
      {"IDM_CONTENTS", "目次(&C)", "目次を表示します", "", false, "F1", kHidden},
      {"IDM_DEMO", "デモムービー(&M)", "デモムービーを再生します", "", false, "", kHidden},
      {"IDM_HOMEPAGE", "Ombric ホームページ(&W)", "", "", false, "", kAlways},
      {"IDM_SUPPORT", "Ombric サポートページ(&S)", "", "", false, "", kAlways},
      {"IDM_VERSION", "バージョン情報(&A)...", "", "", false, "", kAlways},
  };
  return commands;
}

// Linear scan of the table. It returns nullptr for any key the table lacks, including the
// separator "-".
const CommandDef* FindCommand(std::string_view key) {
  for (const CommandDef& command : Commands())
    if (command.key == key) return &command;
  return nullptr;
}

const std::vector<std::string_view>& InertCommands() {
  // フォルダに写真枚数を表示 is a tool no code reads: the tree always draws its counts.
  static const std::vector<std::string_view> inert{"IDM_SHOW_COUNT"};
  return inert;
}

// Each entry is a key of the command table or "-". The 表示 menu lists IDM_VIEW_SIZE1, 2, THUMBNAIL
// and DETAIL; IDM_VIEW_SIZE3 appears only in the two photo toolbars.
const std::vector<CommandListDef>& MenuBar() {
  static const std::vector<CommandListDef> menus{
      {"IDM_FILE", "ファイル(&F)",
       {"IDM_DBOPEN", "IDM_DBCLOSE", "-", "IDM_CHECKOPEN", "IDM_CHECKSAVE", "-", "IDM_QUIT"}},
      {"IDM_EDIT", "編集(&E)",
       {"IDM_EDIT_COPY", "-", "IDM_VIEWCHECK", "-", "IDM_EXPAND", "IDM_COLLAPSE"}},
      {"IDM_VIEW", "表示(&V)",
       {"IDM_KOJIINFO", "IDM_PICINFO", "IDM_STANDARDVERSION", "-", "IDM_MODE_LIST",
        "IDM_MODE_SEARCH", "-", "IDM_VIEW_SIZE1", "IDM_VIEW_SIZE2", "IDM_VIEW_THUMBNAIL",
        "IDM_VIEW_DETAIL", "-", "IDM_DAIHYO", "-", "IDM_KANRI"}},
      {"IDM_TOOLS", "ツール(&T)", {"IDM_XMLCHECK", "-", "IDM_OPTION"}},
      {"IDM_HELP", "ヘルプ(&H)",
       {"IDM_CONTENTS", "IDM_DEMO", "-", "IDM_HOMEPAGE", "IDM_SUPPORT", "-", "IDM_VERSION"}},
  };
  return menus;
}

// The copy, check and information entries are the B-suffixed keys, which are separate commands in
// the table. The view-size, 代表写真 and 管理項目 entries share their keys with the menu.
const CommandListDef& ThumbnailPopup() {
  static const CommandListDef popup{
      "IDM_POPUP_LIST", "",
      {"IDM_EDITB_COPY", "-", "IDM_VIEWCHECKB", "-", "IDM_KOJIINFOB", "IDM_PICINFOB", "-",
       "IDM_VIEW_SIZE1", "IDM_VIEW_SIZE2", "IDM_VIEW_THUMBNAIL", "IDM_VIEW_DETAIL", "-",
       "IDM_DAIHYO", "-", "IDM_KANRI"}};
  return popup;
}

const CommandListDef& AttributePopup() {
  static const CommandListDef popup{"IDM_POPUP_LIST2", "", {"IDM_EDITC_COPY", "-", "IDM_EDIT_LIST"}};
  return popup;
}

// The captions of the two photo toolbars are kFolderListToolbar and kSearchToolbar, and the main
// window looks its toolbars up by these captions to show or hide them per mode.
const std::vector<CommandListDef>& Toolbars() {
  static const std::vector<CommandListDef> toolbars{
      {"IDM_TOOLBAR", "ツールバー",
       {"IDM_DBOPEN", "-", "IDM_KOJIINFO", "IDM_PICINFO", "IDM_STANDARDVERSION", "-",
        "IDM_XMLCHECK"}},
      {"IDM_LIST", kFolderListToolbar,
       {"IDM_MODE_LIST", "IDM_MODE_SEARCH", "-", "IDM_EXPAND", "IDM_COLLAPSE", "-",
        "IDM_VIEW_SIZE1", "IDM_VIEW_SIZE2", "IDM_VIEW_SIZE3", "IDM_VIEW_THUMBNAIL",
        "IDM_VIEW_DETAIL", "-", "IDM_DAIHYO", "IDM_KANRI"}},
      {"IDM_SEARCH", kSearchToolbar,
       {"IDM_MODE_LIST", "IDM_MODE_SEARCH", "-", "IDM_VIEW_SIZE1", "IDM_VIEW_SIZE2",
        "IDM_VIEW_SIZE3", "IDM_VIEW_THUMBNAIL", "IDM_VIEW_DETAIL", "-", "IDM_DAIHYO",
        "IDM_KANRI"}},
  };
  return toolbars;
}

namespace {

// Pairs a view mode with the key of the command that selects it.
struct ViewModeCommandDef {
  ViewMode mode;
  std::string_view key;
};
// Five entries, one per view mode named here. ViewModeCommand searches them in order.
constexpr std::array<ViewModeCommandDef, 5> kViewModeCommands{{
    {ViewMode::kOne, "IDM_VIEW_SIZE1"},
    {ViewMode::kTwo, "IDM_VIEW_SIZE2"},
    {ViewMode::kThree, "IDM_VIEW_SIZE3"},
    {ViewMode::kThumbnails, "IDM_VIEW_THUMBNAIL"},
    {ViewMode::kDetails, "IDM_VIEW_DETAIL"},
}};

// Whether rule lets its command be used in state.
bool Enabled(CommandRule rule, const WindowState& state) {
  // These two rules are decided before the delivery check, so IDM_CONTENTS and IDM_DEMO stay
  // enabled even while hidden and with nothing open.
  if (rule == CommandRule::kAlways || rule == CommandRule::kHidden) return true;
  // Every other rule needs an open delivery.
  if (!state.deliveryOpen) return false;
  bool search = state.showMode == ShowMode::kSearch;
  // The root shows no photographs: nothing to view, copy or check.
  bool folder = state.node == SelectedNode::kFolder;
  switch (rule) {
    case CommandRule::kDelivery: return true;
    // For example, in folder-list mode with the root or nothing selected, both flags are false and
    // the view-size commands are disabled.
    case CommandRule::kPhotosShown: return search || folder;
    case CommandRule::kFolderTree: return !search;
    // Unlike kFolderSelection, this rule also allows a selection in search mode.
    case CommandRule::kSelection: return !state.selectionEmpty && (search || folder);
    // A selection only counts in the folder list, and only when a folder (not the root) is the
    // selected node.
    case CommandRule::kFolderSelection: return !state.selectionEmpty && !search && folder;
    // Depends only on the edition code of the open delivery's photo file, not on the selection or
    // mode.
    case CommandRule::kRepresentative: return RecordsRepresentativePhotos(state.photoCode);
    case CommandRule::kAlways:
    case CommandRule::kHidden: break;
  }
  // Reached only for a value outside the listed enumerators, since the switch covers every one of
  // them.
  return true;
}

}  // namespace

// An unmatched mode yields an empty key.
std::string_view ViewModeCommand(ViewMode mode) {
  for (const auto& command : kViewModeCommands)
    if (command.mode == mode) return command.key;
  return {};
}

// Forwards to the edition rule in models.
bool RecordsRepresentativePhotos(int photoCode) { return models::RecordsRepresentativePhoto(photoCode); }

// The table is copied into the map first, so the overrides below replace the table's captions and
// tooltips. Keys that do not exist yet are created by operator[].
std::map<std::string_view, CommandState> CommandStates(const WindowState& state) {
  std::map<std::string_view, CommandState> states;
  for (const CommandDef& command : Commands()) {
    CommandState& entry = states[command.key];
    entry.caption = command.caption;
    entry.tooltip = command.tooltip;
    entry.enabled = Enabled(command.rule, state);
    entry.visible = command.rule != CommandRule::kHidden;
  }
  // A service delivery (designCode not 0) renames IDM_KOJIINFO to 業務情報 with a matching tooltip.
  // Otherwise the table's caption stays and only the tooltip is shortened to 工事情報. IDM_KOJIINFOB
  // keeps its table texts in both cases.
  if (state.designCode != 0) {
    states["IDM_KOJIINFO"].caption = "業務情報(&K)...";
    states["IDM_KOJIINFO"].tooltip = "業務情報";
  } else {
    states["IDM_KOJIINFO"].tooltip = "工事情報";
  }
  bool search = state.showMode == ShowMode::kSearch;
  // Exactly one of the two show-mode commands is checked.
  states["IDM_MODE_LIST"].checked = !search;
  states["IDM_MODE_SEARCH"].checked = search;
  // Only the current view mode's command is checked; the other view-size entries keep the default
  // false. An unmatched mode would add an entry under the empty key.
  states[ViewModeCommand(state.viewMode)].checked = true;
  states["IDM_DAIHYO"].checked = state.representativeOnly;
  states["IDM_KANRI"].checked = state.attributePane;
  return states;
}

}  // namespace rv::viewer
