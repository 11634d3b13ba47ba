// The main window's texts and the small rules that make them: caption, questions, messages,
// the status-bar counts, the start-up file test, the colour-depth warning and the version
// line. Plain code, tested without a window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/ui/shared/viewer_texts.h"

namespace rv::viewer {

inline constexpr std::string_view kCloseQuestion = "現在開いている工事を終了します。よろしいですか？";
inline constexpr std::string_view kDatabaseMissing = "工事ファイルが見つかりません。";
inline constexpr std::string_view kCheckerFailed = "XMLチェックウィザードを開始できませんでした。";
inline constexpr std::string_view kFolderListFrame = "写真一覧";
inline constexpr std::string_view kSearchFrame = "写真検索";
inline constexpr std::string_view kVersionCaption = "バージョン情報";
inline constexpr std::string_view kDemoMissingTitle = "ファイルが見つかりません";
inline constexpr std::string_view kDemoMissing =
    "デモムービーが見つかりません。\nインストールされていないか、パス名が正しくありません。";

// The maker's pages that the help menu opens in the desktop's web browser.
inline constexpr std::string_view kHomePageUrl = "https://www.ombric.co.jp/";
inline constexpr std::string_view kSupportPageUrl = "https://www.ombric.co.jp/support/";
// The warning when no web browser could open url: the address, so that it can be typed.
std::string NoBrowserMessage(std::string_view url);

// The status bar with the root selected: the photographs of the delivery.
std::string RootStatusText(int photos);
// The status bar with a folder selected: its own photographs and those of it and its
// sub-folders together; empty when there are none at all.
std::string FolderStatusText(int own, int total);

// The management file the command line names, when its file name (ignoring letter case) is
// one the viewer imports and exists (as exists says); else empty.
std::string StartupFileFrom(std::string_view commandLine,
                            const std::function<bool(const std::string&)>& exists);

// The name of a screen's colour depth: "グレースケール", "16色", "256色", "HighColor".
std::string ColourDepthName(int bitsPerPixel);
inline constexpr std::string_view kColourWarningTitle = "カラーパレットの設定を変更して下さい";
// The warning for a screen of fewer than 24 bits per pixel; nothing for a deeper one.
std::optional<std::string> ColourWarning(int bitsPerPixel);

// The version line of the version box: the viewer's version and, when the checker's is
// known, the checker's.
std::string VersionLine(std::string_view viewerVersion, std::string_view checkerVersion);

}  // namespace rv::viewer
