#include "viewer/db/work_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace rv::db {
namespace fs = std::filesystem;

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
}

}  // namespace rv::db
