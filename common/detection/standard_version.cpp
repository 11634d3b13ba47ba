#include "common/detection/standard_version.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>

#include "common/detection/building_folder.h"
#include "common/detection/decision_table.h"
#include "platform/files.h"
#include "platform/xml.h"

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

// A parsed file, or nothing when it is missing or fails to parse (the error is not reported).
std::unique_ptr<xml::Document> LoadIfPresent(const std::optional<std::string>& path) {
  if (!path) return nullptr;
  auto document = xml::CreateXmlDocument();
  if (!document || !document->Load(*path)) return nullptr;
  return document;
}

struct DrawingFile {
  DocHeader header;
  DrawingScore score;
};

DrawingFile ProbeDrawingFile(const std::string& root, std::string_view relative, bool scoreIfBuildings) {
  DrawingFile drawing;
  auto document = LoadIfPresent(files::ResolveIgnoringCase(root, relative));
  if (!document) return drawing;
  drawing.header = ReadHeader(*document);
  // Only the completion drawings of the buildings edition are scored.
  bool scored = scoreIfBuildings && drawing.header.kind == "SYSTEM" && drawing.header.id == "DRAW_B01.DTD";
  drawing.score = ProbeDrawing(document->documentElement(), scored);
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
  if (Detect(files::StripTrailingSeparators(folder))) return true;
  codes_ = {};
  texts_ = {};
  return false;
}

bool StandardVersion::Detect(const std::string& folder) {
  if (!files::PathExists(folder)) return false;
  std::string root = DeliveryRoot(Absolute(folder));

  std::optional<MainFile> main = FindMainFile(root);
  if (!main) return files::FolderExists(root) && DetectBuildingFolder(root, codes_, texts_);
  texts_.MainFilePath = main->path;
  if (main->photoOnly) texts_.PhotoFilePath = main->path;
  if (!xml::CreateXmlDocument()) return false;

  DetectionFacts facts;
  if (auto document = LoadIfPresent(main->path)) {
    DocHeader header = ReadHeader(*document);
    if (main->photoOnly) {
      facts.photo = header;
      ProbePhoto(document->documentElement(), texts_);
    } else {
      facts.main = header;
      ProbeManagement(document->documentElement(), texts_);
    }
  }
  if (!main->photoOnly) {
    std::optional<std::string> photoPath = files::ResolveIgnoringCase(root, "PHOTO/PHOTO.XML");
    if (auto document = LoadIfPresent(photoPath)) {
      texts_.PhotoFilePath = *photoPath;
      facts.photo = ReadHeader(*document);
      ProbePhoto(document->documentElement(), texts_);
    }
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
