// The main window's commands as data: one table of commands (caption, tooltip, radio group,
// check), the menus, pop-ups and toolbars that list them by key, and the rules that say
// which commands are enabled, checked, visible and how they read in a given window state.
// The window builds its actions, menus, pop-ups and toolbars from these tables only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/ui/shared/view_modes.h"

namespace rv::viewer {

// When a command is enabled.
enum class CommandRule {
  kAlways,           // also while no delivery is open
  kHidden,           // as kAlways, but never shown: not part of this system
  kDelivery,         // while a delivery is open
  kPhotosShown,      // ... and photographs can be shown: a folder's or the search's
  kFolderTree,       // ... and the folder tree is shown
  kSelection,        // ... and a shown photograph is selected
  kFolderSelection,  // ... and a photograph of a folder is selected
  kRepresentative,   // ... and the photo file's edition records representative photographs
};

struct CommandDef {
  std::string_view key;      // "IDM_DBOPEN"
  std::string_view caption;  // with its "&" access key
  std::string_view tooltip;  // empty: none
  std::string_view group;    // radio group ("ViewSize", "VIEW"); empty: none
  bool checkable = false;
  std::string_view shortcut;  // a key sequence in portable text; empty: none
  CommandRule rule = CommandRule::kDelivery;
};

const std::vector<CommandDef>& Commands();
const CommandDef* FindCommand(std::string_view key);
// The commands of the table that run nothing on purpose; every other one has a handler in
// the window, so that no command a user can reach is dead.
const std::vector<std::string_view>& InertCommands();

// A menu, pop-up or toolbar: its key, caption and entries; "-" is a separator.
struct CommandListDef {
  std::string_view key;
  std::string_view caption;
  std::vector<std::string_view> entries;
};
inline constexpr std::string_view kSeparator = "-";

const std::vector<CommandListDef>& MenuBar();
const CommandListDef& ThumbnailPopup();  // "IDM_POPUP_LIST"
const CommandListDef& AttributePopup();  // "IDM_POPUP_LIST2"
// The toolbars: the main one, "写真一覧" and "写真検索".
const std::vector<CommandListDef>& Toolbars();
inline constexpr std::string_view kFolderListToolbar = "写真一覧";
inline constexpr std::string_view kSearchToolbar = "写真検索";

// The commands of the view modes.
std::string_view ViewModeCommand(ViewMode mode);

enum class SelectedNode { kNone, kRoot, kFolder };

// What the commands' states depend on.
struct WindowState {
  bool deliveryOpen = false;
  ShowMode showMode = ShowMode::kFolderList;
  SelectedNode node = SelectedNode::kNone;
  bool selectionEmpty = true;
  int photoCode = 0;   // Photo of the open delivery
  int designCode = 0;  // IndexD of the open delivery: not 0 for a service delivery
  ViewMode viewMode = ViewMode::kThumbnails;
  bool representativeOnly = false;
  bool attributePane = true;
};

struct CommandState {
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  std::string caption;
  std::string tooltip;
};

// The state of every command of the table, by key.
std::map<std::string_view, CommandState> CommandStates(const WindowState& state);

// True for the editions of the photo file that record a representative photograph.
bool RecordsRepresentativePhotos(int photoCode);

}  // namespace rv::viewer
