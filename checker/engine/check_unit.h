// One check run over one delivery: creates the file checkers that the standard codes call
// for, runs them in a fixed order (management file, supplement, photo file) against one list
// of findings, and hands the contract period and media count on from the first to the last.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "checker/engine/checker_selection.h"
#include "checker/engine/file_checker.h"
#include "common/err_log.h"
#include "common/progress.h"
#include "common/records/pic_info3.h"

namespace rv::check {

// The folder a building-photo run reads: a folder named like a submission ("提出", "dtchk")
// that holds exactly one sub-folder stands for that sub-folder.
std::string ResolveImportFolder(const std::string& folder);

class CheckUnit {
 public:
  CheckUnit();
  ~CheckUnit();
  CheckUnit(const CheckUnit&) = delete;
  CheckUnit& operator=(const CheckUnit&) = delete;

  std::string PathRoot;
  std::string PathIndex;
  std::string PathPhoto;
  int StandardTypeIndexC = 0;
  int StandardTypeIndexD = 0;
  int StandardTypePhoto = 0;
  bool CheckWizard = false;
  int PortalFlags = 0;
  ProgressSink* Progress = &SilentProgress();  // the checkers report here unchanged
  CheckPrompts* Prompts = nullptr;
  // Creates the checker classes by name.
  std::unique_ptr<FileChecker> (*CheckerFactory)(std::string_view name) = &CreateChecker;

  ErrLogs& ErrorLogs() { return errorLogs_; }
  const ErrLogs& ErrorLogs() const { return errorLogs_; }
  records::PicInfo3s& PicInfos() { return picInfos_; }
  const records::PicInfo3s& PicInfos() const { return picInfos_; }
  bool AbortFlag() const { return abortFlag_; }

  // True when at least one checker ran; Ran() tells it again afterwards.
  bool CheckStart();
  bool Ran() const { return ran_; }
  // Stops the checkers of a running CheckStart at their next record.
  void Abort();

 private:
  bool StandardRun();
  bool BuildingPhotoRun();
  std::unique_ptr<FileChecker> Create(std::string_view name);
  void HandOver(FileChecker& checker, const std::string& fileName, int standardType);

  ErrLogs errorLogs_;
  records::PicInfo3s picInfos_;
  bool abortFlag_ = false;
  bool ran_ = false;
  std::vector<FileChecker*> checkers_;  // those alive during CheckStart
};

}  // namespace rv::check
