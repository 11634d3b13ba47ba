// How long work (readers, checkers) reports to whoever runs it. Windows implement Yield with
// their event loop; headless runs leave it empty. The core never sees the window system.
#pragma once

#include <string>

namespace rv {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // fraction in 0..1 of the whole work.
  virtual void Progress(double /*fraction*/) {}
  virtual void UpdateInfo(const std::string& /*line1*/, const std::string& /*line2*/) {}
  // Lets pending window events run (a cancel button among them).
  virtual void Yield() {}
};

// A sink that does nothing, for headless runs and tests.
inline ProgressSink& SilentProgress() {
  static ProgressSink sink;
  return sink;
}

}  // namespace rv
