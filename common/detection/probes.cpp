/*
 * Reads what detection needs from each file: its declaration header and texts from the root's
 * direct children. Each probe gets one root child at a time and dispatches on the child's
 * vocabulary name. SetIfEmpty keeps the first value that arrives. ProbeDrawing instead adds up
 * architecture and equipment scores from the drawing kinds it meets.
 */
#include "common/detection/probes.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "common/dates.h"
#include "common/models/editions.h"
#include "common/models/element_names.h"

namespace rv::detection {

namespace {

using models::Name;

// The name of a node as the vocabulary knows it, None for anything else.
Name NameOf(const xml::Node& node) { return models::NameOfText(node.nodeName()).value_or(Name::None); }

// Each byte goes through convert as an unsigned char, so bytes above 127 reach the ctype function
// as non-negative values.
std::string AsciiCase(std::string text, int (*convert)(int)) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [convert](unsigned char c) { return static_cast<char>(convert(c)); });
  return text;
}

// A later value never replaces one already set, so the first occurrence wins.
void SetIfEmpty(std::string& property, std::string value) {
  if (property.empty()) property = std::move(value);
}

void SetDateIfEmpty(std::string& property, const xml::Node& element) {
  SetIfEmpty(property, SlashedDate(xml::ElementText(element)));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Only direct children of parent are looked at.
void ProbeChildText(const xml::Node& parent, Name name, std::string& property) {
  for (const xml::Node& child : parent.childNodes())
    if (NameOf(child) == name) SetIfEmpty(property, xml::ElementText(child));
}

// The contract block of the construction or photo file; a nested contract block is searched
// one level deep only.
void ProbeContractBlock(const xml::Node& block, DetectedTexts& texts, bool nested) {
  // A nested KojiInfo is searched with nested set, so only one inner level is read.
  for (const xml::Node& child : block.childNodes()) {
    switch (NameOf(child)) {
      case Name::KojiNo: SetIfEmpty(texts.ContractCode, xml::ElementText(child)); break;
      case Name::KojiName: SetIfEmpty(texts.ContractName, xml::ElementText(child)); break;
      case Name::KojiBegin: SetDateIfEmpty(texts.StartDate, child); break;
      case Name::KojiEnd: SetDateIfEmpty(texts.EndDate, child); break;
      case Name::KojiInfo: if (!nested) ProbeContractBlock(child, texts, true); break;
      default: break;
    }
  }
}

void ProbeServiceBlock(const xml::Node& block, DetectedTexts& texts) {
  for (const xml::Node& child : block.childNodes()) {
    switch (NameOf(child)) {
      case Name::DesignCode: SetIfEmpty(texts.ContractCode, xml::ElementText(child)); break;
      case Name::GyomuName: SetIfEmpty(texts.ContractName, xml::ElementText(child)); break;
      case Name::GyomuBegin: SetDateIfEmpty(texts.StartDate, child); break;
      case Name::GyomuEnd: SetDateIfEmpty(texts.EndDate, child); break;
      default: break;
    }
  }
}

struct ScoreRule {
  std::initializer_list<std::string_view> contained;
  DrawingScore score;
};

// The first rule whose text is contained in the drawing kind decides; the order matters
// ("各階平面図" before "平面図", "機器表・器具表" before "機器表").
const ScoreRule kScoreRules[] = {
    {{"配置図及び案内図", "各階平面図", "各立面図"}, {2, 0}},
    {{"断面図"}, {2, 2}},
    {{"仕上表", "施工図"}, {2, 0}},
    {{"表紙", "図面目録", "仕様書", "機器表・器具表"}, {0, 2}},
    {{"案内図", "配置図"}, {1, 2}},
    {{"系統図"}, {0, 2}},
    {{"平面図"}, {1, 2}},
    {{"詳細図", "設備", "その他"}, {0, 2}},
    {{"機器表", "器具表"}, {0, 1}},
};

// Returns the score of the first listed text contained in kind. Example: "各階平面図" matches the first
// rule and gives {2, 0} before the later "平面図" rule could give {1, 2]. An empty kind, or one with
// no match, scores {0, 0}.
DrawingScore ScoreDrawingKind(std::string_view kind) {
  if (kind.empty()) return {};
  for (const ScoreRule& rule : kScoreRules)
    for (std::string_view part : rule.contained)
      if (Contains(kind, part)) return rule.score;
  return {};
}

}  // namespace

