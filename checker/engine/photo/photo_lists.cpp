/*
 * Holds the major-class lists and the category rule tables of the photo checks, chosen by standard
 * type and, for sewage works, by kind of works. CategoryRules tries the sewage tables first and
 * falls back to the highway or general list. The Joined helpers turn a list into one text with "・"
 * between names.
 */
#include "checker/engine/photo/photo_lists.h"

#include "common/models/element_names.h"
#include "common/models/editions.h"

namespace rv::check::photo {
namespace {

// Short aliases keep each category row, a name and three marks, on one line.
constexpr auto R = Mark::kRequired;
constexpr auto B = Mark::kBlank;
constexpr auto F = Mark::kFree;

constexpr std::string_view kWorksOnly[] = {kWorksClass};

// The last major class and the last category of the general and sewage works lists are
// written as the remarks element is named, so the text is taken from there.
std::string_view Other() { return models::Text(models::Name::OtherInfo); }

// A function-local static built on the first call, so Other() runs then rather than at program
// start.
const std::vector<std::string_view>& AllMajorClasses() {
  static const std::vector<std::string_view> classes = {kWorksClass, "測量", "調査", "地質",
                                                        "広報",      "設計", Other()};
  return classes;
}

const std::vector<CategoryRule>& General() {
  static const std::vector<CategoryRule> rules = {
      {"着手前及び完成写真", B, B, B}, {"施工状況写真", F, F, F},   {"安全管理写真", F, B, B},
      {"使用材料写真", F, F, F},       {"品質管理写真", R, B, B},   {"出来形管理写真", R, R, R},
      {"災害写真", B, B, B},           {Other(), B, B, B}};
  return rules;
}

const std::vector<CategoryRule>& Highway() {
  static const std::vector<CategoryRule> rules = {
      {"着手前写真", B, B, B},   {"施工状況写真", R, R, R}, {"検査写真", F, F, F},
      {"安全管理写真", F, F, F}, {"完成写真", B, B, B},     {"災害写真", F, F, F},
      {"その他写真", B, B, B}};
  return rules;
}

// Sewage works: the rules differ by standard (12, 13) and by the kind of works; machinery
// and electrical works add the category of equipment making.
struct SewageRules {
  int standardType;
  bool equipment;
  std::vector<CategoryRule> rules;
};

// Four tables: standard 12 or 13, each with and without equipment. Only the equipment tables hold
// the extra category, so they have nine rows against eight.
const std::vector<SewageRules>& Sewage() {
  static const std::vector<SewageRules> tables = {
      {12, false, {{"着手前及び完成写真", R, F, B}, {"施工状況写真", R, R, R},
                   {"安全管理写真", R, B, B}, {"使用材料写真", R, F, F},
                   {"品質管理写真", R, R, R}, {"出来形管理写真", R, R, R},
                   {"災害写真", F, B, B}, {Other(), F, B, B}}},
      {12, true, {{"着手前及び完成写真", R, R, R}, {"施工状況写真", R, R, R},
                  {"機器製作写真", R, R, R}, {"安全管理写真", R, B, B},
                  {"使用材料写真", R, R, R}, {"品質管理写真", R, R, R},
                  {"出来形管理写真", R, R, R}, {"災害写真", F, B, B}, {Other(), F, B, B}}},
      {13, false, {{"着手前及び完成写真", R, F, B}, {"施工状況写真", R, R, R},
                   {"安全管理写真", R, B, B}, {"使用材料写真", R, F, F},
                   {"品質管理写真", R, R, R}, {"出来形管理写真", R, R, R},
                   {"災害写真", R, B, B}, {Other(), R, B, B}}},
      {13, true, {{"着手前及び完成写真", R, F, F}, {"施工状況写真", R, R, R},
                  {"機器製作写真", R, R, R}, {"安全管理写真", R, B, B},
                  {"使用材料写真", R, R, R}, {"品質管理写真", R, R, R},
                  {"出来形管理写真", R, R, R}, {"災害写真", R, B, B}, {Other(), R, B, B}}},
  };
  return tables;
}

}  // namespace

std::span<const std::string_view> MajorClasses(int standardType) {
  // Standard 13 gets the works class alone; every other type gets the whole list.
  if (standardType == 13) return kWorksOnly;
  return AllMajorClasses();
}

std::span<const CategoryRule> CategoryRules(int standardType, int jsType) {
  // jsType 1 or 2 selects the equipment tables, so standard 12 with jsType 2 gets the nine-row
  // table and with jsType 0 the eight-row one. A type with no sewage table, such as 14, gets
  // Highway() when kHighwayPhotoCodes holds it, else General().
  bool equipment = jsType == 1 || jsType == 2;
  for (const SewageRules& table : Sewage())
    if (table.standardType == standardType && table.equipment == equipment) return table.rules;
  return models::kHighwayPhotoCodes.Holds(standardType) ? Highway() : General();
}

std::string JoinedNames(std::span<const std::string_view> names) {
  // The separator goes only between names: {"a", "b", "c"} gives "a・b・c", and an empty span gives
  // an empty string.
  std::string joined;
  for (std::string_view name : names) {
    if (!joined.empty()) joined += "・";
    joined += name;
  }
  return joined;
}

std::string JoinedCategories(std::span<const CategoryRule> rules) {
  std::vector<std::string_view> names;
  for (const CategoryRule& rule : rules) names.push_back(rule.category);
  return JoinedNames(names);
}

}  // namespace rv::check::photo
