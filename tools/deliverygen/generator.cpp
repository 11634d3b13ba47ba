/*
 * Produces a test delivery on disk from Options, drawing contract and photo data from one mt19937
 * seeded with options.seed. A building delivery is written directly as text files, folders and
 * photo pairs. Otherwise Build assembles every XML file into a Delivery, each fault named in
 * options.faults edits that Delivery in memory, and WriteMedium writes one directory tree per
 * medium. Faults work either by editing the element trees or by filling the unwrittenImages and
 * truncatedFiles sets that WriteMedium consults while writing.
 */
#include "tools/deliverygen/generator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "common/models/editions.h"
#include "common/models/element_names.h"
#include "platform/cp932.h"
#include "tools/deliverygen/documents.h"
#include "tools/deliverygen/images.h"

namespace rv::deliverygen {

namespace {

namespace fs = std::filesystem;
using enum models::Name;

// Everything of a delivery before it is written; faults change it in between.
struct Delivery {
  // Indexed by medium minus one; each list holds every management file built for that medium, plus
  // the optional supplement.
  std::vector<std::vector<XmlFile>> managementByMedium;  // one list per medium
  std::vector<XmlFile> drawings;
  // False when the photo edition is "none"; photoFile is then left default, and PhotoRecord, the
  // photo-file faults and WriteMedium all check this before touching it.
  bool hasPhotoFile = false;
  XmlFile photoFile;
  std::vector<Photo> photos;
  // Matched against Photo::file; the photo file keeps its record, so it names an image that
  // WriteMedium does not write.
  std::set<std::string> unwrittenImages;  // file names in PHOTO/PIC
  // Matched against XmlFile::path for management and photo files alike.
  std::set<std::string> truncatedFiles;   // relative paths written cut in half
};

// The record of the index-th photograph in the photo file, or nullptr.
Element* PhotoRecord(Delivery& d, std::size_t index) {
  // The && makes index-- run only for PhotoInfo children, so index 1 is the second photo record
  // even when other elements sit between the records.
  if (!d.hasPhotoFile) return nullptr;
  for (Element& child : d.photoFile.root.children)
    if (child.name == models::Text(PhotoInfo) && index-- == 0) return &child;
  return nullptr;
}

// Does nothing when the record or the item is missing, so a fault aimed at the second photo
// changes nothing in a one-photo delivery.
void SetPhotoItem(Delivery& d, std::size_t index, models::Name name, const std::string& value) {
  if (Element* record = PhotoRecord(d, index))
    if (Element* item = FindDescendant(*record, name)) item->text = value;
}

// Applies change to the root of every management file on every medium, so all copies carry the
// same fault.
template <typename Change>
void ForEachManagementFile(Delivery& d, Change change) {
  for (auto& files : d.managementByMedium)
    for (XmlFile& file : files) change(file.root);
}

// apply edits the built Delivery in place.
struct Fault {
  FaultInfo info;
  void (*apply)(Delivery&);
};

const Fault kFaults[] = {
    {{"missing-item", "the management file lacks its contract name, the first photo its title"},
     [](Delivery& d) {
       ForEachManagementFile(d, [](Element& root) {
         // Whichever of the two blocks a file has loses its name leaf; a file with neither block
         // is left unchanged.
         const std::pair<models::Name, models::Name> kNames[] = {{KojiInfo, KojiName}, {GyomuInfo, GyomuName}};
         for (const auto& [block, name] : kNames)
           if (Element* title = Find(root, {block})) RemoveChild(*title, name);
       });
       if (Element* record = PhotoRecord(d, 0)) {
         // Without a ShootClass block the title is removed from the record itself.
         Element* parent = Find(*record, {ShootClass});
         RemoveChild(parent ? *parent : *record, PicFileTitle);
       }
     }},
    {{"duplicate-serial", "the second photo repeats the serial number of the first"},
     [](Delivery& d) { SetPhotoItem(d, 1, SerialNo, "1"); }},
    {{"forbidden-char", "the first photo title holds half-width katakana and a machine-dependent character"},
     [](Delivery& d) { SetPhotoItem(d, 0, PicFileTitle, "ｺﾝｸﾘｰﾄ打設①"); }},
    {{"bad-date", "the contract start and the first photo's shooting date are no real dates"},
     [](Delivery& d) {
       ForEachManagementFile(d, [](Element& root) {
         for (models::Name name : {KojiBegin, GyomuBegin})
           if (Element* date = FindDescendant(root, name)) date->text = "2007-13-01";
       });
       SetPhotoItem(d, 0, ShootDate, "2007-02-30");
     }},
    {{"period-reversed", "the contract ends before it starts"},
     [](Delivery& d) {
       ForEachManagementFile(d, [](Element& root) {
         Element* start = FindDescendant(root, KojiBegin);
         Element* end = FindDescendant(root, KojiEnd);
         // With no KojiBegin, both ends come from the Gyomu pair instead; when either end is
         // missing, nothing is swapped.
         if (!start) start = FindDescendant(root, GyomuBegin), end = FindDescendant(root, GyomuEnd);
         if (start && end) std::swap(start->text, end->text);
       });
     }},
    {{"missing-file", "the first photo's image file is not written"},
     [](Delivery& d) {
       if (!d.photos.empty()) d.unwrittenImages.insert(d.photos.front().file);
     }},
    {{"wrong-folder-name", "the photo file names its photo folder \"PHOTO/PICT\""},
     [](Delivery& d) {
       if (!d.hasPhotoFile) return;
       if (Element* folder = FindDescendant(d.photoFile.root, PhotoFolder)) folder->text = "PHOTO/PICT";
     }},
    {{"missing-classification", "the first photo has no classification block (撮影工種区分)"},
     [](Delivery& d) {
       if (Element* record = PhotoRecord(d, 0)) RemoveChild(*record, ShootClass);
     }},
    {{"missing-shooting-info", "the first photo has no shooting block (撮影情報), the second no shooting date"},
     [](Delivery& d) {
       if (Element* record = PhotoRecord(d, 0)) RemoveChild(*record, ShootInfo);
       if (Element* record = PhotoRecord(d, 1))
         if (Element* shooting = Find(*record, {ShootInfo})) RemoveChild(*shooting, ShootDate);
     }},
    {{"missing-drawing-title", "the first photo's first reference drawing has no title (needs --ref-drawings)"},
     [](Delivery& d) {
       if (Element* record = PhotoRecord(d, 0))
         if (Element* drawing = Find(*record, {DraInfo})) RemoveChild(*drawing, DraFileTitle);
     }},
    {{"missing-flags", "the first photo lacks 代表写真 and 提出頻度写真 (edition 05)"},
     [](Delivery& d) {
       if (Element* record = PhotoRecord(d, 0)) {
         RemoveChild(*record, PicKeyFlags);
         RemoveChild(*record, FrequencyFlags);
       }
     }},
    {{"bad-flags", "the first photo's 代表写真 is \"2\" and its 提出頻度写真 \"9\" (edition 05)"},
     [](Delivery& d) {
       SetPhotoItem(d, 0, PicKeyFlags, "2");
       SetPhotoItem(d, 0, FrequencyFlags, "9");
     }},
    {{"wrong-dtd-version", "the photo file's DTD_version is \"04\""},
     [](Delivery& d) {
       if (!d.hasPhotoFile) return;
       for (auto& [name, value] : d.photoFile.root.attributes)
         if (name == models::kDtdVersionAttribute) value = "04";
     }},
    {{"malformed-main", "the management files are cut off in the middle"},
     [](Delivery& d) {
       // managementByMedium is never empty, because Build loops to max(1, media). WriteMedium
       // truncates any file on any medium whose path matches one of these.
       for (const XmlFile& file : d.managementByMedium.front()) d.truncatedFiles.insert(file.path);
     }},
    {{"malformed-photo", "the photo file is cut off in the middle"},
     [](Delivery& d) {
       if (d.hasPhotoFile) d.truncatedFiles.insert(d.photoFile.path);
     }},
};

// Writes files below one root, with the names in lower case when asked.
class Writer {
 public:
  Writer(std::string root, const Options& options) : root_(std::move(root)), options_(options) {}

