// The viewer's start and end: the start-up file, the splash window with the colour-depth
// check, the program folder, the clean-up of work folders that killed viewers left, and the
// main window until it closes.
#pragma once

#include <string>

class QWidget;

namespace rv::viewer {

// Runs the viewer; commandLinePath is the non-option arguments joined by one blank.
int RunViewer(int& argc, char** argv, const std::string& commandLinePath);

// Warns, over parent, when the screen shows fewer than 24 bits per pixel and the setting
// "ColorCheck" asks for the check.
void CheckColourDepth(QWidget* parent, int bitsPerPixel);

}  // namespace rv::viewer
