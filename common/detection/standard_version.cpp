#include "common/detection/standard_version.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/detection/building_folder.h"
#include "common/detection/decision_table.h"
#include "platform/files.h"
#include "platform/xml_stream.h"

#include "common/models/element_names.h"

namespace rv::detection {

namespace {

// The management files in the order they are searched; the first one present decides.
constexpr std::array<std::string_view, 7> kManagementFiles = {
    "INDEX_C.XML", "INDEX_EC.XML", "INDEX_MC.XML", "INDEX_D.XML",
    "INDEX_ED.XML", "INDEX_MD.XML", "PHOTO_JH.XML"};
constexpr std::string_view kPhotoFile = "PHOTO.XML";
constexpr std::string_view kPhotoFolder = "PHOTO";

std::string Absolute(const std::string& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return path;
  return files::StripTrailingSeparators(absolute.lexically_normal().string());
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The "PHOTO" folder of a delivery stands for the delivery itself.
std::string DeliveryRoot(const std::string& folder) {
  if (Upper(files::FileNamePart(folder)) == kPhotoFolder && files::FindChild(folder, kPhotoFile))
    return files::ParentFolder(folder);
  return folder;
}

struct MainFile {
  std::string path;
  bool photoOnly = false;
};

std::optional<MainFile> FindMainFile(const std::string& root) {
  for (std::string_view name : kManagementFiles)
    if (auto path = files::FindChild(root, name)) return MainFile{*path, false};
  if (auto path = files::FindChild(root, kPhotoFile)) return MainFile{*path, true};
  if (auto path = files::ResolveIgnoringCase(root, "PHOTO/PHOTO.XML")) return MainFile{*path, true};
  return std::nullopt;
}

// What a file's declaration says, as detection decides by it and as it was written.
struct FileHeaders {
  DocHeader header;
  DeclaredHeader declared;
};

// Reads a file with the streaming reader: its declaration, and the root's children while
// probe wants them; the rest only to learn that the file is well formed. Nothing, with
// probed texts to be dropped, when the file is missing or does not load: what a broken file
// says counts for nothing. A file that is there but does not load is named in unread.
std::optional<FileHeaders> StreamFile(const std::optional<std::string>& path,
                                      const std::function<bool(const xml::Node&)>& probe,
                                      UnreadFile* unread = nullptr) {
  if (!path) return std::nullopt;
  xml::ChildStream stream;
  auto broken = [&]() -> std::optional<FileHeaders> {
    if (unread != nullptr && files::IsFile(*path)) *unread = {*path, stream.parseError()};
    return std::nullopt;
  };
  if (!stream.Open(*path)) return broken();
  // The root is read before its children: the reader may free it as it moves on.
  FileHeaders headers{ReadHeader(stream.documentType()),
                      ReadDeclared(stream.documentType(), stream.root())};
  xml::Node child = stream.Next();
  for (bool wanted = true; child && wanted; child = stream.Next()) wanted = probe(child);
  // Past what the probe wants, only whether the file is well formed matters: a pass that
  // builds no node learns it in about half the time of handing out the rest. A file it finds
  // broken is read to its end after all, for the line and position of the fault.
  if (child && stream.WellFormedQuickly() != true)
    while (stream.Next()) {}
  if (stream.parseError().errorCode != 0) return broken();
  return headers;
}

// Reads the management or photo file at path into its header, what it declares, and texts.
bool ReadTexts(const std::optional<std::string>& path, DocHeader& header, DeclaredHeader& declared,
               DetectedTexts& texts, bool (*probe)(const xml::Node&, DetectedTexts&),
               UnreadFile& unread) {
  DetectedTexts read = texts;
  std::optional<FileHeaders> headers =
      StreamFile(path, [&](const xml::Node& child) { return probe(child, read); }, &unread);
  if (!headers) return false;
  header = std::move(headers->header);
  declared = std::move(headers->declared);
  texts = std::move(read);
  return true;
}

struct DrawingFile {
  DocHeader header;
  DrawingScore score;
};

DrawingFile ProbeDrawingFile(const std::string& root, std::string_view relative, bool scoreIfBuildings) {
  DrawingFile drawing;
  DrawingScore score;
  // Only the completion drawings of the buildings edition are scored; the header that says
  // so comes first, so the score is kept only when it turns out to be wanted.
  std::optional<FileHeaders> headers =
      StreamFile(files::ResolveIgnoringCase(root, relative),
                 [&](const xml::Node& child) { return !scoreIfBuildings || ProbeDrawing(child, score); });
  if (!headers) return {};
  drawing.header = headers->header;
  if (scoreIfBuildings && drawing.header.kind == "SYSTEM" && drawing.header.id == "DRAW_B01.DTD")
    drawing.score = score;
  return drawing;
}

bool FileBeside(const std::string& folder, std::string_view name) {
  auto path = files::FindChild(folder, name);
  return path && files::IsFile(*path);
}

bool FolderBeside(const std::string& folder, std::string_view name) {
  auto path = files::FindChild(folder, name);
  return path && files::FolderExists(*path);
}

}  // namespace

bool StandardVersion::GetVersion(std::string_view folder) {
  codes_ = {};
  texts_ = {};
  mainDeclared_ = photoDeclared_ = {};
  managementUnread_ = photoUnread_ = {};
  if (Detect(files::StripTrailingSeparators(folder))) return true;
  codes_ = {};
  texts_ = {};
  mainDeclared_ = photoDeclared_ = {};
  managementUnread_ = photoUnread_ = {};
  return false;
}

bool StandardVersion::Recognised() const {
  return codes_.IndexC != 0 || codes_.IndexD != 0 || codes_.Photo != 0;
}

bool StandardVersion::Detect(const std::string& folder) {
  if (!files::PathExists(folder)) return false;
  std::string root = DeliveryRoot(Absolute(folder));

  std::optional<MainFile> main = FindMainFile(root);
  if (!main) return files::FolderExists(root) && DetectBuildingFolder(root, codes_, texts_);
  texts_.MainFilePath = main->path;
  if (main->photoOnly) texts_.PhotoFilePath = main->path;

  DetectionFacts facts;
  if (main->photoOnly)
    ReadTexts(main->path, facts.photo, photoDeclared_, texts_, ProbePhoto, photoUnread_);
  else
    ReadTexts(main->path, facts.main, mainDeclared_, texts_, ProbeManagement, managementUnread_);
  if (!main->photoOnly) {
    std::optional<std::string> photoPath = files::ResolveIgnoringCase(root, "PHOTO/PHOTO.XML");
    if (ReadTexts(photoPath, facts.photo, photoDeclared_, texts_, ProbePhoto, photoUnread_))
      texts_.PhotoFilePath = *photoPath;
  }
  if (facts.main.name == models::Text(models::Name::ConstData)) {
    facts.drawingS = ProbeDrawingFile(root, "DRAWINGS/DRAWINGS.XML", false).header;
    DrawingFile completion = ProbeDrawingFile(root, "DRAWINGF/DRAWINGF.XML", true);
    facts.drawingF = completion.header;
    facts.score = completion.score;
  } else if (facts.main.name == models::Text(models::Name::GyomuData)) {
    facts.drawing = ProbeDrawingFile(root, "DRAWING/DRAWING.XML", false).header;
  }

  std::string beside = files::ParentFolder(main->path);
  facts.constructionSupplementBeside = FileBeside(beside, "INDEX_CJ.XML");
  facts.serviceSupplementBeside = FileBeside(beside, "INDEX_DJ.XML");
  facts.viewerFolderBeside = FolderBeside(beside, "VIEWER");
  facts.appliedStandard = texts_.AppliedStandard;
  facts.photoAppliedStandard = texts_.PhotoAppliedStandard;

  Decision decision = Decide(facts);
  codes_ = decision.codes;
  if (decision.photoStandardStandsIn && texts_.AppliedStandard.empty())
    texts_.AppliedStandard = texts_.PhotoAppliedStandard;
  return true;
}

}  // namespace rv::detection
