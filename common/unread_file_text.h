// The one sentence both programs use for an XML file that is there but cannot be read: the
// checker's finding, the import's warning and its log all name the file, the parser's line
// and position and its reason in the same words.
#pragma once

#include <string>
#include <string_view>

#include "platform/xml.h"

namespace rv {

// "ファイル「INDEX_C.XML」を読み込めません。3 行目 5 文字目で XML の書式が正しくありません。
// （詳細: …）"; without a line (a file that could not be opened) only the reason follows.
std::string UnreadFileText(std::string_view fileName, const xml::ParseError& error);

}  // namespace rv