  // Only the relative part is lowercased, never root_. u8path reads the name as UTF-8, so Japanese
  // folder names keep their characters.
  fs::path PathOf(std::string_view relative) const {
    std::string name(relative);
    if (options_.lowercase)
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return fs::path(root_) / fs::u8path(name);
  }

  // An empty relative path creates the root itself. Fail always returns false, so the || gives
  // true on success and false after printing the error.
  bool Folder(std::string_view relative) {
    std::error_code ec;
    fs::create_directories(PathOf(relative), ec);
    return !ec || Fail(PathOf(relative));
  }

  bool File(std::string_view relative, std::string_view bytes) {
    fs::path path = PathOf(relative);
    std::error_code ec;
    // The error here is ignored; a missing folder makes the stream fail to open, and out.good()
    // then reports it.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out.good() || Fail(path);
  }

  // Text in the delivery's encoding.
  std::string Encoded(std::string_view utf8) const {
    return options_.utf8 ? std::string(utf8) : cp932::FromUtf8(utf8);
  }

  // The declaration says Shift_JIS while the bytes come from cp932::FromUtf8. Truncation halves
  // the encoded bytes, e.g. 1001 bytes keep the first 500, so a multibyte character may be split.
  bool Xml(const XmlFile& file, bool truncated) {
    std::string bytes = Encoded(ToXml(file.root, file.docType, options_.utf8 ? "UTF-8" : "Shift_JIS"));
    if (truncated) bytes.resize(bytes.size() / 2);
    return File(file.path, bytes);
  }

