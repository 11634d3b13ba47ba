// The private work folder of one open delivery: it holds the photo database and the images
// the viewer makes, and it is deleted, everything in it, when the delivery is closed.
#pragma once

#include <string>
#include <string_view>

namespace rv::db {

inline constexpr std::string_view kWorkFolderName = "rvvwdt";
// The file in a work folder that its process holds locked for as long as the folder is in use.
inline constexpr std::string_view kWorkFolderLockName = "inuse.lock";

// The folder that holds this user's work folders: "rvvw70" under $XDG_RUNTIME_DIR when that
// is set and the user's own, else "rvvw70-UID" in the temporary folder; a real folder owned by
// the user, mode 0700, so that no other user can read a work folder or plant a name in it.
// Empty when no such folder can be had.
std::string TempFolder();

// Creates the first free folder of "rvvwdt", "rvvwdt1", "rvvwdt2", … in tempFolder, mode
// 0700, and returns its path. A name that exists already, left over from an earlier run, in
// use by another viewer, or a link, is never reused nor followed. Empty when no folder could
// be made. This process holds the folder's lock until DeleteWorkFolder, so that no other
// viewer takes the folder for one a killed run left.
std::string CreateWorkFolder(std::string_view tempFolder = TempFolder());

// Deletes folder and everything in it as far as it can: a file or folder that cannot be
// deleted stays and the rest goes. Symbolic links are removed, never followed.
void DeleteWorkFolder(std::string_view folder);

// Deletes the work folders in tempFolder that a process which has ended left behind: real
// folders (not links) of this user whose lock file exists and is held by no live process. A
// folder in use, one without a lock file (being made at this moment, or not a work folder of
// ours) and another user's folder are left alone. Removal goes through folder descriptors and
// never follows a link. Returns how many were deleted.
int RemoveAbandonedWorkFolders(std::string_view tempFolder = TempFolder());

}  // namespace rv::db
