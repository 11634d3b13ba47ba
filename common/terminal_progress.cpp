#include "common/terminal_progress.h"

#include <algorithm>
#include <cstdio>

namespace rv {
namespace {

// A few updates a second read as movement; more would only cost time on a long run.
constexpr std::chrono::milliseconds kInterval{200};
// Characters of the status that fit beside the percentage on an 80-column terminal, where
// each Japanese character takes two columns.
constexpr std::size_t kStatusCharacters = 30;

// The first count characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; at < text.size() && n < count; ++n) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return text.substr(0, at);
}

}  // namespace

std::string TerminalProgress::Line(const std::string& status, double fraction) {
  char percent[16];
  std::snprintf(percent, sizeof percent, "%3d%%", static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100));
  std::string shown = FirstCharacters(status, kStatusCharacters);
  return shown.empty() ? percent : shown + " " + percent;
}

void TerminalProgress::Progress(double fraction) {
  fraction_ = fraction;
  Show();
}

void TerminalProgress::UpdateInfo(const std::string& line1, const std::string& line2) {
  status_ = line1.empty() ? line2 : line1;
  Show();
}

void TerminalProgress::Show() {
  auto now = std::chrono::steady_clock::now();
  if (shown_ && now - lastShown_ < kInterval) return;
  out_ << "\r\033[K" << Line(status_, fraction_) << std::flush;
  shown_ = true;
  lastShown_ = now;
}

void TerminalProgress::Clear() {
  if (!shown_) return;
  out_ << "\r\033[K" << std::flush;
  shown_ = false;
}

}  // namespace rv
