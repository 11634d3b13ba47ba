#include "viewer/import/photo/import_photo_xml.h"

#include <cctype>
#include <memory>
#include <vector>

#include "platform/database.h"
#include "platform/xml_stream.h"
#include "viewer/db/photo_folders.h"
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

  void Read(const xml::Node& child) {
    const Element* element = tree_.Root().Child(child.nodeName());
    if (!element) return;
    switch (element->name) {
      case Name::PhotoKojiInfo:
        writer_.WriteManageInfo(ReadConstructionValues(child, *element));
        break;
      case Name::PhotoInfo: {
        records::CPicInfo2 photo = ReadPhotoRecord(child, *element, fonts_);
        writer_.WritePhoto(photo);
        break;
      }
      case Name::SoftMakerTag:
        if (std::string tag = xml::ElementText(child); !tag.empty()) softTags_.push_back(tag);
        break;
      default:
        break;  // the basic and software information are not stored
    }
  }

  void Finish() { writer_.WriteSoftTags(softTags_); }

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
  if (!stream.Open(PhotoFile)) return true;

  xml::Node root = stream.root();
  if (!root || !tree->IsRootName(root.nodeName(), edition_.rootInCapitals)) return true;
  if (edition_.testsVersion && !models::DtdVersionOfEdition(edition_.edition, DtdVersion(root))) {
    return true;
  }

  // One unit for the whole walk keeps the file from being flushed once per photo; each photo
  // is still a unit of its own inside it.
  sql::Transaction import(database);
  PhotoWalk walk(database, *tree);
  const std::size_t count = stream.childCount();
  std::size_t i = 0;
  for (xml::Node child = stream.Next(); child; child = stream.Next(), ++i) {
    progress.Progress(count > 1 ? double(i) / double(count - 1) : 1.0);
    if (child.nodeType() == xml::kElement) walk.Read(child);
    progress.Yield();
    if (abortFlag_) break;
  }
  if (stream.parseError().errorCode != 0) return true;
  walk.Finish();
  db::RecountFolders(database, db::kXmlFolderLevels);
  import.Commit();
  return true;
}

}  // namespace rv::import
