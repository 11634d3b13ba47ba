/*
 * The sentence is built in parts: the file name when given, the line and position when above zero,
 * and the reason when not empty.
 */
#include "common/unread_file_text.h"

namespace rv {

std::string UnreadFileText(std::string_view fileName, const xml::ParseError& error) {
  std::string text = "ファイル";
  if (!fileName.empty()) text += "「" + std::string(fileName) + "」";
  text += "を読み込めません。";
  if (error.Line > 0)
    text += std::to_string(error.Line) + " 行目 " + std::to_string(error.linepos) +
            " 文字目で XML の書式が正しくありません。";
  if (!error.reason.empty()) text += "（詳細: " + error.reason + "）";
  return text;
}

}  // namespace rv
