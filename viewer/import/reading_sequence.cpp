#include "viewer/import/reading_sequence.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "common/models/editions.h"
#include "platform/files.h"
#include "viewer/db/photo_database.h"
#include "viewer/import/import_warnings.h"
#include "viewer/import/management/import_index_c.h"
#include "viewer/import/management/import_index_d.h"
#include "viewer/import/photo/import_photo_b1.h"
#include "viewer/import/photo/import_photo_xml.h"

namespace rv::import {
namespace {

bool IsOneOf(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The management reader of a delivery; the construction codes of edition 03 come first.
std::unique_ptr<MainFileReader> ManagementReaderFor(const detection::VersionCodes& codes) {
  if (IsOneOf(codes.IndexC, {6, 7, 10, 11, 16, 17, 18, 19})) return std::make_unique<ImportINDEX_C03>();
  if (IsOneOf(codes.IndexD, {4, 5, 10, 11, 12, 13, 14})) return std::make_unique<ImportINDEX_D03>();
  if (IsOneOf(codes.IndexC, {1, 2, 4, 5, 15})) return std::make_unique<ImportINDEX_C02>();
  if (IsOneOf(codes.IndexD, {1, 2})) return std::make_unique<ImportINDEX_D02>();
  return nullptr;
}

std::unique_ptr<SupplementReader> SupplementReaderFor(const detection::VersionCodes& codes) {
  if (codes.IndexC == 19) return std::make_unique<ImportINDEX_CJ01>();
  if (codes.IndexD == 14) return std::make_unique<ImportINDEX_DJ01>();
  return nullptr;
}

std::string_view SupplementFileName(const detection::VersionCodes& codes) {
  if (codes.IndexC == 19) return "INDEX_CJ.XML";
  if (codes.IndexD == 14) return "INDEX_DJ.XML";
  return {};
}

std::unique_ptr<ImportPhotoXml> PhotoReaderFor(int photoCode) {
  switch (models::EditionOf(models::Family::kPhoto, photoCode)) {
    case models::Edition::kPhoto01: return std::make_unique<ImportPHOTO01>();
    case models::Edition::kPhoto02: return std::make_unique<ImportPHOTO02>();
    case models::Edition::kPhoto03: return std::make_unique<ImportPHOTO03>();
    case models::Edition::kPhoto05: return std::make_unique<ImportPHOTO05>();
    default: return nullptr;
  }
}

bool IsBuildingPhotoFolder(int photoCode) {
  return models::EditionOf(models::Family::kPhoto, photoCode) == models::Edition::kPhotoBuildings;
}

// The supplement beside the main file, found whatever the letter case of its name.
std::string SupplementPath(const std::string& mediaDir, const detection::VersionCodes& codes) {
  std::string_view name = SupplementFileName(codes);
  if (name.empty() || mediaDir.empty()) return {};
  return files::FindChild(mediaDir, name).value_or(files::Join(mediaDir, name));
}

// The building-photo reader's progress is not shown; pending events still run.
class YieldOnly : public ProgressSink {
 public:
  explicit YieldOnly(ProgressSink& host) : host_(host) {}
  void Yield() override { host_.Yield(); }

 private:
  ProgressSink& host_;
};

class Reading {
 public:
  Reading(const detection::StandardVersion& detector, ReadingHost& host)
      : detector_(detector), codes_(detector.Codes()), host_(host) {}

  ReadingResult Run(std::string_view tempFolder) {
    result_.MediaDir = files::ParentFolder(detector_.MainFilePath());
    result_.WorkFolder = db::CreateWorkFolder(tempFolder);
    switch (db::CreateDatabase(result_.WorkFolder)) {
      case db::CreateOutcome::kFolderFailed:
        ShowImportWarning(std::string(kWizardCaption), std::string(db::kFolderCreationFailedMessage));
        return Stop();
      case db::CreateOutcome::kDatabaseFailed:
        return Stop();
      case db::CreateOutcome::kCreated:
        break;
    }
    result_.FileName = files::Join(result_.WorkFolder, db::kDatabaseFileName);
    if (!db::WriteVersionCodes(result_.FileName, codes_)) return Stop();
    if (IsBuildingPhotoFolder(codes_.Photo)) {
      ReadBuildingFolder();
    } else {
      ReadFiles();
    }
    return result_;
  }

 private:
  ReadingResult Stop() {
    result_.Stopped = true;
    return result_;
  }

  void Announce(std::string_view path) {
    host_.UpdateInfo(std::string(kPreparingStatus),
                     files::FileNamePart(path) + std::string(kExaminingSuffix));
    host_.Progress(0);
  }

  // A check point: false when the user chose to interrupt the reading.
  bool GoesOn() {
    host_.Yield();
    if (!host_.InterruptionConfirmed()) return true;
    result_.Log += std::string(kInterruptedLogLine) + "\n";
    return false;
  }

  int StandardType() const { return codes_.IndexD > 0 ? codes_.IndexD : codes_.IndexC; }

  // Runs one management or supplement reader; false when its AbortFlag ends the reading.
  template <class Reader>
  bool RunManagementReader(Reader& reader, const std::string& file) {
    Announce(file);
    reader.DatabaseFile = files::ShortPathName(result_.FileName);
    reader.StandardType = StandardType();
    reader.SetProgress(host_);
    if (!reader.ImportXML()) result_.ReaderFailed = true;
    if (!reader.AbortFlag()) return true;
    result_.Stopped = true;
    return false;
  }

  void ReadBuildingFolder() {
    const std::string& folder = detector_.MainFilePath();
    if (!files::PathExists(folder)) return;
    Announce(folder);
    if (!GoesOn()) return;
    ImportPHOTOB1 reader;
    reader.DatabaseFile = result_.FileName;
    reader.ImportFolder = folder;
    YieldOnly events(host_);
    if (!reader.ImportStructrue(events)) result_.ReaderFailed = true;
    if (reader.AbortFlag()) result_.Stopped = true;
  }

  void ReadFiles() {
    const std::string& mainFile = detector_.MainFilePath();
    std::unique_ptr<MainFileReader> management = ManagementReaderFor(codes_);
    if (management && files::IsFile(mainFile)) {
      management->RootFile = mainFile;
      if (!RunManagementReader(*management, mainFile)) return;
    }
    std::string supplementFile = SupplementPath(result_.MediaDir, codes_);
    std::unique_ptr<SupplementReader> supplement = SupplementReaderFor(codes_);
    if (supplement && files::IsFile(supplementFile)) {
      supplement->INDEXJSFile = supplementFile;
      if (!RunManagementReader(*supplement, supplementFile)) return;
    }
    const std::string& photoFile = detector_.PhotoFilePath();
    std::unique_ptr<ImportPhotoXml> photo = PhotoReaderFor(codes_.Photo);
    if (!photo || !files::IsFile(photoFile)) return;
    Announce(photoFile);
    if (!GoesOn()) return;
    photo->DatabaseFile = files::ShortPathName(result_.FileName);
    photo->PhotoFile = photoFile;
    if (!photo->ImportXML(host_)) result_.ReaderFailed = true;
    if (photo->AbortFlag()) result_.Stopped = true;
  }

  const detection::StandardVersion& detector_;
  const detection::VersionCodes& codes_;
  ReadingHost& host_;
  ReadingResult result_;
};

}  // namespace

ReadingResult ReadDelivery(const detection::StandardVersion& detector, ReadingHost& host,
                           std::string_view tempFolder) {
  return Reading(detector, host).Run(tempFolder);
}

std::string ImportLogText(const std::string& log) {
  return std::string(log.empty() ? kReadWithoutErrors : kReadWithErrors) + "\n\n" + log;
}

}  // namespace rv::import
