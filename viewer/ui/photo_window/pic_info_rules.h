// The photo window's rules that are not widgets: its command table, the navigation enable
// rules, the tab keys and captions, zoom, the status text, the placement rule and the names
// of its layout settings.
#pragma once

#include <QRect>
#include <QSizeF>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv::viewer {

// When a command of the photo window is enabled.
enum class PicInfoRule {
  kAlways,
  kOnePhoto,  // exactly one photograph is selected and shown: the picture's own commands
  // The navigation: a step that leads somewhere.
  kFirst, kPrevious, kNext, kLast, kPreviousFolder, kNextFolder,
};

// The commands of the left toolbar and the grid toolbar, in their order.
struct PicInfoCommand {
  std::string_view key;
  std::string_view caption;
  std::string_view tooltip;
  PicInfoRule rule = PicInfoRule::kAlways;
  bool checkable = false;
  bool gridToolbar = false;
};
const std::vector<PicInfoCommand>& PicInfoCommands();
// The commands of the table that run nothing on purpose (none: every one has a handler).
const std::vector<std::string_view>& PicInfoInertCommands();

// Which navigation commands are enabled. selectedRow is the list row of the first selected
// photograph (-1 when none is in the list).
struct NavigationState {
  bool first = false, previous = false, next = false, last = false;
  bool previousFolder = false, nextFolder = false;
};
NavigationState NavigationFor(int selectedRow, int selectionSize, int listSize, bool folderListMode);
// Whether a navigation rule lets its command be used; nothing for a rule of another kind.
std::optional<bool> NavigationAllows(PicInfoRule rule, const NavigationState& state);

// Tab n + 1 shows drawing n (1-based): its key, and its caption with the digit as access key.
std::string DrawingTabKey(int n);
std::string DrawingTabCaption(int n);

// Zoom in percent, always within 10 to 400.
inline constexpr double kMinZoom = 10;
inline constexpr double kMaxZoom = 400;
double ClampZoom(double zoom);
double ZoomedIn(double zoom);   // × 1.25
double ZoomedOut(double zoom);  // × 0.8
// The zoom at which picture fits into view.
double FitZoom(QSizeF view, QSizeF picture);
// A magnifier click zooms in only below 400 % and out only above 11 %.
bool MagnifierZooms(double zoom, bool zoomIn);

// The status text of a loaded picture: its format (as the image reader names it) and size.
std::string FormatName(std::string_view readerFormat);
std::string PixelCountText(long long pixels);
std::string PictureStatusText(std::string_view readerFormat, long long width, long long height);

// The warning of a file that exists but cannot be shown.
std::string UnreadableFileMessage(std::string_view path);
// The message for a path that names a named pipe, a device or a folder instead of a file.
std::string NotRegularFileMessage(std::string_view path);

// The stored window position (in pixels here) corrected so that it stays on screen:
// horizontally centred when its left edge lies beyond 90 % of the screen width or
// left + width / 0.9 is below 0, vertically when its top lies beyond 90 % of the screen
// height or above it.
QRect PlacedOnScreen(const QRect& stored, const QRect& screen);

// The layout settings: section and names, the edition's suffix appended.
inline constexpr std::string_view kPicInfoSection = "PicInfoDetails";
std::string FormSettingName(std::string_view suffix);      // "DetailsForm"
std::string ExpandSettingName(std::string_view suffix);    // "DetailsExpand"
std::string RowHeightSettingName(std::string_view suffix, int row);
std::string DrawingRowHeightSettingName(int row);
std::string PicWidthSettingName(std::string_view suffix);  // "DetailsPicWidth"
inline constexpr int kDefaultRowHeight = 300;              // twips
inline constexpr int kGridsWidth = 4500;                   // twips, default beside the picture
inline constexpr int kMinPaneWidth = 2000;                 // twips, for the picture and for the grids

// The expansion text: one character per group, "1" collapsed, "0" expanded; default all "1".
std::vector<bool> CollapsedGroups(std::string_view text, int groups);
std::string ExpansionText(const std::vector<bool>& collapsed);

}  // namespace rv::viewer
