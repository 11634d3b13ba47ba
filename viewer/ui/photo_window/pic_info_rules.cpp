/*
 * Pure helpers for the photo window that hold no widgets: a command table built once on first
 * call, enable rules computed from the list position, zoom arithmetic kept within kMinZoom to
 * kMaxZoom, status and warning texts, screen placement, and the names and text form of the layout
 * settings. ZoomedIn, ZoomedOut and FitZoom all pass their result through ClampZoom, so no zoom
 * leaves the 10 to 400 range. CollapsedGroups and ExpansionText are inverses for the characters
 * '0' and '1'.
 */
#include "viewer/ui/photo_window/pic_info_rules.h"

#include <QString>

#include <algorithm>
#include <cstdio>

#include "platform/readable_file.h"

namespace rv::viewer {

const std::vector<PicInfoCommand>& PicInfoCommands() {
  using enum PicInfoRule;
  // Built once on first call. The order of entries is the toolbar order; the fifth field marks
  // checkable commands and the sixth puts a command on the grid toolbar.
  static const std::vector<PicInfoCommand> commands{
      {"IDM_FMOVE_PREVIOUS", "前のフォルダ(&B)", "前のフォルダへ移動", kPreviousFolder},
      {"IDM_MOVE_FIRST", "先頭(&F)", "先頭へ移動", kFirst},
      {"IDM_MOVE_PREVIOUS", "前へ(&P)", "前へ移動", kPrevious},
      {"IDM_MOVE_NEXT", "次へ(&N)", "次へ移動", kNext},
      {"IDM_MOVE_LAST", "最後(&L)", "最後へ移動", kLast},
      {"IDM_FMOVE_NEXT", "次のフォルダ(&C)", "次のフォルダへ移動", kNextFolder},
      {"IDM_ZOOM_UP", "拡大(&U)", "写真を拡大", kOnePhoto},
      {"IDM_ZOOM_DOWN", "縮小(&D)", "写真を縮小", kOnePhoto},
      {"IDM_PICVIEW", "写真全体表示", "写真を常に全体表示させます", kOnePhoto, true},
      {"IDM_MOUSESCROLL", "ドラッグ移動(&D)", "写真をドラッグで移動します", kOnePhoto, true},
      {"IDM_PICROTATE_L", "写真左90度回転(&L)", "表示されている写真を左に90度回転します", kOnePhoto},
      {"IDM_PICROTATE_R", "写真右90度回転(&R)", "表示されている写真を右に90度回転します", kOnePhoto},
      {"IDM_COPY", "コピー(&C)", "", kOnePhoto},
      {"IDM_CLOSE", "閉じる(&C)", "", kAlways},
      {"IDM_EXPAND", "全て展開(&E)", "全ての項目を展開します", kAlways, false, true},
      {"IDM_COLLAPSE", "全て省略(&C)", "全ての項目を閉じます", kAlways, false, true},
  };
  return commands;
}

const std::vector<std::string_view>& PicInfoInertCommands() {
  // Empty: every command in the table has a handler.
  static const std::vector<std::string_view> inert;
  return inert;
}

NavigationState NavigationFor(int selectedRow, int selectionSize, int listSize, bool folderListMode) {
  NavigationState state;
  // The folder steps depend only on the mode, so they are set before the early return and stay
  // enabled even with nothing selected.
  state.previousFolder = state.nextFolder = folderListMode;
  if (selectionSize == 0 || listSize == 0 || selectedRow < 0) return state;
  // Example with a list of 3: row 0 enables only next and last, row 2 only first and previous, row
  // 1 all four; a list of 1 enables none of them.
  state.first = state.previous = selectedRow > 0;
  state.next = state.last = selectedRow < listSize - 1;
  return state;
}

std::optional<bool> NavigationAllows(PicInfoRule rule, const NavigationState& state) {
  switch (rule) {
    case PicInfoRule::kFirst: return state.first;
    case PicInfoRule::kPrevious: return state.previous;
    case PicInfoRule::kNext: return state.next;
    case PicInfoRule::kLast: return state.last;
    case PicInfoRule::kPreviousFolder: return state.previousFolder;
    case PicInfoRule::kNextFolder: return state.nextFolder;
    // kAlways and kOnePhoto depend on the selection rather than the position, so they fall through
    // to nullopt for the caller to decide.
    case PicInfoRule::kAlways:
    case PicInfoRule::kOnePhoto: break;
  }
  return std::nullopt;
}

std::string DrawingTabKey(int n) { return "dra" + std::to_string(n); }
std::string DrawingTabCaption(int n) { return "参考図&" + std::to_string(n); }

double ClampZoom(double zoom) { return std::clamp(zoom, kMinZoom, kMaxZoom); }
// Example: 100 becomes 125 and back to 100 through ZoomedOut; 400 × 1.25 is clamped to 400, and 12
// × 0.8 = 9.6 to 10.
double ZoomedIn(double zoom) { return ClampZoom(zoom * 1.25); }
double ZoomedOut(double zoom) { return ClampZoom(zoom * 0.8); }

double FitZoom(QSizeF view, QSizeF picture) {
  // A null or empty picture would divide by zero, so it is shown at 100 %.
  if (picture.width() <= 0 || picture.height() <= 0) return 100;
  // The smaller of the two ratios makes the whole picture fit: a 800×600 view and a 1600×900
  // picture give min(0.5, 0.667) × 100 = 50.
  return ClampZoom(std::min(view.width() / picture.width(), view.height() / picture.height()) * 100);
}

// At 400 a zoom-in click does nothing, and at 10 a zoom-out click does nothing.
bool MagnifierZooms(double zoom, bool zoomIn) { return zoomIn ? zoom <= 399 : zoom >= 11; }

std::string FormatName(std::string_view readerFormat) {
  // Lowercased, so "JPEG" and "jpeg" give the same name.
  QString format = QString::fromUtf8(readerFormat.data(), static_cast<qsizetype>(readerFormat.size())).toLower();
  if (format == "jpeg" || format == "jpg") return "JPEG 形式";
  if (format == "tiff" || format == "tif") return "TIFF 形式";
  if (format == "bmp") return "ビットマップ 形式";
  if (format == "png") return "PNG 形式";
  if (format == "gif") return "GIF (LZW 圧縮) 形式";
  if (format == "ico") return "アイコン 形式";
  if (format == "cur") return "カーソル 形式";
  return "(不明なファイル形式)";
}

std::string PixelCountText(long long pixels) {
  char text[64] = {};
  // Above 100000 pixels no decimal: 12000000 gives "1200 万画素". Exactly 100000 takes the next
  // branch and gives "10.0 万画素".
  if (pixels > 100000) {
    std::snprintf(text, sizeof text, "%.0f 万画素", static_cast<double>(pixels) / 10000);
  } else if (pixels > 10000) {
    // 50000 gives "5.0 万画素"; 10000 or fewer pixels are counted one by one, and zero or fewer give
    // an empty text.
    std::snprintf(text, sizeof text, "%.1f 万画素", static_cast<double>(pixels) / 10000);
  } else if (pixels > 0) {
    std::snprintf(text, sizeof text, "%lld 画素", pixels);
  }
  return text;
}

std::string PictureStatusText(std::string_view readerFormat, long long width, long long height) {
  // width × height is formed in long long, so large pictures do not overflow int.
  return "種類:  " + FormatName(readerFormat) + " :  " + PixelCountText(width * height);
}

std::string NotRegularFileMessage(std::string_view path) {
  return std::string(path) + "\n" + std::string(files::kNotARegularFile);
}

std::string UnreadableFileMessage(std::string_view path) {
  return std::string(path) +
         "を表示することができません。ファイルが見つからないか、ファイルが破損しています。"
         "または、サポートしていない形式のファイルです。";
}

QRect PlacedOnScreen(const QRect& stored, const QRect& screen) {
  QRect placed = stored;
  int left = stored.left() - screen.left();
  int top = stored.top() - screen.top();
  // Offsets are taken from the screen's own origin. On a 1920-wide screen a left offset over 1728
  // re-centres; a window at left -1000 with width 800 gives -1000 + 889 < 0 and is re-centred too.
  if (left > screen.width() * 0.9 || left + stored.width() / 0.9 < 0)
    placed.moveLeft(screen.left() + (screen.width() - stored.width()) / 2);
  // A top above the screen or below 90 % of its height centres the window vertically; the size
  // itself is never changed.
  if (top > screen.height() * 0.9 || top < 0) placed.moveTop(screen.top() + (screen.height() - stored.height()) / 2);
  return placed;
}

std::string FormSettingName(std::string_view suffix) { return "DetailsForm" + std::string(suffix); }
std::string ExpandSettingName(std::string_view suffix) { return "DetailsExpand" + std::string(suffix); }
std::string RowHeightSettingName(std::string_view suffix, int row) {
  // The row number is appended directly after the suffix: suffix "03" and row 2 give
  // "DetailsRowHeight032".
  return "DetailsRowHeight" + std::string(suffix) + std::to_string(row);
}
std::string DrawingRowHeightSettingName(int row) { return "DetailsRowHeightDra" + std::to_string(row); }
std::string PicWidthSettingName(std::string_view suffix) { return "DetailsPicWidth" + std::string(suffix); }

std::vector<bool> CollapsedGroups(std::string_view text, int groups) {
  // Groups beyond the stored text default to collapsed.
  std::vector<bool> collapsed(static_cast<std::size_t>(groups), true);
  // Any character but '0' counts as collapsed, and characters beyond the group count are ignored:
  // text "01" with 3 groups gives expanded, collapsed, collapsed.
  for (std::size_t i = 0; i < collapsed.size() && i < text.size(); ++i) collapsed[i] = text[i] != '0';
  return collapsed;
}

std::string ExpansionText(const std::vector<bool>& collapsed) {
  std::string text;
  for (bool group : collapsed) text += group ? '1' : '0';
  return text;
}

}  // namespace rv::viewer
