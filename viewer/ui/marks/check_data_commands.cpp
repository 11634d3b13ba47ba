#include "viewer/ui/marks/check_data_commands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>

#include <optional>
#include <string>

#include "common/error_report.h"
#include "platform/files.h"
#include "platform/readable_file.h"
#include "viewer/db/check_data.h"
#include "viewer/ui/shared/viewer_texts.h"
#include "widgets/delivery_texts.h"
#include "widgets/file_dialogs.h"
#include "widgets/text.h"

namespace rv::viewer {

namespace {

// Shared by saving and opening for as long as the viewer runs; empty until a file was chosen.
QString& LastCheckDataFolder() {
  static QString folder;
  return folder;
}

bool InsideDelivery(const QString& path, const db::OpenDelivery& delivery) {
  return !delivery.MediaDir().empty() && files::LiesInside(path.toStdString(), delivery.MediaDir());
}

// The hourglass for as long as the object lives.
class WaitPointer {
 public:
  WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitPointer() { QApplication::restoreOverrideCursor(); }
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;
};

// The file the user chooses in a dialog of mode, or nothing when the dialog was cancelled.
std::optional<QString> ChooseFile(QWidget* owner, const db::OpenDelivery& delivery, QFileDialog::AcceptMode mode) {
  bool saving = mode == QFileDialog::AcceptSave;
  QFileDialog dialog(owner, Q(saving ? kCheckSaveTitle : kCheckOpenTitle));
  dialog.setObjectName(saving ? QStringLiteral("dlgCheckSave") : QStringLiteral("dlgCheckOpen"));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(Q(kCheckFileFilter));
  dialog.setDefaultSuffix(QStringLiteral("CSV"));
  dialog.setDirectory(CheckDataStartFolder(delivery));
  if (saving) dialog.selectFile(Q(kCheckFileProposed));
  widgets::PrepareFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  QString path = dialog.selectedFiles().first();
  LastCheckDataFolder() = QFileInfo(path).absolutePath();
  return path;
}

// Applies the file's bytes a slice of time at a time, each slice started by the event loop,
// behind a progress dialog whose キャンセル stops it with the marks unchanged: the window
// stays live however long the file. A file done within the first slice shows no dialog; for
// any other the window-modal dialog keeps the main window (and its delivery) as they are.
db::CheckDataResult ApplyShowingProgress(QWidget* owner, db::OpenDelivery& delivery, std::string_view bytes) {
  constexpr int kSliceMs = 30;
  constexpr std::size_t kLinesPerStep = 64;
  constexpr int kProgressSteps = 1000;
  db::CheckDataReader reader(delivery.Database(), bytes);
  auto runSlice = [&reader] {
    QElapsedTimer spent;
    spent.start();
    bool more = true;
    while (more && spent.elapsed() < kSliceMs) more = reader.Step(kLinesPerStep);
    return more;
  };
  if (!runSlice()) return reader.Finish();
  QProgressDialog progress(Q(kCheckDataReading), Q(kCheckDataReadingCancel), 0, kProgressSteps, owner);
  progress.setObjectName(QStringLiteral("dlgCheckDataProgress"));
  progress.setWindowTitle(Q(kMainCaption));
  progress.setWindowModality(Qt::WindowModal);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  progress.setMinimumDuration(0);
  // Wide enough for the whole caption beside the window manager's buttons.
  progress.setMinimumWidth(2 * progress.fontMetrics().horizontalAdvance(Q(kMainCaption)));
  progress.show();
  QEventLoop loop;
  QTimer slice;
  slice.setInterval(0);
  bool inSlice = false;  // a modal dialog's setValue runs pending events, this timer's too
  QObject::connect(&slice, &QTimer::timeout, &loop, [&] {
    if (inSlice) return;
    inSlice = true;
    bool more = runSlice();
    if (more) progress.setValue(static_cast<int>(reader.Progress() * kProgressSteps));
    inSlice = false;
    if (!more) loop.quit();
  });
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
    reader.Cancel();
    loop.quit();
  });
  slice.start();
  loop.exec();
  slice.stop();
  progress.hide();
  return reader.Finish();
}

void ShowWriteFailure(const QString& path) {
  RaiseError({error_code::kPathFileAccessError, path.toStdString(), "rvvw70", "", 0});
  ReportPendingError();
}

}  // namespace

QString CheckDataStartFolder(const db::OpenDelivery& delivery) {
  const QString& last = LastCheckDataFolder();
  if (!last.isEmpty() && QFileInfo(last).isDir() && !InsideDelivery(last, delivery)) return last;
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty() || !QFileInfo(documents).isDir() || InsideDelivery(documents, delivery))
    return QDir::homePath();
  return documents;
}

bool SaveCheckData(QWidget* owner, db::OpenDelivery& delivery) {
  if (!delivery.IsOpen()) return false;
  std::optional<std::string> bytes;
  {
    WaitPointer wait;
    ClearError();
    bytes = db::CheckDataFileBytes(delivery.Database());
  }
  if (!bytes) {
    if (Err().Number != 0) {
      ReportPendingError();
    } else {
      QMessageBox::warning(owner, Q(kMainCaption), Q(kNothingMarked));
    }
    return false;
  }
  std::optional<QString> path = ChooseFile(owner, delivery, QFileDialog::AcceptSave);
  if (!path) return false;
  // The marks are the reviewer's, not the delivery's: nothing is written into it.
  if (InsideDelivery(*path, delivery)) {
    QMessageBox::warning(owner, Q(kMainCaption), Q(widgets::kNotIntoDelivery));
    return false;
  }
  bool written = false;
  {
    WaitPointer wait;
    written = files::WriteFileReplacing(path->toStdString(), *bytes);
  }
  if (!written) ShowWriteFailure(*path);
  return written;
}

bool OpenCheckData(QWidget* owner, db::OpenDelivery& delivery) {
  if (!delivery.IsOpen()) return false;
  std::optional<QString> path = ChooseFile(owner, delivery, QFileDialog::AcceptOpen);
  if (!path) return false;
  std::string bytes;
  files::ReadOpen read = files::ReadOpen::kOk;
  {
    WaitPointer wait;
    read = files::ReadWholeFile(path->toStdString(), bytes, kMaxCheckDataBytes);
  }
  if (read != files::ReadOpen::kOk) {
    QMessageBox::warning(owner, Q(kMainCaption),
                         Q(read == files::ReadOpen::kNotRegular ? files::kNotARegularFile : kCheckFileUnreadable));
    return false;
  }
  if (bytes.empty()) {
    QMessageBox::warning(owner, Q(kMainCaption), Q(kCheckFileEmpty));
    return false;
  }
  ClearError();
  db::CheckDataResult result = ApplyShowingProgress(owner, delivery, bytes);
  switch (result.outcome) {
    case db::CheckDataOutcome::kApplied:
      return true;
    case db::CheckDataOutcome::kCancelled:
      return false;
    case db::CheckDataOutcome::kInvalid:
      QMessageBox::warning(owner, Q(kMainCaption), Q(kCheckDataInvalid));
      return false;
    case db::CheckDataOutcome::kFailed:
      ReportPendingError();
      [[fallthrough]];
    case db::CheckDataOutcome::kNothingRead:
      QMessageBox::information(owner, Q(kMainCaption), Q(kCheckDataNotRead));
      return false;
  }
  return false;
}

}  // namespace rv::viewer
