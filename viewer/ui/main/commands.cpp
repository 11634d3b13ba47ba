#include "viewer/ui/main/commands.h"

#include <algorithm>
#include <array>

#include "common/models/editions.h"

namespace rv::viewer {

const std::vector<CommandDef>& Commands() {
  static const std::vector<CommandDef> commands{
      {"IDM_DBOPEN", "提出データ読込み(&O)...", "提出されたメディアのXMLデータを読込みます。", "", false, "Ctrl+O"},
      {"IDM_DBCLOSE", "閉じる(&C)", "現在開いている工事を閉じます", "", false, ""},
      {"IDM_CHECKOPEN", "閲覧チェックデータを開く(&L)...",
       "写真を閲覧してチェックした結果を保存したデータファイルを開きます", "", false, ""},
      {"IDM_CHECKSAVE", "閲覧チェックデータの保存(&S)...",
       "写真を閲覧してチェックした結果をファイルに保存します", "", false, ""},
      {"IDM_QUIT", "終了(&X)", "Rokuviaを終了します", "", false, ""},
      {"IDM_EDIT_COPY", "コピー(&C)", "", "", false, "Ctrl+C"},
      {"IDM_EDITB_COPY", "コピー(&C)", "", "", false, ""},
      {"IDM_EDITC_COPY", "コピー(&C)", "", "", false, ""},
      {"IDM_VIEWCHECK", "閲覧チェック(&V)", "選択写真又はフォルダの閲覧チェックを切り替えます", "", false, ""},
      {"IDM_VIEWCHECKB", "閲覧チェック(&V)", "選択写真又はフォルダの閲覧チェックを切り替えます", "", false, ""},
      {"IDM_EXPAND", "全て展開(&E)", "工事フォルダを全て展開表示します", "", false, ""},
      {"IDM_COLLAPSE", "全て省略(&O)", "工事フォルダを全て省略表示します", "", false, ""},
      {"IDM_KOJIINFO", "工事情報(&K)...", "工事情報を表示します", "", false, ""},
      {"IDM_KOJIINFOB", "工事情報(&K)...", "工事情報を表示します", "", false, ""},
      {"IDM_PICINFO", "写真情報(&J)...", "写真ファイルに関する情報を編集します", "", false, ""},
      {"IDM_PICINFOB", "写真情報(&J)...", "写真ファイルに関する情報を編集します", "", false, ""},
      {"IDM_STANDARDVERSION", "要領・基準(&X)...", "提出データの要領・基準（案）を表示します", "", false, ""},
      {"IDM_MODE_LIST", "写真一覧(&F)", "", "VIEW", true, ""},
      {"IDM_MODE_SEARCH", "写真検索(&E)", "", "VIEW", true, ""},
      {"IDM_VIEW_SIZE1", "&1 枚表示", "写真ファイルを 1 枚表示します", "ViewSize", true, ""},
      {"IDM_VIEW_SIZE2", "&2 分割表示", "写真ファイルを 2 分割で表示します", "ViewSize", true, ""},
      {"IDM_VIEW_SIZE3", "&3 分割表示", "写真ファイルを 3 分割で表示します", "ViewSize", true, ""},
      {"IDM_VIEW_THUMBNAIL", "サムネイル表示(&T)", "写真ファイルをサムネイルで表示します", "ViewSize", true, ""},
      {"IDM_VIEW_DETAIL", "詳細(&D)", "写真ファイルを詳細表示します", "ViewSize", true, ""},
      {"IDM_DAIHYO", "代表写真のみ表示(&P)", "代表写真のみ表示します", "", true, ""},
      {"IDM_KANRI", "管理項目(&L)", "管理項目表示の切り替え", "", true, ""},
      {"IDM_EDIT_LIST", "表示項目設定(&E)", "", "", false, ""},
      {"IDM_SHOW_COUNT", "フォルダに写真枚数を表示(&V)", "", "", false, ""},
      {"IDM_OPTION", "オプション(&O)...", "", "", false, ""},
      {"IDM_XMLCHECK", "XMLチェック(&X)...", "提出されたデータのチェックを行います", "", false, ""},
      {"IDM_CONTENTS", "目次(&C)", "目次を表示します", "", false, "F1"},
      {"IDM_DEMO", "デモムービー(&M)", "デモムービーを再生します", "", false, ""},
      {"IDM_HOMEPAGE", "Ombric ホームページ(&W)", "", "", false, ""},
      {"IDM_SUPPORT", "Ombric サポートページ(&S)", "", "", false, ""},
      {"IDM_VERSION", "バージョン情報(&A)...", "", "", false, ""},
  };
  return commands;
}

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

struct ViewModeCommandDef {
  ViewMode mode;
  std::string_view key;
};
constexpr std::array<ViewModeCommandDef, 5> kViewModeCommands{{
    {ViewMode::kOne, "IDM_VIEW_SIZE1"},
    {ViewMode::kTwo, "IDM_VIEW_SIZE2"},
    {ViewMode::kThree, "IDM_VIEW_SIZE3"},
    {ViewMode::kThumbnails, "IDM_VIEW_THUMBNAIL"},
    {ViewMode::kDetails, "IDM_VIEW_DETAIL"},
}};

// The commands that need an open delivery; the others (reading a delivery, quitting, the
// options, the checker, the version box and help) are usable without one.
constexpr std::string_view kNeedDelivery[] = {
    "IDM_DBCLOSE", "IDM_CHECKOPEN", "IDM_CHECKSAVE", "IDM_EDIT_COPY", "IDM_EDITB_COPY",
    "IDM_EDITC_COPY", "IDM_VIEWCHECK", "IDM_VIEWCHECKB", "IDM_EXPAND", "IDM_COLLAPSE",
    "IDM_KOJIINFO", "IDM_KOJIINFOB", "IDM_PICINFO", "IDM_PICINFOB", "IDM_STANDARDVERSION",
    "IDM_MODE_LIST", "IDM_MODE_SEARCH", "IDM_VIEW_SIZE1", "IDM_VIEW_SIZE2", "IDM_VIEW_SIZE3",
    "IDM_VIEW_THUMBNAIL", "IDM_VIEW_DETAIL", "IDM_DAIHYO", "IDM_KANRI"};

template <typename List, typename Value>
bool Contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

std::string_view ViewModeCommand(ViewMode mode) {
  for (const auto& command : kViewModeCommands)
    if (command.mode == mode) return command.key;
  return {};
}

bool ViewModeOf(std::string_view key, ViewMode& mode) {
  for (const auto& command : kViewModeCommands) {
    if (command.key == key) {
      mode = command.mode;
      return true;
    }
  }
  return false;
}

bool RecordsRepresentativePhotos(int photoCode) { return models::RecordsRepresentativePhoto(photoCode); }

std::map<std::string_view, CommandState> CommandStates(const WindowState& state) {
  std::map<std::string_view, CommandState> states;
  for (const CommandDef& command : Commands()) {
    CommandState& entry = states[command.key];
    entry.caption = command.caption;
    entry.tooltip = command.tooltip;
    entry.enabled = state.deliveryOpen || !Contains(kNeedDelivery, command.key);
  }
  // Help's table of contents and the demonstration are not part of this system.
  states["IDM_CONTENTS"].visible = false;
  states["IDM_DEMO"].visible = false;

  if (state.designCode != 0) {
    states["IDM_KOJIINFO"].caption = "業務情報(&K)...";
    states["IDM_KOJIINFO"].tooltip = "業務情報";
  } else {
    states["IDM_KOJIINFO"].tooltip = "工事情報";
  }
  bool search = state.showMode == ShowMode::kSearch;
  states["IDM_MODE_LIST"].checked = !search;
  states["IDM_MODE_SEARCH"].checked = search;
  states[ViewModeCommand(state.viewMode)].checked = true;
  states["IDM_DAIHYO"].checked = state.representativeOnly;
  states["IDM_KANRI"].checked = state.attributePane;
  if (!state.deliveryOpen) return states;

  states["IDM_DAIHYO"].enabled = RecordsRepresentativePhotos(state.photoCode);
  bool selection = !state.selectionEmpty;
  for (std::string_view key : {"IDM_EDIT_COPY", "IDM_EDITB_COPY"})
    states[key].enabled = !search && selection;
  for (std::string_view key : {"IDM_VIEWCHECK", "IDM_VIEWCHECKB"}) states[key].enabled = selection;
  if (search) {
    states["IDM_EXPAND"].enabled = false;
    states["IDM_COLLAPSE"].enabled = false;
  } else if (state.node != SelectedNode::kFolder) {
    // The root shows no photographs: nothing to view, copy or check.
    for (const auto& command : kViewModeCommands) states[command.key].enabled = false;
    for (std::string_view key : {"IDM_EDIT_COPY", "IDM_EDITB_COPY", "IDM_VIEWCHECK", "IDM_VIEWCHECKB"})
      states[key].enabled = false;
  }
  return states;
}

}  // namespace rv::viewer
