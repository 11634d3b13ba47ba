// The caption buttons of the programs' fixed dialogs: none at all, or the close box alone. No
// fixed dialog offers minimise or maximise: a modal dialog minimised takes its owner with it,
// and the program seems gone.
#pragma once

#include <Qt>

class QWidget;

namespace rv::widgets {

enum class CaptionButtons { kNone, kCloseOnly };

// The window flags of a fixed dialog with these caption buttons.
Qt::WindowFlags FixedDialogFlags(CaptionButtons buttons);

// Gives dialog those flags. Some X11 window managers (openbox) draw minimise and close on every
// dialog whatever its flags ask; there the dialog is also typed as a window that has no
// minimise, and is given the focus when it shows, which such windows do not get by themselves.
void UseCaptionButtons(QWidget& dialog, CaptionButtons buttons);

}  // namespace rv::widgets
