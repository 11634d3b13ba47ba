#include "tools/deliverygen/documents.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace rv::deliverygen {

namespace {

enum class Tree { kConstruction02, kConstruction03, kMachinery, kBuildings, kService02, kService03 };

struct ManagementKind {
  const char* id;
  const char* file;
  Tree tree;
  const char* dtdVersion;
  const char* applied;  // the standard's own name for its applied-standard text
  const char* photoId;  // the photo edition that goes with it
};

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
};
const PhotoKind kUnknownPhotoKind = {"", 3, "03", ""};

const char* const kContractNames[] = {"一般国道改良工事", "河川護岸整備工事", "橋梁補修工事",
                                      "下水道管渠築造工事", "舗装修繕工事"};
const char* const kPlaces[] = {"本町一丁目", "川端地区", "北山二丁目", "港南地区"};
const char* const kWorkTypes[] = {"道路土工", "舗装工", "排水構造物工", "法面工", "護岸工"};
const char* const kTitles[] = {"着手前", "掘削状況", "敷均し状況", "転圧状況", "完成"};

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

const ManagementKind& KindOf(const std::string& id) {
  std::string upper = Upper(NormalizedId(id));
  for (const ManagementKind& kind : kManagementKinds)
    if (upper == kind.id) return kind;
  return kUnknownKind;
}

const PhotoKind& PhotoKindOf(const std::string& id) {
  std::string upper = Upper(NormalizedId(id));
  for (const PhotoKind& kind : kPhotoKinds)
    if (upper == kind.id) return kind;
  return kUnknownPhotoKind;
}

bool IsService(Tree tree) { return tree == Tree::kService02 || tree == Tree::kService03; }

