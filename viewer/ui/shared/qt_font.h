// Fonts of the settings as the windows draw them. A face that is stored by name but not
// installed here ("ＭＳ ゴシック") is drawn with an installed Japanese face.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include <cstdint>

#include "common/font.h"

class QStandardItem;

namespace rv::viewer {

// The installed faces, sorted.
QStringList InstalledFaces();
bool IsInstalledFace(const QString& face);

QFont ToQFont(const CFont& font);
// Stored colours are RGB numbers with red in the low byte.
QColor ToQColor(std::uint32_t rgb);
std::uint32_t ToRgbNumber(const QColor& color);

// Draws cell's text in the content font and colour of the font item; nothing changes when
// its stored value cannot be read.
void ApplyContentFont(QStandardItem& cell, int item);

}  // namespace rv::viewer
