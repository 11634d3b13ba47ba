// The pictures of the viewing-check states, drawn wherever a photograph or a folder shows its
// mark: a green tick for checked, a red cross for rejected.
#pragma once

#include <QRect>

class QPainter;

namespace rv::viewer {

inline constexpr int kCheckMarkSize = 16;

// Draws the picture of mark (1 checked, 2 rejected; nothing for another value) in box.
void DrawCheckMark(QPainter& painter, const QRect& box, int mark);

}  // namespace rv::viewer
