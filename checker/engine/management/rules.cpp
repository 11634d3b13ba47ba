/*
 * Implements the rules that a management checker runs on each occurrence of a rule's parent
 * element, reporting through the checker's Add, AddMissing and AddDuplicate. The value rules share
 * SingleValue::Check, which chooses between a missing finding, a duplicate finding and Judge.
 * Subclasses override Judge to add tests after the checker's value test, or to replace it. Some
 * rules write checker state instead of reporting: PeriodDate sets DateMin or DateMax, and
 * MediaMaxFromCount sets MediaMax. DateOrder compares only the bounds already stored, so it sees
 * the period only after the PeriodDate rules have run.
 */
#include "checker/engine/management/rules.h"

#include <limits>

#include "checker/engine/orderer_codes.h"
#include "common/dates.h"

namespace rv::check::management {
namespace {

// Placeholder that the coordinate order tests leave alone.
constexpr double kUnsetCoordinate = 99999999;

// Converts a parsed number to int without an out-of-range cast. For example, 3e10 gives INT_MAX
// and -3e10 gives INT_MIN, while values in range truncate toward zero, so 12.7 gives 12.
int ClampedInt(double value) {
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// The text of a value that occurs exactly once and is not empty.
bool SoleText(const models::Children& group, Name name, std::string& text) {
  // Zero or repeated occurrences fail before any text is read, so the order tests never have to
  // choose among repeated coordinates.
  if (group.Count(name) != 1) return false;
  text = group.Last(name);
  return !text.empty();
}

}  // namespace

void SingleValue::Check(const models::Children& group, ManagementChecker& checker) const {
  std::size_t count = group.Count(item_.name);
  std::string value = group.Last(item_.name);
  // The value branch is taken when the value is present and not empty, or when the item is not
  // required; an absent optional item is then judged with an empty text. A required item that
  // occurs twice with an empty last occurrence is reported as missing, not as a duplicate, because
  // only the last text is looked at.
  if ((count > 0 && !value.empty()) || !checker.Required(item_.requiredBy)) {
    // LastValue turns reportDuplicates_ off, so its repeats go straight to Judge with the last
    // text.
    if (count > 1 && reportDuplicates_)
      checker.AddDuplicate(item_.number, checker.ItemName(item_.number));
    else
      Judge(value, checker);
  } else {
    checker.AddMissing(item_.missingSeverity, item_.number, checker.ItemName(item_.number));
  }
}

void SingleValue::Judge(std::string_view value, ManagementChecker& checker) const {
  // The base test hands the whole item (kind, byte limit, severity) to the checker's value test;
  // subclasses call this first or replace it.
  checker.TestValue(value, item_);
}

void EachValue::Check(const models::Children& group, ManagementChecker& checker) const {
  std::vector<std::string> texts = group.Texts(item_.name);
  bool anyEmpty = false;
  for (const std::string& text : texts) anyEmpty = anyEmpty || text.empty();
  // One empty occurrence fails the whole item. For example, three keywords with the second one
  // empty give a single missing finding under missingItem_, and none of the three is tested. When
  // the item is not required, empty texts are tested like the others.
  if (checker.Required(item_.requiredBy) && (texts.empty() || anyEmpty)) {
    checker.AddMissing(item_.missingSeverity, missingItem_, checker.ItemName(item_.number));
    return;
  }
  for (const std::string& text : texts) checker.TestValue(text, item_);
}

void FixedValue::Judge(std::string_view value, ManagementChecker& checker) const {
  SingleValue::Judge(value, checker);
  std::string_view fixed = fixed_;
  // An empty fixed_ falls back to the fixed value that the element tree defines for the item; if
  // neither gives a text, no note is possible.
  if (fixed.empty()) {
    const models::ElementTree::Element* element = checker.Tree().Find(item().name);
    if (element != nullptr) fixed = element->fixedValue;
  }
  // The note comes after the base test, so one wrong folder name can give both a value finding and
  // this note; empty values are left to Check's missing logic.
  if (!checker.ContentsOn() || value.empty() || fixed.empty() || value == fixed) return;
  checker.Add(kNote, item().number,
              std::string(checker.ItemName(item().number)) + "には '" + std::string(fixed) +
                  "'(固定) を記入します。");
}

void RegisteredOrdererCode::Judge(std::string_view value, ManagementChecker& checker) const {
  // The checker's value test is not run here. The codes are computed locally, so that when
  // kForbiddenChar is set, CheckRegisteredOrdererCode gets them with the value before Report; with
  // the content check off, nothing is reported.
  if (!checker.ContentsOn()) return;
  RuleCodes codes = checker.Codes(value, item());
  if (codes & kForbiddenChar) CheckRegisteredOrdererCode(codes, value, 8);
  checker.Report(codes, item().number);
}

void PeriodDate::Check(const models::Children& group, ManagementChecker& checker) const {
  SingleValue::Check(group, checker);
  std::string value = group.Last(item().name);
  // The naming note is given in addition to the base findings, and only for a non-empty value
  // while the content check is on.
  if (checker.ContentsOn() && !value.empty() && !IsDateHyphenText(value))
    checker.Add(kNote, item().number,
                "'" + value + "' は" + std::string(checker.ItemName(item().number)) +
                    "の命名規則に従っていません。");
  // The period reaches the photo checks also when the content check is off.
  if (std::optional<Date> date = ParseDate(value))
    (bound_ == kStart ? checker.DateMin : checker.DateMax) = date->Number();
}

void KanjiDate::Check(const models::Children& group, ManagementChecker& checker) const {
  SingleValue::Check(group, checker);
  std::string value = group.Last(item().name);
  if (checker.ContentsOn() && !value.empty() && !IsDateKanjiText(value))
    checker.Add(kNote, item().number,
                "'" + value + "' は" + std::string(checker.ItemName(item().number)) +
                    "の書式に従っていません。");
}

void MediaMaxFromCount::Check(const models::Children& group, ManagementChecker& checker) const {
  // A count of "3" sets MediaMax to 3, and an overlong digit string is clamped rather than cast.
  // Two or more counts leave MediaMax as it was.
  if (group.Count(count_) <= 1) checker.MediaMax = ClampedInt(LeadingNumber(group.Last(count_)));
}

void GroupPresence::Check(const models::Children& group, ManagementChecker& checker) const {
  std::size_t count = group.Count(presence_.group);
  std::string_view name = models::Text(presence_.group);
  // Duplicates go under item 0 with the element's name, since a Presence carries a number only for
  // the missing case.
  if (count == 0 && checker.Required(presence_.missingWhen))
    checker.AddMissing(presence_.missingSeverity, presence_.missingItem, name);
  else if (count > 1 && checker.Required(presence_.duplicateWhen))
    checker.AddDuplicate(0, name);
}

void DateOrder::Check(const models::Children&, ManagementChecker& checker) const {
  // Unset bounds are the extreme numbers and never compare as reversed.
  if (checker.On("DateData") && checker.DateMax < checker.DateMin)
    checker.Add(kNote, item_,
                std::string(models::Text(start_)) + "が" + std::string(models::Text(end_)) +
                    "より後になっています。");
}

void FourValues::Check(const models::Children& group, ManagementChecker& checker) const {
  const models::ElementTree::Element* definition = checker.Tree().Find(Parent());
  // The test is skipped without the content check, or when the tree has no definition for the
  // parent.
  if (!checker.ContentsOn() || definition == nullptr) return;
  std::size_t total = 0;
  std::string names;
  for (const models::ElementTree::Element* member : definition->children) {
    total += group.Count(member->name);
    // Builds 「A」,「B」,… with each member after the first opening with the closing bracket of the
    // one before; the message supplies the last 」.
    names += (names.empty() ? "「" : "」,「") + std::string(member->Text());
  }
  // The total counts occurrences, not distinct members. With four members, one given (1) or none
  // given (0) draws the note, but three members plus one repeated reach 4 and pass.
  if (total != definition->children.size())
    checker.Add(kNote, item_,
                std::string(models::Text(Parent())) + "を記入する場合は" + names +
                    "」の4項目すべて記入して下さい。");
}

void BoundaryOrder::Check(const models::Children& group, ManagementChecker& checker) const {
  // West must not exceed east, south must not exceed north; the note names the larger first.
  struct Test {
    Name lower, upper;
    std::string_view settings;
    int item;
  };
  const Test tests[] = {{Name::PlaceDW, Name::PlaceDE, "PlaceDW PlaceDE", westItem_},
                        {Name::PlaceDS, Name::PlaceDN, "PlaceDS PlaceDN", southItem_}};
  for (const Test& test : tests) {
    std::string lowerText, upperText;
    // A pair is tested only while its settings are on and both sides occur once with non-empty
    // text; otherwise it is skipped without any finding.
    if (!checker.Required(test.settings) || !SoleText(group, test.lower, lowerText) ||
        !SoleText(group, test.upper, upperText))
      continue;
    double lower = LeadingNumber(lowerText), upper = LeadingNumber(upperText);
    // For example, west 1350000 and east 1340000 give a note under westItem_ that names the west
    // value as the larger. If either side is 99999999, no note is given.
    if (upper < lower && lower != kUnsetCoordinate && upper != kUnsetCoordinate)
      checker.Add(kNote, test.item,
                  std::string(models::Text(test.lower)) + "が" +
                      std::string(models::Text(test.upper)) + "よりも大きく記入されています。");
  }
}

void NotWrittenUnderSewageRules::Check(const models::Children& group,
                                       ManagementChecker& checker) const {
  // In document order, the values of the station and marker groups where they stand.
  for (const models::Children::Child& child : group.All()) {
    if (child.element == nullptr) continue;
    if (child.element->HasChildren()) {
      // Nested groups are walked recursively, so only leaf values are named, each in document
      // order.
      Check(models::Children(child.node, *child.element), checker);
      continue;
    }
    // Every leaf with a definition gives a note under item 0, even an empty one.
    checker.Add(kNote, 0,
                child.name + "が記入されています。『" + std::string(rulesTitle_) +
                    "』での提出の場合は記入不要です。");
  }
}

}  // namespace rv::check::management
