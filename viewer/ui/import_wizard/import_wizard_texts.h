// What the import wizard says and shows that is not a widget: the pages with their texts and
// buttons, the questions it asks, the summary of page 3 and the pace at which the reading page
// is repainted. Plain code, so that it is tested without a window.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/detection/standard_version.h"
#include "viewer/ui/shared/viewer_settings.h"

namespace rv::viewer {

// The last folder imported from, beside the viewer's other settings.
inline constexpr std::string_view kRecentImport = "RecentImport";

enum class ImportPage { kWelcome = 1, kSource, kConfirm, kReading, kFinish };

struct ImportPageRow {
  ImportPage page;
  std::string_view heading;
  std::string_view subtitle;  // under the heading; empty where there is none
  std::string_view intro;     // above the page's content
  std::string_view closing;   // below it
  bool largePicture;          // the picture beside the page rather than in its header band
  bool back;                  // "< 戻る(&B)" shown
  bool next;                  // "次へ(&N) >" shown
};

const std::array<ImportPageRow, 5>& ImportPages();
const ImportPageRow& ImportPageOf(ImportPage page);

inline constexpr std::string_view kBackCaption = "< 戻る(&B)";
inline constexpr std::string_view kNextCaption = "次へ(&N) >";
inline constexpr std::string_view kCancelCaption = "キャンセル";
inline constexpr std::string_view kFinishCaption = "完了(&F)";
inline constexpr std::string_view kPathLabel = "検出された写真管理ファイル(&F):";
inline constexpr std::string_view kSelectCaption = "選択(&S)...";
inline constexpr std::string_view kStandardLabel = "適用基準:";
inline constexpr std::string_view kLogLabel = "詳細(&D):";
inline constexpr std::string_view kChooserTitle =
    "INDEX_C や INDEX_D など XML ファイル、または『工事写真の撮り方』に沿った営繕工事写真の場合は、"
    "工事名称の付いているルートフォルダを選択してください。";

// Message box texts; lines are joined with "\n".
std::string NoPhotoFileWarning();
// A photo file that is there but does not parse: the file, the parser's line and position.
std::string UnreadPhotoFileWarning(const detection::UnreadFile& photoFile);
inline constexpr std::string_view kOfferChecker =
    "提出データが基準（案）に準拠しているかチェックしますか？";
inline constexpr std::string_view kCheckerNotStarted =
    "XMLチェックウィザードを開始できませんでした。";
std::string CancelWizardQuestion();
std::string InterruptReadingQuestion();

// The confirmation shown on page 3: the standard, the contract lines as shown on page 2
// (caption and value), and where the delivery is read from.
std::string ImportSummary(std::string_view standard,
                          const std::vector<std::pair<std::string, std::string>>& lines,
                          std::string_view source);

// Lets long work touch the window only now and then: Due() is true at most once per interval.
class Pace {
 public:
  using Clock = std::chrono::steady_clock;
  explicit Pace(Clock::duration interval) : interval_(interval) {}
  bool Due(Clock::time_point now = Clock::now()) {
    if (now - last_ < interval_) return false;
    last_ = now;
    return true;
  }

 private:
  Clock::duration interval_;
  Clock::time_point last_{};
};

}  // namespace rv::viewer
