#include "platform/private_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace rv::files {
namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

Descriptor OpenFolder(std::string_view path) {
  return Descriptor(::open(std::string(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Creation CreationOf(int result) {
  if (result == 0) return Creation::kCreated;
  return errno == EEXIST ? Creation::kTaken : Creation::kFailed;
}

// A real folder that this user owns and that nobody else can change.
bool IsOwnFolder(const struct stat& info) {
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The names in an open folder, without "." and "..". The descriptor is the caller's still.
std::vector<std::string> NamesIn(int folder) {
  std::vector<std::string> names;
  int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return names;
  DIR* listing = ::fdopendir(copy);
  if (listing == nullptr) {
    ::close(copy);
    return names;
  }
  ::rewinddir(listing);
  while (const dirent* entry = ::readdir(listing)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(listing);
  return names;
}

bool RemoveEntryAt(int parent, const std::string& name, const std::string& path,
                   const BeforeEntering& beforeEntering);

bool RemoveContentsOf(int folder, const std::string& path, const BeforeEntering& beforeEntering) {
  bool all = true;
  for (const std::string& name : NamesIn(folder))
    all = RemoveEntryAt(folder, name, Join(path, name), beforeEntering) && all;
  return all;
}

bool RemoveEntryAt(int parent, const std::string& name, const std::string& path,
                   const BeforeEntering& beforeEntering) {
  struct stat info {};
  if (::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (!S_ISDIR(info.st_mode)) return ::unlinkat(parent, name.c_str(), 0) == 0 || errno == ENOENT;
  if (beforeEntering) beforeEntering(path);
  Descriptor folder(::openat(parent, name.c_str(), kFolderFlags));
  if (!folder.ok()) {
    // Listed as a folder, now something else: a link put in its place is removed, not followed.
    if (errno == ELOOP || errno == ENOTDIR) return ::unlinkat(parent, name.c_str(), 0) == 0;
    return errno == ENOENT;
  }
  bool all = RemoveContentsOf(folder.get(), path, beforeEntering);
  return ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 && all;
}

// Holds the lock of a folder's lock file when no live process holds it: the file must be a
// regular file inside the open folder, reached without following a link.
Descriptor LockOfAbandoned(int folder, std::string_view lockName) {
  Descriptor lock(::openat(folder, std::string(lockName).c_str(),
                           O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!lock.ok() || ::fstat(lock.get(), &info) != 0 || !S_ISREG(info.st_mode)) return Descriptor();
  if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) return Descriptor();
  return lock;
}

}  // namespace

Creation CreatePrivateFolder(std::string_view path) {
  return CreationOf(::mkdir(std::string(path).c_str(), 0700));
}

Creation CreatePrivateFile(std::string_view path) {
  int fd = ::open(std::string(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  Creation result = CreationOf(fd >= 0 ? 0 : -1);
  if (fd >= 0) ::close(fd);
  return result;
}

std::string OwnFolderIn(std::string_view parent, std::string_view name) {
  std::string path = Join(StripTrailingSeparators(parent), name);
  if (CreatePrivateFolder(path) != Creation::kFailed) {
    Descriptor folder(::open(path.c_str(), kFolderFlags));
    struct stat info {};
    if (folder.ok() && ::fstat(folder.get(), &info) == 0 && IsOwnFolder(info)) {
      if ((info.st_mode & 07777) == 0700 || ::fchmod(folder.get(), 0700) == 0) return path;
    }
  }
  // Someone else holds the name: a folder of a random name cannot have been prepared.
  std::string pattern = path + "-XXXXXX";
  return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

std::string PrivateWorkRoot(std::string_view program) {
  // The runtime folder is the user's alone by definition; one that is not is not used.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    Descriptor folder(::open(runtime, kFolderFlags));
    struct stat info {};
    if (folder.ok() && ::fstat(folder.get(), &info) == 0 && IsOwnFolder(info) &&
        (info.st_mode & 077) == 0) {
      std::string own = OwnFolderIn(runtime, program);
      if (!own.empty()) return own;
    }
  }
  return OwnFolderIn(TemporaryFolder(), std::string(program) + "-" + std::to_string(::geteuid()));
}

std::string TemporaryFolder() {
  std::error_code error;
  std::string temp = std::filesystem::temp_directory_path(error).string();
  return error || temp.empty() ? "/tmp" : StripTrailingSeparators(temp);
}

bool RemoveTreeNoFollow(std::string_view path, const BeforeEntering& beforeEntering) {
  std::string whole = StripTrailingSeparators(path);
  if (whole.empty() || whole == "/") return false;
  std::string name = FileNamePart(whole);
  std::string parentPath = whole.find(kSeparator) == std::string::npos ? "." : ParentFolder(whole);
  if (name.empty() || name == "." || name == "..") return false;
  Descriptor parent = OpenFolder(parentPath);
  if (!parent.ok()) return false;
  return RemoveEntryAt(parent.get(), name, whole, beforeEntering);
}

int RemoveAbandonedFolders(std::string_view parentPath,
                           const std::function<bool(std::string_view name)>& isCandidate,
                           std::string_view lockName, const BeforeEntering& beforeEntering) {
  Descriptor parent = OpenFolder(parentPath);
  if (!parent.ok()) return 0;
  int removed = 0;
  for (const std::string& name : NamesIn(parent.get())) {
    if (!isCandidate(name)) continue;
    // Opened without following a link, then judged by what was opened: a folder swapped for
    // something else after the listing is never the one judged.
    Descriptor folder(::openat(parent.get(), name.c_str(), kFolderFlags));
    struct stat info {};
    if (!folder.ok() || ::fstat(folder.get(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
      continue;
    Descriptor lock = LockOfAbandoned(folder.get(), lockName);
    if (!lock.ok()) continue;
    std::string path = Join(StripTrailingSeparators(parentPath), name);
    RemoveContentsOf(folder.get(), path, beforeEntering);
    if (::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR) == 0) ++removed;
  }
  return removed;
}

int RemoveAbandonedFiles(std::string_view folderPath, std::string_view prefix) {
  Descriptor folder = OpenFolder(folderPath);
  if (!folder.ok() || prefix.empty()) return 0;
  int removed = 0;
  for (const std::string& name : NamesIn(folder.get())) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    Descriptor file(::openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {}, named {};
    if (!file.ok() || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_uid != ::geteuid() || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
      continue;
    // The name must still be the file judged and locked.
    if (::fstatat(folder.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
      continue;
    if (::unlinkat(folder.get(), name.c_str(), 0) == 0) ++removed;
  }
  return removed;
}

}  // namespace rv::files
