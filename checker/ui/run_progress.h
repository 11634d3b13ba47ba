// The check wizard's progress sink: it keeps the latest status and fraction of a run and
// shows them a few times a second, and lets the event loop run on a timer rather than for
// every record, so that a long run spends its time checking rather than repainting.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <string>

#include "common/progress.h"

class QLabel;
class QProgressBar;

namespace rv::checkui {

class RunProgress : public ProgressSink {
 public:
  // Repaint and event intervals, in milliseconds.
  static constexpr int kShowEveryMs = 250;
  static constexpr int kEventsEveryMs = 50;

  RunProgress(QLabel& status1, QLabel& status2, QProgressBar& bar);

  // Starts a run: everything shown at once. Each run has a sink of its own, so its cancel
  // flag starts clear.
  void Begin();
  // Shows what is kept now, whatever the time since the last showing.
  void ShowNow();

  void Progress(double fraction) override;
  void UpdateInfo(const std::string& line1, const std::string& line2) override;
  void Yield() override;

 private:
  QLabel& status1_;
  QLabel& status2_;
  QProgressBar& bar_;
  QString line1_, line2_;
  int percent_ = 0;
  bool changed_ = false;
  QElapsedTimer sinceShown_;
  QElapsedTimer sinceEvents_;
};

}  // namespace rv::checkui
