// Opening a file that comes from outside the program for reading: a delivery's files, a file
// the user chose, the settings file. A named pipe, a device or a socket in its place would
// block open() or read() for good and freeze whoever asked, so the file is opened without
// waiting and refused unless it is a regular file; only then do its reads block as usual (a
// regular file's reads always end).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rv::files {

// The words shown for a path that names something other than a regular file.
inline constexpr std::string_view kNotARegularFile = "通常のファイルではありません。";

enum class ReadOpen {
  kOk,
  kMissing,     // nothing there
  kNotRegular,  // a folder, a named pipe, a device, a socket
  kUnreadable,  // there, but it cannot be opened or read (permissions, I/O error)
  kTooLarge,    // ReadWholeFile: larger than the caller allows
};

// A regular file open for reading; closed when the object ends.
class ReadableFile {
 public:
  ReadableFile() = default;
  ~ReadableFile() { Close(); }
  ReadableFile(ReadableFile&& other) noexcept;
  ReadableFile& operator=(ReadableFile&& other) noexcept;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  // Closes whatever is open, then opens path (links followed) without waiting, and keeps it
  // only when it is a regular file.
  [[nodiscard]] ReadOpen Open(std::string_view path);
  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  // The size when the file was opened.
  std::uint64_t Size() const { return size_; }
  // Reads count bytes at offset into out; false when fewer are there or the read failed.
  [[nodiscard]] bool ReadAt(std::uint64_t offset, void* out, std::size_t count) const;
  // Hands the descriptor to the caller, who closes it; the object is closed afterwards.
  int Release();
  // A second descriptor of the same open file (closed on exec) for a reader that closes its
  // own, while this object keeps reading at offsets; -1 on failure.
  int Duplicate() const;
  void Close();

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

// The whole of the regular file at path into bytes, when it holds at most maxBytes.
[[nodiscard]] ReadOpen ReadWholeFile(std::string_view path, std::string& bytes,
                                     std::uint64_t maxBytes = UINT64_MAX);

}  // namespace rv::files
