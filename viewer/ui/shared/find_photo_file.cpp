/*
 * Builds the disk-change prompt and loops between looking a photo file up and asking for another
 * folder, until the file turns up, the user cancels, or the reference has no path in the delivery.
 */
#include "viewer/ui/shared/find_photo_file.h"

#include <QWidget>

#include "widgets/replace_disk.h"
#include "widgets/text.h"

namespace rv::viewer {

std::string DiskPromptMessage(const db::PhotoFileRef& file, std::string_view path) {
  std::string missing = file.drawing ? "参考図" + std::string(path) + "が見つかりません。"
                                     : "写真ファイル '" + std::string(path) + "' が見つかりません。";
  return missing + "\n" + file.mediaNo + " 枚目のディスクに交換してください。\n" +
         "読み込み元が異なる場合は場所を指定してください。";
}

std::optional<std::string> FindPhotoFileAsking(QWidget* parent, db::OpenDelivery& delivery,
                                               const db::PhotoFileRef& file) {
  for (;;) {
    if (std::optional<std::string> found = db::FindPhotoFile(delivery, file)) return found;
    std::string path = db::PhotoFilePath(delivery, file);
    // An empty path means no folder could hold this file, so asking would loop uselessly.
    if (path.empty()) return std::nullopt;
    std::optional<QString> folder = widgets::AskForDisk(parent, Q(DiskPromptMessage(file, path)), Q(delivery.MediaDir()));
    if (!folder) return std::nullopt;
    // The same lookup from the new folder, so that this file and every later one are looked
    // for alike.
    delivery.SetMediaDir(folder->toStdString());
    if (parent) parent->window()->update();
  }
}

}  // namespace rv::viewer
