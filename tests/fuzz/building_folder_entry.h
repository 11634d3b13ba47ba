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

// Input: one byte choosing the file names, then the photo list, the construction file and the
// attribute file of the first photo, separated by kPartMarker.
inline void FuzzBuildingFolder(std::string_view input) {
  static constexpr std::array<std::string_view, 3> kListNames = {"写真一覧.TXT", "PHOTO.TXT", ""};
  static constexpr std::array<std::string_view, 2> kTextNames = {"工事情報.TXT", "INDEX.TXT"};
  std::size_t choice = TakeChoice(input, kListNames.size() * kTextNames.size());
  std::vector<std::string_view> parts = SplitParts(input, 3);

  ScratchFolder& scratch = Scratch();
  scratch.Clear();
  scratch.Write("仮設工事/P0000001.JPG", "\xFF\xD8\xFF\xD9");
  scratch.Write("仮設工事/P0000001.BMP", "BM");
  scratch.Write("仮設工事/P0000001.TXT", parts[2]);
  scratch.Write("鉄筋工事/基礎/p0000002.jpg", "\xFF\xD8\xFF\xD9");
  if (std::string_view list = kListNames[choice % kListNames.size()]; !list.empty())
    scratch.Write(list, parts[0]);
  scratch.Write(kTextNames[choice / kListNames.size()], parts[1]);
  std::string before = scratch.Snapshot();

  const std::string& root = scratch.Path();
  for (const buildings::Item& item : buildings::ListItems(root)) {
    ExpectInside(root, item.path);
    if (item.folders.size() > buildings::kMaxLevels) Fail("more classification levels than allowed");
    if (!item.attributesPath.empty()) ExpectStores(buildings::ReadAttributeFile(item.attributesPath));
  }
  buildings::CountPhotoFiles(root);
  if (auto text = buildings::FindConstructionFile(root))
    ExpectStores(buildings::ReadConstructionFile(*text));
  detection::StandardVersion version;
  version.GetVersion(root);
  ExpectUtf8(version.ContractName(), "contract name is not UTF-8");

  // The parser on its own, also on text that is not valid UTF-8.
  std::vector<keylines::KeyLine> lines = keylines::ParseKeyLines(parts[2]);
  std::vector<keylines::KeyLine> stores = keylines::FoldKeyLines(lines, buildings::AttributeKeys());
  for (std::string_view key : buildings::AttributeKeys()) keylines::LastValue(stores, key);
  ExpectStores(keylines::FoldKeyLines(keylines::ParseKeyLines(cp932::ToUtf8(parts[1])),
                                      buildings::ConstructionKeys()));

  if (scratch.Snapshot() != before) Fail("the building folder was changed");
}

}  // namespace rv::fuzz
