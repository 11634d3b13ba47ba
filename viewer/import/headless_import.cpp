#include "viewer/import/headless_import.h"

#include "common/terminal_progress.h"
#include "platform/files.h"
#include "platform/replacing_file.h"
#include "viewer/db/work_folder.h"
#include "viewer/import/reading_sequence.h"

namespace rv::import {
namespace {

// The reading's progress drawn as the progress line of a terminal.
class TerminalHost : public ReadingHost {
 public:
  explicit TerminalHost(std::ostream& out) : line_(out) {}
  void Progress(double fraction) override { line_.Progress(fraction); }
  void UpdateInfo(const std::string& line1, const std::string& line2) override { line_.UpdateInfo(line1, line2); }
  void Clear() { line_.Clear(); }

 private:
  TerminalProgress line_;
};

// Removes the work folder of a reading however the run ends.
struct WorkFolderRemoval {
  std::string folder;
  ~WorkFolderRemoval() {
    if (!folder.empty()) db::DeleteWorkFolder(folder);
  }
};

}  // namespace

int RunHeadlessImport(const HeadlessImportRequest& request, std::ostream& out,
                      std::ostream& errors) {
  if (request.delivery.empty() || request.database.empty()) {
    errors << "rvvw70: --import needs a delivery and --database a file\n";
    return 2;
  }
  if (!files::PathExists(request.delivery)) {
    errors << "rvvw70: " << request.delivery << ": no such file or folder\n";
    return 2;
  }
  std::string folder = files::IsFile(request.delivery)
                           ? files::ParentFolder(request.delivery)
                           : files::StripTrailingSeparators(request.delivery);
  if (files::LiesInside(request.database, folder)) {
    errors << "rvvw70: " << request.database << ": the database may not be written into the delivery\n";
    return 2;
  }
  if (files::FolderExists(request.database)) {
    errors << "rvvw70: " << request.database << ": is a folder\n";
    return 2;
  }
  if (files::PathExists(request.database) && !request.force) {
    errors << "rvvw70: " << request.database << ": exists; --force replaces it\n";
    return 2;
  }
  detection::StandardVersion detector;
  if (!detector.GetVersion(folder)) {
    errors << "rvvw70: " << request.delivery << ": no delivery found\n";
    return 2;
  }

  // A killed run's work folder is removed here as well as at the window's start: scripts
  // that only ever import would otherwise gather them.
  db::RemoveAbandonedWorkFolders();
  TerminalHost terminal(errors);
  ReadingHost silent;
  ReadingResult result = ReadDelivery(detector, request.showProgress ? terminal : silent);
  terminal.Clear();
  WorkFolderRemoval removal{result.WorkFolder};
  out << ImportLogText(result) << std::flush;
  switch (OutcomeOf(result)) {
    case ReadingOutcome::kNoDatabase:
      errors << "rvvw70: the import stopped; " << request.database << " was not written\n";
      return 1;
    case ReadingOutcome::kNothingRead:
      errors << "rvvw70: " << request.delivery << ": no standard recognised, nothing read; "
             << request.database << " was not written\n";
      return 2;
    case ReadingOutcome::kIncomplete:
    case ReadingOutcome::kImported:
      break;
  }
  // FILE is replaced only by a whole copy that reached the disk; a full disk or a failed
  // write leaves an old FILE as it was.
  files::ReplacingFile copy(request.database);
  if (!copy.CopyFrom(result.FileName) || !copy.Commit()) {
    errors << "rvvw70: " << request.database << ": could not be written (" << copy.Error() << "); "
           << (files::PathExists(request.database) ? "the old file is unchanged" : "no file was made") << "\n";
    return 1;
  }
  if (OutcomeOf(result) == ReadingOutcome::kIncomplete) {
    errors << "rvvw70: the import is incomplete (see the log); " << request.database
           << " holds what was read\n";
    return 1;
  }
  return 0;
}

}  // namespace rv::import
