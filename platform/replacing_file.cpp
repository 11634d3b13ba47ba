#include "platform/replacing_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <type_traits>
#include <vector>

#include "platform/files.h"
#include "platform/private_files.h"

namespace rv::files {
namespace {

// Longest file name the file systems take.
constexpr std::size_t kNameMax = 255;
constexpr std::string_view kTemporaryInfix = ".part-";
constexpr std::size_t kRandomLength = 10;
constexpr int kCreationAttempts = 32;
constexpr std::size_t kCopyChunk = 1 << 20;

std::string SystemError(int number) { return std::strerror(number); }

std::string RandomName(std::size_t length) {
  static constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::array<unsigned char, 32> random{};
  if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
    // Without the system's randomness the exclusive creation still refuses a planted name.
    static unsigned serial = 0;
    unsigned seed = static_cast<unsigned>(::getpid()) * 2654435761u + ++serial;
    for (unsigned char& byte : random) byte = static_cast<unsigned char>(seed = seed * 1103515245u + 12345u);
  }
  std::string name;
  for (std::size_t i = 0; i < length; ++i) name += kLetters[random[i] % kLetters.size()];
  return name;
}

// The permissions a newly created file gets: the usual ones less the process's mask, read
// without changing it (changing it would race with the other threads).
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  return 0600;  // unknown: the safe choice
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

static_assert(std::is_same_v<ssize_t, std::ptrdiff_t>);

WriteCalls SystemWriteCalls() { return {::write, ::fsync}; }

std::string TemporaryPrefixOf(std::string_view target) {
  std::string name = FileNamePart(StripTrailingSeparators(target));
  // Room for the infix and the random part within the longest name.
  name.resize(std::min(name.size(), kNameMax - kTemporaryInfix.size() - kRandomLength));
  return name + std::string(kTemporaryInfix);
}

ReplacingFile::ReplacingFile(std::string_view target, WriteCalls calls)
    : target_(StripTrailingSeparators(target)), calls_(calls) {
  Create();
}

ReplacingFile::~ReplacingFile() {
  if (fd_ >= 0 && !committed_) ::unlinkat(folder_, temporaryName_.c_str(), 0);
  if (fd_ >= 0) ::close(fd_);
  if (folder_ >= 0) ::close(folder_);
}

bool ReplacingFile::Fail(std::string_view what) {
  if (error_.empty()) error_ = std::string(what);
  return false;
}

void ReplacingFile::Create() {
  std::string name = FileNamePart(target_);
  if (target_.empty() || name.empty() || name == "." || name == "..") {
    Fail(SystemError(EINVAL));
    return;
  }
  std::string folderPath = target_.find(kSeparator) == std::string::npos ? "." : ParentFolder(target_);
  folder_ = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    Fail(SystemError(errno));
    return;
  }
  std::string prefix = TemporaryPrefixOf(target_);
  RemoveAbandonedFiles(folderPath, prefix);
  for (int attempt = 0; attempt < kCreationAttempts; ++attempt) {
    std::string candidate = prefix + RandomName(kRandomLength);
    int fd = ::openat(folder_, candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;  // a name taken, planted or not: another one
      Fail(SystemError(errno));
      return;
    }
    // Another writer of the same target, cleaning up in the instant before the lock, may have
    // removed the new file: then it is not used.
    struct stat opened {}, named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0 ||
        ::fstatat(folder_, candidate.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(opened, named)) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    temporaryName_ = candidate;
    temporaryPath_ = Join(folderPath, candidate);
    return;
  }
  Fail(SystemError(EEXIST));
}

bool ReplacingFile::Write(std::string_view bytes) {
  if (!Ok()) return false;
  while (!bytes.empty()) {
    std::ptrdiff_t written = calls_.write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail(SystemError(errno));
    if (written == 0) return Fail(SystemError(ENOSPC));
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReplacingFile::CopyFrom(std::string_view source) {
  if (!Ok()) return false;
  int in = ::open(std::string(source).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return Fail(SystemError(errno));
  struct stat info {};
  if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(in);
    return Fail(SystemError(EINVAL));
  }
  std::vector<char> buffer(kCopyChunk);
  off_t copied = 0;
  for (;;) {
    ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      int number = errno;
      ::close(in);
      return Fail(SystemError(number));
    }
    if (got == 0) break;
    if (!Write(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
      ::close(in);
      return false;
    }
    copied += got;
  }
  ::close(in);
  // A source that changed its length while it was read is not a copy of it.
  if (copied != info.st_size) return Fail("the copy is not as long as its source");
  return true;
}

bool ReplacingFile::Commit() {
  if (!Ok()) return false;
  if (calls_.fsync(fd_) != 0) return Fail(SystemError(errno));
  std::string name = FileNamePart(target_);
  struct stat existing {};
  mode_t mode = ::fstatat(folder_, name.c_str(), &existing, 0) == 0 && S_ISREG(existing.st_mode)
                    ? existing.st_mode & 07777
                    : NewFileMode();
  if (::fchmod(fd_, mode) != 0) return Fail(SystemError(errno));
  // Renamed while still locked, so that no other writer takes it for a killed run's.
  if (::renameat(folder_, temporaryName_.c_str(), folder_, name.c_str()) != 0) return Fail(SystemError(errno));
  committed_ = true;
  // The new name on disk too; the file is in place whatever this answers.
  ::fsync(folder_);
  return true;
}

bool WriteFileReplacing(std::string_view path, std::string_view bytes, std::string* error) {
  ReplacingFile file(path);
  bool written = file.Write(bytes) && file.Commit();
  if (!written && error != nullptr) *error = file.Error();
  return written;
}

bool WriteFileReplacing(std::string_view path, std::string_view bytes) {
  return WriteFileReplacing(path, bytes, nullptr);
}

}  // namespace rv::files
