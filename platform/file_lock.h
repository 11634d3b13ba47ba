// Advisory locks on files, held by a live process and dropped by the system when the process
// ends, however it ends: the way a program tells its work files from those a killed run left.
#pragma once

#include <string>
#include <string_view>

namespace rv::files {

// An exclusive lock on one file for as long as the object lives. The descriptor is not
// inherited by programs this process starts, so a started program never keeps it alive.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Creates path when it is missing and locks it without waiting; false when another
  // process holds it or the file cannot be made.
  bool Acquire(std::string_view path);
  void Release();
  bool IsHeld() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// True when some live process holds the lock on the existing file path. A missing file is
// held by nobody.
bool IsLockHeld(std::string_view path);

}  // namespace rv::files
