/*
 * Turns stored fonts and colours into Qt fonts and colours, and applies a font item's content font
 * to a model cell. ToQFont lists the stored face first. When that face is not installed, it adds a
 * Japanese face as a fallback family, found once through the font database.
 */
#include "viewer/ui/shared/qt_font.h"

#include <QFontDatabase>
#include <QStandardItem>

#include "viewer/ui/shared/item_fonts.h"
#include "widgets/text.h"

namespace rv::viewer {
namespace {

// The first installed face that writes Japanese, preferring the sans faces of Noto CJK.
QString JapaneseFace() {
  // Worked out on first use and kept for the rest of the process. It is empty when no installed
  // face writes Japanese, and then ToQFont adds no fallback.
  static const QString face = [] {
    QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& preferred : {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP")})
      if (japanese.contains(preferred)) return preferred;
    return japanese.isEmpty() ? QString() : japanese.front();
  }();
  return face;
}

}  // namespace

QStringList InstalledFaces() {
  QStringList faces = QFontDatabase::families();
  faces.sort(Qt::CaseInsensitive);
  return faces;
}

bool IsInstalledFace(const QString& face) { return QFontDatabase::families().contains(face, Qt::CaseInsensitive); }

QFont ToQFont(const CFont& font) {
  QFont qfont;
  QString face = Q(font.Name());
  // The stored face comes first, so that it is used wherever it is installed.
  QStringList faces{face};
  if (!IsInstalledFace(face) && !JapaneseFace().isEmpty()) faces.append(JapaneseFace());
  qfont.setFamilies(faces);
  qfont.setPointSizeF(font.Size());
  qfont.setBold(font.Bold());
  qfont.setItalic(font.Italic());
  qfont.setUnderline(font.Underline());
  qfont.setStrikeOut(font.Strikethrough());
  return qfont;
}

// Example: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF. Bits above the low three bytes are
// ignored, and ToRgbNumber reverses the packing.
QColor ToQColor(std::uint32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

std::uint32_t ToRgbNumber(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) | static_cast<std::uint32_t>(color.green()) << 8 |
         static_cast<std::uint32_t>(color.blue()) << 16;
}

void ApplyContentFont(QStandardItem& cell, int item) {
  std::optional<CFont> font = ReadContentFont(item);
  if (!font) return;
  cell.setFont(ToQFont(*font));
  cell.setForeground(ToQColor(font->Color()));
}

}  // namespace rv::viewer
