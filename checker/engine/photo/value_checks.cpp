// The checks of single values of the photo file beyond their character rules: fixed folder
// names, date forms and the contract period, serial number form, file-name patterns with the
// listing of files for the file phase, the medium range and the classification code lists.
// One small class per check; the table at the end says which elements each applies to.
#include <algorithm>

#include "checker/engine/check_text.h"
#include "checker/engine/photo/photo_lists.h"
#include "checker/engine/photo/photo_walk.h"
#include "common/dates.h"

namespace rv::check::photo {
namespace {

using models::Name;
using enum models::Name;

std::string NamingNote(const Leaf& leaf) {
  return "'" + leaf.value + "' は" + std::string(leaf.element.Text()) + "の命名規則に従っていません。";
}

bool Contents(const PhotoWalk& walk) { return walk.Settings().Contents != 0; }

// A date in the edition's form: eight digits, or year-month-day with hyphens.
bool HasDateForm(const PhotoWalk& walk, std::string_view value) {
  return walk.Traits().flat ? IsDate8Text(value) : IsDateHyphenText(value);
}

std::optional<int> DateNumber(const PhotoWalk& walk, const std::string& value) {
  std::optional<Date> date = ParseDate(walk.Traits().flat ? ChangeDate(value) : value);
  if (!date) return std::nullopt;
  return date->Number();
}

class FixedFolder : public ValueCheck {
 public:
  void Check(const Leaf& leaf, PhotoWalk& walk) const override {
    std::string_view expected = models::FixedValueFor(leaf.element, walk.StandardType());
    if (!Contents(walk) || expected.empty() || leaf.value == expected) return;
    walk.Finding(leaf.element, kNote,
                 std::string(leaf.element.Text()) + "には '" + std::string(expected) +
                     "'(固定) を記入します。");
  }
};

// The contract period: the form is noted, and a real date sets the period the shooting
// dates are held against.
class ContractDate : public ValueCheck {
 public:
  void Check(const Leaf& leaf, PhotoWalk& walk) const override {
    if (!Contents(walk)) return;
    if (!HasDateForm(walk, leaf.value)) walk.Finding(leaf.element, kNote, NamingNote(leaf));
    std::optional<int> date = DateNumber(walk, leaf.value);
    if (!date) return;
    (leaf.element.name == KojiBegin ? walk.Checker().DateMin : walk.Checker().DateMax) = *date;
  }
};

class ShootingDate : public ValueCheck {
 public:
  void Check(const Leaf& leaf, PhotoWalk& walk) const override {
    if (Contents(walk) && !HasDateForm(walk, leaf.value))
      walk.Finding(leaf.element, kNote, NamingNote(leaf));
    std::optional<int> date = DateNumber(walk, leaf.value);
    const FileChecker& checker = walk.Checker();
    if (walk.Settings().DateData && date && (*date < checker.DateMin || *date > checker.DateMax))
      walk.Finding(leaf.element, kNote,
                   std::string(leaf.element.Text()) + "が工期内に収まっていません。");
  }
};

class SerialForm : public ValueCheck {
 public:
  void Check(const Leaf& leaf, PhotoWalk& walk) const override {
    if (Contents(walk) && leaf.value.front() == '0')
      walk.Finding(leaf.element, kNote,
                   std::string(leaf.element.Text()) + "の先頭に '0' を付けてはいけません。");
  }
};

// A name of the photo or drawing file: its pattern, then the file is listed for the file
// phase. Edition 01 admits long names and counts its drawings as it meets them.
class FileNameCheck : public ValueCheck {
 public:
  using Pattern = bool (*)(std::string_view);
  FileNameCheck(Pattern pattern, Pattern flatPattern, bool drawing)
      : pattern_(pattern), flatPattern_(flatPattern), drawing_(drawing) {}
  void Check(const Leaf& leaf, PhotoWalk& walk) const override {
    if (!Contents(walk)) return;
    bool flat = walk.Traits().flat;
    if (!(flat ? flatPattern_ : pattern_)(leaf.value))
      walk.Finding(leaf.element, kNote, NamingNote(leaf));
    int drawing = !drawing_ ? 0 : flat ? walk.NextDrawing() : walk.DrawingCount();
    walk.ListFile(leaf, drawing);
  }

 private:
  Pattern pattern_, flatPattern_;
  bool drawing_;
};

class PatternCheck : public ValueCheck {
 public:
  explicit PatternCheck(bool (*pattern)(std::string_view)) : pattern_(pattern) {}
  void Check(const Leaf& leaf, PhotoWalk& walk) const override {
    if (Contents(walk) && !pattern_(leaf.value)) walk.Finding(leaf.element, kNote, NamingNote(leaf));
  }

