/*
 * Converts lengths between twips and pixels at the primary screen's logical resolution, and places
 * top-level windows and dialogs on the screen. KeptInside is the one clamping rule:
 * AvailableAreaFor picks the screen it clamps against, and PlaceStored and KeepOnScreen apply the
 * result. FrameExtra turns frame sizes, which the clamping uses, into client sizes, which resize
 * expects. Without a primary screen, conversions assume 96 dots per inch.
 */
#include "widgets/window_geometry.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace rv::widgets {
namespace {

constexpr double kTwipsPerInch = 1440.0;

double LogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace

// At 96 dpi, 2460 twips give 2460 * 96 / 1440 = 164 pixels; lround rounds halves away from zero.
int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(twips * LogicalDpi() / kTwipsPerInch));
}

int PixelsToTwips(int pixels) {
  return static_cast<int>(std::lround(pixels * kTwipsPerInch / LogicalDpi()));
}

QSize TwipsToPixels(int widthTwips, int heightTwips) {
  return {TwipsToPixels(widthTwips), TwipsToPixels(heightTwips)};
}

void PlaceCentred(QWidget& window, double topDivisor) {
  const QScreen* screen = window.screen() != nullptr ? window.screen()
                                                     : QGuiApplication::primaryScreen();
  // With no screen at all there is nothing to centre on, so the window stays where it is.
  if (screen == nullptr) return;
  QRect area = screen->availableGeometry();
  QSize size = window.frameGeometry().size();
  int left = area.left() + (area.width() - size.width()) / 2;
  // For an area 1080 high, a frame 480 high and topDivisor 3, top is 600 / 3 = 200 below the
  // area's top.
  int top = area.top() + static_cast<int>((area.height() - size.height()) / topDivisor);
  window.move(std::max(left, area.left()), std::max(top, area.top()));
}

QRect KeptInside(const QRect& frame, const QRect& area) {
  if (area.isEmpty()) return frame;
  // Shrinking first keeps each clamp's upper bound at or above its lower one, as std::clamp
  // requires. For an area of 1920 by 1080 at the origin, a 400-wide frame at left 1800 moves to
  // 1920 - 400 = 1520.
  QSize size = frame.size().boundedTo(area.size());
  int left = std::clamp(frame.left(), area.left(), area.right() + 1 - size.width());
  int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
  return {QPoint(left, top), size};
}

QRect AvailableAreaFor(const QRect& frame) {
  QRect best;
  long bestOverlap = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    QRect overlap = screen->availableGeometry().intersected(frame);
    long area = static_cast<long>(overlap.width()) * overlap.height();
    // Only a strictly larger overlap wins, so on a tie the earlier screen in the list is kept.
    if (!overlap.isEmpty() && area > bestOverlap) {
      bestOverlap = area;
      best = screen->availableGeometry();
    }
  }
  if (bestOverlap > 0) return best;
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary != nullptr ? primary->availableGeometry() : QRect();
}

namespace {

// The frame's extra size around the client area: known once a window manager has framed the
// window; before that, room for a title bar is assumed.
QSize FrameExtra(const QWidget& window) {
  QSize extra = window.frameGeometry().size() - window.geometry().size();
  if (extra != QSize(0, 0) || window.isVisible()) return extra;
  return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + 8};
}

}  // namespace

void PlaceStored(QWidget& window, QPoint topLeft, QSize size) {
  QSize extra = FrameExtra(window);
  // The clamp works on the whole frame, title bar included, and the screen is chosen by the same
  // frame.
  QRect frame = KeptInside(QRect(topLeft, size + extra), AvailableAreaFor(QRect(topLeft, size + extra)));
  window.resize(frame.size() - extra);
  window.move(frame.topLeft());  // a top-level window's position is its frame's
}

QSize LargestClientSize(const QWidget& window) {
  QWidget* owner = window.parentWidget();
  // An owned window not yet shown may have no useful position, so its owner's frame chooses the
  // screen.
  QRect near = owner != nullptr ? owner->window()->frameGeometry() : window.frameGeometry();
  return AvailableAreaFor(near).size() - FrameExtra(window);
}

void FixDialogSize(QWidget& dialog, QSize preferred) {
  // Clears the previous fixed size so that the activated layout and its size hint follow the
  // current content, not the old limits.
  dialog.setMinimumSize(0, 0);
  dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (QLayout* layout = dialog.layout()) layout->activate();
  dialog.setFixedSize(preferred.expandedTo(dialog.sizeHint()));
}

void KeepOnScreen(QWidget& window) {
  QRect frame = window.frameGeometry();
  QRect kept = KeptInside(frame, AvailableAreaFor(frame));
  // Already inside: no resize or move is issued.
  if (kept == frame) return;
  window.resize(kept.size() - FrameExtra(window));
  window.move(kept.topLeft());
}

}  // namespace rv::widgets
