// The facade the check wizard holds: it starts a run over a delivery, cancels it, counts its
// findings by source and hands them to the report window. The report window itself belongs
// to the window layer, which plugs it in through CheckReportUi.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "checker/engine/check_owner.h"
#include "checker/engine/check_unit.h"
#include "common/detection/standard_version.h"
#include "common/progress.h"

namespace rv::check {

// What the facade tells whoever holds it.
class DataCheckEvents {
 public:
  virtual ~DataCheckEvents() = default;
  virtual void UpdateProgress(float /*fraction*/) {}
  virtual void UpdateStatus(const std::string& /*status1*/, const std::string& /*status2*/) {}
  virtual void QuestionCancel(bool& /*cancel*/) {}
  virtual void OutputLog(const std::string& /*message*/) {}
  virtual void Jump(const std::string& /*p1*/, const std::string& /*p2*/,
                    const std::string& /*p3*/, const std::string& /*p4*/,
                    const std::string& /*p5*/) {}
  virtual void StartDataCheck() {}
  virtual void ListHide() {}
  virtual void ListShow() {}
  virtual void RequiredHelp(int /*id*/) {}
  // Lets the window system run between the records of a long check.
  virtual void Yield() {}
};

// The report window of one run.
class CheckReportWindow {
 public:
  virtual ~CheckReportWindow() = default;
  virtual void SetRun(bool checkWizard, CheckUnit& run) = 0;
  virtual void Refresh() = 0;
  virtual void CreateLog() = 0;
  virtual void ShowModeless(ICheckOwner& owner) = 0;
  virtual void SetListType(int listType) = 0;  // 0 management-file list, else photo list
  virtual int KojiErrorsCount() const = 0;
  virtual int PicErrorsCount() const = 0;
  virtual bool IsMinimized() const = 0;
  virtual void Restore() = 0;
};

// What the window layer supplies: the report window and the message boxes around it.
class CheckReportUi {
 public:
  virtual ~CheckReportUi() = default;
  virtual std::unique_ptr<CheckReportWindow> CreateReportWindow() = 0;
  virtual void Warn(const std::string& title, const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
};

class DataCheck : public ICheckOwner {
 public:
  DataCheck();
  ~DataCheck() override;
  DataCheck(const DataCheck&) = delete;
  DataCheck& operator=(const DataCheck&) = delete;

  void SetEvents(DataCheckEvents* events);
  void SetReportUi(CheckReportUi* ui) { reportUi_ = ui; }
  void SetPrompts(CheckPrompts* prompts) { prompts_ = prompts; }

  // True once a run has been started.
  bool DataChecked() const { return unit_ != nullptr; }
  void ShowCheckList(ICheckOwner* modelessOwner, std::string_view listType);
  int ErrorLogsCount() const;
  int ErrCountKoji() const;
  int ErrCountKoji_JS() const;
  int ErrCountPhoto() const;
  // Starts a run from the paths and codes set below.
  void Start();
  // The wizard's entry: starts a run over mediaDir with the files that its caller's detection
  // found and the codes set before; detection is not run again. The owner follows the run
  // through the events.
  void StartonChkWizard(ICheckOwner* owner, const std::string& mediaDir,
                        const detection::StandardVersion& detected);
  // The last run, or nullptr.
  const CheckUnit* Run() const { return unit_.get(); }

  int StandardTypeIndexC = 6;
  int StandardTypeIndexD = 4;
  int StandardTypePhoto = 9;
  std::string PathIndex;
  std::string PathPhoto;
  std::string PathRoot;
  // Creates the checker classes of a run by name.
  std::unique_ptr<FileChecker> (*CheckerFactory)(std::string_view name) = &CreateChecker;

  // ICheckOwner: the facade forwards to its events and keeps its own cancel flag; setting it
  // also stops a running check.
  void UpdateProgress(float percentage) override;
  void UpdateStatus(const std::string& status1, const std::string& status2) override;
  bool QuestionCancel() override;
  bool Canceled() const override { return canceled_; }
  void SetCanceled(bool canceled) override;
  void Refresh() override {}

 private:
  class Relay;
  int CountSource(int source) const;

  DataCheckEvents noEvents_;
  DataCheckEvents* events_ = &noEvents_;
  std::unique_ptr<Relay> relay_;
  CheckReportUi* reportUi_ = nullptr;
  CheckPrompts* prompts_ = nullptr;
  bool checkWizard_ = false;
  bool canceled_ = false;
  std::unique_ptr<CheckUnit> unit_;
  std::unique_ptr<CheckReportWindow> report_;  // shows unit_'s lists: goes first
};

}  // namespace rv::check
