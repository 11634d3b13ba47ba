// One check run over one delivery: creates the file checkers that the standard codes call
// for, runs them in a fixed order (management file, supplement, photo file) against one list
// of findings, and hands the contract period and media count on from the first to the last.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "checker/engine/checker_selection.h"
#include "checker/engine/file_checker.h"
#include "common/detection/standard_version.h"
#include "common/err_log.h"
#include "common/progress.h"
#include "common/records/pic_info3.h"

namespace rv::check {

// The folder a building-photo run reads: a folder named like a submission ("提出", "dtchk")
// that holds exactly one sub-folder stands for that sub-folder.
std::string ResolveImportFolder(const std::string& folder);

// How far a run got with one part of a delivery: the management part (the main management
// file and its supplement) or the photo part (the photo file and its photo and drawing files).
enum class PartState {
  kAbsent,      // the delivery's standards call for no checker of this part
  kChecked,     // read and checked to the end
  kUnread,      // the file could not be read (its finding says why)
  kStopped,     // the run was stopped while this part was being checked
  kNotReached,  // the run was stopped before this part
  // The management file is there beside a photo file that was checked, but its standard was
  // not recognised, so no checker could be chosen for it: it was not checked.
  kNotRecognised,
};

class CheckUnit {
 public:
  CheckUnit();
  ~CheckUnit();
  CheckUnit(const CheckUnit&) = delete;
  CheckUnit& operator=(const CheckUnit&) = delete;

  std::string PathRoot;
  std::string PathIndex;
  std::string PathPhoto;
  // PathIndex as detection found it when it does not parse: a management file that no checker
  // takes is then reported with the parser's finding rather than as not recognised.
  detection::UnreadFile IndexUnread;
  int StandardTypeIndexC = 0;
  int StandardTypeIndexD = 0;
  int StandardTypePhoto = 0;
  bool CheckWizard = false;
  int PortalFlags = 0;
  // The checkers report here unchanged; its cancel flag stops the run at the next record.
  ProgressSink* Progress = &ownProgress_;
  CheckPrompts* Prompts = nullptr;
  // Creates the checker classes by name.
  std::unique_ptr<FileChecker> (*CheckerFactory)(std::string_view name) = &CreateChecker;

  ErrLogs& ErrorLogs() { return errorLogs_; }
  const ErrLogs& ErrorLogs() const { return errorLogs_; }
  records::PicInfo3s& PicInfos() { return picInfos_; }
  const records::PicInfo3s& PicInfos() const { return picInfos_; }
  bool AbortFlag() const { return Progress->Cancelled(); }

  // True when at least one checker ran; Ran() tells it again afterwards.
  bool CheckStart();
  bool Ran() const { return ran_; }
  // Stops the checkers of a running CheckStart at their next record.
  void Abort() { Progress->Cancel(); }

  PartState ManagementPart() const { return management_; }
  PartState PhotoPart() const { return photo_; }
  // True when the run was stopped before its end: some part was stopped or not reached.
  bool Stopped() const;

 private:
  bool StandardRun();
  bool BuildingPhotoRun();
  std::unique_ptr<FileChecker> Create(std::string_view name);
  void HandOver(FileChecker& checker, const std::string& fileName, int standardType);
  // Runs one checker unless the run was stopped before it, and tells how far it got.
  PartState RunChecker(FileChecker* checker);
  // The state of a management file that no checker takes, beside a photo file that is checked.
  PartState ManagementFileLeftOut();

  ProgressSink ownProgress_;  // when the caller hands over none
  ErrLogs errorLogs_;
  records::PicInfo3s picInfos_;
  bool ran_ = false;
  PartState management_ = PartState::kAbsent;
  PartState photo_ = PartState::kAbsent;
};

}  // namespace rv::check
