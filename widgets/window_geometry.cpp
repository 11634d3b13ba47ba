#include "widgets/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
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
  if (screen == nullptr) return;
  QRect area = screen->availableGeometry();
  QSize size = window.frameGeometry().size();
  int left = area.left() + (area.width() - size.width()) / 2;
  int top = area.top() + static_cast<int>((area.height() - size.height()) / topDivisor);
  window.move(std::max(left, area.left()), std::max(top, area.top()));
}

}  // namespace rv::widgets
