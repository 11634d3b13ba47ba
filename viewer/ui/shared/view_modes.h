// How the main window shows photographs (one, two or three to a row, thumbnails, the detail
// list) and which page it shows (a folder's list or the search). The thumbnail grid draws by
// the view mode and the commands switch both, so they live below either.
#pragma once

namespace rv::viewer {

enum class ViewMode { kOne = 1, kTwo = 2, kThree = 3, kThumbnails = 6, kDetails = 7 };
enum class ShowMode { kFolderList = 0, kSearch = 2 };

}  // namespace rv::viewer
