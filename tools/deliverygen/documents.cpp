/*
 * Builds the XML documents of a generated delivery: the management index, the photo file, a
 * drawing file and a supplement file, each returned as an XmlFile with its path, its root Element
 * tree and its document type. The tables look up a management or photo DTD by its normalized
 * system id and choose the tree layout, file name, DTD version, applied-standard text and matching
 * photo edition. MakeContract and MakePhotos draw the contract and photographs from one shared
 * std::mt19937, and the file builders then only read them. Because both draw from the same
 * generator, the order and number of draws decide every random value.
 */
#include "tools/deliverygen/documents.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>

#include "common/models/editions.h"

namespace rv::deliverygen {

namespace {

using enum models::Name;
using models::kDtdVersionAttribute;

// The element layout a management file follows: Buildings takes the edition 03 construction title,
// site and folders but adds the software block, while Machinery has its own folder order and a
// contract price.
enum class Tree { kConstruction02, kConstruction03, kMachinery, kBuildings, kService02, kService03 };

// One row per known management DTD; id is matched against the upper-cased, normalized system id.
struct ManagementKind {
  const char* id;
  const char* file;
  Tree tree;
  const char* dtdVersion;
  const char* applied;  // the standard's own name for its applied-standard text
  const char* photoId;  // the photo edition that goes with it
};

// Several kinds share a file name: INDE_C01, INDE_C02, INDE_C03 and IDXC_B01 all write
// INDEX_C.XML. IND_MD02 uses the edition 03 service tree with DTD version 02.
const ManagementKind kManagementKinds[] = {
    {"INDE_C01.DTD", "INDEX_C.XML", Tree::kConstruction02, "01", "", "PHOTO02.DTD"},
    {"INDE_C02.DTD", "INDEX_C.XML", Tree::kConstruction02, "02", "", "PHOTO02.DTD"},
    {"INDE_C03.DTD", "INDEX_C.XML", Tree::kConstruction03, "03", "土木200406-01", "PHOTO03.DTD"},
    {"IND_EC03.DTD", "INDEX_EC.XML", Tree::kConstruction03, "03", "電通200406-01", "PHOTO03.DTD"},
    {"IND_MC02.DTD", "INDEX_MC.XML", Tree::kMachinery, "02", "機械200603-01", "PHOTO03.DTD"},
    {"IDXC_B01.DTD", "INDEX_C.XML", Tree::kBuildings, "01", "営繕200211-01", "PHOTO03.DTD"},
    {"PHOT_JH1.DTD", "PHOTO_JH.XML", Tree::kConstruction02, "01", "", "PHOTO02.DTD"},
    {"INDE_D02.DTD", "INDEX_D.XML", Tree::kService02, "02", "", "PHOTO02.DTD"},
    {"INDE_D03.DTD", "INDEX_D.XML", Tree::kService03, "03", "土木設計200406-01", "PHOTO03.DTD"},
    {"IND_ED03.DTD", "INDEX_ED.XML", Tree::kService03, "03", "電通設計200406-01", "PHOTO03.DTD"},
    {"IND_MD02.DTD", "INDEX_MD.XML", Tree::kService03, "02", "機械設計200603-01", "PHOTO03.DTD"},
};
// A declaration the system does not know is written with the edition 03 construction tree.
const ManagementKind kUnknownKind = {"", "INDEX_C.XML", Tree::kConstruction03, "03", "", "PHOTO03.DTD"};

// edition picks the record layout in PhotoRecord and the Kiso block in PhotoFile; PHOTO04 shares
// edition 3 with PHOTO03 and differs only in the version it writes.
struct PhotoKind {
  const char* id;
  int edition;
  const char* dtdVersion;
  const char* applied;
};

const PhotoKind kPhotoKinds[] = {
    {"PHOTO.DTD", 1, "", "デジタル写真管理情報基準(案) 平成11年8月"},
    {"PHOTO02.DTD", 2, "02", "デジタル写真管理情報基準(案) 平成14年7月"},
    {"PHOTO03.DTD", 3, "03", "写真管理基準(案) 平成18年1月"},
    {"PHOTO04.DTD", 3, "04", "写真管理基準(案) 平成20年5月"},
    {"PHOTO05.DTD", 5, "05", "土木202303-01"},
};
// An unknown photo id is written as edition 3, version 03, with an empty applied text.
const PhotoKind kUnknownPhotoKind = {"", 3, "03", ""};

// The pools Pick draws from; every draw advances the shared generator.
const char* const kContractNames[] = {"一般国道改良工事", "河川護岸整備工事", "橋梁補修工事",
                                      "下水道管渠築造工事", "舗装修繕工事"};
const char* const kPlaces[] = {"本町一丁目", "川端地区", "北山二丁目", "港南地区"};
const char* const kWorkTypes[] = {"道路土工", "舗装工", "排水構造物工", "法面工", "護岸工"};
const char* const kTitles[] = {"着手前", "掘削状況", "敷均し状況", "転圧状況", "完成"};

// Upper-cases byte by byte; the cast to unsigned char keeps toupper's argument in its defined
// range for the bytes of multi-byte text.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The lookup ignores case once .DTD is appended, so "inde_c03" finds INDE_C03.DTD. Empty, "none"
// or any other id gets kUnknownKind.
const ManagementKind& KindOf(const std::string& id) {
  std::string upper = Upper(NormalizedId(id));
  for (const ManagementKind& kind : kManagementKinds)
    if (upper == kind.id) return kind;
  return kUnknownKind;
}

// Same lookup for photo DTDs; no match gives kUnknownPhotoKind.
const PhotoKind& PhotoKindOf(const std::string& id) {
  std::string upper = Upper(NormalizedId(id));
  for (const PhotoKind& kind : kPhotoKinds)
    if (upper == kind.id) return kind;
  return kUnknownPhotoKind;
}

bool IsService(Tree tree) { return tree == Tree::kService02 || tree == Tree::kService03; }

// Uniform index from 0 to N-1 inclusive, with N deduced from the array reference.
template <std::size_t N>
const char* Pick(const char* const (&items)[N], std::mt19937& random) {
  return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// Date{2007, 4, 1} gives "2007-04-01".
std::string Hyphen(const Date& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// Steps one day at a time under the Gregorian leap rule; zero or negative days return the date
// unchanged. date.month must lie in 1..12 because it indexes kMonthDays. Example: 2008-02-28 plus
// 2 goes to 02-29, then to 03-01.
Date AddDays(Date date, int days) {
  static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  while (days-- > 0) {
    bool leap = date.year % 4 == 0 && (date.year % 100 != 0 || date.year % 400 == 0);
    int monthDays = kMonthDays[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
    if (++date.day > monthDays) {
      date.day = 1;
      if (++date.month > 12) date.month = 1, ++date.year;
    }
  }
  return date;
}

// PaddedNumber("P", 12) gives "P0000012"; numbers past seven digits just grow wider.
std::string PaddedNumber(const char* prefix, int n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%07d", prefix, n);
  return text;
}

// The folder leaves of a basic block: every folder the edition's tree prescribes, in the
// tree's order, with the prescribed name as value.
std::vector<Element> FolderLeaves(models::Edition edition) {
  std::vector<Element> leaves;
  // Only children with a prescribed fixed value become leaves, and they keep the tree's order;
  // Kiso must exist in the edition's tree because Find's result is dereferenced.
  for (const models::ElementTree::Element* child : models::TreeOf(edition)->Find(Kiso)->children)
    if (!child->fixedValue.empty()) leaves.push_back(Leaf(child->name, std::string(child->fixedValue)));
  return leaves;
}

// The machinery file writes the photo and other folders after the completion-book folders;
// its tree keeps them at their edition 03 places, where the numbered names want them.
std::vector<Element> MachineryFolderLeaves() {
  constexpr models::Name kOrder[] = {OrderDrawingFolder, SpecOrgFolder, MeetFolder,    MeetOrgFolder,
                                     PlanFolder,         PlanOrgFolder, InstallDrawingFolder,
                                     KBookFolder,        BSpecFolder,   BCheckFolder,  BInstFolder,
                                     BDeviceFolder,      BExamFolder,   BManualFolder, PhotoFolder,
                                     OthersFolder,       LedgerFolderName};
  const models::ElementTree& tree = *models::TreeOf(models::Edition::kConstructionMachinery);
  std::vector<Element> leaves;
  // Each name in kOrder must be in the machinery tree, since its Find result is dereferenced.
  for (models::Name name : kOrder) leaves.push_back(Leaf(name, std::string(tree.Find(name)->fixedValue)));
  return leaves;
}

// Moves b's elements onto the end of a; callers pass std::move(items) so a is not copied.
std::vector<Element> Concat(std::vector<Element> a, std::vector<Element> b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
  return a;
}

// Edition 03 site block with nested route and boundary blocks; service files put RosenCode first
// in the route.
Element SiteBlock03(bool service) {
  std::vector<Element> route = {Leaf(Rosen, "一般国道1号"), Leaf(RoadDivision, "1"),
                                Leaf(KasenCode, "8603000001"), Leaf(LRCode, "00"),
                                Block(SokutenInfo, {Leaf(PlacePSn, "10"), Leaf(PlacePSm, "0"),
                                                    Leaf(PlacePEn, "25"), Leaf(PlacePEm, "0")})};
  if (service) route.insert(route.begin(), Leaf(RosenCode, "0001"));
  return Block(PlaceInfo, {Leaf(Land, "01"), Block(RosenInfo, std::move(route)),
                           Block(BoundaryInfo, {Leaf(PlaceDW, "1394500"), Leaf(PlaceDE, "1394600"),
                                                Leaf(PlaceDN, "0354100"), Leaf(PlaceDS, "0354000")})});
}

// Edition 02 site block: the same station and boundary values as SiteBlock03, but flat.
Element SiteBlock02() {
  return Block(PlaceInfo, {Leaf(PlacePSn, "10"), Leaf(PlacePSm, "0"), Leaf(PlacePEn, "25"), Leaf(PlacePEm, "0"),
                           Leaf(PlaceDW, "1394500"), Leaf(PlaceDE, "1394600"), Leaf(PlaceDN, "0354100"),
                           Leaf(PlaceDS, "0354000")});
}

Element SoftwareBlock(const Contract& c) {
  return Block(SoftwareInfo, {Leaf(SoftwareName, c.software), Leaf(SoftwareVersion, "1.0"),
                              Leaf(SoftMakerName, "ロクビア"), Leaf(SoftMakerAddr, "03-0000-0000"),
                              Leaf(SoftMakerTag, "")});
}

// Starts as year, number, name. In edition 02 the route leaf goes in at index 2, giving year,
// number, route, name, followed by flat fields. Other trees get nested KosyuKoho and AddrInfo
// blocks, with Machinery also adding a price after the name. Every tree ends with begin date, end
// date and content.
Element ConstructionTitle(const Contract& c, Tree tree) {
  std::vector<Element> items = {Leaf(KojiNendo, std::to_string(c.start.year)), Leaf(KojiNo, c.number),
                                Leaf(KojiName, c.name)};
  if (tree == Tree::kConstruction02) {
    items.insert(items.begin() + 2, Leaf(KojiRosen02, "一般国道1号"));
    items = Concat(std::move(items), {Leaf(KojiBunya, "道路"), Leaf(KojiGyoshu, "道路改良"),
                                      Leaf(Kosyu, "道路土工"), Leaf(Koho, "掘削工"),
                                      Leaf(AddrCode, "13101"), Leaf(Addr, c.place)});
  } else {
    if (tree == Tree::kMachinery) items.push_back(Leaf(KojiPrice, "12000000"));
    items = Concat(std::move(items),
                   {Leaf(CorinsVersion, "4.0"), Leaf(KojiBunya, "道路"), Leaf(KojiGyoshu, "道路改良"),
                    Block(KosyuKoho, {Leaf(Kosyu, "道路土工"), Leaf(Koho, "掘削工")}),
                    Block(AddrInfo, {Leaf(AddrCode, "13101"), Leaf(Addr, c.place)})});
  }
  items = Concat(std::move(items), {Leaf(KojiBegin, Hyphen(c.start)), Leaf(KojiEnd, Hyphen(c.end)),
                                    Leaf(KojiNaiyo, "改良工 L=250m")});
  return Block(KojiInfo, std::move(items));
}

std::vector<Element> ConstructionParties() {
  return {Block(ShisetsuInfo, {Leaf(ShisetsuName, "本町橋")}),
          Block(OrderInfo, {Leaf(OrderName1, "国土交通省"), Leaf(OrderName2, "関東地方整備局"),
                            Leaf(OrderName3, "東京国道事務所"), Leaf(OrderCode, "12345678")}),
          Block(CompInfo, {Leaf(CompName, "本町建設株式会社"), Leaf(CompCode, "0000123456")}),
          Leaf(Reserve, "")};
}

std::vector<Element> ServiceParties() {
  return {Block(ShisetsuInfo, {Leaf(ShisetsuName, "本町橋")}),
          Block(OrderInfo, {Leaf(OrdererCode, "12345678"), Leaf(OrdererOffice, "東京国道事務所")}),
          Block(ContractorInfo, {Leaf(ContractorName, "本町設計株式会社"), Leaf(ContractorCode, "0000654321")}),
          Block(WorkInfo, {Leaf(MainWork, "道路設計"), Leaf(WorkFieldCode, "1001"),
                           Leaf(WorkKeyword, "道路詳細設計"), Leaf(WorkSummary, "道路詳細設計一式")}),
          Leaf(Reserve, "")};
}

// Buildings reuses the edition 03 construction folders; a value outside the enum gives no folders.
std::vector<Element> FolderLeaves(Tree tree) {
  switch (tree) {
    case Tree::kConstruction02: return FolderLeaves(models::Edition::kConstruction02);
    case Tree::kConstruction03:
    case Tree::kBuildings: return FolderLeaves(models::Edition::kConstruction03);
    case Tree::kMachinery: return MachineryFolderLeaves();
    case Tree::kService02: return FolderLeaves(models::Edition::kService02);
    case Tree::kService03: return FolderLeaves(models::Edition::kService03);
  }
  return {};
}

// Media number and count come first, then the applied standard when asked for, then the folder
// leaves.
Element BasicBlock(Tree tree, const std::string& applied, bool withApplied, int medium, int media) {
  std::vector<Element> items = {Leaf(MediaNo, std::to_string(medium)), Leaf(MediaCount, std::to_string(media))};
  if (withApplied) items.push_back(Leaf(AppliedStandard, applied));
  return Block(Kiso, Concat(std::move(items), FolderLeaves(tree)));
}

// Edition 02 service titles are flat and carry the route; edition 03 uses the TECRIS version and a
// nested address block. Both end with the two dates.
Element ServiceTitle(const Contract& c, Tree tree) {
  std::vector<Element> items;
  if (tree == Tree::kService02) {
    items = {Leaf(TecrisNo, c.number), Leaf(DesignCode, c.number), Leaf(GyomuName, c.name),
             Leaf(AddrCode, "13101"), Leaf(Addr, c.place), Leaf(GyomuRosenCode, "0001"),
             Leaf(GyomuRosen, "一般国道1号")};
  } else {
    items = {Leaf(TecrisVersion, "4.0"), Leaf(TecrisRegNo, c.number), Leaf(DesignCode, c.number),
             Leaf(GyomuName, c.name), Block(AddrInfo, {Leaf(AddrCode, "13101"), Leaf(Addr, c.place)})};
  }
  items.push_back(Leaf(GyomuBegin, Hyphen(c.start)));
  items.push_back(Leaf(GyomuEnd, Hyphen(c.end)));
  return Block(GyomuInfo, std::move(items));
}

// Children go in this order: basic block, software block (edition 02 trees and Buildings), title,
// site, parties, and for the other trees a closing SoftMakerTag. Buildings is passed to
// ConstructionTitle as Construction03, and it gets SiteBlock03 because only Construction02 takes
// the flat site.
Element ManagementRoot(const ManagementKind& kind, const std::string& applied, bool withApplied,
                       const Contract& c, int medium, int media) {
  Tree tree = kind.tree;
  std::vector<Element> children = {BasicBlock(tree, applied, withApplied, medium, media)};
  bool edition02 = tree == Tree::kConstruction02 || tree == Tree::kService02 || tree == Tree::kBuildings;
  if (edition02) children.push_back(SoftwareBlock(c));
  if (IsService(tree)) {
    children.push_back(ServiceTitle(c, tree));
    children.push_back(tree == Tree::kService02 ? SiteBlock02() : SiteBlock03(true));
    children = Concat(std::move(children), ServiceParties());
  } else {
    children.push_back(ConstructionTitle(c, tree == Tree::kBuildings ? Tree::kConstruction03 : tree));
    children.push_back(tree == Tree::kConstruction02 ? SiteBlock02() : SiteBlock03(false));
    children = Concat(std::move(children), ConstructionParties());
  }
  if (!edition02) children.push_back(Leaf(SoftMakerTag, c.software));
  Element root = Block(IsService(tree) ? GyomuData : ConstData, std::move(children));
  root.attributes.push_back({std::string(kDtdVersionAttribute), kind.dtdVersion});
  return root;
}

// Edition 1 record, all flat; at most three drawings are written as Dra1 to Dra3, and any further
// drawings are left out.
Element PhotoRecord01(const Photo& p) {
  std::vector<Element> items = {
      Leaf(SerialNo, p.serial), Leaf(PicFileName, p.file), Leaf(MediaNo, std::to_string(p.medium)),
      Leaf(PhotoClass, "工事"), Leaf(PhotoCategory, "施工状況写真"), Leaf(Kosyu, p.workType),
      Leaf(PicFileTitle, p.title)};
  constexpr models::Name kDrawingNames[] = {Dra1, Dra2, Dra3};
  for (std::size_t i = 0; i < p.drawings.size() && i < std::size(kDrawingNames); ++i)
    items.push_back(Leaf(kDrawingNames[i], p.drawings[i].file));
  items.push_back(Leaf(ShootDate, FormatDate8(p.taken)));
  items.push_back(Leaf(PicFileMIME, "image/jpeg"));
  return Block(PhotoInfo, std::move(items));
}

// Only an upper-case ".TIF" suffix gives image/tiff; any other name, ".tif" included, gives
// image/jpeg.
std::string Mime(const std::string& file) {
  return file.ends_with(".TIF") ? "image/tiff" : "image/jpeg";
}

// Edition 2 adds MIME leaves, edition 5 adds the two flags, and edition 3 and above add
// ManagedVal. A drawing's Japanese file name is its title plus the extension after the last dot of
// its file, e.g. "参考図1" with "D0000001.JPG" gives "参考図1.JPG".
Element PhotoRecord(const Photo& p, int edition) {
  if (edition == 1) return PhotoRecord01(p);
  std::vector<Element> fileInfo = {Leaf(SerialNo, p.serial), Leaf(PicFileName, p.file),
                                   Leaf(PicFileNameJP, p.title + ".JPG"),
                                   Leaf(MediaNo, std::to_string(p.medium))};
  if (edition == 2) fileInfo.push_back(Leaf(PicFileMIME, "image/jpeg"));
  std::vector<Element> items = {
      Block(PicFileInfo, std::move(fileInfo)),
      Block(ShootClass, {Leaf(PhotoClass, "工事"), Leaf(PhotoCategory, "施工状況写真"), Leaf(Kosyu, p.workType),
                         Leaf(Shubetsu, p.kind), Leaf(Saibetsu, p.detail), Leaf(PicFileTitle, p.title)})};
  for (const RefDrawing& d : p.drawings) {
    std::vector<Element> ref = {Leaf(DraFileName, d.file),
                                Leaf(DraFileNameJP, d.title + d.file.substr(d.file.rfind('.'))),
                                Leaf(DraFileTitle, d.title)};
    if (edition == 2) ref.push_back(Leaf(DraFileMIME, Mime(d.file)));
    items.push_back(Block(DraInfo, std::move(ref)));
  }
  items.push_back(Block(ShootInfo, {Leaf(Place, "測点No.10"), Leaf(ShootDate, Hyphen(p.taken))}));
  if (edition == 5) {
    // The first photograph represents the works; the odd-numbered ones are those the
    // submission frequency requires.
    items.push_back(Leaf(PicKeyFlags, p.serial == "1" ? "1" : "0"));
    // The serial must be numeric, as MakePhotos makes it; serial "3" gives "1" and serial "4"
    // gives "0".
    items.push_back(Leaf(FrequencyFlags, std::stoi(p.serial) % 2 == 1 ? "1" : "0"));
  }
  if (edition >= 3) items.push_back(Leaf(ManagedVal, "H=1.2m"));
  return Block(PhotoInfo, std::move(items));
}

// True when the first main file is PHOT_JH1, which makes an edition 2 photo file use ./PIC and
// ./DRA instead of PHOTO/PIC and PHOTO/DRA.
bool Highway(const Options& options) {
  return !options.mains.empty() && Upper(NormalizedId(options.mains.front().systemId)) == "PHOT_JH1.DTD";
}

}  // namespace

// Empty, "none" and ids already ending in .DTD in any case pass through unchanged; "INDE_C03"
// becomes "INDE_C03.DTD".
std::string NormalizedId(const std::string& id) {
  if (id.empty() || id == "none" || Upper(id).ends_with(".DTD")) return id;
  return id + ".DTD";
}

// Four draws in fixed order: number, name, place, then the two date offsets. The start falls
// within 300 days after 2007-04-01 and the end 60 to 400 days after the start. software is not set
// here.
Contract MakeContract(std::mt19937& random) {
  Contract c;
  c.number = std::to_string(std::uniform_int_distribution<int>(1000000, 9999999)(random));
  c.name = Pick(kContractNames, random);
  c.place = Pick(kPlaces, random);
  c.start = AddDays(Date{2007, 4, 1}, std::uniform_int_distribution<int>(0, 300)(random));
  c.end = AddDays(c.start, std::uniform_int_distribution<int>(60, 400)(random));
  return c;
}

std::vector<Photo> MakePhotos(const Options& options, const Contract& contract, std::mt19937& random) {
  std::vector<Photo> photos;
  // media is clamped to at least 1, and perMedium is the rounded-up share. Example: 10 photos on 3
  // media gives 4 per medium, so photos 1–4 go on medium 1, 5–8 on medium 2 and 9–10 on medium 3.
  int media = std::max(1, options.media);
  int perMedium = (options.photos + media - 1) / media;
  int drawingNumber = 0;
  for (int i = 1; i <= options.photos; ++i) {
    Photo p;
    p.serial = std::to_string(i);
    p.medium = perMedium == 0 ? 1 : (i - 1) / perMedium + 1;
    p.file = PaddedNumber("P", i) + ".JPG";
    // Drawn for every photo, even one whose work type is overwritten below, so each photo takes
    // the same number of draws.
    p.workType = Pick(kWorkTypes, random);
    // The first bigFolder photos all fall into one kind and detail numbered 0.
    if (i <= options.bigFolder) {
      p.workType = kWorkTypes[0];
      p.kind = "掘削工0";
      p.detail = "土砂掘削0";
    } else if (options.folders > 0) {
      // Round robin over the detail folders; ten details share a kind.
      int folder = (i - 1 - options.bigFolder) % options.folders;
      p.workType = kWorkTypes[static_cast<std::size_t>(folder) % std::size(kWorkTypes)];
      p.kind = "掘削工" + std::to_string(folder / 10 + 1);
      p.detail = "土砂掘削" + std::to_string(folder + 1);
    }
    p.title = std::string(Pick(kTitles, random)) + std::to_string(i);
    // Each photo is taken within the first 60 days after the contract start.
    p.taken = AddDays(contract.start, std::uniform_int_distribution<int>(0, 59)(random));
    // Drawing numbers run across all photos: with two drawings each, photo 2 gets D0000003 and
    // D0000004.
    for (int d = 0; d < options.refDrawings; ++d)
      p.drawings.push_back({PaddedNumber("D", ++drawingNumber) + "." + options.refImage.format,
                            "参考図" + std::to_string(drawingNumber)});
    photos.push_back(std::move(p));
  }
  return photos;
}

// Unlike ManagementRoot, edition02 here leaves out Buildings, so Buildings writes its applied
// standard by default. Edition 02 construction and service files write one only when it is given.
// A "none" id gives a document type with an empty system id.
XmlFile ManagementFile(const MainSpec& main, const Options& options, const Contract& contract, int medium) {
  const ManagementKind& kind = KindOf(main.systemId);
  std::string id = NormalizedId(main.systemId);
  std::string applied = options.appliedGiven ? options.applied : kind.applied;
  bool edition02 = kind.tree == Tree::kConstruction02 || kind.tree == Tree::kService02;
  XmlFile file;
  file.path = main.fileName.empty() ? kind.file : main.fileName;
  file.root = ManagementRoot(kind, applied, !edition02 || options.appliedGiven, contract, medium, options.media);
  file.docType = {file.root.name, options.publicId, id == "none" ? "" : id};
  return file;
}

std::string DefaultPhotoId(const Options& options) {
  if (!options.photoId.empty()) return options.photoId;
  return options.mains.empty() ? "PHOTO03.DTD" : KindOf(options.mains.front().systemId).photoId;
}

XmlFile PhotoFile(const Options& options, const Contract& contract, const std::vector<Photo>& photos) {
  std::string id = NormalizedId(DefaultPhotoId(options));
  const PhotoKind& kind = PhotoKindOf(id);
  std::string applied = options.photoAppliedGiven ? options.photoApplied : kind.applied;
  bool highway = Highway(options);
  std::vector<Element> children;
  // Edition 1 writes its version as a leaf with 8-digit dates, edition 2 adds the software block
  // and hyphenated dates under a nested KojiInfo, and later editions hold only folders and the
  // applied standard.
  if (kind.edition == 1) {
    children.push_back(Block(Kiso, {Leaf(DtdVersion, "01"), Leaf(PhotoFolder, "./PIC"), Leaf(DraFolder, "./DRA"),
                                    Leaf(MediaNote, applied), Leaf(SoftwareName, contract.software)}));
    children.push_back(Block(PhotoKojiInfo, {Leaf(KojiNendo, std::to_string(contract.start.year)),
                                             Leaf(KojiNo, contract.number), Leaf(KojiName, contract.name),
                                             Leaf(KojiBegin, FormatDate8(contract.start)),
                                             Leaf(KojiEnd, FormatDate8(contract.end))}));
  } else if (kind.edition == 2) {
    children.push_back(Block(Kiso, {Leaf(PhotoFolder, highway ? "./PIC" : "PHOTO/PIC"),
                                    Leaf(DraFolder, highway ? "./DRA" : "PHOTO/DRA"),
                                    Leaf(PhotoStandard, applied), Leaf(MediaNote, "")}));
    children.push_back(SoftwareBlock(contract));
    children.push_back(Block(PhotoKojiInfo, {Block(KojiInfo, {Leaf(KojiNendo, std::to_string(contract.start.year)),
                                                               Leaf(KojiNo, contract.number),
                                                               Leaf(KojiName, contract.name),
                                                               Leaf(KojiBegin, Hyphen(contract.start)),
                                                               Leaf(KojiEnd, Hyphen(contract.end))})}));
  } else {
    children.push_back(Block(Kiso, {Leaf(PhotoFolder, "PHOTO/PIC"), Leaf(DraFolder, "PHOTO/DRA"),
                                    Leaf(AppliedStandard, applied)}));
  }
  for (const Photo& p : photos) children.push_back(PhotoRecord(p, kind.edition));
  // The closing SoftMakerTag follows the records, and only from edition 3 on.
  if (kind.edition >= 3) children.push_back(Leaf(SoftMakerTag, contract.software));
  XmlFile file;
  // photoAtRoot moves the file from the PHOTO folder to the delivery root.
  file.path = options.photoAtRoot ? "PHOTO.XML" : "PHOTO/PHOTO.XML";
  file.root = Block(PhotoData, std::move(children));
  // PHOTO.DTD has an empty version, so edition 1 carries no version attribute.
  if (*kind.dtdVersion) file.root.attributes.push_back({std::string(kDtdVersionAttribute), kind.dtdVersion});
  file.docType = {file.root.name, "", id == "none" ? "" : id};
  return file;
}

XmlFile DrawingFile(const std::string& id, const std::string& path, const Options& options) {
  std::vector<Element> children = {Block("共通情報", {Leaf(AppliedStandard, "CAD製図基準(案)"),
                                                      Leaf("対象工種", "道路改良")})};
  std::vector<std::string> kinds = options.drawingKinds;
  // With no kinds given, two drawings are written; the n-th drawing's file is "D0" plus seven
  // digits, e.g. D00000001.P21 for n = 1.
  if (kinds.empty()) kinds = {"一般図", "平面図"};
  int n = 0;
  for (const std::string& kind : kinds) {
    ++n;
    children.push_back(Block("図面情報", {Leaf("図面名", kind), Leaf("図面ファイル名", PaddedNumber("D0", n) + ".P21"),
                                          Leaf("図面種類", kind)}));
  }
  XmlFile file;
  file.path = path;
  file.root = Block("drawingdata", std::move(children));
  file.root.attributes.push_back({std::string(kDtdVersionAttribute), "03"});
  file.docType = {file.root.name, "", NormalizedId(id)};
  return file;
}

// Service kinds write INDEX_DJ.XML and all other kinds INDEX_CJ.XML, with dates in the form
// "2007年04月01日". No document type is set.
XmlFile SupplementFile(const MainSpec& main, const Contract& c) {
  auto kanji = [](const Date& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d年%02d月%02d日", d.year, d.month, d.day);
    return std::string(text);
  };
  XmlFile file;
  if (IsService(KindOf(main.systemId).tree)) {
    file.path = "INDEX_DJ.XML";
    file.root = Block(GyomuSupplement, {Block(TransmittalJS, {
        Leaf(CityJS, "本町市"), Leaf(KojiNendo, std::to_string(c.start.year)), Leaf(CommissionName, c.name),
        Leaf(CommissionNo, c.number), Leaf(ContractorNameJS, "本町設計株式会社"), Leaf(SewerFacilityJS, "本町処理場"),
        Leaf(ContractAmount, "12000000"), Leaf(GyomuStartJS, kanji(c.start)), Leaf(GyomuFinishJS, kanji(c.end)),
        Leaf(ProjectCode, "P001"), Leaf(DocumentId, "D001"),
        Leaf(DrawingFileCountJS, "0"), Leaf(ResultFileCountJS, "0")})});
  } else {
    file.path = "INDEX_CJ.XML";
    file.root = Block(ConstSupplement, {Leaf(KojiTypeJS, "土木"), Block(TransmittalJS, {
        Leaf(CityJS, "本町市"), Leaf(KojiNendo, std::to_string(c.start.year)), Leaf(KojiName, c.name),
        Leaf(RegNumJS, c.number), Leaf(CompNameJS, "本町建設株式会社"), Leaf(SewerFacilityJS, "本町処理場"),
        Leaf(ContractAmount, "12000000"), Leaf(KojiStartJS, kanji(c.start)), Leaf(KojiFinishJS, kanji(c.end)),
        Leaf(ProjectCode, "P001"), Leaf(DocumentId, "D001"), Leaf(FileCountJS, "0")})});
  }
  file.root.attributes.push_back({std::string(kDtdVersionAttribute), "01"});
  return file;
}

}  // namespace rv::deliverygen
