#include "platform/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace rv::files {

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
  }
  return *this;
}

ReadOpen ReadableFile::Open(std::string_view path) {
  Close();
  if (path.empty() || path.find('\0') != std::string_view::npos) return ReadOpen::kMissing;
  // O_NONBLOCK makes the open of a named pipe without a writer return at once.
  int fd = ::open(std::string(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadOpen::kMissing;
    // A named pipe or a socket may refuse the open itself.
    struct stat status {};
    if ((errno == ENXIO || errno == EOPNOTSUPP) && ::stat(std::string(path).c_str(), &status) == 0)
      return ReadOpen::kNotRegular;
    return ReadOpen::kUnreadable;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    ::close(fd);
    return ReadOpen::kUnreadable;
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    return ReadOpen::kNotRegular;
  }
  // Reads of a regular file block as usual from here on.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return ReadOpen::kUnreadable;
  }
  fd_ = fd;
  size_ = static_cast<std::uint64_t>(status.st_size);
  return ReadOpen::kOk;
}

bool ReadableFile::ReadAt(std::uint64_t offset, void* out, std::size_t count) const {
  if (fd_ < 0) return false;
  auto* bytes = static_cast<unsigned char*>(out);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::pread(fd_, bytes + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int ReadableFile::Release() { return std::exchange(fd_, -1); }

int ReadableFile::Duplicate() const { return fd_ < 0 ? -1 : ::fcntl(fd_, F_DUPFD_CLOEXEC, 0); }

void ReadableFile::Close() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  size_ = 0;
}

ReadOpen ReadWholeFile(std::string_view path, std::string& bytes, std::uint64_t maxBytes) {
  bytes.clear();
  ReadableFile file;
  if (ReadOpen opened = file.Open(path); opened != ReadOpen::kOk) return opened;
  if (file.Size() > maxBytes) return ReadOpen::kTooLarge;
  // The size at the open bounds the read: a file that grows meanwhile is read as it was.
  bytes.resize(static_cast<std::size_t>(file.Size()));
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::read(file.Descriptor(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      bytes.clear();
      return ReadOpen::kUnreadable;
    }
    if (n == 0) break;  // cut short meanwhile: what is there
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return ReadOpen::kOk;
}

}  // namespace rv::files
