// The reading of a delivery into a new photo database: a fresh work folder and database, the
// delivery's standard codes, then the readers in their fixed order (the management file, the
// sewage works agency's supplement, the photo file; or the building-photo folder), each only
// when its input exists. The import wizard runs it behind its reading page; the headless
// import runs it without windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/detection/standard_version.h"
#include "common/progress.h"
#include "viewer/db/work_folder.h"

namespace rv::import {

inline constexpr std::string_view kWizardCaption = "提出データを読込む";
inline constexpr std::string_view kPreparingStatus = "提出データ読み込みの準備をしています...";
inline constexpr std::string_view kExaminingSuffix = " を調べています...";
inline constexpr std::string_view kInterruptedLogLine =
    "ユーザーにより提出データの読み込みが中断されました。";
inline constexpr std::string_view kReadWithoutErrors = "提出データの読込みは正常に終了しました。";
inline constexpr std::string_view kReadWithErrors =
    "提出データの読込みは終了しましたが以下のエラーがありました。";
inline constexpr std::string_view kNothingRead = "提出データは読込まれませんでした。";
// Followed by the count and " 枚".
inline constexpr std::string_view kUnfiledPhotosLabel = "分類のない写真: ";

// What the reading needs of whoever shows it: progress, status lines, pending events, and
// the user's answer to a cancel request.
class ReadingHost : public ProgressSink {
 public:
  // Asked at the check points before the photo readers. A window that holds a cancel request
  // clears it, asks the user, and answers true when the reading is to be interrupted.
  virtual bool InterruptionConfirmed() { return false; }
};

struct ReadingResult {
  std::string FileName;    // the new database; empty when none could be made
  std::string WorkFolder;  // holds FileName; the caller removes it with the delivery
  std::string MediaDir;    // the folder of the main management file
  // The folder of the photo file, whose PIC and DRA hold the photographs and drawings (see
  // imagefiles::PhotoFolderOf); of a building-photo delivery, the works folder imported.
  std::string PhotoFolder;
  std::string Log;         // the import log, one line each
  // Lines that describe what was read, no fault among them (shown after the log): how many
  // photographs are filed in no classification folder.
  std::string Summary;
  // The reading ended early: no database, no standard codes, or a reader's AbortFlag. The
  // readers after the step did not run.
  bool Stopped = false;
  // Some reader could not prepare the database; the others ran.
  bool ReaderFailed = false;
  bool NoDatabase = false;   // no work folder, database or standard codes could be made
  int ReadersRun = 0;        // the readers that were started
  // Files that are there but could not be read as XML: nothing of them is in the database, and
  // the log names each with the parser's line and position.
  int UnreadFiles = 0;
  bool Interrupted = false;  // the user interrupted the reading
  bool DeliveryVanished = false;
  std::int64_t Photos = 0;          // photographs the database holds afterwards
  std::int64_t ManagementRows = 0;  // contract rows it holds afterwards
};

enum class ReadingOutcome {
  kImported,    // every reader ran to its end and something was stored
  kIncomplete,  // readers ran, but stopped, failed, were interrupted or stored nothing; or a
                // file of the delivery could not be read
  kNothingRead, // no reader ran and no file was broken: the standard was not recognised
  kNoDatabase,  // the database could not be made
};

ReadingOutcome OutcomeOf(const ReadingResult& result);

// Runs the reading for a delivery that detector has detected.
ReadingResult ReadDelivery(const detection::StandardVersion& detector, ReadingHost& host,
                           std::string_view tempFolder = db::TempFolder());

// The text shown at the end of the reading: the verdict, a blank line, the log and the
// summary.
std::string ImportLogText(const std::string& log);
std::string ImportLogText(const ReadingResult& result);

}  // namespace rv::import
