#include "viewer/db/work_folder.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/private_files.h"

namespace rv::db {
namespace fs = std::filesystem;

namespace {

// The folder of this user's own that holds the work folders.
constexpr std::string_view kWorkRootName = "rvvw70";
// Far more viewers than one user runs: past it something is wrong with the folder.
constexpr int kMaxWorkFolders = 10000;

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

std::string TempFolder() { return files::PrivateWorkRoot(kWorkRootName); }

std::string CreateWorkFolder(std::string_view tempFolder) {
  if (tempFolder.empty()) return {};
  std::string base = files::Join(files::StripTrailingSeparators(tempFolder), kWorkFolderName);
  for (int number = 0; number < kMaxWorkFolders; ++number) {
    std::string candidate = number == 0 ? base : base + std::to_string(number);
    // Making only the last component claims the name atomically; whatever has the name
    // already (another viewer's folder, a killed run's, a planted link) is passed over and
    // never followed.
    switch (files::CreatePrivateFolder(candidate)) {
      case files::Creation::kTaken:
        continue;
      case files::Creation::kFailed:
        return {};
      case files::Creation::kCreated:
        break;
    }
    if (ClaimFolder(candidate)) return candidate;
    // Another viewer cleaning up at this instant took the fresh folder for an abandoned one
    // and holds or removed its lock: the next name. Else the lock file cannot be made here.
    if (files::FolderExists(candidate) && !files::IsFile(files::Join(candidate, kWorkFolderLockName))) {
      files::RemoveTreeNoFollow(candidate);
      return {};
    }
  }
  return {};
}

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
  files::RemoveTreeNoFollow(folder);
  auto held = HeldLocks().find(files::StripTrailingSeparators(folder));
  if (held != HeldLocks().end()) HeldLocks().erase(held);
}

int RemoveAbandonedWorkFolders(std::string_view tempFolder) {
  std::string parent = files::StripTrailingSeparators(tempFolder);
  if (parent.empty()) return 0;
  return files::RemoveAbandonedFolders(
      parent,
      [&parent](std::string_view name) {
        return IsWorkFolderName(name) && !HeldLocks().contains(files::Join(parent, name));
      },
      kWorkFolderLockName);
}

}  // namespace rv::db
