/*
 * Builds the parts of wizard pages as parentless widgets that the caller adds to a wizard. Each
 * page lays out the caller's body layout, which it takes over, either beside a tall picture or
 * under a white header band and a rule. The picture labels share one gradient style sheet.
 * Headings, subtitles and pictures receive object names, so the same part has the same name on
 * either kind of page.
 */
#include "widgets/wizard_pages.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/window_geometry.h"

namespace rv::widgets {
namespace {

// At 96 dpi this gives a picture 164 pixels wide.
constexpr int kSidePictureTwips = 2460;
constexpr int kBandPicturePixels = 48;
const char* const kPictureStyle =
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #0b3d91, stop:1 #5fa8e8);";

QLabel* Picture(const char* objectName) {
  auto* picture = new QLabel;
  picture->setObjectName(objectName);
  picture->setStyleSheet(kPictureStyle);
  return picture;
}

QWidget* HeaderBand(const QString& heading, const QString& subtitle) {
  auto* band = new QWidget;
  // Without autofill the white palette colour would not be painted behind the band.
  band->setAutoFillBackground(true);
  QPalette palette = band->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  band->setPalette(palette);
  auto* title = new QLabel(heading);
  title->setObjectName("lblHeading");
  title->setStyleSheet("font-weight: bold;");
  auto* text = WrappedLabel(subtitle);
  text->setObjectName("lblSubtitle");
  // Indents the subtitle so that it sits further in than the bold heading above it.
  text->setIndent(16);
  QLabel* picture = Picture("picSmall");
  picture->setFixedSize(kBandPicturePixels, kBandPicturePixels);
  auto* texts = new QVBoxLayout;
  texts->addWidget(title);
  texts->addWidget(text);
  auto* layout = new QHBoxLayout(band);
  // Stretch 1 gives the texts all spare width, so the picture keeps its fixed 48 pixels at the
  // right.
  layout->addLayout(texts, 1);
  layout->addWidget(picture);
  return band;
}

}  // namespace

QLabel* WrappedLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

QFrame* HorizontalRule() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QPushButton* WizardButton(const char* objectName, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  return button;
}

QWidget* SidePicturePage(const QString& heading, const QString& subtitle, QLayout* body) {
  auto* page = new QWidget;
  QLabel* title = WrappedLabel(heading);
  title->setObjectName("lblHeading");
  title->setStyleSheet("font-weight: bold; font-size: 13pt;");
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(16, 12, 16, 8);
  texts->addWidget(title);
  // An empty subtitle adds no label, so the spacing follows the heading directly.
  if (!subtitle.isEmpty()) {
    QLabel* below = WrappedLabel(subtitle);
    below->setObjectName("lblSubtitle");
    texts->addWidget(below);
  }
  texts->addSpacing(12);
  texts->addLayout(body, 1);
  QLabel* picture = Picture("picLarge");
  picture->setFixedWidth(TwipsToPixels(kSidePictureTwips));
  auto* layout = new QHBoxLayout(page);
  // Zero margins let the picture reach the page's edges; the texts keep their own margins.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture);
  layout->addLayout(texts, 1);
  return page;
}

QWidget* HeaderBandPage(const QString& heading, const QString& subtitle, QLayout* body) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  // Zero margins and spacing let the band and the rule span the full width with no gaps; the body
  // gets its margins here instead.
  layout->setSpacing(0);
  layout->addWidget(HeaderBand(heading, subtitle));
  layout->addWidget(HorizontalRule());
  body->setContentsMargins(24, 12, 24, 8);
  // Stretch 1 gives the body all the page's spare height, so the band keeps its natural height.
  layout->addLayout(body, 1);
  return page;
}

}  // namespace rv::widgets
