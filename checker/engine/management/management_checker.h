// The walk shared by the construction and service management-file checkers and their
// supplements. The element tree comes from common/models; each checker adds, per edition, a
// table of rules keyed by the parent element they judge, the item numbers of its values and
// its check settings. The walk reports unknown elements on every level and descends into the
// known structure elements; after the children of one element are walked, the rules of that
// element judge them, in table order.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checker/engine/check_text.h"
#include "checker/engine/file_checker.h"
#include "checker/engine/check_switches.h"
#include "common/models/children.h"
#include "common/models/editions.h"

namespace rv::check::management {

using models::Name;

// When an item is required: in every check (kAlways), never (kNever), or while any of the
// check settings named, separated by blanks, is on.
inline constexpr std::string_view kAlways = "*";
inline constexpr std::string_view kNever = "";

// One value of a management file as a checker judges it.
struct Item {
  Name name = Name::None;
  int number = 0;  // SrcID2 of every finding about it
  std::string_view requiredBy = kNever;
  int kind = 0;  // CheckText rule kind; models::kKindBySetting for the contract number
  int maxBytes = 0;
  int missingSeverity = kWarning;

  constexpr Item Note() const {
    Item item = *this;
    item.missingSeverity = kNote;
    return item;
  }
};

class ManagementChecker;

// One check on the children of one occurrence of a structure element.
class Rule {
 public:
  explicit Rule(Name parent) : parent_(parent) {}
  virtual ~Rule() = default;
  Name Parent() const { return parent_; }
  virtual void Check(const models::Children& group, ManagementChecker& checker) const = 0;
  // The item the rule judges, whose name then reads as the item's name; nullptr for none.
  virtual const Item* Judged() const { return nullptr; }

 private:
  Name parent_;
};

using Rules = std::vector<std::unique_ptr<Rule>>;

class ManagementChecker : public XmlFileChecker {
 public:
  // What rules ask of the checker.
  bool Required(std::string_view requiredBy) const;
  bool On(std::string_view setting) const { return settings_.On(setting); }
  bool ContentsOn() const { return On("Contents"); }
  const models::ElementTree& Tree() const { return *tree_; }
  std::string_view ItemName(int itemNumber) const override;

  void Add(int severity, int itemNumber, std::string message);
  // "<name>を記入して下さい。" and "<name>が複数記入されています。"
  void AddMissing(int severity, int itemNumber, std::string_view name);
  void AddDuplicate(int itemNumber, std::string_view name);
  // The value rules of an item, when the content check is on.
  void TestValue(std::string_view text, const Item& item);
  // Findings for codes found by a rule that tests more than CheckText does.
  void Report(RuleCodes codes, int itemNumber) { ReportRuleFindings(codes, itemNumber); }
  RuleCodes Codes(std::string_view text, const Item& item) const;

 protected:
  ManagementChecker() = default;
  bool Walk(const xml::Document& document) final;

  // What each checker says for the edition of StandardType.
  virtual const SwitchTable& Settings() const = 0;
  virtual models::Edition TreeEdition() const = 0;
  virtual bool DtdVersionAdmitted(std::string_view version) const = 0;
  virtual int DtdSource() const { return Source(); }
  virtual Rules MakeRules() const = 0;
  // Names of items that are not the name of their element.
  virtual std::vector<std::pair<int, std::string>> OwnItemNames() const { return {}; }
  virtual std::string_view OtherItemName() const = 0;
  // The rule kind of the contract number, by the setting "KojiNoType".
  virtual int ContractNumberKind(int setting) const {
    (void)setting;
    return kSingleText;
  }
  // Elements of the tree that this edition does not allow after all.
  virtual bool Refused(Name name) const {
    (void)name;
    return false;
  }

 private:
  void Prepare();
  void CheckDtdVersion(const xml::Node& root);
  void WalkGroup(const xml::Node& node, const models::ElementTree::Element& definition);

  CheckSettings settings_;
  const models::ElementTree* tree_ = nullptr;
  Rules rules_;
  std::multimap<Name, const Rule*> rulesByParent_;
  std::map<int, std::string> itemNames_;
};

// The leading number of a text as the checks read counts and coordinates: optional blanks,
// sign, digits and decimals; 0 when the text does not start with a number.
double LeadingNumber(std::string_view text);

}  // namespace rv::check::management
