// The viewer's start and end: the start-up file, the splash window with the colour-depth
// check, the program folder, the clean-up of work folders that killed viewers left, and the
// main window until it closes.
#pragma once

#include <memory>
#include <string>

class QSplashScreen;
class QWidget;

namespace rv::viewer {

// Runs the viewer; commandLinePath is the non-option arguments joined by one blank.
int RunViewer(int& argc, char** argv, const std::string& commandLinePath);

// The splash window: the program's name, borderless, without a task-bar entry, on top of the
// program's windows, centred at a third of the free height; a click closes it.
std::unique_ptr<QSplashScreen> MakeSplash();

// Closes the splash and then shows the main window. The splash stays on top of every window of
// the program, and the main window's first activation may open the modal import wizard, which
// would then lie under it and take every click: so the splash is gone before anything else
// shows.
void ShowMainWindowAfterSplash(std::unique_ptr<QSplashScreen> splash, QWidget& window);

// Warns, over parent, when the screen shows fewer than 24 bits per pixel and the setting
// "ColorCheck" asks for the check.
void CheckColourDepth(QWidget* parent, int bitsPerPixel);

}  // namespace rv::viewer
