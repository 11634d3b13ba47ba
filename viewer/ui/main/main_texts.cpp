/*
 * Builds the main window's user-facing texts from numbers and names, and tests whether the command
 * line names a file the viewer imports. Each function is independent and keeps no state.
 */
#include "viewer/ui/main/main_texts.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace rv::viewer {

std::string NoBrowserMessage(std::string_view url) {
  return std::string(url) + " を開くことができませんでした。\n"
         "Web ブラウザがインストールされていないか、既定のブラウザが設定されていません。";
}

std::string RootStatusText(int photos) { return std::to_string(photos) + " 枚の写真"; }

std::string FolderStatusText(int own, int total) {
  // A folder with no photographs at all gives an empty text; own may still be 0 while total is
  // positive.
  if (total == 0) return {};
  return std::to_string(own) + " 枚の写真（下層フォルダとの合計 " + std::to_string(total) + "枚）";
}

std::string StartupFileFrom(std::string_view commandLine,
                            const std::function<bool(const std::string&)>& exists) {
  static constexpr std::array<std::string_view, 9> kNames{
      "PHOTO.XML", "PHOTO_JH.XML", "INDEX_C.XML", "INDEX_EC.XML", "INDEX_MC.XML",
      "INDEX_D.XML", "INDEX_ED.XML", "INDEX_MD.XML", "INDEX.TXT"};
  if (commandLine.empty()) return {};
  // Only '/' separates folders here; the name after it is upper-cased byte by byte, so
  // "/data/photo.xml" matches "PHOTO.XML". The full command line, not just the name, is then
  // tested and returned.
  std::size_t slash = commandLine.find_last_of('/');
  std::string name(slash == std::string_view::npos ? commandLine : commandLine.substr(slash + 1));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (std::find(kNames.begin(), kNames.end(), name) == kNames.end()) return {};
  std::string path(commandLine);
  return exists(path) ? path : std::string();
}

std::string ColourDepthName(int bitsPerPixel) {
  if (bitsPerPixel <= 1) return "グレースケール";
  // 4 bits give 1 << 4 = 16 colours and 8 bits give 256. Anything from 9 bits up is named
  // HighColor.
  if (bitsPerPixel <= 8) return std::to_string(1 << bitsPerPixel) + "色";
  return "HighColor";
}

std::optional<std::string> ColourWarning(int bitsPerPixel) {
  // The warning starts at 24 bits, so a 16-bit screen is warned about with the name HighColor.
  if (bitsPerPixel >= 24) return std::nullopt;
  return "ご使用になる前に Windows の画面のプロパティで、カラーパレットの設定を True Color(1677万色)以上にして下さい。\n"
         "現在のカラーパレットの設定は " + ColourDepthName(bitsPerPixel) +
         " です。この設定では十分な画質を保つことができません。";
}

std::string VersionLine(std::string_view viewerVersion, std::string_view checkerVersion) {
  std::string line = std::string(kMainCaption) + " " + std::string(viewerVersion);
  // The checker's part is added only when its version is not empty.
  if (!checkerVersion.empty()) line += "  (データチェック " + std::string(checkerVersion) + ")";
  return line;
}

}  // namespace rv::viewer
