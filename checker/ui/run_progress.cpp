/*
 * Keeps a run's status lines and percentage and marks when they change. ShowNow is the only place
 * that writes them into the two labels and the bar; Yield calls it at most every 250 ms and lets
 * events run at most every 50 ms.
 */
#include "checker/ui/run_progress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace rv::checkui {

RunProgress::RunProgress(QLabel& status1, QLabel& status2, QProgressBar& bar)
    : status1_(status1), status2_(status2), bar_(bar) {}

void RunProgress::Begin() {
  line1_.clear();
  line2_.clear();
  percent_ = 0;
  changed_ = true;
  ShowNow();
  sinceEvents_.start();
}

void RunProgress::Progress(double fraction) {
  // Clamped and rounded: 0.456 becomes 46 and 1.3 becomes 100. An unchanged percent is not marked
  // as a change.
  int percent = static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 100.0));
  if (percent == percent_) return;
  percent_ = percent;
  changed_ = true;
}

void RunProgress::UpdateInfo(const std::string& line1, const std::string& line2) {
  // An empty first line keeps the one shown.
  if (!line1.empty()) {
    QString text = QString::fromStdString(line1);
    if (text != line1_) {
      line1_ = text;
      changed_ = true;
    }
  }
  // Unlike the first line, an empty second line clears the text shown.
  QString text = QString::fromStdString(line2);
  if (text != line2_) {
    line2_ = text;
    changed_ = true;
  }
}

void RunProgress::ShowNow() {
  // Restarts the timer even when nothing changed, so Yield waits the full interval again.
  sinceShown_.start();
  if (!changed_) return;
  changed_ = false;
  status1_.setText(line1_);
  status2_.setText(line2_);
  // Maps percent onto the bar's range: 46 on a range of 0..1000 sets 460.
  bar_.setValue(bar_.minimum() + (bar_.maximum() - bar_.minimum()) * percent_ / 100);
}

void RunProgress::Yield() {
  if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventsEveryMs) return;
  if (!sinceShown_.isValid() || sinceShown_.elapsed() >= kShowEveryMs) ShowNow();
  QApplication::processEvents();
  sinceEvents_.start();
}

}  // namespace rv::checkui
