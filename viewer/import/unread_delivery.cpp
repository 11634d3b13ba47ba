/*
 * Builds the log for a delivery whose standard was not recognised. ReadFacts loads a file as XML
 * and collects its root element name, the identifiers of its document type declaration and the
 * root's DTD_version attribute. DescribeFile formats those facts for one file along with the
 * applied standard that detection reported. NothingReadLog puts the verdict line in front and
 * describes the main and photo files.
 */
#include "viewer/import/unread_delivery.h"

#include "common/models/editions.h"
#include "platform/files.h"
#include "platform/xml.h"

namespace rv::import {
namespace {

// Printed in place of any fact that came out empty, so every line keeps its label.
constexpr std::string_view kNone = "(なし)";

std::string OrNone(const std::string& text) { return text.empty() ? std::string(kNone) : text; }

// When parsed is false the file could not be loaded and the other fields stay empty. When parsed
// is true, root is empty only if the document has no element.
struct FileFacts {
  std::string root;
  std::string declaration;  // as declared: SYSTEM "X.DTD", PUBLIC "…"
  std::string dtdVersion;
  bool parsed = false;
};

FileFacts ReadFacts(const std::string& path) {
  FileFacts facts;
  auto document = xml::CreateXmlDocument();
  // A document that cannot be created or loaded leaves parsed false, and DescribeFile then reports
  // the file as not readable as XML.
  if (!document || !document->Load(path)) return facts;
  facts.parsed = true;
  // Only the first document type node is used. Its attributes are joined as Name "Value" pairs
  // separated by spaces; for example, PUBLIC a and SYSTEM b give PUBLIC "a" SYSTEM "b".
  for (const xml::Node& node : document->childNodes()) {
    if (node.nodeType() != xml::kDocumentType) continue;
    for (const xml::Attribute& id : node.Attributes()) {
      if (!facts.declaration.empty()) facts.declaration += " ";
      facts.declaration += id.Name + " \"" + id.Value + "\"";
    }
    break;
  }
  xml::Node root = document->documentElement();
  if (!root) return facts;
  facts.root = root.nodeName();
  for (const xml::Attribute& attribute : root.Attributes())
    if (attribute.Name == models::kDtdVersionAttribute) facts.dtdVersion = attribute.Value;
  return facts;
}

}  // namespace

std::string DescribeFile(std::string_view caption, const std::string& path,
                         const std::string& appliedStandard) {
  // An empty path or an absent file gives an empty string, so callers can append the result
  // without checking.
  if (path.empty() || !files::IsFile(path)) return {};
  std::string lines = std::string(caption) + ": " + path + "\n";
  FileFacts facts = ReadFacts(path);
  // A file that exists but does not parse gives only its caption line and the unreadable note.
  if (!facts.parsed) return lines + "  XMLとして読めません。\n";
  lines += "  ルート要素: " + OrNone(facts.root) + "\n";
  lines += "  宣言されたDTD: " + OrNone(facts.declaration) + "\n";
  // The DTD_version line appears only when the root carries that attribute; the other facts always
  // print, using the none text when empty.
  if (!facts.dtdVersion.empty()) lines += "  DTD_version: " + facts.dtdVersion + "\n";
  lines += "  適用要領基準: " + OrNone(appliedStandard) + "\n";
  return lines;
}

std::string NothingReadLog(const detection::StandardVersion& detector) {
  std::string log =
      "適用されている要領・基準を認識できなかったため、読込み処理は実行されませんでした。\n";
  const std::string& main = detector.MainFilePath();
  const std::string& photo = detector.PhotoFilePath();
  // With neither path known, the log is just the verdict and the missing-file line.
  if (main.empty() && photo.empty()) return log + "管理ファイルが見つかりません。\n";
  // When both paths name the same file, it is described once, as the photo file, with the photo
  // applied standard. An empty main path adds nothing here because DescribeFile ignores it.
  if (main != photo) log += DescribeFile("管理ファイル", main, detector.AppliedStandard());
  log += photo.empty() ? std::string("写真管理ファイル: ") + std::string(kNone) + "\n"
                       : DescribeFile("写真管理ファイル", photo, detector.PhotoAppliedStandard());
  return log;
}

}  // namespace rv::import
