#include "checker/engine/run_outcome.h"

namespace rv::check {
namespace {

// "（ルート要素 constdata、DTD INDE_C09.DTD、DTD_version 09、適用要領基準「…」）", the facts
// that were read; "（読み込めませんでした）" when the file gave none.
std::string Declared(const detection::DeclaredHeader& declared, const std::string& applied) {
  if (declared.rootElement.empty()) return "（読み込めませんでした）";
  std::vector<std::string> facts{"ルート要素 " + declared.rootElement};
  facts.push_back("DTD " + (declared.systemId.empty() ? std::string("なし") : declared.systemId));
  if (!declared.dtdVersion.empty()) facts.push_back("DTD_version " + declared.dtdVersion);
  facts.push_back("適用基準「" + applied + "」");
  std::string text = "（";
  for (std::size_t i = 0; i < facts.size(); ++i) text += (i ? "、" : "") + facts[i];
  return text + "）";
}

}  // namespace

std::string WhyNotChecked(bool pathExists, bool deliveryFound,
                          const detection::StandardVersion& detected) {
  if (!pathExists) return "指定されたパスが存在しません。";
  if (detected.Recognised()) return {};
  if (!deliveryFound)
    return "指定された場所に提出データの管理ファイル（INDEX_C.XML、INDEX_D.XML、PHOTO.XML など）が見つかりません。";
  std::string text = "提出データの適用基準を認識できなかったため、チェックは行われていません。";
  const std::string& main = detected.MainFilePath();
  const std::string& photo = detected.PhotoFilePath();
  if (!main.empty() && main != photo)
    text += "\n管理ファイル: " + main +
            Declared(detected.MainFileDeclared(), detected.AppliedStandard());
  if (!photo.empty())
    text += "\n写真管理ファイル: " + photo +
            Declared(detected.PhotoFileDeclared(), detected.PhotoAppliedStandard());
  return text;
}

std::vector<std::string_view> UncheckedPartKeys(const CheckUnit& run) {
  std::vector<std::string_view> keys;
  auto unchecked = [](PartState part) {
    return part == PartState::kStopped || part == PartState::kNotReached;
  };
  if (unchecked(run.ManagementPart())) keys.push_back("management");
  if (unchecked(run.PhotoPart())) keys.push_back("photo");
  return keys;
}

}  // namespace rv::check
