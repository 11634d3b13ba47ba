// The warnings the import readers show while they work (a damaged file, a database that
// cannot be opened). The readers never open a window themselves: the viewer installs a hook
// that shows a message box; headless imports keep the default, which writes to stderr.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rv::import {

// A row or a commit that failed: the reader undoes its file and stops.
inline constexpr std::string_view kWriteFailedMessage =
    "データベースへの書込みに失敗しました。読み込みを中止します。";

using WarningHook = std::function<void(const std::string& title, const std::string& text)>;

// Shows one warning through the installed hook.
void ShowImportWarning(const std::string& title, const std::string& text);

// Replaces the hook and returns the one it replaced; an empty hook restores the default.
WarningHook InstallImportWarningHook(WarningHook hook);

}  // namespace rv::import
