/*
 * Sends each import warning through one replaceable hook that starts as, and falls back to, a line
 * on stderr.
 */
#include "viewer/import/import_warnings.h"

#include <cstdio>
#include <utility>

namespace rv::import {
namespace {

void WriteToStderr(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

WarningHook& InstalledHook() {
  // Built on first call, so a warning shown before any install still finds the default.
  static WarningHook hook = WriteToStderr;
  return hook;
}

}  // namespace

void ShowImportWarning(const std::string& title, const std::string& text) {
  InstalledHook()(title, text);
}

WarningHook InstallImportWarningHook(WarningHook hook) {
  if (!hook) hook = WriteToStderr;
  return std::exchange(InstalledHook(), std::move(hook));
}

}  // namespace rv::import
