/*
 * Implements the walk of management files. Before each walk, Prepare reads the edition's settings,
 * element tree and rules, and indexes the rules by parent element and the item names by number.
 * Walk checks the DTD version of each root element the tree recognises and descends through it.
 * WalkGroup reports unknown children, recurses into structure elements and then runs the parent's
 * rules, which report back through Add, AddMissing, AddDuplicate and TestValue. LeadingNumber
 * parses the numeric prefix of a text.
 */
#include "checker/engine/management/management_checker.h"

#include <cstdlib>

namespace rv::check::management {

// For example, "  -12.5m" gives -12.5, ".5" gives 0.5, "5." gives 5, "1e5" gives 1, and ".", "+"
// and "-." give 0.
double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digitsFrom = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  }
  if (i == digitsFrom || (i == digitsFrom + 1 && text[digitsFrom] == '.')) return 0;
  // Copied so that strtod stops where the number ends, not where the text ends.
  std::string number(text.substr(start, i - start));
  return std::strtod(number.c_str(), nullptr);
}

bool ManagementChecker::Required(std::string_view requiredBy) const {
  if (requiredBy == kAlways) return true;
  // Any of the settings named, separated by blanks.
  while (!requiredBy.empty()) {
    std::size_t blank = requiredBy.find(' ');
    if (On(requiredBy.substr(0, blank))) return true;
    requiredBy = blank == std::string_view::npos ? std::string_view() : requiredBy.substr(blank + 1);
  }
  return false;
}

std::string_view ManagementChecker::ItemName(int itemNumber) const {
  auto found = itemNames_.find(itemNumber);
  // Numbers that no rule or override names, 0 among them, read as OtherItemName.
  return found == itemNames_.end() ? OtherItemName() : std::string_view(found->second);
}

void ManagementChecker::Add(int severity, int itemNumber, std::string message) {
  AddFinding(ErrorLogs(), severity, std::move(message), Source(), itemNumber);
}

void ManagementChecker::AddMissing(int severity, int itemNumber, std::string_view name) {
  Add(severity, itemNumber, std::string(name) + "を記入して下さい。");
}

void ManagementChecker::AddDuplicate(int itemNumber, std::string_view name) {
  Add(kWarning, itemNumber, std::string(name) + "が複数記入されています。");
}

RuleCodes ManagementChecker::Codes(std::string_view text, const Item& item) const {
  // The contract number's kind is decided at each test from the current KojiNoType through the
  // checker's ContractNumberKind.
  int kind = item.kind == models::kKindBySetting
                 ? ContractNumberKind(settings_.Value("KojiNoType"))
                 : item.kind;
  return CheckText(text, kind, item.maxBytes);
}

void ManagementChecker::TestValue(std::string_view text, const Item& item) {
  if (ContentsOn()) ReportRuleFindings(Codes(text, item), item.number);
}

void ManagementChecker::Prepare() {
  // Everything is rebuilt before every walk, so a changed StandardType or setting takes effect on
  // the next Walk.
  settings_ = ReadCheckSettings(Settings(), StandardType);
  tree_ = models::TreeOf(TreeEdition());
  rules_ = MakeRules();
  rulesByParent_.clear();
  itemNames_.clear();
  for (const auto& rule : rules_) {
    // A multimap keeps equal keys in insertion order, so the rules of one parent run in table
    // order.
    rulesByParent_.emplace(rule->Parent(), rule.get());
    // emplace keeps the first rule's name for a number; OwnItemNames then overwrite with
    // operator[].
    if (const Item* item = rule->Judged())
      itemNames_.emplace(item->number, std::string(models::Text(item->name)));
  }
  for (auto& [number, name] : OwnItemNames()) itemNames_[number] = std::move(name);
}

bool ManagementChecker::Walk(const xml::Document& document) {
  Prepare();
  // Without a tree for the edition nothing is checked, and Walk returns false.
  if (tree_ == nullptr) return false;
  for (const xml::Node& node : document.childNodes()) {
    // Only top-level elements that name a root of the tree are checked, and other nodes are
    // skipped without a finding.
    if (node.nodeType() != xml::kElement || !tree_->IsRootName(node.nodeName())) continue;
    CheckDtdVersion(node);
    WalkGroup(node, tree_->Root());
  }
  return true;
}

void ManagementChecker::CheckDtdVersion(const xml::Node& root) {
  if (!ContentsOn()) return;
  std::string version;
  for (const xml::Attribute& attribute : root.Attributes())
    if (attribute.Name == models::kDtdVersionAttribute) version = attribute.Value;
  if (!DtdVersionAdmitted(version))
    AddFinding(ErrorLogs(), kError, "DTD バージョンが不明です。", DtdSource(), 0);
}

void ManagementChecker::WalkGroup(const xml::Node& node,
                                  const models::ElementTree::Element& definition) {
  models::Children children(node, definition);
  for (const models::Children::Child& child : children.All()) {
    if (child.element == nullptr || Refused(child.element->name)) {
      Add(kWarning, 0, "'" + child.name + "' は不明なタグ名です。");
      continue;
    }
    // Only the tree's structure elements are descended into, so the depth of the walk is
    // that of the tree whatever the file nests.
    if (child.element->HasChildren()) WalkGroup(child.node, *child.element);
  }
  auto [first, last] = rulesByParent_.equal_range(definition.name);
  for (auto rule = first; rule != last; ++rule) rule->second->Check(children, *this);
}

}  // namespace rv::check::management
