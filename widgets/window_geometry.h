// Window geometry as the programs store and lay it out: lengths in twips (1440 per inch at
// the screen's logical resolution) and placement relative to the screen.
#pragma once

#include <QSize>

class QWidget;

namespace rv::widgets {

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QSize TwipsToPixels(int widthTwips, int heightTwips);

// Centres the window horizontally on its screen's available area and puts its top at the free
// height divided by topDivisor; never beyond the left or top edge.
void PlaceCentred(QWidget& window, double topDivisor);

}  // namespace rv::widgets
