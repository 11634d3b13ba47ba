#include "viewer/import/photo/import_photo_xml.h"

#include <cctype>
#include <memory>
#include <vector>

#include "common/unread_file_text.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/xml_stream.h"
#include "viewer/db/photo_folders.h"
#include "viewer/import/import_warnings.h"
#include "viewer/import/photo/import_database.h"
#include "viewer/import/photo/photo_record.h"
#include "viewer/import/photo/photo_writer.h"
#include "viewer/import/photo/rich_text.h"

namespace rv::import {
namespace {

using models::Name;
using Element = models::ElementTree::Element;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string DtdVersion(const xml::Node& root) {
  for (const xml::Attribute& attribute : root.Attributes()) {
    if (SameIgnoringCase(attribute.Name, models::kDtdVersionAttribute)) return attribute.Value;
  }
  return {};
}

// One import: the document's root children, dispatched in order.
class PhotoWalk {
 public:
  PhotoWalk(sql::Database& database, const models::ElementTree& tree)
      : writer_(database, PhotoStoreRules{}), tree_(tree) {}

  // False when a row could not be written.
  [[nodiscard]] bool Read(const xml::Node& child) {
    const Element* element = tree_.Root().Child(child.nodeName());
    if (!element) return true;
    switch (element->name) {
      case Name::PhotoKojiInfo:
        return writer_.WriteManageInfo(ReadConstructionValues(child, *element));
      case Name::PhotoInfo: {
        records::CPicInfo2 photo = ReadPhotoRecord(child, *element, fonts_);
        // A photograph that cannot be written is undone alone and the others go on.
        static_cast<void>(writer_.WritePhoto(photo));
        return true;
      }
      case Name::SoftMakerTag:
        if (std::string tag = xml::ElementText(child); !tag.empty()) softTags_.push_back(tag);
        return true;
      default:
        return true;  // the basic and software information are not stored
    }
  }

  [[nodiscard]] bool Finish() { return writer_.WriteSoftTags(softTags_); }
  const std::string& WriteFailure() const { return writer_.Failure(); }

 private:
  PhotoWriter writer_;
  const models::ElementTree& tree_;
  RichTextFonts fonts_;
  std::vector<std::string> softTags_;
};

}  // namespace

bool ImportPhotoXml::ImportXML(ProgressSink& progress) {
  sql::Database database;
  if (!OpenImportDatabase(database, DatabaseFile, MessageTitle,
                          {"tPicInfo", "tPicInfoDra", "tPicInfoDraNote", "tPicInfoFolderNote",
                           "tPicInfoShootNote", "tPicInfoManageNote", "tPicInfoNote"})) {
    return false;
  }
  const models::ElementTree* tree = models::TreeOf(edition_.edition);
  if (!tree) return false;
  // The file is read one root child at a time, in one pass: a whole document of tens of
  // thousands of photographs would hold several hundred megabytes. A fault met late leaves
  // the import uncommitted, so that a broken file imports nothing.
  xml::ChildStream stream;
  auto unread = [&] { return NotImported(UnreadFileText(files::FileNamePart(PhotoFile), stream.parseError())); };
  if (!stream.Open(PhotoFile)) return unread();

  xml::Node root = stream.root();
  if (!root || !tree->IsRootName(root.nodeName(), edition_.rootInCapitals)) {
    return NotImported("ルート要素「" + (root ? root.nodeName() : std::string()) +
                       "」はこの版の写真管理ファイルのものではありません。");
  }
  if (edition_.testsVersion && !models::DtdVersionOfEdition(edition_.edition, DtdVersion(root))) {
    return NotImported("DTD_version「" + DtdVersion(root) + "」はこの版の読込みに対応していません。");
  }

  // One unit for the whole walk keeps the file from being flushed once per photo; each photo
  // is still a unit of its own inside it.
  sql::Transaction import(database);
  PhotoWalk walk(database, *tree);
  const std::size_t count = stream.childCount();
  std::size_t i = 0;
  for (xml::Node child = stream.Next(); child; child = stream.Next(), ++i) {
    progress.Progress(count > 1 ? double(i) / double(count - 1) : 1.0);
    if (child.nodeType() == xml::kElement && !walk.Read(child)) return WriteFailed(walk.WriteFailure());
    progress.Yield();
    if (abortFlag_) break;
  }
  if (stream.parseError().errorCode != 0) return unread();
  if (!walk.Finish()) return WriteFailed(walk.WriteFailure());
  if (!db::RecountFolders(database, db::kXmlFolderLevels)) return WriteFailed(database.ErrorMessage());
  if (import.Commit() != sql::Result::kOk) return WriteFailed("commit: " + database.ErrorMessage());
  return true;
}

bool ImportPhotoXml::WriteFailed(const std::string& reason) {
  // The unit of the whole walk is undone when it goes out of scope: half a file is not kept.
  abortFlag_ = true;
  writeFailure_ = reason;
  ShowImportWarning(MessageTitle, std::string(kWriteFailedMessage) + "\n" + reason);
  return false;
}

}  // namespace rv::import
