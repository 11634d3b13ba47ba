/*
 * Runs one check of a delivery. It picks a checker for the main management file, its supplement
 * and the photo file from the standard types, and hands each the shared error logs, its file and
 * the owner's wizard, progress and prompts. The three run in that order, because the supplement
 * and photo checkers take the date limits the index checker found. Each part's outcome is kept as
 * a PartState, and Stopped() reads them afterwards. Building-photo editions run the photo checker
 * alone on the import folder.
 */
#include "checker/engine/check_unit.h"

#include "checker/engine/checker_selection.h"
#include "checker/engine/findings.h"
#include "common/collection.h"
#include "common/models/editions.h"
#include "platform/files.h"

namespace rv::check {
namespace {

// The supplement of the sewage works agency lies beside the main management file.
std::string SupplementFile(const std::string& mainFile, std::string_view checkerName) {
  std::string folder = files::ParentFolder(mainFile);
  // Any checker name other than CheckINDEX_CJ01 gets INDEX_DJ.XML.
  std::string name = checkerName == "CheckINDEX_CJ01" ? "INDEX_CJ.XML" : "INDEX_DJ.XML";
  // Uses the child FindChild returns, or else the path joined from the folder and the name.
  return files::FindChild(folder, name).value_or(files::Join(folder, name));
}

}  // namespace

std::string ResolveImportFolder(const std::string& folder) {
  if (!files::FolderExists(folder)) return folder;
  // Trailing separators are stripped first, so "…\dtchk\" still yields the name "dtchk".
  std::string name = CaseInsensitiveKey::Fold(files::FileNamePart(files::StripTrailingSeparators(folder)));
  if (name.find("提出") == std::string::npos && name.find("dtchk") == std::string::npos)
    return folder;
  std::string only;
  int subFolders = 0;
  for (const files::Entry& entry : files::ListFolder(folder)) {
    if (!entry.isFolder) continue;
    ++subFolders;
    only = entry.name;
  }
  // Steps into the only subfolder; files are not counted. Example: "…\dtchk" with one folder "A"
  // gives "…\dtchk\A"; with two folders it stays "…\dtchk".
  return subFolders == 1 ? files::Join(folder, only) : folder;
}

CheckUnit::CheckUnit() = default;
CheckUnit::~CheckUnit() = default;

bool CheckUnit::CheckStart() {
  // Both parts start absent so no state of an earlier run remains; a building-photo run never sets
  // management_.
  management_ = photo_ = PartState::kAbsent;
  ran_ = models::kBuildingPhotoCodes.Holds(StandardTypePhoto) ? BuildingPhotoRun() : StandardRun();
  return ran_;
}

bool CheckUnit::Stopped() const {
  for (PartState part : {management_, photo_})
    if (part == PartState::kStopped || part == PartState::kNotReached) return true;
  return false;
}

std::unique_ptr<FileChecker> CheckUnit::Create(std::string_view name) {
  // No name gives no checker, and RunChecker then gives kAbsent for that part.
  return name.empty() ? nullptr : CheckerFactory(name);
}

PartState CheckUnit::RunChecker(FileChecker* checker) {
  if (checker == nullptr) return PartState::kAbsent;
  // An abort seen before the start means the checker never ran; one seen after Check gives
  // kStopped, even when Check succeeded.
  if (AbortFlag()) return PartState::kNotReached;
  bool read = checker->Check();
  if (AbortFlag()) return PartState::kStopped;
  return read ? PartState::kChecked : PartState::kUnread;
}

namespace {

// The management part's state from its main file and its supplement: a stop in either leaves
// the part stopped (not reached only when neither began), an unread file leaves it unread.
PartState Combined(PartState main, PartState supplement) {
  // Examples: (kChecked, kAbsent) gives kChecked, (kAbsent, kUnread) gives kUnread, (kChecked,
  // kNotReached) gives kStopped and (kChecked, kUnread) gives kUnread.
  if (supplement == PartState::kAbsent || main == supplement) return main;
  if (main == PartState::kAbsent) return supplement;
  for (PartState stop : {PartState::kStopped, PartState::kNotReached})
    if (main == stop || supplement == stop) return PartState::kStopped;
  return PartState::kUnread;
}

}  // namespace

void CheckUnit::HandOver(FileChecker& checker, const std::string& fileName, int standardType) {
  checker.SetErrorLogs(errorLogs_);
  checker.FileName = fileName;
  // A type of 0 leaves the checker's own StandardType as it is.
  if (standardType != 0) checker.StandardType = standardType;
  checker.NoMessage = true;
  checker.CheckWizard = CheckWizard;
  checker.Progress = Progress;
  checker.Prompts = Prompts;
}

bool CheckUnit::StandardRun() {
  int c = StandardTypeIndexC, d = StandardTypeIndexD, p = StandardTypePhoto;
  std::unique_ptr<FileChecker> index = Create(SelectIndexChecker(c, d));
  std::string_view supplementName = SelectSupplementChecker(c, d);
  std::unique_ptr<FileChecker> supplement = Create(supplementName);
  std::string_view photoName = SelectPhotoChecker(c, d, p);
  std::unique_ptr<FileChecker> photo = Create(photoName);
  // The run counts as not done only when no part has a checker.
  if (index == nullptr && supplement == nullptr && photo == nullptr) return false;

  int dateMin = kDateMinUnset, dateMax = kDateMaxUnset, mediaMax = kMediaMaxUnset;
  // The construction code takes priority; the service code is used only when it is 0.
  int indexType = c != 0 ? c : d;
  if (index != nullptr) HandOver(*index, PathIndex, indexType);
  PartState main = RunChecker(index.get());
  if (index != nullptr) {
    dateMin = index->DateMin;
    dateMax = index->DateMax;
    mediaMax = index->MediaMax;
  }
  if (supplement != nullptr) {
    HandOver(*supplement, SupplementFile(PathIndex, supplementName), indexType);
    supplement->IndexDateMin = dateMin;
    supplement->IndexDateMax = dateMax;
  }
  // With no management checker at all, the file is judged by ManagementFileLeftOut.
  management_ = index != nullptr || supplement != nullptr ? Combined(main, RunChecker(supplement.get()))
                                                         : ManagementFileLeftOut();
  if (photo != nullptr) {
    HandOver(*photo, PathPhoto, p);
    photo->PicInfos = &picInfos_;
    photo->DateMin = dateMin;
    photo->DateMax = dateMax;
    photo->MediaMax = mediaMax;
    if (TakesPortal(photoName)) photo->Portal = IsPortal(PortalFlags, c, d);
  }
  photo_ = RunChecker(photo.get());
  return true;
}

PartState CheckUnit::ManagementFileLeftOut() {
  // No separate management file exists when the path is empty, equals the photo path or is not a
  // file.
  if (PathIndex.empty() || PathIndex == PathPhoto || !files::IsFile(PathIndex)) return PartState::kAbsent;
  // When IndexUnread holds nothing, the file was read but no checker took it; otherwise its parse
  // error is logged as a delivery error.
  if (!IndexUnread) return PartState::kNotRecognised;
  // A broken file is an error of the delivery whichever standard it was meant to follow.
  AddParseError(errorLogs_, kManagementFile, files::FileNamePart(PathIndex), IndexUnread.error);
  return PartState::kUnread;
}

bool CheckUnit::BuildingPhotoRun() {
  std::unique_ptr<FileChecker> photo = Create(SelectPhotoChecker(StandardTypeIndexC,
                                                                 StandardTypeIndexD,
                                                                 StandardTypePhoto));
  if (photo == nullptr) return false;
  // No file name is handed over; the checker works on ImportFolder. Its date and media limits are
  // set to 0, since no management file is read.
  HandOver(*photo, {}, StandardTypePhoto);
  photo->ImportFolder = ResolveImportFolder(PathRoot);
  photo->PicInfos = &picInfos_;
  photo->DateMin = photo->DateMax = photo->MediaMax = 0;
  // The run returns true even when a part stopped; Stopped() tells.
  photo_ = RunChecker(photo.get());
  return true;
}

}  // namespace rv::check
