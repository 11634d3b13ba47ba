/*
 * Finds and reads a building-photo delivery. ListItems makes one Listings cache per call. With a
 * photo list, it resolves each listed path against the cached folder listings; without one, it
 * walks the sub-folders depth-first. Both routes build Items through PhotoItem or FolderItem, with
 * Levels turning folder names into classification levels. The construction and attribute files are
 * read as key lines, folded to fixed key sets that are built once from model names.
 */
#include "common/buildings/building_folder.h"

#include <array>
#include <map>
#include <unordered_map>

#include "common/models/element_names.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/text.h"

namespace rv::buildings {

namespace {

using models::Name;

// Tried in order: the first name found as a file wins, so the Japanese name beats the ASCII one
// when both exist.
constexpr std::string_view kConstructionFileNames[] = {"工事情報.TXT", "INDEX.TXT"};
constexpr std::string_view kPhotoListNames[] = {"写真一覧.TXT", "PHOTO.TXT"};

// Only ASCII a–z change, so multibyte UTF-8 names pass through unchanged and compare byte for
// byte.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// Folder listings, each read once, looked up by name ignoring ASCII letter case. A disc
// copied to Linux may spell names in either case; one listing per folder keeps the work
// linear in the number of files.
class Listings {
 public:
  struct Found {
    std::string path;
    bool isFolder = false;
  };
  // The returned path uses the entry's spelling from the listing, not the asked name; asking for
  // "PHOTO.BMP" finds "photo.bmp" and returns the latter.
  std::optional<Found> Child(const std::string& folder, std::string_view name) {
    const Listing& listing = Of(folder);
    auto found = listing.byName.find(Upper(name));
    if (found == listing.byName.end()) return std::nullopt;
    return Found{files::Join(folder, found->second.name), found->second.isFolder};
  }
  // The reference stays valid while Walk recurses, because insertions into the std::map never move
  // existing Listings.
  const std::vector<files::Entry>& Entries(const std::string& folder) {
    return Of(folder).entries;
  }

