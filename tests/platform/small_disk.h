// A file system of its own, a few hundred kilobytes large, for the tests of writes that run out
// of space. Mounting one needs the administrator's rights: where they are missing, Mounted()
// is false and the test skips.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace rv::testing {

class SmallDisk {
 public:
  explicit SmallDisk(std::string folder, std::size_t bytes = 512 * 1024) : path_(std::move(folder)) {
    std::error_code ignored;
    std::filesystem::create_directories(path_, ignored);
    std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& path() const { return path_; }

  // Fills the disk with a file of its own until at most leave bytes are free.
  bool Fill(std::size_t leave = 0) {
    std::string filler = path_ + "/filler";
    int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::vector<char> block(4096, 'f');
    off_t size = 0;
    for (;;) {
      ssize_t written = ::write(fd, block.data(), block.size());
      if (written <= 0) break;
      size += written;
    }
    bool full = errno == ENOSPC;
    if (full && leave > 0) full = ::ftruncate(fd, size > static_cast<off_t>(leave) ? size - static_cast<off_t>(leave) : 0) == 0;
    ::close(fd);
    return full;
  }

 private:
  std::string path_;
  bool mounted_ = false;
};

}  // namespace rv::testing
