// The check run as the wizard and the headless check start it: the run over a delivery with
// the codes and paths set before, and the counts of its findings by list. Progress, the
// cancel flag and the questions come from whoever starts it; the windows that show the run
// belong to the window layer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "checker/engine/check_unit.h"
#include "common/detection/standard_version.h"
#include "common/progress.h"

namespace rv::check {

class DataCheck {
 public:
  DataCheck();
  ~DataCheck();
  DataCheck(const DataCheck&) = delete;
  DataCheck& operator=(const DataCheck&) = delete;

  // The sink receives the run's progress and holds its cancel flag; prompts answer the
  // questions of a delivery on several media (nullptr: the headless answers).
  void SetProgress(ProgressSink* progress) { progress_ = progress; }
  void SetPrompts(CheckPrompts* prompts) { prompts_ = prompts; }

  // True once a run has been started.
  bool DataChecked() const { return unit_ != nullptr; }
  int ErrorLogsCount() const;
  int ErrCountKoji() const;
  int ErrCountKoji_JS() const;
  int ErrCountPhoto() const;
  // Starts a run from the paths and codes set below.
  void Start();
  // The wizard's entry: starts a run over mediaDir with the files that its caller's detection
  // found and the codes set before; detection is not run again.
  void StartonChkWizard(const std::string& mediaDir, const detection::StandardVersion& detected);
  // The last run, or nullptr.
  const CheckUnit* Run() const { return unit_.get(); }
  CheckUnit* Run() { return unit_.get(); }

  int StandardTypeIndexC = 6;
  int StandardTypeIndexD = 4;
  int StandardTypePhoto = 9;
  std::string PathIndex;
  std::string PathPhoto;
  std::string PathRoot;
  // PathIndex's parse error, when detection found it broken.
  detection::UnreadFile IndexUnread;
  // Creates the checker classes of a run by name.
  std::unique_ptr<FileChecker> (*CheckerFactory)(std::string_view name) = &CreateChecker;

 private:
  int CountSource(int source) const;

  ProgressSink* progress_ = nullptr;
  CheckPrompts* prompts_ = nullptr;
  bool checkWizard_ = false;
  std::unique_ptr<CheckUnit> unit_;
};

}  // namespace rv::check
