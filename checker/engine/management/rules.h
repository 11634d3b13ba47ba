// The rules of the management-file checks, one small class each. A checker lists instances
// of them, per edition, in its rule table; each instance judges the children of one
// occurrence of its parent element.
#pragma once

#include <string>
#include <string_view>

#include "checker/engine/management/management_checker.h"

namespace rv::check::management {

// The single-value rule: the last occurrence counts; a missing or empty value is reported
// while the item is required, a repeated one as a duplicate, any other tested by its value
// rules.
class SingleValue : public Rule {
 public:
  SingleValue(Name parent, Item item, bool reportDuplicates = true)
      : Rule(parent), item_(item), reportDuplicates_(reportDuplicates) {}
  void Check(const models::Children& group, ManagementChecker& checker) const override;
  const Item* Judged() const override { return &item_; }

 protected:
  const Item& item() const { return item_; }
  // A value that occurs at most once and is not missing while required.
  virtual void Judge(std::string_view value, ManagementChecker& checker) const;

 private:
  Item item_;
  bool reportDuplicates_;
};

// Within a repeated group only the last occurrence of a value counts; repeats are no fault.
class LastValue : public SingleValue {
 public:
  LastValue(Name parent, Item item) : SingleValue(parent, item, false) {}
};

// A value that may repeat: while required, none or any empty occurrence is reported as
// missing (under missingItem); else every occurrence is tested.
class EachValue : public Rule {
 public:
  EachValue(Name parent, Item item, int missingItem = -1)
      : Rule(parent), item_(item), missingItem_(missingItem < 0 ? item.number : missingItem) {}
  void Check(const models::Children& group, ManagementChecker& checker) const override;
  const Item* Judged() const override { return &item_; }

 private:
  Item item_;
  int missingItem_;
};

// A value with a prescribed text (the folder names, the geodetic system of the sewage
// agency): besides the value rules, a note when it holds another text.
class FixedValue : public SingleValue {
 public:
  // fixed: the prescribed text; empty takes the folder name of the element tree.
  FixedValue(Name parent, Item item, std::string_view fixed = {})
      : SingleValue(parent, item), fixed_(fixed) {}

 protected:
  void Judge(std::string_view value, ManagementChecker& checker) const override;

 private:
  std::string_view fixed_;
};

// The orderer code of the agriculture ministry's editions: a registered code may hold "Z".
class RegisteredOrdererCode : public SingleValue {
 public:
  using SingleValue::SingleValue;

 protected:
  void Judge(std::string_view value, ManagementChecker& checker) const override;
};

// A date of the contract period, written YYYY-MM-DD; a real date becomes DateMin or
// DateMax, the period handed to the photo checks.
class PeriodDate : public SingleValue {
 public:
  enum Bound { kStart, kEnd };
  PeriodDate(Name parent, Item item, Bound bound) : SingleValue(parent, item), bound_(bound) {}
  void Check(const models::Children& group, ManagementChecker& checker) const override;

 private:
  Bound bound_;
};

// A date of the sewage agency's supplements, written YYYY年MM月DD日.
class KanjiDate : public SingleValue {
 public:
  using SingleValue::SingleValue;
  void Check(const models::Children& group, ManagementChecker& checker) const override;
};

// The media count becomes MediaMax (0 when missing or not a number); a repeated count leaves
// MediaMax unset.
class MediaMaxFromCount : public Rule {
 public:
  MediaMaxFromCount(Name parent, Name count) : Rule(parent), count_(count) {}
  void Check(const models::Children& group, ManagementChecker& checker) const override;

 private:
  Name count_;
};

// A structure element: missing while any of the settings in missingWhen is on, repeated
// while any in duplicateWhen is on (kAlways, kNever or setting names separated by blanks).
class GroupPresence : public Rule {
 public:
  struct Presence {
    Name group = Name::None;
    std::string_view missingWhen = kAlways;
    std::string_view duplicateWhen = kAlways;
    int missingSeverity = kWarning;
    int missingItem = 0;
  };
  GroupPresence(Name parent, Presence presence) : Rule(parent), presence_(presence) {}
  void Check(const models::Children& group, ManagementChecker& checker) const override;

 private:
  Presence presence_;
};

// The construction period must not end before it starts ("DateData").
class DateOrder : public Rule {
 public:
  DateOrder(Name parent, Name start, Name end, int itemNumber)
      : Rule(parent), start_(start), end_(end), item_(itemNumber) {}
  void Check(const models::Children& group, ManagementChecker& checker) const override;

 private:
  Name start_, end_;
  int item_;
};

// Stations and distance markers are given as four values or not at all.
class FourValues : public Rule {
 public:
  FourValues(Name group, int itemNumber) : Rule(group), item_(itemNumber) {}
  void Check(const models::Children& group, ManagementChecker& checker) const override;

 private:
  int item_;
};

// The west boundary lies west of the east one, the south boundary south of the north one.
class BoundaryOrder : public Rule {
 public:
  BoundaryOrder(Name parent, int westItem, int southItem)
      : Rule(parent), westItem_(westItem), southItem_(southItem) {}
  void Check(const models::Children& group, ManagementChecker& checker) const override;

 private:
  int westItem_, southItem_;
};

// Under the sewage agency's rules the route information is not written: every value of the
// group gives a note and nothing else is tested.
class NotWrittenUnderSewageRules : public Rule {
 public:
  NotWrittenUnderSewageRules(Name parent, std::string_view rulesTitle)
      : Rule(parent), rulesTitle_(rulesTitle) {}
  void Check(const models::Children& group, ManagementChecker& checker) const override;

 private:
  std::string_view rulesTitle_;
};

}  // namespace rv::check::management
