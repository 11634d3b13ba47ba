// Window geometry as the programs store and lay it out: lengths in twips (1440 per inch at
// the screen's logical resolution) and placement relative to the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace rv::widgets {

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QSize TwipsToPixels(int widthTwips, int heightTwips);

// Centres the window horizontally on its screen's available area and puts its top at the free
// height divided by topDivisor; never beyond the left or top edge.
void PlaceCentred(QWidget& window, double topDivisor);

// The rule that keeps windows on the screen: frame moved, and shrunk where it is larger, so
// that it lies wholly inside area.
QRect KeptInside(const QRect& frame, const QRect& area);
// The available area of the screen that holds most of frame; the primary screen's when no
// screen holds any of it.
QRect AvailableAreaFor(const QRect& frame);
// Places a top-level window from a stored placement: the frame's top-left corner (title bar
// included) at topLeft and the client area at size, kept on the screen, so that a placement
// stored on a larger or another screen never leaves the window out of reach.
void PlaceStored(QWidget& window, QPoint topLeft, QSize size);
// The largest client area a window can have with its frame inside the available area of its
// screen (its owner's screen, for an owned window not yet shown).
QSize LargestClientSize(const QWidget& window);
// A dialog the user does not resize: fixed at preferred, or larger where its content needs it
// (a long message, a long edition name), so that nothing is cut off. Call it again when the
// content changes.
void FixDialogSize(QWidget& dialog, QSize preferred);
// Moves a shown window back onto the screen when its frame has left it (the frame's size is
// known only once a window manager has framed it).
void KeepOnScreen(QWidget& window);

}  // namespace rv::widgets
