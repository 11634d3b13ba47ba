// New contents for a file that must never be seen half-written: they go into a temporary file
// beside the target, which takes the target's name only when every byte has reached the disk.
// Until then the target is what it was; on any failure the temporary file is removed and the
// target stays untouched.
//
// The temporary file is created exclusively under a random name and never through a link, so
// that a name planted in a shared folder can neither be written through nor make the write
// land elsewhere. It is readable by this user only while it is being written, and it is held
// locked: a later writer of the same target removes the temporaries that killed runs left
// (this user's, unlocked) and never one that is being written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rv::files {

// The calls through which the contents reach the disk; a test hands in failing ones. The
// write call is the system's write (its result type ssize_t is std::ptrdiff_t here).
struct WriteCalls {
  std::ptrdiff_t (*write)(int fd, const void* bytes, std::size_t count);
  int (*fsync)(int fd);
};
WriteCalls SystemWriteCalls();

class ReplacingFile {
 public:
  // Removes the temporaries killed runs left for target, then creates a new one.
  explicit ReplacingFile(std::string_view target, WriteCalls calls = SystemWriteCalls());
  // Removes the temporary file unless Commit succeeded.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Each step does nothing once a step has failed, and then fails too.
  [[nodiscard]] bool Write(std::string_view bytes);
  // Appends the whole of the file source; fails unless every one of its bytes was written.
  [[nodiscard]] bool CopyFrom(std::string_view source);
  // Flushes the temporary to disk, gives it the target's permissions (a new file's usual ones
  // when there is no target yet) and renames it over the target.
  [[nodiscard]] bool Commit();

  // What went wrong first, in the system's words ("No space left on device"); empty while
  // nothing has.
  const std::string& Error() const { return error_; }
  const std::string& TemporaryPath() const { return temporaryPath_; }

 private:
  bool Fail(std::string_view what);
  bool Ok() const { return fd_ >= 0 && error_.empty(); }
  void Create();

  std::string target_;
  std::string temporaryPath_;
  WriteCalls calls_;
  int folder_ = -1;  // the target's folder, where the temporary lies
  int fd_ = -1;      // the temporary, locked
  std::string temporaryName_;
  bool committed_ = false;
  std::string error_;
};

// Writes bytes as the file path through a ReplacingFile; on failure, why goes into *error.
// (files.h declares the form without the reason.)
[[nodiscard]] bool WriteFileReplacing(std::string_view path, std::string_view bytes, std::string* error);

// The prefix of the names of target's temporaries ("FILE.part-").
std::string TemporaryPrefixOf(std::string_view target);

}  // namespace rv::files
