#include "checker/engine/data_check.h"

#include "checker/engine/findings.h"

namespace rv::check {

DataCheck::DataCheck() = default;
DataCheck::~DataCheck() = default;

int DataCheck::CountSource(int source) const {
  return unit_ == nullptr ? 0 : CountBySource(unit_->ErrorLogs(), source);
}

int DataCheck::ErrorLogsCount() const {
  return unit_ == nullptr ? 0 : static_cast<int>(unit_->ErrorLogs().Count());
}
int DataCheck::ErrCountKoji() const { return CountSource(kManagementFile); }
int DataCheck::ErrCountKoji_JS() const { return CountSource(kSupplementFile); }
int DataCheck::ErrCountPhoto() const { return CountSource(kPhotoFile); }

namespace {

// Detection names a photo file only when it loads. A photo file that is there but broken must
// still reach the photo checker, which reports its parse error with line and position;
// otherwise the user would read that the file is missing.
std::string PhotoFileToCheck(const detection::StandardVersion& detected) {
  if (!detected.PhotoFilePath().empty()) return detected.PhotoFilePath();
  return detected.PhotoFileUnread().path;
}

}  // namespace

void DataCheck::StartonChkWizard(const std::string& mediaDir,
                                 const detection::StandardVersion& detected) {
  checkWizard_ = true;
  PathRoot = mediaDir;
  PathIndex = detected.MainFilePath();
  PathPhoto = PhotoFileToCheck(detected);
  IndexUnread = detected.ManagementFileUnread();
  Start();
}

void DataCheck::Start() {
  unit_ = std::make_unique<CheckUnit>();
  unit_->PathIndex = PathIndex;
  unit_->PathPhoto = PathPhoto;
  unit_->PathRoot = PathRoot;
  unit_->IndexUnread = IndexUnread;
  unit_->PortalFlags = 0;
  unit_->StandardTypeIndexC = StandardTypeIndexC;
  unit_->StandardTypeIndexD = StandardTypeIndexD;
  unit_->StandardTypePhoto = StandardTypePhoto;
  unit_->CheckWizard = checkWizard_;
  if (progress_ != nullptr) unit_->Progress = progress_;
  unit_->Prompts = prompts_;
  unit_->CheckerFactory = CheckerFactory;
  unit_->CheckStart();
}

}  // namespace rv::check
