/*
 * Recognizes a building-photo delivery folder and fills the detected codes and texts.
 * DetectBuildingFolder steps into a submission wrapper that holds exactly one folder, and reads
 * any construction text for the contract code, name and dates. PhotoSearch then runs depth-first
 * until a folder holds a ".JPG". On the way it counts folder names matching the architecture and
 * equipment work-type lists, and the larger count chooses the codes and standard.
 */
#include "common/detection/building_folder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "common/dates.h"
#include "common/key_lines.h"
#include "platform/files.h"

#include "common/buildings/building_folder.h"
#include "common/models/element_names.h"

namespace rv::detection {

namespace {

constexpr std::string_view kArchitectureStandard = "工事写真の撮り方 (改訂第2版) 建築編 公共建築協会";
constexpr std::string_view kEquipmentStandard = "工事写真の撮り方 (改訂第2版) 建築設備編 公共建築協会";

constexpr std::array<std::string_view, 25> kArchitectureWorkTypes = {
    "仮設工事", "土工事", "地業工事", "鉄筋工事", "コンクリート工事", "鉄骨工事",
    "コンクリートブロック工事", "ALCパネル工事", "押出成形セメント板工事", "防水工事", "石工事",
    "タイル工事", "木工事", "屋根及びとい工事", "金属工事", "左官工事", "建具工事", "塗装工事",
    "内装工事", "カーテンウォール工事", "ユニット工事", "舗装工事", "排水工事", "植栽工事", "工作物"};

constexpr std::array<std::string_view, 28> kEquipmentWorkTypes = {
    "配管工事", "配線工事", "電灯設備", "動力設備", "受変電設備", "自家発電設備", "避雷設備",
    "構内交換設備", "電気時計設備", "拡声設備", "表示設備", "インターホン設備",
    "テレビ共同受信設備", "火災報知設備", "構内配電線路", "構内通信線路", "総合調製",
    "スリーブ・インサート工事", "ダクト工事", "保温・塗装工事", "機器基礎工事", "搬入据付工事",
    "自動制御設備工事", "ガス設備工事", "昇降機設備工事", "屋外・土工事", "さく井設備工事",
    "し尿浄化槽設備工事"};

// Each byte passes to toupper as unsigned char, so the high bytes of UTF-8 names are never
// negative.
std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The match is exact, with no trimming or case folding.
template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> Subfolders(const std::vector<files::Entry>& entries) {
  std::vector<std::string> names;
  for (const files::Entry& entry : entries)
    if (entry.isFolder) names.push_back(entry.name);
  return names;
}

// Looks only at files directly in this folder, not in its sub-folders.
bool HoldsPhoto(const std::vector<files::Entry>& entries) {
  return std::any_of(entries.begin(), entries.end(), [](const files::Entry& entry) {
    std::string name = Upper(entry.name);
    return !entry.isFolder && name.size() >= 4 && name.ends_with(".JPG");
  });
}

// Depth-first search for the first folder that holds a photograph, counting work types on
// the way. The limits keep a huge or looping tree from holding detection up.
class PhotoSearch {
 public:
  // The root's own photos and name are not checked; the search starts with its sub-folders at
  // depth 1.
  bool Run(const std::string& root) {
    VisitChildren(root, files::ListFolder(root), 0);
    return found_;
  }
  int architecture() const { return architecture_; }
  int equipment() const { return equipment_; }

 private:
  void VisitChildren(const std::string& folder, const std::vector<files::Entry>& entries, int depth) {
    for (const std::string& name : Subfolders(entries)) {
      if (Stopped()) return;
      Visit(files::Join(folder, name), name, depth + 1);
    }
  }

  void Visit(const std::string& folder, const std::string& name, int depth) {
    // visited_ still rises past the limit, so Stopped turns true and the enclosing loops unwind.
    if (++visited_ > kMaxFoldersVisited) return;
    // Only folder names at depth kMaxClassifiedDepth or less are counted.
    if (depth <= kMaxClassifiedDepth) {
      if (Listed(kArchitectureWorkTypes, name)) ++architecture_;
      if (Listed(kEquipmentWorkTypes, name)) ++equipment_;
    }
    std::vector<files::Entry> entries = files::ListFolder(folder);
    // The search ends at the first folder with a photo. The counts cover only the folders visited
    // before it, in listing order.
    if (HoldsPhoto(entries)) {
      found_ = true;
      return;
    }
    // The children come from the entries already listed, so no folder is listed twice.
    if (depth < kMaxFolderDepth) VisitChildren(folder, entries, depth);
  }