 private:
  bool (*pattern_)(std::string_view);
};

// The medium of a photo must lie within the media of the delivery.
class MediumRange : public ValueCheck {
 public:
  void Check(const Leaf& leaf, PhotoWalk& walk) const override {
    int medium = walk.Medium();
    if (Contents(walk) && (medium < 1 || medium > walk.Checker().MediaMax))
      walk.Finding(leaf.element, kNote,
                   std::string(leaf.element.Text()) + "が総枚数に収まっていません。");
  }
};

// A flag of edition 05 takes one of its few values; the other editions' flags have no list.
class FlagChoice : public ValueCheck {
 public:
  void Check(const Leaf& leaf, PhotoWalk& walk) const override {
    std::span<const std::string_view> choices = leaf.element.choices;
    if (!Contents(walk) || choices.empty() ||
        std::find(choices.begin(), choices.end(), leaf.value) != choices.end())
      return;
    std::string listed;
    for (std::string_view choice : choices)
      listed += (listed.empty() ? "'" : " または '") + std::string(choice) + "'";
    walk.Finding(leaf.element, kNote, std::string(leaf.element.Text()) + "には " + listed + " を記入します。");
  }
};

class MajorClassList : public ValueCheck {
 public:
  void Check(const Leaf& leaf, PhotoWalk& walk) const override {
    std::span<const std::string_view> classes = MajorClasses(walk.StandardType());
    if (!walk.Settings().BunruiData ||
        std::find(classes.begin(), classes.end(), leaf.value) != classes.end())
      return;
    std::string name(leaf.element.Text());
    walk.Finding(leaf.element, kNote,
                 classes.size() == 1
                     ? name + "には「" + std::string(classes.front()) + "」と記入して下さい。"
                     : name + "には「" + JoinedNames(classes) + "」のいずれかを記入して下さい。");
  }
};

class CategoryList : public ValueCheck {
 public:
  void Check(const Leaf& leaf, PhotoWalk& walk) const override {
    if (!walk.Settings().KubunData || walk.Sibling(PhotoClass) != kWorksClass) return;
    std::span<const CategoryRule> rules =
        CategoryRules(walk.StandardType(), walk.Settings().RulePhotoJSType);
    bool listed = std::any_of(rules.begin(), rules.end(),
                              [&](const CategoryRule& rule) { return rule.category == leaf.value; });
    if (listed) return;
    walk.Finding(leaf.element, kNote,
                 std::string(models::Text(PhotoClass)) + "が「" + std::string(kWorksClass) +
                     "」の場合、" + std::string(leaf.element.Text()) + "には「" +
                     JoinedCategories(rules) + "」のいずれかを記入して下さい。");
  }
};

const FixedFolder kFixedFolder;
const ContractDate kContractDate;
const ShootingDate kShootingDate;
const SerialForm kSerialForm;
const FileNameCheck kPhotoFileName(&IsPhotoFileName, &IsShortPhotoName, false);
const FileNameCheck kDrawingFileName(&IsDrawingFileName, &IsShortPhotoName, true);
const PatternCheck kLongPhotoName(&IsLongPhotoName);
const PatternCheck kLongDrawingName(&IsLongPhotoOrDrawingName);
const MediumRange kMediumRange;
const FlagChoice kFlagChoice;
const MajorClassList kMajorClassList;
const CategoryList kCategoryList;

struct ValueCheckRow {
  Name name;
  const ValueCheck* check;
};

const ValueCheckRow kValueChecks[] = {
    {PhotoFolder, &kFixedFolder},      {DraFolder, &kFixedFolder},
    {KojiBegin, &kContractDate},       {KojiEnd, &kContractDate},
    {SerialNo, &kSerialForm},          {PicFileName, &kPhotoFileName},
    {PicFileNameJP, &kLongPhotoName},  {MediaNo, &kMediumRange},
    {PhotoClass, &kMajorClassList},    {PhotoCategory, &kCategoryList},
    {DraFileName, &kDrawingFileName},  {DraFileNameJP, &kLongDrawingName},
    {Dra1, &kDrawingFileName},         {Dra2, &kDrawingFileName},
    {Dra3, &kDrawingFileName},         {ShootDate, &kShootingDate},
    {PicKeyFlags, &kFlagChoice},       {FrequencyFlags, &kFlagChoice},
};

}  // namespace

const ValueCheck* ValueCheckOf(Name name) {
  for (const ValueCheckRow& row : kValueChecks)
    if (row.name == name) return row.check;
  return nullptr;
}

}  // namespace rv::check::photo
