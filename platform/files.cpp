/*
 * Path queries and file helpers over std::filesystem and POSIX calls, each passing an error_code
 * so that a failing query reads as false, zero, empty or nothing rather than throwing. The path
 * splitters work on the text alone and never touch the disc. Case-blind lookup runs from
 * ResolveIgnoringCase, one component at a time, through FindChild, which tries the exact name
 * first and then scans the sorted entries from ListFolder.
 */
#include "platform/files.h"

#include <sys/statvfs.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/readable_file.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace rv::files {
namespace {

// Bytes are cast to unsigned char before std::tolower, so bytes above 127 are never passed as
// negative values.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// On error the returned status reports no file, so the exists and is_directory tests that use it
// come out false.
fs::file_status Status(std::string_view path) {
  std::error_code ec;
  return fs::status(fs::path(std::string(path)), ec);
}

}  // namespace

bool PathExists(std::string_view path) {
  // Only the emptiness test uses the trimmed text; the lookup itself uses the path exactly as
  // given.
  return !text::TrimCWhitespace(path).empty() && fs::exists(Status(path));
}

bool LiesInside(std::string_view path, std::string_view folder) {
  if (path.empty() || folder.empty()) return false;
  std::error_code error;
  // Links and ".." are resolved for the part that exists, and the rest is normalised by text, so
  // "/d/x/../new.jpg" becomes "/d/new.jpg" even when that file has not been made yet.
  fs::path inner = fs::weakly_canonical(fs::path(std::string(path)), error);
  if (error) return false;
  fs::path outer = fs::weakly_canonical(fs::path(std::string(folder)), error);
  if (error) return false;
  // "/d/" names the folder "/d"; its empty last part would match no file inside it.
  if (!outer.has_filename()) outer = outer.parent_path();
  // Paths are compared element by element, not character by character, so "/d2/a" is not inside
  // "/d". A path equal to the folder counts as inside.
  auto [end, unused] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return end == outer.end();
}

bool FolderExists(std::string_view path) { return !path.empty() && fs::is_directory(Status(path)); }

bool IsFile(std::string_view path) {
  auto status = Status(path);
  return !path.empty() && fs::exists(status) && !fs::is_directory(status);
}

bool IsSymbolicLink(std::string_view path) {
  std::error_code ec;
  return !path.empty() && fs::is_symlink(fs::symlink_status(fs::path(std::string(path)), ec));
}

std::string StripTrailingSeparators(std::string_view path) {
  while (path.size() > 1 && path.back() == kSeparator) path.remove_suffix(1);
  return std::string(path);
}

std::string ParentFolder(std::string_view path) {
  auto pos = path.rfind(kSeparator);
  if (pos == std::string_view::npos) return std::string(path);
  // "/x" gives "/" and "a/b" gives "a"; a name with no separator comes back whole.
  return pos == 0 ? std::string(1, kSeparator) : std::string(path.substr(0, pos));
}

std::string FileNamePart(std::string_view path) {
  auto pos = path.rfind(kSeparator);
  return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string BaseName(std::string_view path) {
  std::string name = FileNamePart(path);
  // The dot is searched only in the file name, so a dot in a folder name is never taken; ".hidden"
  // gives "".
  auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string Extension(std::string_view path) {
  auto dot = path.rfind('.');
  return std::string(dot == std::string_view::npos ? path : path.substr(dot + 1));
}

std::string PathRoot(std::string_view path) {
  if (path.size() > 2 && path[0] == kSeparator && path[1] == kSeparator) {
    auto server = path.find(kSeparator, 2);
    if (server == std::string_view::npos) return std::string(path);
    auto share = path.find(kSeparator, server + 1);
    // For "//srv/share/a" the result is "//srv/share"; with no separator after the share, substr
    // takes the whole path.
    return std::string(path.substr(0, share));
  }
  return !path.empty() && path[0] == kSeparator ? std::string(1, kSeparator) : std::string();
}

bool CreateFolderTree(std::string_view path) {
  if (path.empty() || path[0] != kSeparator) return false;
  std::error_code ec;
  fs::create_directories(fs::path(std::string(path)), ec);
  // An existing folder is not an error, so the result comes from ec together with a final
  // FolderExists check.
  return !ec && FolderExists(path);
}

std::string ShortPathName(std::string_view path) { return std::string(path); }

std::uint64_t FreeSpace(std::string_view root) {
  struct statvfs info {};
  if (statvfs(std::string(root).c_str(), &info) != 0) return 0;
  // Counts the blocks open to unprivileged users, multiplied by the fragment size.
  return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::string Join(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (!out.empty() && out.back() != kSeparator) out += kSeparator;
  out += name;
  return out;
}

std::optional<std::string> FindChild(std::string_view folder, std::string_view name) {
  // The checks keep the lookup to a single level of folder; a NUL byte would cut the path short in
  // the C library.
  if (name.empty() || name == "." || name == ".." || name.find(kSeparator) != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return std::nullopt;
  std::string exact = Join(folder, name);
  if (PathExists(exact)) return exact;
  for (const Entry& entry : ListFolder(folder))
    if (EqualIgnoringAsciiCase(entry.name, name)) return Join(folder, entry.name);
  return std::nullopt;
}

std::optional<std::string> ResolveIgnoringCase(std::string_view root, std::string_view relative) {
  std::string current(root);
  std::size_t start = 0;
  // The <= also handles the part after the last separator. Empty parts such as "A//B" are skipped,
  // and an empty relative path returns root.
  while (start <= relative.size()) {
    std::size_t end = relative.find(kSeparator, start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (!part.empty()) {
      auto next = FindChild(current, part);
      if (!next) return std::nullopt;
      current = *next;
    }
    start = end + 1;
  }
  return current;
}

std::vector<Entry> ListFolder(std::string_view folder) {
  std::vector<Entry> entries;
  std::error_code ec;
  fs::directory_iterator it(fs::path(std::string(folder)), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    // The link test uses the entry's own link status, so a link to a folder is listed as a file; a
    // failed test reads as false.
    bool isFolder = it->is_directory(typeEc) && !it->is_symlink(typeEc);
    entries.push_back({it->path().filename().string(), isFolder});
  }
  // Byte order puts capitals before lower case, and this order decides which entry FindChild
  // returns first.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

bool IsOnOpticalMedia(std::string_view path) {
  struct statfs info {};
  if (statfs(std::string(path).c_str(), &info) != 0) return false;
  constexpr long kIso9660 = 0x9660;
  constexpr long kUdf = 0x15013346;
  return info.f_type == kIso9660 || info.f_type == kUdf;
}

std::optional<std::uint64_t> FileSize(std::string_view path) {
  std::error_code ec;
  auto size = fs::file_size(fs::path(std::string(path)), ec);
  if (ec) return std::nullopt;
  return size;
}

std::optional<std::string> ReadFile(std::string_view path) {
  std::string bytes;
  if (ReadWholeFile(path, bytes) != ReadOpen::kOk) return std::nullopt;
  return bytes;
}

bool RemoveTree(std::string_view path) {
  std::error_code ec;
  fs::remove_all(fs::path(std::string(path)), ec);
  return !ec;
}

}  // namespace rv::files
