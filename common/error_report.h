// The run-time error report shared by both programs. A routine that fails sets the pending
// error and abandons its work; its caller's failure branch calls ReportPendingError, which
// turns the error into a warning box, clears it and puts the normal mouse pointer back.
// The core knows no window system: the windows install the hooks that show the box and
// restore the pointer, and whoever holds files open installs the hook that closes them.
#pragma once

#include <functional>
#include <string>

namespace rv {

struct PendingError {
  long Number = 0;  // 0: no error pending
  std::string Description;
  std::string Source;  // the program that raised it: "rvvw70" or "RVXMLCHK"
  std::string HelpFile;
  long HelpContext = 0;
};

// Codes by which the report chooses its message.
namespace error_code {
inline constexpr long kOutOfMemory = 7;
inline constexpr long kBadFileName = 52;
inline constexpr long kFileNotFound = 53;
inline constexpr long kBadFileMode = 54;
inline constexpr long kFileAlreadyOpen = 55;
inline constexpr long kDeviceIoError = 57;
inline constexpr long kBadFileNameOrNumber = 64;
inline constexpr long kDeviceUnavailable = 68;
inline constexpr long kDiskNotReady = 71;
inline constexpr long kPathFileAccessError = 75;
inline constexpr long kPathNotFound = 76;
inline constexpr long kDialogInvalidFileName = 20477;
inline constexpr long kDialogCancelled = 32755;
}  // namespace error_code

// The process's pending error (the programs have one thread).
const PendingError& Err();
void RaiseError(PendingError error);
void ClearError();

// The text the report shows for an error: its lines joined by "\r\n"; empty for a
// cancelled dialog, which is not a failure.
std::string ErrorReportText(const PendingError& error);

struct WarningBox {
  std::string title;
  std::string text;  // lines joined by "\r\n"
  std::string helpFile;
  long helpContext = 0;
};

struct ErrorReportHooks {
  std::function<void(const WarningBox&)> showWarning;  // modal, single OK button
  std::function<void()> restoreDefaultCursor;
  std::function<void()> closeAllFiles;  // before the box, when memory ran out
};

// Replaces the installed hooks; a hook left empty does nothing.
void InstallErrorReportHooks(ErrorReportHooks hooks);

void ReportPendingError();

}  // namespace rv
