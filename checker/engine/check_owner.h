// The owner of a check run (the check wizard): it shows progress and status, answers whether
// a run is to stop, and keeps the cancel flag.
#pragma once

#include <string>

namespace rv::check {

class ICheckOwner {
 public:
  virtual ~ICheckOwner() = default;
  virtual void UpdateProgress(float percentage) = 0;
  virtual void UpdateStatus(const std::string& status1, const std::string& status2) = 0;
  // True when the user chose to stop the run.
  virtual bool QuestionCancel() = 0;
  virtual bool Canceled() const = 0;
  virtual void SetCanceled(bool canceled) = 0;
  // The cancel flag under its second name.
  bool pblnUserCancel() const { return Canceled(); }
  void SetpblnUserCancel(bool canceled) { SetCanceled(canceled); }
  virtual void Refresh() = 0;
};

}  // namespace rv::check
