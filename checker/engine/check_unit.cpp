#include "checker/engine/check_unit.h"

#include "checker/engine/checker_selection.h"
#include "platform/files.h"

namespace rv::check {
namespace {

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// The supplement of the sewage works agency lies beside the main management file.
std::string SupplementFile(const std::string& mainFile, std::string_view checkerName) {
  std::string folder = files::ParentFolder(mainFile);
  std::string name = checkerName == "CheckINDEX_CJ01" ? "INDEX_CJ.XML" : "INDEX_DJ.XML";
  return files::FindChild(folder, name).value_or(files::Join(folder, name));
}

}  // namespace

std::string ResolveImportFolder(const std::string& folder) {
  if (!files::FolderExists(folder)) return folder;
  std::string name = AsciiLower(files::FileNamePart(files::StripTrailingSeparators(folder)));
  if (name.find("提出") == std::string::npos && name.find("dtchk") == std::string::npos)
    return folder;
  std::string only;
  int subFolders = 0;
  for (const files::Entry& entry : files::ListFolder(folder)) {
    if (!entry.isFolder) continue;
    ++subFolders;
    only = entry.name;
  }
  return subFolders == 1 ? files::Join(folder, only) : folder;
}

CheckUnit::CheckUnit() = default;
CheckUnit::~CheckUnit() = default;

bool CheckUnit::CheckStart() {
  ran_ = StandardTypePhoto == 7 || StandardTypePhoto == 8 ? BuildingPhotoRun() : StandardRun();
  checkers_.clear();
  return ran_;
}

void CheckUnit::Abort() {
  abortFlag_ = true;
  for (FileChecker* checker : checkers_) checker->Abort();
}

std::unique_ptr<FileChecker> CheckUnit::Create(std::string_view name) {
  std::unique_ptr<FileChecker> checker = name.empty() ? nullptr : CheckerFactory(name);
  if (checker != nullptr) checkers_.push_back(checker.get());
  return checker;
}

void CheckUnit::HandOver(FileChecker& checker, const std::string& fileName, int standardType) {
  checker.SetErrorLogs(errorLogs_);
  checker.FileName = fileName;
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
  if (index == nullptr && supplement == nullptr && photo == nullptr) return false;

  int dateMin = kDateMinUnset, dateMax = kDateMaxUnset, mediaMax = kMediaMaxUnset;
  int indexType = c != 0 ? c : d;
  if (index != nullptr) {
    HandOver(*index, PathIndex, indexType);
    index->Check();
    dateMin = index->DateMin;
    dateMax = index->DateMax;
    mediaMax = index->MediaMax;
  }
  if (supplement != nullptr) {
    HandOver(*supplement, SupplementFile(PathIndex, supplementName), indexType);
    supplement->IndexDateMin = dateMin;
    supplement->IndexDateMax = dateMax;
    supplement->Check();
  }
  if (photo != nullptr) {
    HandOver(*photo, PathPhoto, p);
    photo->PicInfos = &picInfos_;
    photo->DateMin = dateMin;
    photo->DateMax = dateMax;
    photo->MediaMax = mediaMax;
    if (TakesPortal(photoName)) photo->Portal = IsPortal(PortalFlags, c, d);
    photo->Check();
  }
  return true;
}

bool CheckUnit::BuildingPhotoRun() {
  std::unique_ptr<FileChecker> photo = Create(SelectPhotoChecker(StandardTypeIndexC,
                                                                 StandardTypeIndexD,
                                                                 StandardTypePhoto));
  if (photo == nullptr) return false;
  HandOver(*photo, {}, StandardTypePhoto);
  photo->ImportFolder = ResolveImportFolder(PathRoot);
  photo->PicInfos = &picInfos_;
  photo->DateMin = photo->DateMax = photo->MediaMax = 0;
  photo->Check();
  return true;
}

}  // namespace rv::check
