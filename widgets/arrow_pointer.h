// The normal pointer while a box or prompt waits for the user in the middle of long work;
// the work's busy pointer comes back when the box closes.
#pragma once

#include <QApplication>

namespace rv::widgets {

class ArrowPointer {
 public:
  ArrowPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~ArrowPointer() { QApplication::restoreOverrideCursor(); }
  ArrowPointer(const ArrowPointer&) = delete;
  ArrowPointer& operator=(const ArrowPointer&) = delete;
};

}  // namespace rv::widgets
