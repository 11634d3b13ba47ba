// The options window as data: its captions, tool tips and messages, the boxes of the general
// tab and the settings they stand for, and the two column tabs.
#pragma once

#include <array>
#include <string_view>

#include "viewer/ui/shared/list_columns.h"
#include "viewer/ui/shared/viewer_settings.h"

namespace rv::viewer {

inline constexpr std::string_view kOptionCaption = "オプション";
inline constexpr std::string_view kOkCaption = "OK";
inline constexpr std::string_view kCancelCaption = "キャンセル";
// The blanks belong to the captions.
inline constexpr std::array<std::string_view, 4> kOptionTabCaptions{" 全般 ", " 写真一覧 ", " 写真検索 ", "項目フォント"};
// The tabs as ShowTab takes them, 1-based.
inline constexpr int kGeneralTab = 1;
inline constexpr int kColumnTab = 2;

// General tab.
inline constexpr std::string_view kDisplayFrame = "表示";
struct FlagBoxDef {
  const SettingDef* setting;
  std::string_view caption;
  std::string_view objectName;
};
// In the order the frame shows them; the level list follows the second box.
inline constexpr std::array<FlagBoxDef, 3> kGeneralFlags{{
    {&kShowFirstOpen, "起動時に「提出データの読込み」ウィザードを表示する(&F)", "chkShowFirstOpen"},
    {&kAllNodesOpen, "起動時に写真フォルダを展開する(&O)", "chkAllNodesOpen"},
    {&kColorCheck, "起動時に画面の色数をチェックする(&C)", "chkColorCheck"},
}};
inline constexpr std::array<std::string_view, 5> kNodeLevels{"写真大分類", "写真区分", "工種", "種別", "細別"};
inline constexpr std::string_view kNodeLevelSuffix = "まで";
inline constexpr std::string_view kNodeLevelName = "展開する階層";  // read by assistive tools only
// The list position of a stored "NodeOpenLevel" (1 to 5), or -1 when it names no level.
int NodeLevelIndex(std::string_view stored);

// Column tabs.
struct ColumnTabDef {
  std::string_view prefix;  // of the 25 slot settings
  std::string_view title;
  std::string_view noColumnMessage;
  std::string_view objectSuffix;
};
inline constexpr std::array<ColumnTabDef, 2> kColumnTabs{{
    {kFolderListColumns, "写真一覧の詳細表示と管理項目表示の設定",
     "写真一覧で表示する項目に少なくとも１箇所にチェックをつけください", "Report"},
    {kSearchColumns, "検索結果を詳細表示する時の設定",
     "写真検索で表示する項目に少なくとも１箇所にチェックをつけください", "Search"},
}};
inline constexpr std::string_view kColumnListLabel = "表示項目一覧(&L):";
inline constexpr std::string_view kColumnListTip = "チェックを付けた項目が表示されます";
inline constexpr std::string_view kMoveUpCaption = "上へ移動(&U)";
inline constexpr std::string_view kMoveUpTip = "選択項目を１つ上に移動します";
inline constexpr std::string_view kMoveDownCaption = "下へ移動(&D)";
inline constexpr std::string_view kMoveDownTip = "選択項目を１つ下に移動します";
inline constexpr std::string_view kFileNameNote = "※写真ファイル名は常に先頭に表示されます";
inline constexpr std::string_view kPreviewFrame = "プレビュー";
inline constexpr std::string_view kPreviewTip = "プレビュー上で列幅を変更できます";

// Item-font tab.
inline constexpr std::string_view kFontItemListLabel = "項目一覧(&L):";
inline constexpr std::string_view kFontItemListTip = "Shiftキー又はCtrlキーで複数選択できます";
inline constexpr std::string_view kFaceLabel = "フォント名(&F):";
inline constexpr std::string_view kSizeLabel = "サイズ(&S):";
inline constexpr std::array<std::string_view, 16> kFontSizes{"8",  "9",  "10", "10.5", "11", "12", "14", "16",
                                                             "18", "20", "22", "24", "28",   "36", "48", "72"};
inline constexpr std::string_view kDecorationFrame = "文字飾り";
inline constexpr std::string_view kBoldCaption = "太字(&B)";
inline constexpr std::string_view kItalicCaption = "斜体(&I)";
inline constexpr std::string_view kUnderlineCaption = "下線(&U)";
inline constexpr std::string_view kColorCaption = "色の設定(&C)...";
inline constexpr std::string_view kColorTip = "文字の色を設定します";
inline constexpr std::string_view kSampleText = "AaBbあア";
inline constexpr std::string_view kSampleName = "サンプル";  // read by assistive tools only
inline constexpr std::string_view kEmptyFaceMessage = "フォント名を入力してください。";
inline constexpr std::string_view kUnusableFaceMessage = "選択されたフォントは使用できません。";
inline constexpr std::string_view kSizeRangeMessage = "フォントサイズは 6 ～ 72 の範囲にしてください。";

}  // namespace rv::viewer