template <std::size_t N>
const char* Pick(const char* const (&items)[N], std::mt19937& random) {
  return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

std::string Hyphen(const Date& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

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

std::string PaddedNumber(const char* prefix, int n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%07d", prefix, n);
  return text;
}

// Folder names that the edition 03 and machinery trees prescribe.
std::vector<Element> FolderLeaves(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  std::vector<Element> leaves;
  for (const auto& [name, value] : pairs) leaves.push_back(Leaf(name, value));
  return leaves;
}

std::vector<Element> Concat(std::vector<Element> a, std::vector<Element> b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
  return a;
}

Element SiteBlock03(bool service) {
  std::vector<Element> route = {Leaf("対象水系路線名", "一般国道1号"), Leaf("現道-旧道区分", "1"),
                                Leaf("対象河川コード", "8603000001"), Leaf("左右岸上下線コード", "00"),
                                Block("測点情報", {Leaf("起点側測点-n", "10"), Leaf("起点側測点-m", "0"),
                                                   Leaf("終点側測点-n", "25"), Leaf("終点側測点-m", "0")})};
  if (service) route.insert(route.begin(), Leaf("対象水系路線コード", "0001"));
  return Block("場所情報", {Leaf("測地系", "01"), Block("水系-路線情報", std::move(route)),
                            Block("境界座標情報", {Leaf("西側境界座標経度", "1394500"),
                                                   Leaf("東側境界座標経度", "1394600"),
                                                   Leaf("北側境界座標緯度", "0354100"),
                                                   Leaf("南側境界座標緯度", "0354000")})});
}

Element SiteBlock02() {
  return Block("場所情報", {Leaf("起点側測点-n", "10"), Leaf("起点側測点-m", "0"), Leaf("終点側測点-n", "25"),
                            Leaf("終点側測点-m", "0"), Leaf("西側境界座標経度", "1394500"),
                            Leaf("東側境界座標経度", "1394600"), Leaf("北側境界座標緯度", "0354100"),
                            Leaf("南側境界座標緯度", "0354000")});
}

Element SoftwareBlock(const Contract& c) {
  return Block("ソフトウェア情報", {Leaf("ソフトウェア名", c.software), Leaf("バージョン情報", "1.0"),
                                    Leaf("メーカ名", "ロクビア"), Leaf("メーカ連絡先", "03-0000-0000"),
                                    Leaf("ソフトメーカ用TAG", "")});
}

Element ConstructionTitle(const Contract& c, Tree tree) {
  std::vector<Element> items = {Leaf("発注年度", std::to_string(c.start.year)), Leaf("工事番号", c.number),
                                Leaf("工事名称", c.name)};
  if (tree == Tree::kConstruction02) {
    items.insert(items.begin() + 2, Leaf("路線水系名等", "一般国道1号"));
    items = Concat(std::move(items), {Leaf("工事分野", "道路"), Leaf("工事業種", "道路改良"),
                                      Leaf("工種", "道路土工"), Leaf("工法型式", "掘削工"),
                                      Leaf("住所コード", "13101"), Leaf("住所", c.place)});
  } else {
    if (tree == Tree::kMachinery) items.push_back(Leaf("施工金額", "12000000"));
    items = Concat(std::move(items),
                   {Leaf("工事実績システムバージョン番号", "4.0"), Leaf("工事分野", "道路"),
                    Leaf("工事業種", "道路改良"),
                    Block("工種-工法型式", {Leaf("工種", "道路土工"), Leaf("工法型式", "掘削工")}),
                    Block("住所情報", {Leaf("住所コード", "13101"), Leaf("住所", c.place)})});
  }
  items = Concat(std::move(items), {Leaf("工期開始日", Hyphen(c.start)), Leaf("工期終了日", Hyphen(c.end)),
                                    Leaf("工事内容", "改良工 L=250m")});
  return Block("工事件名等", std::move(items));
}

std::vector<Element> ConstructionParties() {
  return {Block("施設情報", {Leaf("施設名称", "本町橋")}),
          Block("発注者情報", {Leaf("発注者-大分類", "国土交通省"), Leaf("発注者-中分類", "関東地方整備局"),
                               Leaf("発注者-小分類", "東京国道事務所"), Leaf("発注者コード", "12345678")}),
          Block("請負者情報", {Leaf("請負者名", "本町建設株式会社"), Leaf("請負者コード", "0000123456")}),
          Leaf("予備", "")};
}

std::vector<Element> ServiceParties() {
  return {Block("施設情報", {Leaf("施設名称", "本町橋")}),
          Block("発注者情報", {Leaf("発注者機関コード", "12345678"), Leaf("発注者機関事務所名", "東京国道事務所")}),
          Block("受注者情報", {Leaf("受注者名", "本町設計株式会社"), Leaf("受注者コード", "0000654321")}),
          Block("業務情報", {Leaf("主な業務の内容", "道路設計"), Leaf("業務分野コード", "1001"),
                             Leaf("業務キーワード", "道路詳細設計"), Leaf("業務概要", "道路詳細設計一式")}),
          Leaf("予備", "")};
}

Element BasicBlock(Tree tree, const std::string& applied, bool withApplied, int medium, int media) {
  std::vector<Element> items = {Leaf("メディア番号", std::to_string(medium)),
                                Leaf("メディア総枚数", std::to_string(media))};
  if (withApplied) items.push_back(Leaf("適用要領基準", applied));
  switch (tree) {
    case Tree::kConstruction02:
      return Block("基礎情報", Concat(std::move(items), FolderLeaves({
          {"発注図面フォルダ名", "DRAWINGS"}, {"特記仕様書オリジナルファイルフォルダ名", "DRAWINGS/SPEC"},
          {"打合せ簿フォルダ名", "MEET"}, {"打合せ簿オリジナルファイルフォルダ名", "MEET/ORG"},
          {"施工計画書フォルダ名", "PLAN"}, {"施工計画書オリジナルファイルフォルダ名", "PLAN/ORG"},
          {"完成図面フォルダ名", "DRAWINGF"}, {"写真フォルダ名", "PHOTO"}, {"その他フォルダ名", "OTHRS"},
          {"その他オリジナルファイルフォルダ名", "OTHRS/ORG"}, {"設備図書フォルダ名", "FACILITY"},
          {"設備図書オリジナルファイルフォルダ名", "FACILITY/ORG"}})));
    case Tree::kConstruction03:
    case Tree::kBuildings:
      return Block("基礎情報", Concat(std::move(items), FolderLeaves({
          {"発注図フォルダ名", "DRAWINGS"}, {"特記仕様書オリジナルファイルフォルダ名", "DRAWINGS/SPEC"},
          {"打合せ簿フォルダ名", "MEET"}, {"打合せ簿オリジナルファイルフォルダ名", "MEET/ORG"},
          {"施工計画書フォルダ名", "PLAN"}, {"施工計画書オリジナルファイルフォルダ名", "PLAN/ORG"},
          {"完成図フォルダ名", "DRAWINGF"}, {"写真フォルダ名", "PHOTO"}, {"その他フォルダ名", "OTHRS"},
          {"設備図書フォルダ名", "FACILITY"}, {"設備図書オリジナルファイルフォルダ名", "FACILITY/ORG"}})));
    case Tree::kMachinery:
      return Block("基礎情報", Concat(std::move(items), FolderLeaves({
          {"発注図フォルダ名", "DRAWINGS"}, {"特記仕様書オリジナルファイルフォルダ名", "DRAWINGS/SPEC"},
          {"打合せ簿フォルダ名", "MEET"}, {"打合せ簿オリジナルファイルフォルダ名", "MEET/ORG"},
          {"施工計画書フォルダ名", "PLAN"}, {"施工計画書オリジナルファイルフォルダ名", "PLAN/ORG"},
          {"施工図面完成図フォルダ名", "DRAWINGF"}, {"完成図書フォルダ名", "K_BOOK"},
          {"B実施仕様書フォルダ名", "K_BOOK/B_SPC"}, {"B計算書フォルダ名", "K_BOOK/B_CHECK"},
          {"B施工図フォルダ名", "K_BOOK/B_INST"}, {"B機器図フォルダ名", "K_BOOK/B_DEVICE"},
          {"B施工管理記録書フォルダ名", "K_BOOK/B_EXAM"}, {"B取扱説明書フォルダ名", "K_BOOK/B_MANUAL"},
          {"写真フォルダ名", "PHOTO"}, {"その他フォルダ名", "OTHRS"}, {"台帳フォルダ名", "K_LDR"}})));
    case Tree::kService02:
    case Tree::kService03:
      return Block("基礎情報", Concat(std::move(items), FolderLeaves({
          {"報告書フォルダ名", "REPORT"}, {"報告書オリジナルファイルフォルダ名", "REPORT/ORG"},
          {"図面フォルダ名", "DRAWING"}, {"写真フォルダ名", "PHOTO"}, {"測量データフォルダ名", "SURVEY"},
          {"地質データフォルダ名", "BORING"}})));
  }
  return {};
}

Element ServiceTitle(const Contract& c, Tree tree) {
  std::vector<Element> items;
  if (tree == Tree::kService02) {
    items = {Leaf("TECRIS登録番号", c.number), Leaf("設計書コード", c.number), Leaf("業務名称", c.name),
             Leaf("住所コード", "13101"), Leaf("住所", c.place), Leaf("業務対象水系路線等コード", "0001"),
             Leaf("業務対象水系路線名", "一般国道1号")};
  } else {
    items = {Leaf("業務実績システムバージョン番号", "4.0"), Leaf("業務実績システム登録番号", c.number),
             Leaf("設計書コード", c.number), Leaf("業務名称", c.name),
             Block("住所情報", {Leaf("住所コード", "13101"), Leaf("住所", c.place)})};
  }
  items.push_back(Leaf("履行期間-着手", Hyphen(c.start)));
  items.push_back(Leaf("履行期間-完了", Hyphen(c.end)));
  return Block("業務件名等", std::move(items));
}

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
  if (!edition02) children.push_back(Leaf("ソフトメーカ用TAG", c.software));
  Element root = Block(IsService(tree) ? "gyomudata" : "constdata", std::move(children));
  root.attributes.push_back({"DTD_version", kind.dtdVersion});
  return root;
}

Element PhotoRecord01(const Photo& p) {
  std::vector<Element> items = {
      Leaf("シリアル番号", p.serial), Leaf("写真ファイル名", p.file), Leaf("メディア番号", std::to_string(p.medium)),
      Leaf("写真-大分類", "工事"), Leaf("写真区分", "施工状況写真"), Leaf("工種", p.workType),
      Leaf("写真タイトル", p.title)};
  for (std::size_t i = 0; i < p.drawings.size() && i < 3; ++i)
    items.push_back(Leaf("参考図" + std::to_string(i + 1), p.drawings[i].file));
  items.push_back(Leaf("撮影年月日", FormatDate8(p.taken)));
  items.push_back(Leaf("写真MIME", "image/jpeg"));
  return Block("写真情報", std::move(items));
}

std::string Mime(const std::string& file) {
  return file.ends_with(".TIF") ? "image/tiff" : "image/jpeg";
}

Element PhotoRecord(const Photo& p, int edition) {
  if (edition == 1) return PhotoRecord01(p);
  std::vector<Element> fileInfo = {Leaf("シリアル番号", p.serial), Leaf("写真ファイル名", p.file),
                                   Leaf("写真ファイル日本語名", p.title + ".JPG"),
                                   Leaf("メディア番号", std::to_string(p.medium))};
  if (edition == 2) fileInfo.push_back(Leaf("写真MIME", "image/jpeg"));
  std::vector<Element> items = {
      Block("写真ファイル情報", std::move(fileInfo)),
      Block("撮影工種区分", {Leaf("写真-大分類", "工事"), Leaf("写真区分", "施工状況写真"), Leaf("工種", p.workType),
                             Leaf("種別", "掘削工"), Leaf("細別", "土砂掘削"), Leaf("写真タイトル", p.title)})};
  for (const RefDrawing& d : p.drawings) {
    std::vector<Element> ref = {Leaf("参考図ファイル名", d.file), Leaf("参考図ファイル日本語名", d.title + d.file.substr(d.file.rfind('.'))),
                                Leaf("参考図タイトル", d.title)};
    if (edition == 2) ref.push_back(Leaf("参考図MIME", Mime(d.file)));
    items.push_back(Block("付加情報", std::move(ref)));
  }
  items.push_back(Block("撮影情報", {Leaf("撮影箇所", "測点No.10"), Leaf("撮影年月日", Hyphen(p.taken))}));
  if (edition == 3) items.push_back(Leaf("施工管理値", "H=1.2m"));
  return Block("写真情報", std::move(items));
}

bool Highway(const Options& options) {
  return !options.mains.empty() && Upper(NormalizedId(options.mains.front().systemId)) == "PHOT_JH1.DTD";
}

}  // namespace

