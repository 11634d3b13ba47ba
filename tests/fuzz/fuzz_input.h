// What the fuzz targets share: one input cut into the several files a delivery holds, and a
// private folder those files are written into.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace rv::fuzz {

// The line between two files of one input. Seeds hold it, so mutations mostly keep it.
inline constexpr std::string_view kPartMarker = "\n--8<--\n";

// A broken promise of the code under test: a crash the fuzzer and the replay both notice.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

// Well-formed UTF-8 without surrogates or overlong forms.
inline bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80                   ? 1
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                         : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5 ? 4
                                                       : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
      return false;
    i += length;
  }
  return true;
}

inline void ExpectUtf8(std::string_view text, const char* what) {
  if (!IsUtf8(text)) Fail(what);
}

// The first count parts of input; missing parts are empty, the last part keeps the rest.
inline std::vector<std::string_view> SplitParts(std::string_view input, std::size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    std::size_t at = input.find(kPartMarker);
    if (at == std::string_view::npos) break;
    parts.push_back(input.substr(0, at));
    input.remove_prefix(at + kPartMarker.size());
  }
  parts.push_back(input);
  parts.resize(count);
  return parts;
}

// The first byte of input as a choice among count, and the rest.
inline std::size_t TakeChoice(std::string_view& input, std::size_t count) {
  if (input.empty()) return 0;
  auto choice = static_cast<unsigned char>(input.front()) % count;
  input.remove_prefix(1);
  return choice;
}

// A folder of this process in memory (/dev/shm when there is one), emptied for every input
// and removed at exit, so that millions of runs neither wear a disk nor leave files behind.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "rvfuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }

  void Clear() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path_, error))
      std::filesystem::remove_all(entry.path(), error);
  }

  // Names, sizes and modification times of everything in the folder: code that only reads
  // leaves it unchanged.
  std::string Snapshot() const {
    std::string out;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      out += it->path().string();
      if (it->is_regular_file(error)) {
        out += ' ' + std::to_string(it->file_size(error));
        out += ' ' + std::to_string(it->last_write_time(error).time_since_epoch().count());
      }
      out += '\n';
    }
    return out;
  }

  // Writes bytes to a path relative to the folder, creating the folders on the way.
  std::string Write(std::string_view relative, std::string_view bytes) {
    std::filesystem::path path = std::filesystem::path(path_) / std::string(relative);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

 private:
  std::string path_;
};

inline ScratchFolder& Scratch() {
  static ScratchFolder folder;
  return folder;
}

}  // namespace rv::fuzz
