#include "common/detection/probes.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "common/dates.h"

namespace rv::detection {

namespace {

std::string AsciiCase(std::string text, int (*convert)(int)) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [convert](unsigned char c) { return static_cast<char>(convert(c)); });
  return text;
}

void SetIfEmpty(std::string& property, std::string value) {
  if (property.empty()) property = std::move(value);
}

void SetDateIfEmpty(std::string& property, const xml::Node& element) {
  SetIfEmpty(property, SlashedDate(xml::ElementText(element)));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

void ProbeChildText(const xml::Node& parent, std::string_view name, std::string& property) {
  for (const xml::Node& child : parent.childNodes())
    if (child.nodeName() == name) SetIfEmpty(property, xml::ElementText(child));
}

// The block of "工事情報" or "工事件名等"; a nested "工事件名等" is searched one level deep only.
void ProbeContractBlock(const xml::Node& block, DetectedTexts& texts, bool nested) {
  for (const xml::Node& child : block.childNodes()) {
    std::string name = child.nodeName();
    if (name == "工事番号") SetIfEmpty(texts.ContractCode, xml::ElementText(child));
    else if (name == "工事名称") SetIfEmpty(texts.ContractName, xml::ElementText(child));
    else if (name == "工期開始日") SetDateIfEmpty(texts.StartDate, child);
    else if (name == "工期終了日") SetDateIfEmpty(texts.EndDate, child);
    else if (name == "工事件名等" && !nested) ProbeContractBlock(child, texts, true);
  }
}

void ProbeServiceBlock(const xml::Node& block, DetectedTexts& texts) {
  for (const xml::Node& child : block.childNodes()) {
    std::string name = child.nodeName();
    if (name == "設計書コード") SetIfEmpty(texts.ContractCode, xml::ElementText(child));
    else if (name == "業務名称") SetIfEmpty(texts.ContractName, xml::ElementText(child));
    else if (name == "履行期間-着手") SetDateIfEmpty(texts.StartDate, child);
    else if (name == "履行期間-完了") SetDateIfEmpty(texts.EndDate, child);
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

DrawingScore ScoreDrawingKind(std::string_view kind) {
  if (kind.empty()) return {};
  for (const ScoreRule& rule : kScoreRules)
    for (std::string_view part : rule.contained)
      if (Contains(kind, part)) return rule.score;
  return {};
}

}  // namespace

DocHeader ReadHeader(const xml::Document& document) {
  for (const xml::Node& node : document.childNodes()) {
    if (node.nodeType() != xml::kDocumentType) continue;
    std::vector<xml::Attribute> ids = node.Attributes();
    if (ids.size() != 1) return {};
    return {AsciiCase(node.nodeName(), std::tolower), AsciiCase(ids[0].Name, std::toupper),
            AsciiCase(ids[0].Value, std::toupper)};
  }
  return {};
}

void ProbeManagement(const xml::Node& root, DetectedTexts& texts) {
  for (const xml::Node& child : root.childNodes()) {
    std::string name = child.nodeName();
    if (name == "基礎情報") ProbeChildText(child, "適用要領基準", texts.AppliedStandard);
    else if (name == "ソフトウェア情報") ProbeChildText(child, "ソフトウェア名", texts.SoftwareName);
    else if (name == "工事件名等" || name == "工事情報") ProbeContractBlock(child, texts, false);
    else if (name == "業務件名等") ProbeServiceBlock(child, texts);
  }
}

void ProbePhoto(const xml::Node& root, DetectedTexts& texts) {
  for (const xml::Node& child : root.childNodes()) {
    std::string name = child.nodeName();
    if (name == "写真情報") return;  // the photographs follow; nothing more to learn
    if (name == "基礎情報") {
      for (const xml::Node& item : child.childNodes()) {
        std::string itemName = item.nodeName();
        if (itemName == "適用基準" || itemName == "適用要領基準")
          SetIfEmpty(texts.PhotoAppliedStandard, xml::ElementText(item));
        else if (itemName == "媒体情報予備")
          SetIfEmpty(texts.MediaNote, xml::ElementText(item));
      }
    } else if (name == "ソフトウェア情報") {
      ProbeChildText(child, "ソフトウェア名", texts.SoftwareName);
    } else if (name == "工事情報") {
      ProbeContractBlock(child, texts, false);
    }
  }
}

DrawingScore ProbeDrawing(const xml::Node& root, bool scored) {
  DrawingScore total;
  if (!scored) return total;
  for (const xml::Node& drawing : root.childNodes()) {
    if (drawing.nodeName() != "図面情報") continue;
    for (const xml::Node& item : drawing.childNodes()) {
      if (item.nodeName() != "図面種類") continue;
      DrawingScore score = ScoreDrawingKind(xml::ElementText(item));
      total.architecture += score.architecture;
      total.equipment += score.equipment;
    }
  }
  return total;
}

std::string SlashedDate(std::string_view text) {
  std::optional<Date> date = ParseDate(ChangeDate(text));
  return date ? FormatSlashed(*date) : std::string();
}

}  // namespace rv::detection