 private:
  struct Listing {
    std::vector<files::Entry> entries;
    std::unordered_map<std::string, files::Entry> byName;
  };
  // try_emplace lists a folder only on its first request. When two entries differ only in letter
  // case, the first one listed keeps the folded key.
  const Listing& Of(const std::string& folder) {
    auto [it, added] = listings_.try_emplace(folder);
    if (added) {
      it->second.entries = files::ListFolder(folder);
      for (const files::Entry& entry : it->second.entries)
        it->second.byName.try_emplace(Upper(entry.name), entry);
    }
    return it->second;
  }
  std::map<std::string, Listing> listings_;
};

// Goes through files::FindChild rather than Listings; a match that is a folder is skipped and the
// next name is tried.
std::optional<std::string> FindFirst(std::string_view folder,
                                     std::span<const std::string_view> names) {
  for (std::string_view name : names) {
    std::optional<std::string> found = files::FindChild(folder, name);
    if (found && files::IsFile(*found)) return found;
  }
  return std::nullopt;
}

// The extension test ignores letter case, so "a.jpg" and "A.JPG" both count.
bool IsPhotoFileName(std::string_view name) { return Upper(name).ends_with(".JPG"); }

// Path parts become classification levels: trimmed, empty parts skipped, at most ten.
std::vector<std::string> Levels(const std::vector<std::string>& parts) {
  std::vector<std::string> levels;
  for (const std::string& part : parts) {
    std::string_view level = text::TrimLineBlanks(part);
    // Parts beyond the tenth non-empty one are dropped silently; the item itself is kept.
    if (!level.empty() && levels.size() < kMaxLevels) levels.emplace_back(level);
  }
  return levels;
}

// The drawing and attributes are looked up as base name plus ".BMP" and ".TXT", ignoring case; a
// folder of that name or a missing file leaves the field empty.
Item PhotoItem(Listings& listings, const std::string& folder, const std::string& fileName,
               const std::vector<std::string>& parts) {
  Item item;
  item.path = files::Join(folder, fileName);
  item.folders = Levels(parts);
  std::string base = files::BaseName(fileName);
  if (auto drawing = listings.Child(folder, base + ".BMP"); drawing && !drawing->isFolder)
    item.drawingPath = drawing->path;
  if (auto attributes = listings.Child(folder, base + ".TXT"); attributes && !attributes->isFolder)
    item.attributesPath = attributes->path;
  return item;
}

Item FolderItem(const std::string& path, const std::vector<std::string>& parts) {
  Item item;
  item.kind = Item::Kind::kFolder;
  item.path = path;
  item.folders = Levels(parts);
  return item;
}

// Files of a folder before its sub-folders; depth counts the levels below the import folder.
void Walk(Listings& listings, const std::string& folder, std::vector<std::string>& parts,
          std::vector<Item>& items) {
  // Photos found here get the levels named in parts. Order follows the ListFolder order.
  for (const files::Entry& entry : listings.Entries(folder))
    if (!entry.isFolder && IsPhotoFileName(entry.name))
      items.push_back(PhotoItem(listings, folder, entry.name, parts));
  // Once parts holds kMaxLevels names, this folder's photos are kept but its sub-folders are not
  // entered.
  if (parts.size() == kMaxLevels) return;
  for (const files::Entry& entry : listings.Entries(folder)) {
    if (!entry.isFolder) continue;
    parts.push_back(entry.name);
    Walk(listings, files::Join(folder, entry.name), parts, items);
    parts.pop_back();
  }
}

std::vector<Item> WalkedItems(Listings& listings, const std::string& root) {
  std::vector<Item> items;
  std::vector<std::string> parts;
  for (const files::Entry& entry : listings.Entries(root)) {
    if (!entry.isFolder) continue;  // files of the import folder itself are no photos
    // assign resets parts to the single top-level folder, so nothing remains from the previous
    // branch.
    parts.assign(1, entry.name);
    Walk(listings, files::Join(root, entry.name), parts, items);
  }
  return items;
}

// The parts of a listed path relative to the import folder; nothing for a path that is
// absolute or climbs out with "..". The list is written with "\" as separator.
std::optional<std::vector<std::string>> RelativeParts(std::string_view line) {
  // The caller passes only non-empty lines, so front() has a character. A colon as the second
  // character marks a drive path such as "C:x".
  bool absolute = line.front() == '\\' || line.front() == '/' ||
                  (line.size() >= 2 && line[1] == ':');
  if (absolute) return std::nullopt;
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The <= runs one more pass after the last separator, so the final name is read. Empty and "."
  // parts are skipped, so "A\\.\\B\\\\x.jpg" gives {"A","B","x.jpg"}.
  while (start <= line.size()) {
    std::size_t end = line.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = line.size();
    std::string_view part = line.substr(start, end - start);
    // Any ".." rejects the whole line, even one that would end inside the import folder, such as
    // "A\\..\\A".
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") parts.emplace_back(part);
    start = end + 1;
  }
  return parts;
}

// The folder that parts names under the import folder, with the names as the disc spells
// them; nothing when one of them is missing or is no folder.
std::optional<std::string> ResolveFolder(Listings& listings, const std::string& importFolder,
                                         std::vector<std::string>& parts) {
  // parts is rewritten in place to the disc's spelling, so the classification levels carry the
  // folder names as found.
  std::string folder = importFolder;
  for (std::string& part : parts) {
    auto found = listings.Child(folder, part);
    if (!found || !found->isFolder) return std::nullopt;
    part = files::FileNamePart(found->path);
    folder = found->path;
  }
  return folder;
}

// For "a\\b\\p.jpg", folders a and b are resolved, then "p.jpg" is looked up in b. A file gives a
// photo item with levels {a,b}. A folder gives a folder item with levels {a,b,p.jpg}. A name that
// does not exist gives a folder item for b with levels {a,b}.
void AddListedItem(Listings& listings, const std::string& importFolder, std::string_view line,
                   std::vector<Item>& items) {
  std::optional<std::vector<std::string>> parts = RelativeParts(line);
  if (!parts || parts->empty()) return;
  std::string last = parts->back();
  parts->pop_back();
  std::optional<std::string> parent = ResolveFolder(listings, importFolder, *parts);
  if (!parent) return;
  auto found = listings.Child(*parent, last);
  if (found && !found->isFolder) {
    items.push_back(PhotoItem(listings, *parent, files::FileNamePart(found->path), *parts));
    return;
  }
  // A listed folder is a classification folder even when it holds no photo; a line that names
  // nothing there creates its parent's folder.
  if (found) parts->push_back(files::FileNamePart(found->path));
  std::string path = found ? found->path : *parent;
  // A one-part line naming nothing leaves parts empty and adds no item.
  if (!parts->empty()) items.push_back(FolderItem(path, *parts));
}

// A last line without a trailing newline is still read, through the npos break.
std::vector<Item> ListedItems(Listings& listings, const std::string& importFolder,
                              std::string_view list) {
  std::vector<Item> items;
  while (!list.empty()) {
    std::size_t end = list.find('\n');
    std::string_view line = text::TrimLineBlanks(list.substr(0, end));
    if (!line.empty()) AddListedItem(listings, importFolder, line, items);
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return items;
}

// Used as a gate: an import folder without sub-folders yields no items even when it has a photo
// list.
bool HasSubFolder(Listings& listings, const std::string& folder) {
  for (const files::Entry& entry : listings.Entries(folder))
    if (entry.isFolder) return true;
  return false;
}

template <std::size_t N>
std::array<std::string_view, N> TextsOf(const std::array<Name, N>& names) {
  std::array<std::string_view, N> texts;
  for (std::size_t i = 0; i < N; ++i) texts[i] = models::Text(names[i]);
  return texts;
}

// An unreadable file gives an empty result, the same as a file with no known keys.
std::vector<keylines::KeyLine> ReadKeyLines(std::string_view path,
                                            std::span<const std::string_view> keys) {
  std::optional<std::vector<keylines::KeyLine>> lines = keylines::ReadKeyLineFile(path);
  return lines ? keylines::FoldKeyLines(*lines, keys) : std::vector<keylines::KeyLine>();
}

}  // namespace

std::optional<std::string> FindConstructionFile(std::string_view importFolder) {
  return FindFirst(importFolder, kConstructionFileNames);
}

std::optional<std::string> FindPhotoList(std::string_view importFolder) {
  return FindFirst(importFolder, kPhotoListNames);
}

std::vector<Item> ListItems(std::string_view importFolder) {
  Listings listings;
  // The root is stripped once, and every listing and joined path below starts from that form.
  std::string root = files::StripTrailingSeparators(importFolder);
  if (!HasSubFolder(listings, root)) return {};
  // A photo list takes precedence over the walk. If the list cannot be read, the result is empty
  // and the walk is not used. The bytes are converted from CP932 to UTF-8 before lines are split.
  if (std::optional<std::string> list = FindPhotoList(root)) {
    std::optional<std::string> bytes = files::ReadFile(*list);
    return bytes ? ListedItems(listings, root, cp932::ToUtf8(*bytes)) : std::vector<Item>();
  }
  return WalkedItems(listings, root);
}

// Always counts walked photos, even when a photo list exists, so the count can differ from the
// size of ListItems.
std::size_t CountPhotoFiles(std::string_view importFolder) {
  Listings listings;
  return WalkedItems(listings, files::StripTrailingSeparators(importFolder)).size();
}

// The static array is built on the first call, and the returned span refers to it for the rest of
// the run.
std::span<const std::string_view> ConstructionKeys() {
  static const auto keys = TextsOf(std::array{
      Name::KojiNo, Name::KojiName, Name::KojiBunya, Name::KojiGyoshu, Name::Kosyu, Name::Koho,
      Name::ContractAmount, Name::KojiBegin, Name::KojiEnd, Name::KojiNaiyo, Name::OrderCode,
      Name::OrdererNameKey, Name::CompCode, Name::CompName, Name::Reserve});
  return keys;
}

std::span<const std::string_view> AttributeKeys() {
  static const auto keys = TextsOf(std::array{
      Name::PicFileTitle, Name::Place, Name::ShootDate, Name::ManagedVal, Name::ContractorNote,
      Name::BuildingName, Name::WorkItem, Name::WorkContent, Name::WorkFloor, Name::WorkPart,
      Name::WorkReserve, Name::Explanation, Name::DateKey, Name::WorkState, Name::SortClass,
      Name::Remarks, Name::Other1, Name::Other2, Name::Other3, Name::OriginalFileName});
  return keys;
}

std::vector<keylines::KeyLine> ReadConstructionFile(std::string_view path) {
  return ReadKeyLines(path, ConstructionKeys());
}

std::vector<keylines::KeyLine> ReadAttributeFile(std::string_view path) {
  return ReadKeyLines(path, AttributeKeys());
}

}  // namespace rv::buildings
