// The look of a wizard page, shared by the programs' wizards: either a picture beside the page
// with a large heading, or a white header band with heading, subtitle and a small picture.
#pragma once

#include <QString>

class QFrame;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

namespace rv::widgets {

// A page with the tall picture on its left; subtitle may be empty.
QWidget* SidePicturePage(const QString& heading, const QString& subtitle, QLayout* body);
// A page under a header band.
QWidget* HeaderBandPage(const QString& heading, const QString& subtitle, QLayout* body);

QLabel* WrappedLabel(const QString& text);
QFrame* HorizontalRule();
// A wizard button that does not become the default button by taking the focus.
QPushButton* WizardButton(const char* objectName, const QString& text);

}  // namespace rv::widgets
