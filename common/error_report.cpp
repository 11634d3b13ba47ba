/*
 * Keeps one pending error and one set of hooks in function-local statics, turns an error code into
 * its message, and reports the pending error through the hooks. Call skips an empty hook, so
 * reporting still clears the error when no window has installed anything.
 */
#include "common/error_report.h"

#include <utility>

namespace rv {
namespace {

// Built on first use, so its order of initialisation against other files never matters.
PendingError& Pending() {
  static PendingError error;
  return error;
}

ErrorReportHooks& Hooks() {
  static ErrorReportHooks hooks;
  return hooks;
}

template <class Hook, class... Args>
void Call(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

const PendingError& Err() { return Pending(); }
void RaiseError(PendingError error) { Pending() = std::move(error); }
void ClearError() { Pending() = PendingError{}; }

void InstallErrorReportHooks(ErrorReportHooks hooks) { Hooks() = std::move(hooks); }

// 52 and 64 share one text. 20477 appends a hint to the error's own description. Any code not
// listed falls back to the description.
std::string ErrorReportText(const PendingError& error) {
  using namespace error_code;
  switch (error.Number) {
    case kOutOfMemory:
      return "メモリが不足しています。\r\n他のウインドウを閉じてもう一度実行してください。";
    case kBadFileName:
    case kBadFileNameOrNumber:
      return "ファイル名が正しくありません。";
    case kFileNotFound:
      return "ファイルが見つかりません。";
    case kBadFileMode:
      return "このアクセスモードではファイルを開けません。";
    case kFileAlreadyOpen:
      return "ファイルは既に開いています。";
    case kDeviceIoError:
      return "ディスクがいっぱいです。";
    case kDeviceUnavailable:
      return "デバイスが準備されていません。";
    case kDiskNotReady:
      return "ディスクが準備されていません。";
    case kPathFileAccessError:
      return "指定されたファイルを上書きできません。\r\n"
             "他のアプリケーションで使われているか、読み取り専用です。";
    case kPathNotFound:
      return "指定されたパスが存在しません。";
    case kDialogInvalidFileName:
      return error.Description + "\r\nファイル名、ディレクトリが正しいか確認して下さい。";
    case kDialogCancelled:
      return {};
    default:
      return error.Description;
  }
}

// Files close before the box on out of memory, and the pointer is restored after the box. A
// cancelled dialog is cleared but shows nothing and leaves the pointer as it was.
void ReportPendingError() {
  if (Err().Number == 0) return;
  // Taken and cleared first, so that a failure while the box is open is not lost when the
  // box closes.
  PendingError error = std::exchange(Pending(), PendingError{});
  if (error.Number == error_code::kDialogCancelled) return;
  const ErrorReportHooks hooks = Hooks();  // a hook may install others while it runs
  if (error.Number == error_code::kOutOfMemory) Call(hooks.closeAllFiles);
  Call(hooks.showWarning,
       WarningBox{error.Source, ErrorReportText(error), error.HelpFile, error.HelpContext});
  Call(hooks.restoreDefaultCursor);
}

}  // namespace rv
