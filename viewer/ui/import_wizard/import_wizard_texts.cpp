/*
 * Supplies the import wizard's fixed page table and builds its message-box and summary texts.
 * kPages holds one row per page in the order of ImportPage's values, so ImportPageOf finds a row
 * by arithmetic on the enum value. The remaining functions return plain strings that the wizard
 * shows as warnings, questions or the page 3 confirmation.
 */
#include "viewer/ui/import_wizard/import_wizard_texts.h"

#include "common/unread_file_text.h"
#include "platform/files.h"
#include "viewer/import/reading_sequence.h"

namespace rv::viewer {
namespace {

// Closing line shared by the welcome and confirmation pages.
constexpr std::string_view kGoOn = "続行するには、[次へ] をクリックしてください。";

// Rows must stay in enum order, because ImportPageOf indexes by value. The last three flags are
// largePicture, back and next: the reading page, for example, shows neither Back nor Next.
constexpr std::array<ImportPageRow, 5> kPages = {{
    {ImportPage::kWelcome, "提出データの読込みウィザードを始めます。", "",
     "このウィザードに従って、国土交通省デジタル写真管理情報基準（案）または日本道路公団 "
     "工事記録写真等撮影要領に準拠して作成、提出されたXMLデータを読込みましょう。",
     kGoOn, true, false, true},
    {ImportPage::kSource, "メディアを挿入して、管理ファイル(XML ファイル)を選択してください。",
     "提出メディアを挿入して、工事、又は写真の情報が記録された管理ファイル（XMLファイル）を選択してください。",
     "提出されたメディアを挿入してください。メディアが複数ある場合は、写真データが入っているメディアから挿入してください。"
     "　［選択(S)...]をクリックして、提出メディアの中の写真管理ファイル、または工事管理ファイル(XMLファイル）を選択して［開く］をクリックしてください。",
     "", false, true, true},
    {ImportPage::kConfirm, "提出データの読込み開始", "以下の内容の提出データを読込みます。", "",
     kGoOn, true, true, true},
    {ImportPage::kReading, "提出データを読込んでいます",
     "提出データを読込んでいます。作業が終わるまでしばらくお待ちください。",
     "提出データを読込んでいます。中断する場合は、[キャンセル] をクリックしてください。", "",
     false, false, false},
    {ImportPage::kFinish, "提出データ読込みウィザードを完了しました", "", "",
     "ウィザードを閉じるには、[完了] をクリックしてください。", true, false, false},
}};

}  // namespace

const std::array<ImportPageRow, 5>& ImportPages() { return kPages; }

const ImportPageRow& ImportPageOf(ImportPage page) {
  // The page must be one of the five enumerators; subtracting one works because kWelcome is 1, so
  // kConfirm (3) reads index 2.
  return kPages[static_cast<std::size_t>(page) - 1];
}

std::string NoPhotoFileWarning() {
  return "写真管理ファイル「PHOTO.XML」が見つかりませんでした。　\n"
         "写真のデータが含まれているメディアを挿入 または 選択してください。 ";
}

std::string UnreadPhotoFileWarning(const detection::UnreadFile& photoFile) {
  // Only the file-name part of the path is named, followed by a line saying that no photos will be
  // read.
  return UnreadFileText(files::FileNamePart(photoFile.path), photoFile.error) + "\n写真は読込まれません。";
}

std::string CancelWizardQuestion() {
  return "提出データの読込みは完了していません。\n作業を中止しますか？";
}

std::string InterruptReadingQuestion() {
  return std::string(import::kWizardCaption) +
         "は完了していません。中断した場合は最初から読み込み直す必要があります。\n\n"
         "提出データのコピーを中断しますか?";
}

std::string ImportSummary(std::string_view standard,
                          const std::vector<std::pair<std::string, std::string>>& lines,
                          std::string_view source) {
  std::string text = "適用基準: " + std::string(standard) + "\n\n";
  // Caption and value are joined with no separator, so captions carry their own colon: standard
  // "X", one line {"A:", "1"} and source "D" give "適用基準: X\n\nA:1\n\n読込元 : D".
  for (const auto& [caption, value] : lines) text += caption + value + "\n";
  text += "\n読込元 : " + std::string(source);
  return text;
}

}  // namespace rv::viewer
