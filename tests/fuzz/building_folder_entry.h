// Fuzz entry: a building-photo folder whose photo list, construction file and one attribute
// file are fuzzed, listed, read and detected; plus the key-line parser on the raw text.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/buildings/building_folder.h"
#include "common/detection/standard_version.h"
#include "common/key_lines.h"
#include "platform/cp932.h"
#include "tests/fuzz/fuzz_input.h"

namespace rv::fuzz {

inline void ExpectStores(const std::vector<keylines::KeyLine>& stores) {
  for (const keylines::KeyLine& store : stores) {
    ExpectUtf8(store.key, "key-line key is not UTF-8");
    ExpectUtf8(store.value, "key-line value is not UTF-8");
  }
}

inline void ExpectInside(const std::string& root, const std::string& path) {
  std::string normal = std::filesystem::path(path).lexically_normal().string();
  if (normal.compare(0, root.size() + 1, root + "/") != 0) Fail("listed item outside the folder");
}

// The texts of a building-photo folder in one input: one byte choosing the file names, then
// the photo list, the construction file and the attribute file of the first photo, separated
// by kPartMarker.
struct BuildingTexts {
  explicit BuildingTexts(std::string_view input)
      : choice(TakeChoice(input, 6)), parts(SplitParts(input, 3)) {}
  std::size_t choice;
  std::vector<std::string_view> parts;
  std::string_view PhotoList() const { return parts[0]; }
  std::string_view ConstructionFile() const { return parts[1]; }
  std::string_view AttributeFile() const { return parts[2]; }
};

// Writes the folder "delivery" into scratch and returns its path.
inline std::string WriteBuildingFolder(ScratchFolder& scratch, const BuildingTexts& texts) {
  static constexpr std::array<std::string_view, 3> kListNames = {"写真一覧.TXT", "PHOTO.TXT", ""};
  static constexpr std::array<std::string_view, 2> kTextNames = {"工事情報.TXT", "INDEX.TXT"};
  scratch.Write("delivery/仮設工事/P0000001.JPG", "\xFF\xD8\xFF\xD9");
  scratch.Write("delivery/仮設工事/P0000001.BMP", "BM");
  scratch.Write("delivery/仮設工事/P0000001.TXT", texts.AttributeFile());
  scratch.Write("delivery/鉄筋工事/基礎/p0000002.jpg", "\xFF\xD8\xFF\xD9");
  if (std::string_view list = kListNames[texts.choice % 3]; !list.empty())
    scratch.Write("delivery/" + std::string(list), texts.PhotoList());
  scratch.Write("delivery/" + std::string(kTextNames[texts.choice / 3 % 2]),
                texts.ConstructionFile());
  return scratch.Path() + "/delivery";
}

inline void FuzzBuildingFolder(std::string_view input) {
  ScratchFolder& scratch = Scratch();
  scratch.Clear();
  BuildingTexts texts(input);
  const std::string root = WriteBuildingFolder(scratch, texts);
  std::string before = scratch.Snapshot();

  for (const buildings::Item& item : buildings::ListItems(root)) {
    ExpectInside(root, item.path);
    if (item.folders.size() > buildings::kMaxLevels) Fail("more levels than allowed");
    if (!item.attributesPath.empty())
      ExpectStores(buildings::ReadAttributeFile(item.attributesPath));
  }
  buildings::CountPhotoFiles(root);
  if (auto text = buildings::FindConstructionFile(root))
    ExpectStores(buildings::ReadConstructionFile(*text));
  detection::StandardVersion version;
  version.GetVersion(root);
  ExpectUtf8(version.ContractName(), "contract name is not UTF-8");

  // The parser on its own, also on text that is not valid UTF-8.
  std::vector<keylines::KeyLine> lines = keylines::ParseKeyLines(texts.AttributeFile());
  std::vector<keylines::KeyLine> stores = keylines::FoldKeyLines(lines, buildings::AttributeKeys());
  for (std::string_view key : buildings::AttributeKeys()) keylines::LastValue(stores, key);
  ExpectStores(
      keylines::FoldKeyLines(keylines::ParseKeyLines(cp932::ToUtf8(texts.ConstructionFile())),
                             buildings::ConstructionKeys()));

  if (scratch.Snapshot() != before) Fail("the building folder was changed");
}

}  // namespace rv::fuzz