 private:
  static bool Fail(const fs::path& path) {
    std::fprintf(stderr, "deliverygen: cannot write %s\n", path.string().c_str());
    return false;
  }
  std::string root_;
  const Options& options_;
};

// With media 0 or 1 everything goes straight into out; otherwise medium 2, for example, goes to
// out/MEDIA2.
std::string MediumRoot(const Options& options, int medium) {
  if (options.media <= 1) return options.out;
  return (fs::path(options.out) / ("MEDIA" + std::to_string(medium))).string();
}

// The photo's classification leaves go; its title stays.
void LeaveUnclassified(Delivery& d, std::size_t index) {
  // Uses the same fallback as missing-item: without a ShootClass block the leaves are removed from
  // the record directly.
  Element* record = PhotoRecord(d, index);
  if (!record) return;
  Element* classification = Find(*record, {ShootClass});
  for (models::Name name : {PhotoClass, PhotoCategory, Kosyu, Shubetsu, Saibetsu})
    RemoveChild(classification ? *classification : *record, name);
}

// MakeContract and MakePhotos draw from random before any file is built, and one contract serves
// every file of the delivery.
Delivery Build(const Options& options, std::mt19937& random) {
  Delivery d;
  Contract contract = MakeContract(random);
  d.photos = MakePhotos(options, contract, random);
  // At least one medium is built even when media is zero or negative. Each medium gets its own
  // management files built with its number.
  for (int medium = 1; medium <= std::max(1, options.media); ++medium) {
    std::vector<XmlFile> files;
    for (const MainSpec& main : options.mains) files.push_back(ManagementFile(main, options, contract, medium));
    // The supplement follows the first MainSpec only and is skipped when there are none.
    if (options.supplement && !options.mains.empty())
      files.push_back(SupplementFile(options.mains.front(), contract));
    d.managementByMedium.push_back(std::move(files));
  }
  d.hasPhotoFile = DefaultPhotoId(options) != "none";
  if (d.hasPhotoFile) d.photoFile = PhotoFile(options, contract, d.photos);
  if (!options.drawingsS.empty()) d.drawings.push_back(DrawingFile(options.drawingsS, "DRAWINGS/DRAWINGS.XML", options));
  if (!options.drawingsF.empty()) d.drawings.push_back(DrawingFile(options.drawingsF, "DRAWINGF/DRAWINGF.XML", options));
  if (!options.drawing.empty()) d.drawings.push_back(DrawingFile(options.drawing, "DRAWING/DRAWING.XML", options));
  // Runs after the photo file is built; indices past the photo count find no record and are
  // ignored.
  for (int i = 0; i < options.unclassified; ++i) LeaveUnclassified(d, static_cast<std::size_t>(i));
  return d;
}

// Writes this medium's management files and every drawing file; only when a photo file exists does
// it add the photo file and, with imageFiles set, this medium's images and reference drawings.
bool WriteMedium(const Options& options, const Delivery& d, int medium, const std::string& photoBytes,
                 const std::string& refBytes) {
  Writer writer(MediumRoot(options, medium), options);
  bool ok = writer.Folder("");
  for (const XmlFile& file : d.managementByMedium[medium - 1])
    ok = writer.Xml(file, d.truncatedFiles.count(file.path) > 0) && ok;
  for (const XmlFile& file : d.drawings) ok = writer.Xml(file, false) && ok;
  if (options.viewerFolder) ok = writer.Folder("VIEWER") && ok;
  if (!d.hasPhotoFile) return ok;
  ok = writer.Xml(d.photoFile, d.truncatedFiles.count(d.photoFile.path) > 0) && ok;
  if (!options.imageFiles) return ok;
  // photoAtRoot puts PIC and DRA directly under the medium root instead of under PHOTO/.
  std::string folder = options.photoAtRoot ? "" : "PHOTO/";
  ok = writer.Folder(folder + "PIC") && ok;
  for (const Photo& p : d.photos) {
    // Images go only to the medium their photo names. Every image shares photoBytes and every
    // reference drawing refBytes, and DRA gets its folder from File.
    if (p.medium != medium) continue;
    if (!d.unwrittenImages.count(p.file)) ok = writer.File(folder + "PIC/" + p.file, photoBytes) && ok;
    for (const RefDrawing& r : p.drawings) ok = writer.File(folder + "DRA/" + r.file, refBytes) && ok;
  }
  return ok;
}

std::string Date8(const Date& d) { return FormatDate8(d); }

// One "key<TAB>value" line of a building-photo text file, without its line end.
std::string KeyLine(models::Name key, const std::string& value) {
  return std::string(models::Text(key)) + "\t" + value;
}

// Writes no XML: an optional key/value text file, the extra and work folders, then for each photo
// a JPG and a TXT of title and shooting date sharing one base name.
bool GenerateBuilding(const Options& options, std::mt19937& random, const std::string& photoBytes) {
  std::string root = options.buildingRoot.empty() ? options.out
                                                  : (fs::path(options.out) / fs::u8path(options.buildingRoot)).string();
  Writer writer(root, options);
  Contract contract = MakeContract(random);
  bool ok = writer.Folder("");
  if (options.textFile != "none") {
    std::vector<std::string> lines = options.textLines;
    // Without explicit textLines, four lines describe the contract, with the name in double
    // quotes.
    if (lines.empty())
      lines = {KeyLine(KojiNo, contract.number), KeyLine(KojiName, "\"" + contract.name + "\""),
               KeyLine(KojiBegin, Date8(contract.start)), KeyLine(KojiEnd, Date8(contract.end))};
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    ok = writer.File(options.textFile, writer.Encoded(text)) && ok;
  }
  for (const std::string& folder : options.extraFolders) ok = writer.Folder(folder) && ok;
  std::vector<std::string> workFolders = options.workFolders;
  if (workFolders.empty()) workFolders = {"仮設工事", "鉄筋工事"};
  for (const std::string& folder : workFolders) ok = writer.Folder(folder) && ok;
  std::vector<Photo> photos = MakePhotos(options, contract, random);
  for (std::size_t i = 0; i < photos.size(); ++i) {
    // Photos are dealt round-robin: with two work folders, photos 0, 2 and 4 go to the first and 1
    // and 3 to the second.
    const std::string& folder = workFolders[i % workFolders.size()];
    // Drops the last four characters of the photo's file name, e.g. ".JPG", before adding the .JPG
    // and .TXT endings.
    std::string base = folder + "/" + photos[i].file.substr(0, photos[i].file.size() - 4);
    ok = writer.File(base + ".JPG", photoBytes) && ok;
    std::string attributes =
        KeyLine(PicFileTitle, photos[i].title) + "\r\n" + KeyLine(ShootDate, Date8(photos[i].taken)) + "\r\n";
    ok = writer.File(base + ".TXT", writer.Encoded(attributes)) && ok;
  }
  return ok;
}

}  // namespace

std::vector<FaultInfo> Faults() {
  std::vector<FaultInfo> infos;
  for (const Fault& fault : kFaults) infos.push_back(fault.info);
  return infos;
}

bool IsFault(std::string_view name) {
  return std::any_of(std::begin(kFaults), std::end(kFaults), [name](const Fault& f) { return f.info.name == name; });
}

// photoBytes is encoded before the building branch because both variants write photos; reference
// images are encoded with seed + 1 and only when refDrawings is positive.
bool Generate(const Options& options) {
  std::mt19937 random(options.seed);
  std::string photoBytes = options.imageFiles ? EncodeImage(options.photoImage, options.seed) : std::string();
  if (options.building) return GenerateBuilding(options, random, photoBytes);
  std::string refBytes = options.refDrawings > 0 ? EncodeImage(options.refImage, options.seed + 1) : std::string();
  Delivery delivery = Build(options, random);
  // Faults run after Build and before any write; names that match no entry of kFaults are skipped
  // here.
  for (const std::string& name : options.faults)
    for (const Fault& fault : kFaults)
      if (fault.info.name == name) fault.apply(delivery);
  bool ok = true;
  for (int medium = 1; medium <= std::max(1, options.media); ++medium)
    ok = WriteMedium(options, delivery, medium, photoBytes, refBytes) && ok;
  return ok;
}

}  // namespace rv::deliverygen
