// The commands that save the viewing checks of the open delivery to a check-data file and
// read them back: their file dialogs, messages and pointer. The file itself and applying it
// are viewer/db/check_data.
#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

#include "viewer/db/open_delivery.h"

class QWidget;

namespace rv::viewer {

inline constexpr std::string_view kCheckSaveTitle = "閲覧チェックデータの保存";
inline constexpr std::string_view kCheckOpenTitle = "閲覧チェックデータファイルを開く";
inline constexpr std::string_view kCheckFileFilter = "閲覧チェックファイル (*.CSV)";
inline constexpr std::string_view kCheckFileProposed = "閲覧チェックデータ.CSV";
inline constexpr std::string_view kNothingMarked =
    "閲覧チェックはどの写真にもついていません。保存する必要はありません。";
inline constexpr std::string_view kCheckFileUnreadable = "ファイルの読み込みに失敗しました。";
inline constexpr std::string_view kCheckFileEmpty = "ファイルに内容がありません。";
inline constexpr std::string_view kCheckDataNotRead = "閲覧チェックデータは読込みできませんでした。";
inline constexpr std::string_view kCheckDataInvalid = "選択したファイル内のデータが不正です。";
inline constexpr std::string_view kCheckDataReading = "閲覧チェックデータを読み込んでいます・・・";
inline constexpr std::string_view kCheckDataReadingCancel = "キャンセル";

// A check-data file of 200,000 marked photographs takes some 60 MB; a file beyond this is
// not one.
inline constexpr std::uint64_t kMaxCheckDataBytes = 1ull << 30;

// 閲覧チェックデータの保存: writes the marks to the file the user chooses (never into the
// delivery); true when a file was written.
bool SaveCheckData(QWidget* owner, db::OpenDelivery& delivery);
// 閲覧チェックデータを開く: reads the file the user chooses into the marks, with progress and
// キャンセル (which leaves the marks as they were); true when marks were applied. A path that
// is not a regular file (a named pipe …) is refused at once.
bool OpenCheckData(QWidget* owner, db::OpenDelivery& delivery);
// The folder both dialogs start in: the folder of the last file saved or opened while the
// viewer runs, else the user's documents folder (never one inside the delivery).
QString CheckDataStartFolder(const db::OpenDelivery& delivery);

}  // namespace rv::viewer
