#include "checker/engine/data_check.h"

#include <charconv>
#include <new>
#include <optional>

#include "checker/engine/findings.h"
#include "platform/files.h"

namespace rv::check {

// Relays the checkers' progress as the facade's events, unchanged.
class DataCheck::Relay : public ProgressSink {
 public:
  explicit Relay(DataCheckEvents*& events) : events_(events) {}
  void Progress(double fraction) override {
    events_->UpdateProgress(static_cast<float>(fraction));
  }
  void UpdateInfo(const std::string& line1, const std::string& line2) override {
    events_->UpdateStatus(line1, line2);
  }
  void Yield() override { events_->Yield(); }

 private:
  DataCheckEvents*& events_;
};

DataCheck::DataCheck() : relay_(std::make_unique<Relay>(events_)) {}
DataCheck::~DataCheck() = default;

void DataCheck::SetEvents(DataCheckEvents* events) {
  events_ = events != nullptr ? events : &noEvents_;
}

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
  if (!detected.PhotoFilePath().empty() || detected.MainFilePath().empty()) return detected.PhotoFilePath();
  std::string root = files::ParentFolder(detected.MainFilePath());
  std::optional<std::string> photo = files::ResolveIgnoringCase(root, "PHOTO/PHOTO.XML");
  return photo && files::IsFile(*photo) ? *photo : std::string();
}

}  // namespace

void DataCheck::StartonChkWizard(ICheckOwner* /*owner*/, const std::string& mediaDir,
                                 const detection::StandardVersion& detected) {
  checkWizard_ = true;
  PathRoot = mediaDir;
  PathIndex = detected.MainFilePath();
  PathPhoto = PhotoFileToCheck(detected);
  Start();
}

void DataCheck::Start() {
  report_.reset();
  unit_.reset();
  std::unique_ptr<CheckUnit> unit(new (std::nothrow) CheckUnit);
  if (unit == nullptr) {
    events_->OutputLog("データチェック オブジェクトの作成に失敗しました。");
    return;
  }
  unit_ = std::move(unit);
  unit_->PathIndex = PathIndex;
  unit_->PathPhoto = PathPhoto;
  unit_->PathRoot = PathRoot;
  unit_->PortalFlags = 0;
  unit_->StandardTypeIndexC = StandardTypeIndexC;
  unit_->StandardTypeIndexD = StandardTypeIndexD;
  unit_->StandardTypePhoto = StandardTypePhoto;
  unit_->CheckWizard = checkWizard_;
  unit_->Progress = relay_.get();
  unit_->Prompts = prompts_;
  unit_->CheckerFactory = CheckerFactory;
  unit_->CheckStart();
}

void DataCheck::ShowCheckList(ICheckOwner* modelessOwner, std::string_view listType) {
  if (reportUi_ == nullptr) return;
  if (modelessOwner == nullptr) {
    reportUi_->Warn("提出データチェック", "オーナーフォームが指定されていません。");
    return;
  }
  if (unit_ == nullptr) {
    if (reportUi_->AskYesNo("データチェック",
                            "まだデータチェックが行われていません。データチェックを開始しますか?"))
      events_->StartDataCheck();
    return;
  }
  if (report_ == nullptr) {
    report_ = reportUi_->CreateReportWindow();
    if (report_ == nullptr) return;
    report_->SetRun(checkWizard_, *unit_);
    report_->Refresh();
    report_->CreateLog();
  }
  report_->ShowModeless(*modelessOwner);
  int listNumber = 0;
  if (!listType.empty() &&
      std::from_chars(listType.data(), listType.data() + listType.size(), listNumber).ec ==
          std::errc())
    report_->SetListType(listNumber);
  else if (report_->PicErrorsCount() > 0)
    report_->SetListType(1);
  else if (report_->KojiErrorsCount() > 0)
    report_->SetListType(0);
  if (report_->IsMinimized()) report_->Restore();
  events_->ListShow();
}

void DataCheck::UpdateProgress(float percentage) { events_->UpdateProgress(percentage); }

void DataCheck::UpdateStatus(const std::string& status1, const std::string& status2) {
  events_->UpdateStatus(status1, status2);
}

bool DataCheck::QuestionCancel() {
  bool cancel = false;
  events_->QuestionCancel(cancel);
  return cancel;
}

void DataCheck::SetCanceled(bool canceled) {
  canceled_ = canceled;
  if (canceled && unit_ != nullptr) unit_->Abort();
}

}  // namespace rv::check
