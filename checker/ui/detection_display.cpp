/*
 * Turns a detection into the wizard's display texts as plain strings, so each one can be built
 * without a window.
 */
#include "checker/ui/detection_display.h"

#include "checker/engine/run_outcome.h"
#include "common/detection/version_codes.h"

namespace rv::checkui {

std::optional<DetectionCaptions> CaptionsFor(const detection::VersionCodes& codes) {
  // Construction-only means IndexC set and IndexD zero, and service-only is the reverse; both set
  // or neither gives nullopt.
  if (codes.IndexC != 0 && codes.IndexD == 0)
    return DetectionCaptions{"工事情報:", {"工事番号:", "工事名称:", "工期開始日:", "工期終了日:"}};
  if (codes.IndexC == 0 && codes.IndexD != 0)
    return DetectionCaptions{"業務情報:",
                             {"設計書コード:", "業務名称:", "履行期間-着手:", "履行期間-完了:"}};
  return std::nullopt;
}

std::string ShownStandard(const detection::StandardVersion& detected) {
  // Falls back in turn: the management file's standard, then the name an unstated code maps to,
  // then the photo file's standard.
  if (!detected.AppliedStandard().empty()) return detected.AppliedStandard();
  std::string_view unstated = detection::UnstatedStandardName(detected.Codes());
  if (!unstated.empty()) return std::string(unstated);
  return detected.PhotoAppliedStandard();
}

std::string PathNote(bool pathExists, const detection::StandardVersion& detected) {
  // A delivery counts as found when a main file path was detected.
  std::string why = check::WhyNotChecked(pathExists, !detected.MainFilePath().empty(), detected);
  return why.substr(0, why.find('\n'));  // the reason; the details are the summary's
}

std::string ConfirmationText(const std::array<std::string, 5>& captions,
                             const std::array<std::string, 5>& values, const std::string& path) {
  std::string text = "適用基準: " + values[0] + "\n\n";
  // The loop starts at 1 because values[0] is the standard on the first line; captions[0] is never
  // read.
  for (std::size_t i = 1; i < values.size(); ++i) text += captions[i] + values[i] + "\n";
  return text + "\n読込元 : " + path + "\n";
}

}  // namespace rv::checkui
