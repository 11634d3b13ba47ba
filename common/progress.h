// How long work (readers, checkers) reports to whoever runs it, and how it is told to stop.
// Windows implement Yield with their event loop; headless runs leave it empty. The core never
// sees the window system.
#pragma once

#include <string>

namespace rv {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // fraction in 0..1 of the whole work.
  virtual void Progress(double /*fraction*/) {}
  virtual void UpdateInfo(const std::string& /*line1*/, const std::string& /*line2*/) {}
  // Lets pending window events run (a cancel button among them). Called once per record:
  // a window decides itself how often it really runs its event loop.
  virtual void Yield() {}

  // The one cancel flag of a run. Set by whoever runs the work (a cancel button during
  // Yield) or by the work itself when the user cancelled one of its questions; the work tests
  // it at its next record and stops there.
  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }

 private:
  bool cancelled_ = false;
};

// A sink that shows nothing, for headless runs and tests. It is shared: work that may be
// cancelled gets a sink of its own.
inline ProgressSink& SilentProgress() {
  static ProgressSink sink;
  return sink;
}

}  // namespace rv
