// The progress line of the headless runs when standard error is a terminal: the status and
// the share done, rewritten in place a few times a second (not once per photograph) and
// cleared at the end, so that the terminal is left as it was. Runs whose standard error is
// not a terminal show nothing, so that scripts and logs stay as they are.
#pragma once

#include <chrono>
#include <ostream>
#include <string>

#include "common/progress.h"

namespace rv {

class TerminalProgress : public ProgressSink {
 public:
  explicit TerminalProgress(std::ostream& out) : out_(out) {}
  ~TerminalProgress() override { Clear(); }
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  void Progress(double fraction) override;
  void UpdateInfo(const std::string& line1, const std::string& line2) override;
  // Removes the line; the next update writes it again.
  void Clear();

  // The line as it is shown: the status cut to fit a narrow terminal, then the percentage.
  static std::string Line(const std::string& status, double fraction);

 private:
  void Show();

  std::ostream& out_;
  double fraction_ = 0;
  std::string status_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point lastShown_;
};

}  // namespace rv
