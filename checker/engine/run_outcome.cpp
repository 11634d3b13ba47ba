/*
 * Builds the Japanese texts that explain a run that checked nothing, or left parts unchecked.
 * WhyNotChecked picks the first reason that applies and, for an unrecognised delivery, adds one
 * line per management or photo file with what it declares. UncheckedParts turns the run's
 * management and photo part states into UncheckedPart records, which CauseKey names for the report
 * and NotRecognisedText joins for the windows. Declared formats the header facts for both.
 */
#include "checker/engine/run_outcome.h"

#include "common/unread_file_text.h"
#include "platform/files.h"

namespace rv::check {
namespace {

// "（ルート要素 constdata、DTD INDE_C09.DTD、DTD_version 09、適用要領基準「…」）", the facts
// that were read; the parser's account of a file that does not parse; "（読み込めませんでした）"
// when the file gave nothing else.
std::string Declared(const detection::DeclaredHeader& declared, const std::string& applied,
                     const detection::UnreadFile& unread = {}) {
  // A file that could not be read outranks any declared facts; only the file name part of its path
  // is shown.
  if (unread) return "（" + UnreadFileText(files::FileNamePart(unread.path), unread.error) + "）";
  // An empty root element means no header was read from the file.
  if (declared.rootElement.empty()) return "（読み込めませんでした）";
  std::vector<std::string> facts{"ルート要素 " + declared.rootElement};
  // The DTD fact is always listed, with a placeholder word when no system id was declared; the
  // version appears only when declared.
  facts.push_back("DTD " + (declared.systemId.empty() ? std::string("なし") : declared.systemId));
  if (!declared.dtdVersion.empty()) facts.push_back("DTD_version " + declared.dtdVersion);
  facts.push_back("適用基準「" + applied + "」");
  std::string text = "（";
  // Joins with the Japanese comma before every fact but the first: facts A, B, C give "（A、B、C）".
  for (std::size_t i = 0; i < facts.size(); ++i) text += (i ? "、" : "") + facts[i];
  return text + "）";
}

}  // namespace

std::string WhyNotChecked(bool pathExists, bool deliveryFound,
                          const detection::StandardVersion& detected) {
  // Order matters: a missing path is reported first, and a recognised standard returns empty
  // before deliveryFound is looked at.
  if (!pathExists) return "指定されたパスが存在しません。";
  if (detected.Recognised()) return {};
  if (!deliveryFound)
    return "指定された場所に提出データの管理ファイル（INDEX_C.XML、INDEX_D.XML、PHOTO.XML など）が見つかりません。";
  std::string text = "提出データの適用基準を認識できなかったため、チェックは行われていません。";
  const std::string& main = detected.MainFilePath();
  // A photo file beside the main file that does not parse is not the detected photo file, yet
  // it is one reason why nothing was recognised.
  const detection::UnreadFile& photoUnread = detected.PhotoFileUnread();
  // Falls back to the unparsable photo file beside the main file, so it is still named.
  const std::string& photo = detected.PhotoFilePath().empty() ? photoUnread.path : detected.PhotoFilePath();
  // The main file line is skipped when it is the same file as the photo file, so that file is
  // listed once, as the photo file.
  if (!main.empty() && main != photo)
    text += "\n管理ファイル: " + main +
            Declared(detected.MainFileDeclared(), detected.AppliedStandard(), detected.ManagementFileUnread());
  if (!photo.empty())
    text += "\n写真管理ファイル: " + photo +
            Declared(detected.PhotoFileDeclared(), detected.PhotoAppliedStandard(), photoUnread);
  return text;
}

std::vector<UncheckedPart> UncheckedParts(const CheckUnit& run,
                                          const detection::StandardVersion& detected) {
  std::vector<UncheckedPart> parts;
  // Adds a record only for stopped, not reached or not recognised parts; absent, checked and
  // unread parts add nothing.
  auto add = [&](std::string_view key, PartState state, std::string file) {
    switch (state) {
      case PartState::kStopped:
        parts.push_back({key, state, std::move(file), {}, "チェックは途中で中断されました。"});
        break;
      case PartState::kNotReached:
        parts.push_back({key, state, std::move(file), {}, "チェックされていません（中断）。"});
        break;
      case PartState::kNotRecognised:
        // file is copied, not moved, because the message below still uses it.
        parts.push_back({key, state, file, detected.MainFileDeclared(),
                         "管理ファイル「" + file + "」は適用基準を認識できなかったため、チェックされていません" +
                             Declared(detected.MainFileDeclared(), detected.AppliedStandard()) + "。"});
        break;
      case PartState::kAbsent:
      case PartState::kChecked:
      case PartState::kUnread:
        break;
    }
  };
  // Management comes before photo, which fixes the order of the list and of NotRecognisedText.
  add("management", run.ManagementPart(), run.PathIndex);
  // Without a photo file path the root folder path stands for the photo part.
  add("photo", run.PhotoPart(), run.PathPhoto.empty() ? run.PathRoot : run.PathPhoto);
  return parts;
}

std::string_view CauseKey(PartState state) {
  switch (state) {
    case PartState::kStopped: return "stopped";
    case PartState::kNotReached: return "notReached";
    case PartState::kNotRecognised: return "notRecognised";
    // Any other state has no report key and gives an empty view.
    default: return {};
  }
}

std::string NotRecognisedText(const std::vector<UncheckedPart>& parts) {
  std::string text;
  for (const UncheckedPart& part : parts)
    if (part.state == PartState::kNotRecognised) text += (text.empty() ? "" : "\n") + part.message;
  return text;
}

}  // namespace rv::check
