// The private work folder of one open delivery: it holds the photo database and the images
// the viewer makes, and it is deleted, everything in it, when the delivery is closed.
#pragma once

#include <string>
#include <string_view>

namespace rv::db {

inline constexpr std::string_view kWorkFolderName = "rvvwdt";
// The file in a work folder that its process holds locked for as long as the folder is in use.
inline constexpr std::string_view kWorkFolderLockName = "inuse.lock";

// The user's temporary folder without trailing separators.
std::string TempFolder();

// Creates the first free folder of "rvvwdt", "rvvwdt1", "rvvwdt2", … in tempFolder and
// returns its path. A name that exists already, left over from an earlier run or in use by
// another viewer, is never reused. The path is returned even when creating it failed; the
// caller then fails on its next step. This process holds the folder's lock until
// DeleteWorkFolder, so that no other viewer takes the folder for one a killed run left.
std::string CreateWorkFolder(std::string_view tempFolder = TempFolder());

// Deletes folder and everything in it as far as it can: a file or folder that cannot be
// deleted stays and the rest goes. Symbolic links are removed, never followed.
void DeleteWorkFolder(std::string_view folder);

// Deletes the work folders in tempFolder that a process which has ended left behind: those
// whose lock file exists and is held by no live process. A folder in use, or one without a
// lock file (being made at this moment, or not a work folder of ours), is left alone.
// Returns how many were deleted.
int RemoveAbandonedWorkFolders(std::string_view tempFolder = TempFolder());

}  // namespace rv::db
