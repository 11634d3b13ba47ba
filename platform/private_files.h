// Folders and files of this user's own in places where other users can write too (the
// temporary folder): made so that nobody else can read them, never reached through a link
// someone else planted at their name, and removed through folder descriptors so that a link
// swapped in while a tree is being removed is itself removed, never followed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rv::files {

enum class Creation {
  kCreated,  // made by this call
  kTaken,    // something (a file, a folder, a link, a dangling link) has the name already
  kFailed,   // could not be made for another reason (no folder above it, no permission …)
};

// Makes the folder path, mode 0700; only its last component is made. A link at the name is
// never followed: the name counts as taken.
[[nodiscard]] Creation CreatePrivateFolder(std::string_view path);
// Makes the empty file path, mode 0600, exclusively and never through a link.
[[nodiscard]] Creation CreatePrivateFile(std::string_view path);

// The folder name in parent, this user's own and open to nobody else: made when missing;
// reused when it is a real folder (not a link) that this user owns and nobody else can write
// to, its mode then set to 0700. When the name is held by anything else (another user's
// folder, a link), a fresh "name-XXXXXX" is made instead. Empty when no folder can be had.
std::string OwnFolderIn(std::string_view parent, std::string_view name);

// The system's temporary folder ($TMPDIR, else /tmp) without trailing separators.
std::string TemporaryFolder();

// The folder for this program's work files: under $XDG_RUNTIME_DIR when that is set and is
// this user's own, else under the temporary folder with the user's number in its name.
std::string PrivateWorkRoot(std::string_view program);

// Called with the path of each folder the removal has found and is about to enter: lets a
// test change the tree between the listing and the removal.
using BeforeEntering = std::function<void(const std::string& folder)>;

// Removes path and everything below it as far as it can: what cannot be removed stays and
// the rest goes. Every folder is entered through a descriptor opened without following a
// link; a link, found or swapped in, is removed itself. False when something stayed.
bool RemoveTreeNoFollow(std::string_view path, const BeforeEntering& beforeEntering = {});

// Removes the folders in parent that a killed run left: those whose name passes isCandidate,
// that are real folders owned by this user, and whose lock file lockName inside exists and is
// held by no live process. Each is removed while this process holds its lock, so that two
// programs cleaning up at once never judge the same folder together. Returns how many went.
int RemoveAbandonedFolders(std::string_view parent,
                           const std::function<bool(std::string_view name)>& isCandidate,
                           std::string_view lockName, const BeforeEntering& beforeEntering = {});

// Removes the files in folder whose name begins with prefix that a killed run left: regular
// files owned by this user that no live process holds locked. Returns how many went.
int RemoveAbandonedFiles(std::string_view folder, std::string_view prefix);

}  // namespace rv::files
