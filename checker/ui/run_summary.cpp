/*
 * Builds the wizard's closing texts from RunFacts. PartLine gives one part's result line from its
 * state and finding count. SummarizeRun chooses one summary for a run that was not made, one that
 * stopped, one with no findings or one with findings. It then appends the findings that no list
 * shows and the note on an unrecognised file, so that these stay visible in the text.
 */
#include "checker/ui/run_summary.h"

namespace rv::checkui {
namespace {

using check::PartState;

constexpr std::string_view kNotChecked = "チェックは行われていません。";

std::string PartLine(std::string_view kind, PartState state, int findings) {
  // kind is the management part's name or 写真, so a line begins with, for example, 工事情報.
  std::string part = std::string(kind) + "情報";
  switch (state) {
    case PartState::kAbsent: return part + "はこの提出データのチェックの対象外です。";
    case PartState::kChecked:
      return part + (findings > 0 ? "にエラーが見つかりました。" : "にエラーはありません。");
    case PartState::kUnread: return part + "のファイルを読み込めませんでした。";
    case PartState::kStopped:
      return part + "のチェックは途中で中断されました" +
             (findings > 0 ? "（中断までにエラーが見つかりました）。" : "。");
    case PartState::kNotReached: return part + "はチェックされていません（中断）。";
    case PartState::kNotRecognised:
      return part + "は適用基準を認識できなかったため、チェックされていません。";
  }
  // Reached only for a state outside the listed ones.
  return {};
}

bool Unchecked(PartState state) {
  // A part stopped midway and a part never reached both count as not checked to the end.
  return state == PartState::kStopped || state == PartState::kNotReached;
}

// "[工事情報レポートの表示]、[写真情報レポートの表示] をクリックすると見ることが出来ます。"
std::string WhereToLook(std::string_view kind, int management, int photo) {
  std::string index = "[" + std::string(kind) + "情報レポートの表示]";
  std::string photos = "[写真情報レポートの表示]";
  // Both buttons when both counts are positive, the index button when only the management part has
  // findings, and the photo button otherwise. Callers pass at least one positive count.
  std::string buttons = management > 0 && photo > 0 ? index + "、" + photos
                        : management > 0            ? index
                                                    : photos;
  return buttons + " をクリックすると見ることが出来ます。";
}

std::string StoppedSummary(const RunFacts& facts, std::string_view kind) {
  // Only a cancelled medium prompt has its own wording; any other cause reads as stopped by the
  // user.
  std::string text = facts.stop == StopCause::kMediumPrompt
                         ? "ディスクの挿入がキャンセルされたため、提出データのチェックが中断されました。"
                         : "ユーザーにより提出データのチェックが中断されました。";
  std::string parts;
  if (Unchecked(facts.management)) parts += std::string(kind) + "情報";
  // The unchecked parts are joined with 、. SummarizeRun calls this only when at least one part is
  // unchecked, so the list is never empty.
  if (Unchecked(facts.photo)) parts += (parts.empty() ? "" : "、") + std::string("写真情報");
  text += "\n" + parts + "のチェックは最後まで行われていません。";
  if (facts.managementFindings + facts.photoFindings > 0)
    text += "\n\n中断までに見つかったエラーは " +
            WhereToLook(kind, facts.managementFindings, facts.photoFindings);
  return text;
}

}  // namespace

std::string_view ManagementKind(bool service) { return service ? "業務" : "工事"; }

SummaryTexts SummarizeRun(const RunFacts& facts) {
  // With no run, both result lines also say that nothing was checked, and the summary gives the
  // reason when one is set.
  if (!facts.checked)
    return {facts.reason.empty() ? std::string(kNotChecked) : facts.reason,
            std::string(kNotChecked), std::string(kNotChecked)};
  std::string_view kind = ManagementKind(facts.service);
  SummaryTexts texts{{},
                     PartLine(kind, facts.management, facts.managementFindings),
                     PartLine("写真", facts.photo, facts.photoFindings)};
  int m = facts.managementFindings, p = facts.photoFindings;
  // A stop takes precedence over the finding counts. The summary is never empty after this chain,
  // and each extra finding goes on a line of its own: directly when the summary already ends in a
  // line break, as after the blank line of the findings branch, and after a new break otherwise.
  if (Unchecked(facts.management) || Unchecked(facts.photo))
    texts.summary = StoppedSummary(facts, kind);
  else if (m + p == 0 && facts.otherFindings.empty())
    texts.summary = "エラーは見つかりませんでした。";
  else
    texts.summary = "エラーが見つかりました。\n\n" + (m + p > 0 ? "詳しい内容は " + WhereToLook(kind, m, p) : "");
  // Findings that no report list shows are named here, so that they are not passed over.
  for (const std::string& other : facts.otherFindings)
    texts.summary += (texts.summary.back() == '\n' ? "" : "\n") + other;
  // So is a file that was left out: no error found must not read as the delivery being sound.
  if (!facts.notRecognised.empty()) {
    while (!texts.summary.empty() && texts.summary.back() == '\n') texts.summary.pop_back();
    // Trailing line breaks were stripped just above, so exactly one blank line comes before the
    // note.
    texts.summary += "\n\n" + facts.notRecognised;
  }
  return texts;
}

}  // namespace rv::checkui
