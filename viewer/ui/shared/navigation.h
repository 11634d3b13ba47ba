// The steps the photo window asks of the main window: through the photographs the main window
// shows and through the folders of its tree. Both windows speak of them, so they live below
// either.
#pragma once

namespace rv::viewer {

enum class PhotoStep { kFirstSelected, kFirst, kPrevious, kNext, kLast };
enum class FolderStep { kPrevious, kNext };

// The row (0-based) of the photograph a step lands on among count > 0 shown photographs, which
// then becomes the only one selected. firstSelectedRow is the row of the first selected
// photograph, -1 when it is not among those shown; with nothing selected every step lands on
// the first photograph. A step past either end stays on the end.
int StepTarget(PhotoStep step, bool anySelected, int firstSelectedRow, int count);

}  // namespace rv::viewer
