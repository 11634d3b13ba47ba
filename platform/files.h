// Files and paths. Paths are native ("/" separated). A failing file-system query counts as
// "does not exist"; a path split that cannot be made returns its input unchanged.
//
// Delivery files and folders are named in capitals by the standards, but a disc copied to
// Linux may read "index_c.xml" or "Photo/pic": FindChild and ResolveIgnoringCase look them up
// whatever their letter case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv::files {

inline constexpr char kSeparator = '/';

bool PathExists(std::string_view path);    // trimmed path not empty and something exists there
bool FolderExists(std::string_view path);
bool IsFile(std::string_view path);        // exists and is not a folder
bool IsSymbolicLink(std::string_view path);  // the path's last part is a symbolic link
// True when path is folder or lies below it once links and ".." are resolved (a file need not
// exist yet): the test that keeps what the programs write out of a delivery.
bool LiesInside(std::string_view path, std::string_view folder);
std::string StripTrailingSeparators(std::string_view path);  // every trailing "/" ("/" itself stays)
std::string ParentFolder(std::string_view path);  // before the last "/", or path itself
std::string FileNamePart(std::string_view path);  // after the last "/", or path itself
std::string BaseName(std::string_view path);      // file name without its last extension
std::string Extension(std::string_view path);     // after the last "."; whole text when none
// "/" for an absolute path, "//server/share" for a network path, empty otherwise.
std::string PathRoot(std::string_view path);
// Creates every missing folder along an absolute path; false for a relative path or failure.
bool CreateFolderTree(std::string_view path);
// The short form of a path; on this platform the path itself.
std::string ShortPathName(std::string_view path);
// Free bytes on the file system that holds root; 0 when unknown.
std::uint64_t FreeSpace(std::string_view root);
// Joins a folder and a relative name with one separator.
std::string Join(std::string_view folder, std::string_view name);

// The entry of folder whose name equals name ignoring ASCII letter case: the exact name
// first, then the first match in name order. Nothing when absent. A name holding a
// separator or equal to "." or ".." is never found.
std::optional<std::string> FindChild(std::string_view folder, std::string_view name);
// A relative path ("PHOTO/PIC/P0000001.JPG") resolved component by component with
// FindChild under root; nothing when a component is missing.
std::optional<std::string> ResolveIgnoringCase(std::string_view root, std::string_view relative);

struct Entry {
  std::string name;
  bool isFolder = false;
};
// The entries of a folder sorted by name (a stable order for every walk); empty on failure.
// Symbolic links to folders are listed as files so that walks never loop.
std::vector<Entry> ListFolder(std::string_view folder);

// True when path lies on an optical disc file system (iso9660, udf).
bool IsOnOpticalMedia(std::string_view path);
// Size of a file in bytes, or nothing.
std::optional<std::uint64_t> FileSize(std::string_view path);
// The whole file, or nothing when it cannot be read or is not a regular file (readable_file.h).
std::optional<std::string> ReadFile(std::string_view path);
// Removes a folder and everything in it; false on failure.
bool RemoveTree(std::string_view path);
// Writes bytes as the file path: first into a file beside it, which is then renamed over
// path, so that path is either the whole new file or what it was before. False on failure,
// with nothing left beside path.
bool WriteFileReplacing(std::string_view path, std::string_view bytes);

}  // namespace rv::files