// Returns an empty header for a missing declaration and for one with zero or several identifiers.
// The case folding lets a declared "photo.dtd" match "PHOTO.DTD" in the decision table.
DocHeader ReadHeader(const std::optional<xml::DocumentType>& declaration) {
  if (!declaration || declaration->ids.size() != 1) return {};
  const xml::Attribute& id = declaration->ids[0];
  return {AsciiCase(declaration->name, std::tolower), AsciiCase(id.Name, std::toupper),
          AsciiCase(id.Value, std::toupper)};
}

// The system identifier is taken from any identifier whose kind reads SYSTEM in any case. With no
// root, only that identifier is filled.
DeclaredHeader ReadDeclared(const std::optional<xml::DocumentType>& declaration,
                            const xml::Node& root) {
  DeclaredHeader declared;
  if (declaration)
    for (const xml::Attribute& id : declaration->ids)
      if (AsciiCase(id.Name, std::toupper) == "SYSTEM") declared.systemId = id.Value;
  if (!root) return declared;
  declared.rootElement = root.nodeName();
  for (const xml::Attribute& attribute : root.Attributes())
    if (attribute.Name == models::kDtdVersionAttribute) declared.dtdVersion = attribute.Value;
  return declared;
}

// Always returns true, so every child of a management file is probed.
bool ProbeManagement(const xml::Node& child, DetectedTexts& texts) {
  switch (NameOf(child)) {
    case Name::Kiso: ProbeChildText(child, Name::AppliedStandard, texts.AppliedStandard); break;
    case Name::SoftwareInfo: ProbeChildText(child, Name::SoftwareName, texts.SoftwareName); break;
    case Name::KojiInfo:
    case Name::PhotoKojiInfo: ProbeContractBlock(child, texts, false); break;
    case Name::GyomuInfo: ProbeServiceBlock(child, texts); break;
    default: break;
  }
  return true;
}

// Both PhotoStandard and AppliedStandard feed PhotoAppliedStandard; whichever comes first is kept.
bool ProbePhoto(const xml::Node& child, DetectedTexts& texts) {
  switch (NameOf(child)) {
    case Name::PhotoInfo: return false;  // the photographs follow; nothing more to learn
    case Name::Kiso:
      for (const xml::Node& item : child.childNodes()) {
        Name itemName = NameOf(item);
        if (itemName == Name::PhotoStandard || itemName == Name::AppliedStandard)
          SetIfEmpty(texts.PhotoAppliedStandard, xml::ElementText(item));
        else if (itemName == Name::MediaNote)
          SetIfEmpty(texts.MediaNote, xml::ElementText(item));
      }
      break;
    case Name::SoftwareInfo: ProbeChildText(child, Name::SoftwareName, texts.SoftwareName); break;
    case Name::PhotoKojiInfo: ProbeContractBlock(child, texts, false); break;
    default: break;
  }
  return true;
}

// Matches on the literal node names 図面情報 and 図面種類, not on the vocabulary. Each drawing kind's
// score is added to total.
bool ProbeDrawing(const xml::Node& child, DrawingScore& total) {
  if (child.nodeName() != "図面情報") return true;
  for (const xml::Node& item : child.childNodes()) {
    if (item.nodeName() != "図面種類") continue;
    DrawingScore score = ScoreDrawingKind(xml::ElementText(item));
    total.architecture += score.architecture;
    total.equipment += score.equipment;
  }
  return true;
}

// Text that does not parse gives an empty string, so SetDateIfEmpty leaves the date empty and a
// later element can still fill it.
std::string SlashedDate(std::string_view text) {
  std::optional<Date> date = ParseDate(ChangeDate(text));
  return date ? FormatSlashed(*date) : std::string();
}

}  // namespace rv::detection