  bool Stopped() const { return found_ || visited_ > kMaxFoldersVisited; }

  int visited_ = 0;
  int architecture_ = 0;
  int equipment_ = 0;
  bool found_ = false;
};

// A folder named for submission ("提出", "dtchk") that wraps exactly one folder stands for it.
std::string DescendSubmissionFolder(const std::string& folder) {
  std::string name = files::FileNamePart(folder);
  // "提出" must match exactly, while "dtchk" matches in any ASCII case, anywhere in the name. Only
  // one level is descended.
  if (!Contains(name, "提出") && !Contains(Upper(name), "DTCHK")) return folder;
  std::vector<std::string> subfolders = Subfolders(files::ListFolder(folder));
  return subfolders.size() == 1 ? files::Join(folder, subfolders[0]) : folder;
}

bool IsConstructionTextName(std::string_view name) {
  // The Japanese name must match exactly; "INDEX.TXT" matches in any case.
  return name == "工事情報.TXT" || Upper(name) == "INDEX.TXT";
}

// Eight digits YYYYMMDD of a real date, as "yyyy/mm/dd"; anything else is no date.
std::string Date8ToSlashed(std::string_view value) {
  // "20230401" gives "2023/04/01". "20230231" gives an empty string, because ParseDate rejects the
  // day.
  if (value.size() != 8 || !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
    return {};
  std::optional<Date> date = ParseDate(ChangeDate(value));
  return date ? FormatSlashed(*date) : std::string();
}

}  // namespace

// An unreadable file leaves texts untouched. A bad date value still overwrites its field, with an
// empty string.
void ReadConstructionText(std::string_view path, DetectedTexts& texts) {
  std::optional<std::vector<keylines::KeyLine>> lines = keylines::ReadKeyLineFile(path);
  if (!lines) return;
  using models::Name;
  for (const keylines::KeyLine& store : keylines::FoldKeyLines(*lines, buildings::ConstructionKeys())) {
    switch (models::NameOfText(store.key).value_or(Name::None)) {
      case Name::KojiNo: texts.ContractCode = store.value; break;
      case Name::KojiName: texts.ContractName = store.value; break;
      case Name::KojiBegin: texts.StartDate = Date8ToSlashed(store.value); break;
      case Name::KojiEnd: texts.EndDate = Date8ToSlashed(store.value); break;
      default: break;
    }
  }
}

bool DetectBuildingFolder(std::string_view rootFolder, VersionCodes& codes, DetectedTexts& texts) {
  std::string folder = DescendSubmissionFolder(std::string(rootFolder));
  // Both construction names can match, and each is read; a later file overwrites fields set by an
  // earlier one.
  for (const files::Entry& entry : files::ListFolder(folder))
    if (!entry.isFolder && IsConstructionTextName(entry.name))
      ReadConstructionText(files::Join(folder, entry.name), texts);

  PhotoSearch search;
  // On failure, codes and AppliedStandard are left alone, but texts may already hold values from
  // the construction file.
  if (!search.Run(folder)) return false;
  // Ties, including 0 to 0, go to architecture.
  bool equipment = search.equipment() > search.architecture();
  // codes is reset first, so no earlier value survives alongside the two codes set here.
  codes = VersionCodes{};
  codes.IndexC = equipment ? 13 : 12;
  codes.Photo = equipment ? 8 : 7;
  texts.AppliedStandard = equipment ? kEquipmentStandard : kArchitectureStandard;
  texts.MainFilePath = folder;
  // The folder's own name stands in when no construction file supplied a contract name.
  if (texts.ContractName.empty()) texts.ContractName = files::FileNamePart(folder);
  return true;
}

}  // namespace rv::detection
