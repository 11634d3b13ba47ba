#include "viewer/import/reading_sequence.h"

#include <memory>

#include "common/image_files.h"
#include "common/models/editions.h"
#include "common/unread_file_text.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/private_files.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/photo_folders.h"
#include "viewer/import/import_warnings.h"
#include "viewer/import/management/import_index_c.h"
#include "viewer/import/management/import_index_d.h"
#include "viewer/import/photo/import_photo_b1.h"
#include "viewer/import/photo/import_photo_xml.h"
#include "viewer/import/unread_delivery.h"

namespace rv::import {
namespace {

// Followed by the file or folder in 「」.
constexpr std::string_view kWorkDatabaseFailed = "作業用のデータベースを作成できませんでした。";

using namespace models;

// The management reader of a delivery; the construction codes of edition 03 come first.
std::unique_ptr<MainFileReader> ManagementReaderFor(const detection::VersionCodes& codes) {
  if (kConstructionCodesOfEdition03.Holds(codes.IndexC)) return std::make_unique<ImportINDEX_C03>();
  if (kServiceCodesOfEdition03.Holds(codes.IndexD)) return std::make_unique<ImportINDEX_D03>();
  if (kConstructionCodesOfEdition02.Holds(codes.IndexC)) return std::make_unique<ImportINDEX_C02>();
  if (kServiceCodesOfEdition02.Holds(codes.IndexD)) return std::make_unique<ImportINDEX_D02>();
  return nullptr;
}

std::unique_ptr<SupplementReader> SupplementReaderFor(const detection::VersionCodes& codes) {
  if (kConstructionCodesWithSupplement.Holds(codes.IndexC)) return std::make_unique<ImportINDEX_CJ01>();
  if (kServiceCodesWithSupplement.Holds(codes.IndexD)) return std::make_unique<ImportINDEX_DJ01>();
  return nullptr;
}

std::string_view SupplementFileName(const detection::VersionCodes& codes) {
  if (kConstructionCodesWithSupplement.Holds(codes.IndexC)) return "INDEX_CJ.XML";
  if (kServiceCodesWithSupplement.Holds(codes.IndexD)) return "INDEX_DJ.XML";
  return {};
}

std::unique_ptr<ImportPhotoXml> PhotoReaderFor(int photoCode) {
  switch (EditionOf(Family::kPhoto, photoCode)) {
    case Edition::kPhoto01: return std::make_unique<ImportPHOTO01>();
    case Edition::kPhoto02: return std::make_unique<ImportPHOTO02>();
    case Edition::kPhoto03: return std::make_unique<ImportPHOTO03>();
    case Edition::kPhoto05: return std::make_unique<ImportPHOTO05>();
    default: return nullptr;
  }
}

// How the log names a file that gave nothing, and what it would have given.
constexpr std::string_view kManagementFileCaption = "管理ファイル";
constexpr std::string_view kManagementContents = "工事・業務の管理情報";
constexpr std::string_view kPhotoFileCaption = "写真管理ファイル";
constexpr std::string_view kPhotoContents = "写真";

bool IsBuildingPhotoFolder(int photoCode) {
  return EditionOf(Family::kPhoto, photoCode) == Edition::kPhotoBuildings;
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

// The photo reader's events, with the check point at each of its yields: an interruption the
// user confirms there aborts the reader, which keeps what it has read so far.
class InterruptiblePhotoReading : public ProgressSink {
 public:
  InterruptiblePhotoReading(ReadingHost& host, ImportPhotoXml& reader)
      : host_(host), reader_(reader) {}
  void Progress(double fraction) override { host_.Progress(fraction); }
  void UpdateInfo(const std::string& line1, const std::string& line2) override {
    host_.UpdateInfo(line1, line2);
  }
  void Yield() override {
    host_.Yield();
    if (!interrupted_ && host_.InterruptionConfirmed()) {
      interrupted_ = true;
      reader_.Abort();
    }
  }
  bool Interrupted() const { return interrupted_; }

 private:
  ReadingHost& host_;
  ImportPhotoXml& reader_;
  bool interrupted_ = false;
};

std::int64_t CountRows(sql::Database& database, std::string_view table) {
  sql::Statement count = database.Prepare("SELECT COUNT(*) FROM " + std::string(table) + ";");
  return count.Next() ? count.Int(0) : 0;
}

class Reading {
 public:
  Reading(const detection::StandardVersion& detector, ReadingHost& host)
      : detector_(detector), codes_(detector.Codes()), host_(host) {}

  ReadingResult Run(std::string_view tempFolder) {
    result_.MediaDir = files::ParentFolder(detector_.MainFilePath());
    // A building-photo folder holds its photographs itself, whatever works name its text gives.
    result_.PhotoFolder = IsBuildingPhotoFolder(codes_.Photo)
                              ? detector_.MainFilePath()
                              : imagefiles::PhotoFolderOf(detector_.PhotoFilePath(), result_.MediaDir);
    result_.WorkFolder = db::CreateWorkFolder(tempFolder);
    // The log says why nothing was read: a window shows the log, not the warnings' stream.
    switch (db::CreateDatabase(result_.WorkFolder)) {
      case db::CreateOutcome::kFolderFailed:
        ShowImportWarning(std::string(kWizardCaption), std::string(db::kFolderCreationFailedMessage));
        // Without a folder of the user's own to hold it, the temporary folder is at fault.
        Note(std::string(db::kFolderCreationFailedMessage) + "「" +
             (tempFolder.empty() ? files::TemporaryFolder()
                                 : files::Join(tempFolder, result_.WorkFolder.empty()
                                                               ? std::string(db::kWorkFolderName)
                                                               : files::FileNamePart(result_.WorkFolder))) +
             "」");
        return NoDatabase();
      case db::CreateOutcome::kDatabaseFailed:
        Note(std::string(kWorkDatabaseFailed) + "「" + result_.WorkFolder + "」");
        return NoDatabase();
      case db::CreateOutcome::kCreated:
        break;
    }
    result_.FileName = files::Join(result_.WorkFolder, db::kDatabaseFileName);
    if (!db::WriteVersionCodes(result_.FileName, codes_)) {
      Note(std::string(kWorkDatabaseFailed) + "「" + result_.FileName + "」");
      return NoDatabase();
    }
    if (IsBuildingPhotoFolder(codes_.Photo)) {
      ReadBuildingFolder();
    } else {
      ReadFiles();
    }
    DeliveryStillThere();
    Conclude();
    return result_;
  }

 private:
  ReadingResult NoDatabase() {
    result_.Stopped = true;
    result_.NoDatabase = true;
    return result_;
  }

  void Note(const std::string& line) { result_.Log += line + "\n"; }

  // A delivery that disappears (a disc taken out, a folder removed) ends the reading.
  bool DeliveryStillThere() {
    if (result_.DeliveryVanished) return false;
    if (files::FolderExists(result_.MediaDir)) return true;
    result_.DeliveryVanished = true;
    result_.Stopped = true;
    Note("提出データのフォルダ「" + result_.MediaDir +
         "」が見つからなくなったため、読込みを中止しました。");
    return false;
  }

  // What the database holds, and the lines that say what was not imported.
  void Conclude() {
    sql::Database database;
    if (sql::Succeeded(database.Open(result_.FileName, sql::OpenMode::kReadOnly))) {
      result_.Photos = CountRows(database, "tPicInfo");
      result_.ManagementRows = CountRows(database, "tManageInfo");
      // They are shown under a node of their own; the count says where they went.
      if (int unfiled = db::UnfiledPhotoCount(database, false); unfiled > 0)
        result_.Summary += std::string(kUnfiledPhotosLabel) + std::to_string(unfiled) + " 枚\n";
    }
    // No reader ran: no standard was recognised in the files that parse.
    if (result_.ReadersRun == 0 && !result_.Interrupted && !result_.DeliveryVanished) {
      result_.Log += NothingReadLog(detector_);
      return;
    }
    if (result_.ReadersRun > 0 && result_.Photos == 0 && result_.ManagementRows == 0)
      Note("写真も工事・業務の管理情報も保存されませんでした。");
  }

  void Announce(std::string_view path) {
    host_.UpdateInfo(std::string(kPreparingStatus),
                     files::FileNamePart(path) + std::string(kExaminingSuffix));
    host_.Progress(0);
  }

  // A check point: false when the user chose to interrupt the reading.
  bool GoesOn() {
    host_.Yield();
    if (!DeliveryStillThere()) return false;
    if (!host_.InterruptionConfirmed()) return DeliveryStillThere();
    Interrupt();
    return false;
  }

  void Interrupt() {
    result_.Interrupted = true;
    Note(std::string(kInterruptedLogLine));
  }

  int StandardType() const { return codes_.IndexD > 0 ? codes_.IndexD : codes_.IndexC; }

  // Runs one management or supplement reader; false when its AbortFlag ends the reading.
  template <class Reader>
  bool RunManagementReader(Reader& reader, const std::string& file) {
    if (!DeliveryStillThere()) return false;
    Announce(file);
    reader.DatabaseFile = files::ShortPathName(result_.FileName);
    reader.StandardType = StandardType();
    reader.SetProgress(host_);
    ++result_.ReadersRun;
    bool read = reader.ImportXML();
    if (!read) result_.ReaderFailed = true;
    NoteFailure(file, read, reader.AbortFlag(), reader.WriteFailure());
    if (!reader.NotImportedReason().empty()) {
      ++result_.UnreadFiles;
      NoteNotImported(kManagementFileCaption, file, kManagementContents, reader.NotImportedReason());
    }
    if (!reader.AbortFlag()) return true;
    result_.Stopped = true;
    return false;
  }

  // The log line of a reader that failed or stopped: a failed write names the row and the
  // reason; the file's contents were then undone.
  void NoteFailure(const std::string& input, bool read, bool aborted, const std::string& writeFailure) {
    std::string name = files::FileNamePart(input);
    if (!writeFailure.empty())
      Note(name + " の読込み中にデータベースへの書込みに失敗したため、読込みを中止しました。" + name +
           " の内容は読込まれていません。(" + writeFailure + ")");
    else if (aborted)
      Note(name + " の読込みが途中で終わりました。これ以降のデータは読込まれていません。");
    else if (!read)
      Note(name + " を読込めませんでした。");
  }

  // A file whose contents did not reach the database although it is there: the log names it,
  // what it would have given and why.
  void NoteNotImported(std::string_view caption, const std::string& file, std::string_view what,
                       const std::string& reason) {
    Note(std::string(caption) + "「" + file + "」から" + std::string(what) + "は読込まれませんでした: " + reason);
  }

  void NoteUnread(std::string_view caption, const detection::UnreadFile& unread, std::string_view what) {
    ++result_.UnreadFiles;
    NoteNotImported(caption, unread.path, what, UnreadFileText(files::FileNamePart(unread.path), unread.error));
  }

  // A management file beside the photo file whose edition no reader knows: the photographs
  // are read all the same, and the summary says what was left and what the file declares, so
  // that the user is not left to wonder where the contract data went.
  void NoteUnrecognisedManagementFile() {
    const std::string& mainFile = detector_.MainFilePath();
    if (mainFile.empty() || mainFile == detector_.PhotoFilePath() || !files::IsFile(mainFile)) return;
    result_.Summary += "管理ファイルの要領・基準を認識できなかったため、" + std::string(kManagementContents) +
                       "は読込まれませんでした。\n" +
                       DescribeFile(kManagementFileCaption, mainFile, detector_.AppliedStandard());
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
    ++result_.ReadersRun;
    bool read = reader.ImportStructrue(events);
    if (!read) result_.ReaderFailed = true;
    if (reader.AbortFlag()) result_.Stopped = true;
    NoteFailure(folder, read, reader.AbortFlag(), reader.WriteFailure());
  }

  void ReadFiles() {
    const std::string& mainFile = detector_.MainFilePath();
    std::unique_ptr<MainFileReader> management = ManagementReaderFor(codes_);
    if (management && files::IsFile(mainFile)) {
      management->RootFile = mainFile;
      if (!RunManagementReader(*management, mainFile)) return;
    } else if (const detection::UnreadFile& unread = detector_.ManagementFileUnread()) {
      // No reader was chosen, the file's edition being unknown while it does not parse.
      NoteUnread(kManagementFileCaption, unread, kManagementContents);
    } else {
      NoteUnrecognisedManagementFile();
    }
    std::string supplementFile = SupplementPath(result_.MediaDir, codes_);
    std::unique_ptr<SupplementReader> supplement = SupplementReaderFor(codes_);
    if (supplement && files::IsFile(supplementFile)) {
      supplement->INDEXJSFile = supplementFile;
      if (!RunManagementReader(*supplement, supplementFile)) return;
    }
    // Detection has read a broken photo file to its fault already; no reader could do better.
    if (const detection::UnreadFile& unread = detector_.PhotoFileUnread()) {
      NoteUnread(kPhotoFileCaption, unread, kPhotoContents);
      return;
    }
    const std::string& photoFile = detector_.PhotoFilePath();
    if (!files::IsFile(photoFile)) return;
    std::unique_ptr<ImportPhotoXml> photo = PhotoReaderFor(codes_.Photo);
    if (!photo) {
      // Only worth saying when something else was read: otherwise the whole delivery is
      // described as not recognised.
      if (result_.ReadersRun > 0)
        result_.Log += "写真管理ファイルの要領・基準を認識できなかったため、写真は読込まれませんでした。\n" +
                       DescribeFile("写真管理ファイル", photoFile, detector_.PhotoAppliedStandard());
      return;
    }
    Announce(photoFile);
    if (!GoesOn()) return;
    photo->DatabaseFile = files::ShortPathName(result_.FileName);
    photo->PhotoFile = photoFile;
    InterruptiblePhotoReading events(host_, *photo);
    ++result_.ReadersRun;
    bool read = photo->ImportXML(events);
    if (!read) result_.ReaderFailed = true;
    if (events.Interrupted()) {
      Interrupt();
    } else {
      if (photo->AbortFlag()) result_.Stopped = true;
      NoteFailure(photoFile, read, photo->AbortFlag(), photo->WriteFailure());
    }
    if (!photo->NotImportedReason().empty())
      NoteNotImported(kPhotoFileCaption, photoFile, kPhotoContents, photo->NotImportedReason());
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

ReadingOutcome OutcomeOf(const ReadingResult& result) {
  if (result.NoDatabase) return ReadingOutcome::kNoDatabase;
  if (result.ReadersRun == 0 && result.UnreadFiles == 0 && !result.Interrupted &&
      !result.DeliveryVanished)
    return ReadingOutcome::kNothingRead;
  bool storedSomething = result.Photos > 0 || result.ManagementRows > 0;
  if (result.Stopped || result.ReaderFailed || result.Interrupted || result.UnreadFiles > 0 ||
      !storedSomething ||
      !result.Log.empty())
    return ReadingOutcome::kIncomplete;
  return ReadingOutcome::kImported;
}

std::string ImportLogText(const std::string& log) {
  return std::string(log.empty() ? kReadWithoutErrors : kReadWithErrors) + "\n\n" + log;
}

std::string ImportLogText(const ReadingResult& result) {
  ReadingOutcome outcome = OutcomeOf(result);
  if (outcome == ReadingOutcome::kNothingRead || outcome == ReadingOutcome::kNoDatabase)
    return std::string(kNothingRead) + "\n\n" + result.Log;
  return ImportLogText(result.Log) + result.Summary;
}

}  // namespace rv::import
