#include "viewer/db/work_folder.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "platform/file_lock.h"
#include "platform/files.h"

namespace rv::db {
namespace fs = std::filesystem;

namespace {

// The locks of the work folders this process has made and not yet deleted.
std::map<std::string, files::FileLock, std::less<>>& HeldLocks() {
  static std::map<std::string, files::FileLock, std::less<>> locks;
  return locks;
}

// Locks a folder just made. False when the lock file vanished before the lock was taken:
// another viewer, cleaning up at that instant, took the fresh folder for an abandoned one.
bool ClaimFolder(const std::string& folder) {
  std::string lockPath = files::Join(folder, kWorkFolderLockName);
  files::FileLock lock;
  if (!lock.Acquire(lockPath) || !files::IsFile(lockPath)) return false;
  HeldLocks()[folder] = std::move(lock);
  return true;
}

bool IsWorkFolderName(std::string_view name) {
  if (name.substr(0, kWorkFolderName.size()) != kWorkFolderName) return false;
  for (char c : name.substr(kWorkFolderName.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string TempFolder() {
  std::error_code error;
  fs::path temp = fs::temp_directory_path(error);
  if (error) temp = "/tmp";
  return files::StripTrailingSeparators(temp.string());
}

std::string CreateWorkFolder(std::string_view tempFolder) {
  std::string base = files::Join(files::StripTrailingSeparators(tempFolder), kWorkFolderName);
  for (int number = 0;; ++number) {
    std::string candidate = number == 0 ? base : base + std::to_string(number);
    if (files::PathExists(candidate)) continue;
    std::error_code error;
    // Creating only the last component claims the name atomically: another viewer that
    // took it a moment ago makes this fail with the name present, and the next one is tried.
    if (!fs::create_directory(fs::path(candidate), error) && files::PathExists(candidate)) continue;
    if (!error && !ClaimFolder(candidate) && !files::PathExists(candidate)) continue;
    return candidate;
  }
}

namespace {

void DeleteContents(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      DeleteContents(it->path());
    }
    fs::remove(it->path(), ignored);
  }
}

}  // namespace

void DeleteWorkFolder(std::string_view folder) {
  if (folder.empty()) return;
  fs::path target(folder);
  std::error_code error;
  // A process whose current folder lies inside the work folder would keep it in use.
  fs::path current = fs::current_path(error);
  if (!error) {
    auto relative = current.lexically_relative(target);
    if (!relative.empty() && *relative.begin() != "..") fs::current_path(target.parent_path(), error);
  }
  DeleteContents(target);
  fs::remove(target, error);
  auto held = HeldLocks().find(files::StripTrailingSeparators(folder));
  if (held != HeldLocks().end()) HeldLocks().erase(held);
}

int RemoveAbandonedWorkFolders(std::string_view tempFolder) {
  int removed = 0;
  for (const files::Entry& entry : files::ListFolder(tempFolder)) {
    if (!entry.isFolder || !IsWorkFolderName(entry.name)) continue;
    std::string folder = files::Join(tempFolder, entry.name);
    std::string lockPath = files::Join(folder, kWorkFolderLockName);
    if (HeldLocks().contains(folder) || !files::IsFile(lockPath)) continue;
    // Holding the lock while deleting keeps a second viewer that cleans up at the same
    // moment from judging the folder at the same time.
    files::FileLock lock;
    if (!lock.Acquire(lockPath)) continue;
    DeleteWorkFolder(folder);
    ++removed;
  }
  return removed;
}

}  // namespace rv::db
