#include "checker/ui/detection_display.h"

#include "checker/engine/run_outcome.h"

namespace rv::checkui {

std::optional<DetectionCaptions> CaptionsFor(const detection::VersionCodes& codes) {
  if (codes.IndexC != 0 && codes.IndexD == 0)
    return DetectionCaptions{"工事情報:", {"工事番号:", "工事名称:", "工期開始日:", "工期終了日:"}};
  if (codes.IndexC == 0 && codes.IndexD != 0)
    return DetectionCaptions{"業務情報:",
                             {"設計書コード:", "業務名称:", "履行期間-着手:", "履行期間-完了:"}};
  return std::nullopt;
}

std::string ShownStandard(const detection::StandardVersion& detected) {
  if (!detected.AppliedStandard().empty()) return detected.AppliedStandard();
  const detection::VersionCodes& codes = detected.Codes();
  const struct {
    bool applies;
    const char* text;
  } byCode[] = {
      {codes.IndexC == 8, "デジタル写真管理情報基準(案) 平成11年8月 国土交通省"},
      {codes.IndexC == 9, "デジタル写真管理情報基準(案) 平成14年7月 国土交通省"},
      {codes.IndexC == 1, "土木200108-01"},
      {codes.IndexC == 2, "電通200307-01"},
      {codes.IndexD == 1, "土木設計業務等の電子納品要領(案) 平成13年8月 国土交通省"},
      {codes.IndexD == 2, "土木設計業務等の電子納品要領(案) 電気通信設備編 平成15年7月 国土交通省"},
  };
  for (const auto& rule : byCode)
    if (rule.applies) return rule.text;
  return detected.PhotoAppliedStandard();
}

std::string PathNote(bool pathExists, const detection::StandardVersion& detected) {
  std::string why = check::WhyNotChecked(pathExists, !detected.MainFilePath().empty(), detected);
  return why.substr(0, why.find('\n'));  // the reason; the details are the summary's
}

std::string ConfirmationText(const std::array<std::string, 5>& captions,
                             const std::array<std::string, 5>& values, const std::string& path) {
  std::string text = "適用基準: " + values[0] + "\n\n";
  for (std::size_t i = 1; i < values.size(); ++i) text += captions[i] + values[i] + "\n";
  return text + "\n読込元 : " + path + "\n";
}

}  // namespace rv::checkui