std::string NormalizedId(const std::string& id) {
  if (id.empty() || id == "none" || Upper(id).ends_with(".DTD")) return id;
  return id + ".DTD";
}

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
  int media = std::max(1, options.media);
  int perMedium = (options.photos + media - 1) / media;
  int drawingNumber = 0;
  for (int i = 1; i <= options.photos; ++i) {
    Photo p;
    p.serial = std::to_string(i);
    p.medium = perMedium == 0 ? 1 : (i - 1) / perMedium + 1;
    p.file = PaddedNumber("P", i) + ".JPG";
    p.workType = Pick(kWorkTypes, random);
    p.title = std::string(Pick(kTitles, random)) + std::to_string(i);
    p.taken = AddDays(contract.start, std::uniform_int_distribution<int>(0, 59)(random));
    for (int d = 0; d < options.refDrawings; ++d)
      p.drawings.push_back({PaddedNumber("D", ++drawingNumber) + "." + options.refImage.format,
                            "参考図" + std::to_string(drawingNumber)});
    photos.push_back(std::move(p));
  }
  return photos;
}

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
  if (kind.edition == 1) {
    children.push_back(Block("基礎情報", {Leaf("DTDバージョン", "01"), Leaf("写真フォルダ名", "./PIC"),
                                          Leaf("参考図フォルダ名", "./DRA"), Leaf("媒体情報予備", applied),
                                          Leaf("ソフトウェア名", contract.software)}));
    children.push_back(Block("工事情報", {Leaf("発注年度", std::to_string(contract.start.year)),
                                          Leaf("工事番号", contract.number), Leaf("工事名称", contract.name),
                                          Leaf("工期開始日", FormatDate8(contract.start)),
                                          Leaf("工期終了日", FormatDate8(contract.end))}));
  } else if (kind.edition == 2) {
    children.push_back(Block("基礎情報", {Leaf("写真フォルダ名", highway ? "./PIC" : "PHOTO/PIC"),
                                          Leaf("参考図フォルダ名", highway ? "./DRA" : "PHOTO/DRA"),
                                          Leaf("適用基準", applied), Leaf("媒体情報予備", "")}));
    children.push_back(SoftwareBlock(contract));
    children.push_back(Block("工事情報", {Block("工事件名等", {Leaf("発注年度", std::to_string(contract.start.year)),
                                                              Leaf("工事番号", contract.number),
                                                              Leaf("工事名称", contract.name),
                                                              Leaf("工期開始日", Hyphen(contract.start)),
                                                              Leaf("工期終了日", Hyphen(contract.end))})}));
  } else {
    children.push_back(Block("基礎情報", {Leaf("写真フォルダ名", "PHOTO/PIC"), Leaf("参考図フォルダ名", "PHOTO/DRA"),
                                          Leaf("適用要領基準", applied)}));
  }
  for (const Photo& p : photos) children.push_back(PhotoRecord(p, kind.edition));
  if (kind.edition == 3) children.push_back(Leaf("ソフトメーカ用TAG", contract.software));
  XmlFile file;
  file.path = options.photoAtRoot ? "PHOTO.XML" : "PHOTO/PHOTO.XML";
  file.root = Block("photodata", std::move(children));
  if (*kind.dtdVersion) file.root.attributes.push_back({"DTD_version", kind.dtdVersion});
  file.docType = {"photodata", "", id == "none" ? "" : id};
  return file;
}

