// The questions a photo check asks while it tests the photo and drawing files of a delivery
// that spans several media. The windows answer them with the media prompt and the file prompt;
// a run without windows answers with HeadlessPrompts.
#pragma once

#include <string>

namespace rv::check {

class CheckPrompts {
 public:
  enum class MediaAnswer { kResume, kIgnore, kCancel };
  enum class FileAnswer { kRetry, kIgnore, kIgnoreAll };

  virtual ~CheckPrompts() = default;
  // The medium that holds the next files is not in place. sourceFolder holds the folder
  // looked in; on Resume it holds the folder to look in next (which may be any other folder
  // the user chose). Ignore goes on with the medium's files without waiting; Cancel stops the
  // whole check.
  virtual MediaAnswer AskForMedium(const std::string& message, std::string& sourceFolder) = 0;
  // One file is missing. Retry looks again; Ignore notes it; IgnoreAll notes it and every
  // later missing file without asking.
  virtual FileAnswer AskMissingFile(const std::string& message) = 0;
};

// The answers of a run without windows: a missing medium is skipped, missing files are noted.
class HeadlessPrompts : public CheckPrompts {
 public:
  MediaAnswer AskForMedium(const std::string&, std::string&) override {
    return MediaAnswer::kIgnore;
  }
  FileAnswer AskMissingFile(const std::string&) override { return FileAnswer::kIgnoreAll; }
};

}  // namespace rv::check
