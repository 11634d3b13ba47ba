// A fresh folder under the temporary folder for one test, removed with everything in it when
// the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace rv::db::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rv_dbtest_XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// Names, sizes and modification times of everything below folder: code that only reads
// leaves it unchanged.
inline std::string TreeSnapshot(const std::string& folder) {
  std::string out;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    out += it->path().string();
    if (it->is_regular_file(error))
      out += ' ' + std::to_string(it->file_size(error)) + ' ' +
             std::to_string(it->last_write_time(error).time_since_epoch().count());
    out += '\n';
  }
  return out;
}

}  // namespace rv::db::testing