XmlFile DrawingFile(const std::string& id, const std::string& path, const Options& options) {
  std::vector<Element> children = {Block("共通情報", {Leaf("適用要領基準", "CAD製図基準(案)"),
                                                      Leaf("対象工種", "道路改良")})};
  std::vector<std::string> kinds = options.drawingKinds;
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
  file.root.attributes.push_back({"DTD_version", "03"});
  file.docType = {"drawingdata", "", NormalizedId(id)};
  return file;
}

XmlFile SupplementFile(const MainSpec& main, const Contract& c) {
  auto kanji = [](const Date& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d年%02d月%02d日", d.year, d.month, d.day);
    return std::string(text);
  };
  XmlFile file;
  if (IsService(KindOf(main.systemId).tree)) {
    file.path = "INDEX_DJ.XML";
    file.root = Block("js_gyomu", {Block("送付管理表データ", {
        Leaf("都市名", "本町市"), Leaf("発注年度", std::to_string(c.start.year)), Leaf("業務委託名称", c.name),
        Leaf("業務委託番号", c.number), Leaf("受託業者名", "本町設計株式会社"), Leaf("下水道根幹施設名", "本町処理場"),
        Leaf("契約金額", "12000000"), Leaf("業務着手年月日", kanji(c.start)), Leaf("業務完了年月日", kanji(c.end)),
        Leaf("プロジェクトコード", "P001"), Leaf("ドキュメント識別名", "D001"),
        Leaf("実施設計図提出ファイル数", "0"), Leaf("実施設計成果物提出ファイル数", "0")})});
  } else {
    file.path = "INDEX_CJ.XML";
    file.root = Block("js_kouji", {Leaf("工事種別", "土木"), Block("送付管理表データ", {
        Leaf("都市名", "本町市"), Leaf("発注年度", std::to_string(c.start.year)), Leaf("工事名称", c.name),
        Leaf("登録番号", c.number), Leaf("施工会社", "本町建設株式会社"), Leaf("下水道根幹施設名", "本町処理場"),
        Leaf("契約金額", "12000000"), Leaf("工事着手年月日", kanji(c.start)), Leaf("工事完了年月日", kanji(c.end)),
        Leaf("プロジェクトコード", "P001"), Leaf("ドキュメント識別名", "D001"), Leaf("提出ファイル数", "0")})});
  }
  file.root.attributes.push_back({"DTD_version", "01"});
  return file;
}

}  // namespace rv::deliverygen
