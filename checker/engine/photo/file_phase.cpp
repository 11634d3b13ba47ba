/*
 * Runs the image checks over the listed files, medium by medium. FilePhase groups file indexes by
 * medium and takes each medium's first file as proof that the medium is in place, prompting until
 * that file is found, ignored or cancelled. It then locates and checks each file of the medium.
 * Folder lookups are built lazily for each kind, photo or drawing, and are dropped whenever the
 * source folder changes or the user retries a missing file.
 */
#include "checker/engine/photo/file_phase.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "checker/engine/findings.h"
#include "common/image_files.h"
#include "platform/files.h"

namespace rv::check::photo {
namespace {

// A folder chosen at the media prompt, found whatever its letter case.
std::string ResolveFolder(const std::string& folder) {
  // A folder that exists, or one not under the root "/", is kept as typed. Otherwise it is
  // resolved from the root ignoring case, and the typed text is kept when that finds nothing.
  if (files::FolderExists(folder) || files::PathRoot(folder) != "/") return folder;
  return files::ResolveIgnoringCase("/", folder.substr(1)).value_or(folder);
}

class FilePhase {
 public:
  FilePhase(const ListedFiles& listed, std::string source, FileChecker& checker,
            const FilePhaseOptions& options)
      : listed_(listed), source_(std::move(source)), checker_(checker), options_(options) {}

  void Run() {
    // The ordered map visits media in ascending order. A file whose medium lies outside
    // 1..MediaMax is never tested and gives no finding.
    std::map<int, std::vector<std::size_t>> byMedium;
    for (std::size_t i = 0; i < listed_.Count(); ++i) {
      int medium = listed_.File(i).MediaNo;
      if (medium >= 1 && medium <= checker_.MediaMax) byMedium[medium].push_back(i);
    }
    for (const auto& [medium, indexes] : byMedium) {
      // Only the medium's first file is sought to decide whether the medium is in place.
      if (checker_.AbortFlag() || !MediumInPlace(medium, indexes.front())) return;
      for (std::size_t index : indexes) {
        checker_.Progress->Yield();
        if (checker_.AbortFlag()) return;
        TestFile(index);
      }
    }
  }

 private:
  bool IsDrawing(std::size_t index) const { return listed_.File(index).SubID != 0; }

  // The photo folder's PIC (DRA); below a folder the user chose, the places that folder may
  // mean, as the viewer takes them: a medium, a photo folder, the PIC folder itself.
  std::optional<std::string> Locate(std::size_t index) {
    bool drawing = IsDrawing(index);
    std::vector<imagefiles::FolderLookup>& lookups = lookups_[drawing];
    // Built on first use. After a folder was chosen there is one lookup per candidate folder, each
    // bounded by that folder. Otherwise, or when there is no candidate, there is one lookup of the
    // resolved folder, bounded by the delivery root or by the chosen folder.
    if (lookups.empty()) {
      // A link in the folders is followed only as far as the delivery (or the chosen folder) reaches.
      for (std::string& folder : chosen_ ? imagefiles::ChosenImageFolders(source_, drawing) : std::vector<std::string>{})
        lookups.emplace_back(std::move(folder), source_);
      if (lookups.empty())
        lookups.emplace_back(imagefiles::ResolvedImageFolder(source_, drawing),
                             chosen_ ? source_ : imagefiles::DeliveryRootOf(source_));
    }
    for (imagefiles::FolderLookup& lookup : lookups)
      if (std::optional<std::string> found = lookup.Find(listed_.Name(index))) return found;
    return std::nullopt;
  }

  // Both kinds are cleared because every lookup is derived from source_.
  void ChangeSource(std::string folder) {
    source_ = std::move(folder);
    chosen_ = true;
    for (bool drawing : {false, true}) lookups_[drawing].clear();
  }

  // False when the user cancelled the check.
  bool MediumInPlace(int medium, std::size_t first) {
    // Ignore returns true without the file being found; the medium's files then meet the
    // missing-file prompt one by one.
    while (!Locate(first)) {
      std::string folder = source_;
      std::string message = "'" + std::to_string(medium) +
                            "' 枚目のディスクを挿入し [続行] をクリックしてください。\r\n"
                            "読み込み元が異なる場合は場所を指定してください。";
      switch (options_.prompts.AskForMedium(message, folder)) {
        case CheckPrompts::MediaAnswer::kIgnore: return true;
        case CheckPrompts::MediaAnswer::kCancel: checker_.Abort(); return false;
        case CheckPrompts::MediaAnswer::kResume: ChangeSource(ResolveFolder(folder)); break;
      }
      if (checker_.AbortFlag()) return false;
    }
    return true;
  }

  void TestFile(std::size_t index) {
    const records::CFile file = listed_.File(index);
    const std::string name(listed_.Name(index));
    if (options_.statusPerFile) {
      checker_.Progress->UpdateInfo("写真ファイルのサイズや画素数をチェックしています・・・",
                                    "ファイル： " + name);
      // Progress is taken before done_ grows, so with four files it shows 0, 0.25, 0.5 and 0.75.
      checker_.Progress->Progress(static_cast<double>(done_) /
                                  static_cast<double>(listed_.Count()));
    }
    ++done_;
    for (;;) {
      if (std::optional<std::string> path = Locate(index)) {
        CheckImageFile(*path, file, name, options_.settings, checker_.ErrorLogs());
        return;
      }
      bool drawing = IsDrawing(index);
      std::string message = std::string(drawing ? "参考図ファイル '" : "写真ファイル '") + "\\" +
                            std::string(imagefiles::SubFolder(drawing)) + "\\" + name + "' が見つかりません。";
      // After Ignore all, no prompt is shown and each later missing file becomes a note at once.
      if (!ignoreAll_) {
        CheckPrompts::FileAnswer answer = options_.prompts.AskMissingFile(message);
        if (answer == CheckPrompts::FileAnswer::kRetry) {
          lookups_[drawing].clear();  // look afresh, the folders too
          continue;
        }
        // Any answer other than retry records the note for this file.
        ignoreAll_ = answer == CheckPrompts::FileAnswer::kIgnoreAll;
      }
      AddFinding(checker_.ErrorLogs(), kNote, std::move(message), kPhotoFile, file.PhotoID,
                 file.SubID);
      return;
    }
  }

  const ListedFiles& listed_;
  std::string source_;
  FileChecker& checker_;
  const FilePhaseOptions& options_;
  std::vector<imagefiles::FolderLookup> lookups_[2];  // PIC and DRA of the source folder
  bool chosen_ = false;  // the source folder is one the user chose
  bool ignoreAll_ = false;
  std::size_t done_ = 0;
};

}  // namespace

// The phase holds references to listed, checker and options, so it lives only for this call.
void RunFilePhase(const ListedFiles& listed, std::string sourceFolder, FileChecker& checker,
                  const FilePhaseOptions& options) {
  FilePhase(listed, std::move(sourceFolder), checker, options).Run();
}

}  // namespace rv::check::photo
