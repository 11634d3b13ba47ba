/*
 * Walks a photo management file against the element tree of its edition, reporting findings and
 * building one record per photo. Run streams the root's children, and Meet descends into each
 * structure at once through Structure. Structure meets a node's children and then hands the whole
 * list to Judge, which checks each defined child for presence, repetition and value, then applies
 * the category rule and the contract period order, and fills the current record. A photo block
 * first establishes its serial number. While serial_ is 0 nothing inside a photo is judged or
 * recorded. The record is stored when the walk leaves a photo or the next photo block begins.
 */
#include "checker/engine/photo/photo_walk.h"

#include <algorithm>
#include <utility>

#include "checker/engine/check_text.h"
#include "checker/engine/photo/photo_lists.h"
#include "common/image_files.h"
#include "platform/files.h"
#include "platform/text.h"

namespace rv::check::photo {
namespace {

using models::Name;
using enum models::Name;

// The numbered items of the photo file, as its messages and the report know them.
constexpr Name kItems[] = {
    None,           PhotoFolder,    DraFolder,     PhotoStandard,  MediaNote,
    SoftwareName,   SoftwareVersion, SoftMakerName, SoftMakerAddr, SoftMakerTag,
    KojiNendo,      KojiNo,         KasenRosen,    KojiName,       KojiPlace,
    KojiBegin,      KojiEnd,        OrderName1,    OrderName2,     OrderName3,
    OrderCode,      CompName,       CompCode,      CompNote,       SerialNo,
    PicFileName,    PicFileNameJP,  MediaNo,       PicFileMIME,    PicFileNote,
    PhotoClass,     PhotoCategory,  Kosyu,         Shubetsu,       Saibetsu,
    PicFileTitle,   FolderNote,     DraFileName,   DraFileNameJP,  DraFileTitle,
    DraFileMIME,    DraFileNote,    Place,         ShootDate,      ShootNote,
    ManagedVal,     ManagedNote,    StateNote,     ContractorNote, PicInfoNote,
};

// The last occurrence of a name among the children (a later one replaces an earlier one),
// read in place: the walk asks this for every element of every photo.
const std::string& LastText(const ChildList& children, Name name) {
  // Static so that the reference returned for "no such child" stays valid after the call.
  static const std::string kNone;
  // Searching from the end yields the last occurrence: children "A" then "B" of one name give "B".
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (child->element && child->element->name == name) return child->text;
  return kNone;
}

// When an absent element is reported, beyond what the tree says.
struct Facts {
  const PhotoCheckSettings& s;
  int standardType;
  // The checker's Portal flag; under it the construction information inside the photo file is not
  // walked.
  bool portal;
  // The children at the level being judged, so that a rule can look at a sibling, as PhotoCategory
  // does with PhotoClass.
  const ChildList& siblings;
};
using Need = bool (*)(const Facts&);

// How an element's absence and repetition are reported: severity applies to a missing element, and
// repeatReported decides whether a forbidden repetition is reported.
struct PresenceRule {
  Name name;
  Need required;  // nullptr: whenever the tree requires the element
  int severity = kWarning;
  Need repeatReported = nullptr;  // nullptr: always
};

// Predicates shared by several rows of kPresence.
bool Contents(const Facts& f) { return f.s.Contents != 0; }
bool InfoUnlessPortal(const Facts& f) { return f.s.InfoContents && !f.portal; }

// Consulted only for elements the tree marks neither kNo nor kByPublishedDtd (see Required), and
// for the severity of a missing element. An element without a row is required only when the tree
// says kAlways. PhotoCategory is required only when Kubun is on and its sibling major class equals
// kWorksClass. DraFolder is required under every standard code but 10.
constexpr PresenceRule kPresence[] = {
    {Kiso, Contents, kWarning, Contents},
    {SoftwareInfo, [](const Facts& f) { return f.s.InfoContents != 0; }, kNote},
    {PhotoKojiInfo, InfoUnlessPortal, kNote, InfoUnlessPortal},
    {PhotoInfo, Contents},
    {DraFolder, [](const Facts& f) { return f.standardType != 10; }},
    {KojiInfo,
     [](const Facts& f) { return f.s.Nendo || f.s.KojiNo || f.s.Kasen || f.s.KojiName || f.s.KojiPlace; }},
    {OrderInfo, [](const Facts& f) { return f.s.Order1 || f.s.Order2 || f.s.Order3 || f.s.OrderCode; }},
    {CompInfo, [](const Facts& f) { return f.s.Comp || f.s.CompCode; }},
    {KojiNendo, [](const Facts& f) { return f.s.Nendo != 0; }},
    {KojiNo, [](const Facts& f) { return f.s.KojiNo != 0; }},
    {KasenRosen, [](const Facts& f) { return f.s.Kasen != 0; }, kNote},
    {KasenRosen01, [](const Facts& f) { return f.s.Kasen != 0; }, kNote},
    {KojiName, [](const Facts& f) { return f.s.KojiName != 0; }},
    {KojiPlace, [](const Facts& f) { return f.s.KojiPlace != 0; }},
    {KojiBegin, Contents},
    {KojiEnd, Contents},
    {OrderName1, [](const Facts& f) { return f.s.Order1 != 0; }},
    {OrderName2, [](const Facts& f) { return f.s.Order2 != 0; }, kNote},
    {OrderName3, [](const Facts& f) { return f.s.Order3 != 0; }, kNote},
    {OrderCode, [](const Facts& f) { return f.s.OrderCode != 0; }},
    {CompName, [](const Facts& f) { return f.s.Comp != 0; }},
    {CompCode, [](const Facts& f) { return f.s.CompCode != 0; }, kNote},
    {ShootClass, [](const Facts& f) { return f.s.Bunrui || f.s.PicTitle; }},
    {ShootInfo, [](const Facts& f) { return f.s.Place || f.s.ShootDate; }, kNote},
    {ManagedInfo, [](const Facts& f) { return f.s.KanriText != 0; }, kNote},
    {PhotoClass, [](const Facts& f) { return f.s.Bunrui != 0; }},
    {PhotoCategory,
     [](const Facts& f) { return f.s.Kubun && LastText(f.siblings, PhotoClass) == kWorksClass; },
     kNote},
    {PicFileTitle, [](const Facts& f) { return f.s.PicTitle != 0; }},
    {DraFileTitle, [](const Facts& f) { return f.s.DraTitle != 0; }},
    {Place, [](const Facts& f) { return f.s.Place != 0; }, kNote},
    {ShootDate, [](const Facts& f) { return f.s.ShootDate != 0; }},
    {ManagedVal, [](const Facts& f) { return f.s.KanriText != 0; }, kNote},
};

// Linear search in which the first row with the name wins; nullptr for a name without a row.
const PresenceRule* PresenceOf(Name name) {
  for (const PresenceRule& rule : kPresence)
    if (rule.name == name) return &rule;
  return nullptr;
}

// Where the photo record keeps a value. Lines append to what is there.
struct RecordField {
  Name name;
  std::string records::PicInfo3::*field;
  // True for numbered notes that each add a line to one shared field, as FolderNote1 to
  // FolderNote3 do to FolderNote.
  bool line = false;
};

using P = records::PicInfo3;
// Only names listed here reach the record; the major class, the category and the three work levels
// go to Folder1 to Folder5 in that order.
constexpr RecordField kRecordFields[] = {
    {SerialNo, &P::SerialNo},         {PicFileName, &P::PicFileName},
    {PicFileNameJP, &P::PicFileNameJP}, {MediaNo, &P::MediaNo},
    {PicFileMIME, &P::PicFileMIME},   {PicFileNote, &P::PicFileNote},
    {PhotoClass, &P::Folder1},        {PhotoCategory, &P::Folder2},
    {Kosyu, &P::Folder3},             {Shubetsu, &P::Folder4},
    {Saibetsu, &P::Folder5},          {PicFileTitle, &P::PicFileTitle},
    {FolderNote, &P::FolderNote},     {FolderNote1, &P::FolderNote, true},
    {FolderNote2, &P::FolderNote, true}, {FolderNote3, &P::FolderNote, true},
    {Place, &P::Place},               {ShootDate, &P::ShootDate},
    {ShootNote, &P::ShootNote},       {ManagedVal, &P::KanriText},
    {ManagedNote, &P::KanriNote},     {StateNote, &P::StateNote},
    {ContractorNote, &P::ContractorNote}, {PicInfoNote, &P::PicInfoNote},
    {PicInfoNote1, &P::PicInfoNote, true}, {PicInfoNote2, &P::PicInfoNote, true},
    {PicInfoNote3, &P::PicInfoNote, true}, {PicKeyFlags, &P::KeyFlags},
    {OldFlag, &P::OldFlag},           {OldFilmNo, &P::OldFilmNo},
    {OldKomaNo, &P::OldKomaNo},       {OldOrderNote, &P::OldOrderNote},
};

// Edition 01 names up to three drawings with their media types in the photo itself.
constexpr std::pair<Name, Name> kFlatDrawings[] = {{Dra1, Dra1MIME}, {Dra2, Dra2MIME}, {Dra3, Dra3MIME}};

// Empty lines are skipped and CRLF separates the rest: "a", "" and then "b" give "a\r\nb".
void AppendLine(std::string& text, const std::string& line) {
  if (line.empty()) return;
  if (!text.empty()) text += "\r\n";
  text += line;
}

// Children whose tag the tree does not know are never counted.
std::size_t CountOf(const ChildList& children, Name name) {
  return static_cast<std::size_t>(std::count_if(children.begin(), children.end(), [name](const Child& child) {
    return child.element != nullptr && child.element->name == name;
  }));
}

// A whole number written in decimal digits only; anything else counts as 0.
int IntegerValue(std::string_view text) {
  // At most nine digits, so the value stays below 2^31 - 1. "0012" gives 12; "", "-3", "1.5" and
  // "1234567890" give 0.
  if (text.empty() || text.size() > 9) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

int KindOf(const Element& element, const PhotoCheckSettings& settings) {
  // Elements whose kind is not kKindBySetting keep it. For the others, KojiNoType 1 or 2 picks
  // that kind, and any other value gives kind 3.
  if (element.rule.kind != models::kKindBySetting) return element.rule.kind;
  return settings.KojiNoType == 1 || settings.KojiNoType == 2 ? settings.KojiNoType : 3;
}

// True when the element or any ancestor is PhotoKojiInfo; Finding and CheckValues then report
// against the management file.
bool IsConstruction(const Element& element) {
  for (const Element* e = &element; e != nullptr; e = e->parent)
    if (e->name == PhotoKojiInfo) return true;
  return false;
}

// The producer's path that a file element may carry as a comment.
std::string CommentPath(const xml::Node& node) {
  // Takes only the first comment child, trimmed of XML whitespace; empty when there is none.
  for (const xml::Node& child : node.childNodes())
    if (child.nodeType() == xml::kComment)
      return std::string(text::TrimXmlWhitespace(child.nodeValue()));
  return {};
}

}  // namespace

int ItemNumber(Name name) {
  // KasenRosen01 shares KasenRosen's number. Index 0 holds None and is skipped, so 0 means no
  // number: PhotoFolder gives 1, KasenRosen01 gives 12, and KojiBegin gives 15.
  if (name == KasenRosen01) name = KasenRosen;
  for (std::size_t i = 1; i < std::size(kItems); ++i)
    if (kItems[i] == name) return static_cast<int>(i);
  return 0;
}

std::string_view ItemText(int itemNumber) {
  // 0 and any number beyond the table give an empty view.
  if (itemNumber < 1 || itemNumber >= static_cast<int>(std::size(kItems))) return {};
  return models::Text(kItems[itemNumber]);
}

// Members initialise in declaration order and c_ comes first, so tree_ can be taken from
// c_.traits. TreeOf is dereferenced, so the edition must have a tree.
PhotoWalk::PhotoWalk(WalkContext context)
    : c_(std::move(context)),
      tree_(*models::TreeOf(c_.traits.edition)),
      photoElement_(tree_.Find(PhotoInfo)) {}

bool PhotoWalk::Run(xml::ChildStream& stream) {
  xml::Node root = stream.root();
  if (!root || !tree_.IsRootName(root.nodeName())) return false;
  // The DTD version is checked before any child, from the root's attributes.
  CheckVersion(root);
  const Element& definition = tree_.Root();
  // The root's children pass one by one; what their judgement needs is kept without the
  // nodes, which last only until the next child.
  ChildList kept;
  // count serves only the progress fraction.
  std::size_t index = 0, count = stream.childCount();
  for (xml::Node node = stream.Next(); node; node = stream.Next()) {
    Announce(index++, count);
    if (c_.checker.AbortFlag()) return true;  // stopped: what follows stays unchecked
    // Text and comment nodes between the root's children are skipped.
    if (node.nodeType() != xml::kElement) continue;
    std::string name = node.nodeName();
    const Element* element = definition.Child(name);
    Child child{element, node, std::move(name), {}};
    // Only leaves keep their text; a structure's content is judged while Meet walks it.
    if (element != nullptr && !element->HasChildren()) child.text = xml::ElementText(node);
    // Meet runs while the node is still valid, since walking a structure needs it.
    Meet(child);
    // The node is dropped because it lasts only until the stream advances; the kept list holds
    // names, elements and texts.
    child.node = xml::Node();
    kept.push_back(std::move(child));
  }
  // The root level is judged only after every child is seen, so presence and repetition count the
  // whole file.
  Judge(definition, kept);
  return true;
}

void PhotoWalk::CheckVersion(const xml::Node& root) {
  // Skipped when the edition has no DTD source (negative) or when Contents is off.
  if (c_.traits.dtdSource < 0 || !c_.settings.Contents) return;
  std::string version;
  // The last matching attribute wins. Without one the version stays empty, and
  // DtdVersionPrescribed decides on that.
  for (const xml::Attribute& attribute : root.Attributes())
    if (attribute.Name == models::kDtdVersionAttribute) version = attribute.Value;
  if (!models::DtdVersionPrescribed(models::Family::kPhoto, StandardType(), version))
    AddFinding(c_.checker.ErrorLogs(), kError, "DTD バージョンが不明です。", c_.traits.dtdSource);
}

void PhotoWalk::Announce(std::size_t index, std::size_t count) {
  ProgressSink& progress = *c_.checker.Progress;
  progress.Yield();
  progress.UpdateInfo("写真管理ファイルをチェックしています・・・", "");
  // With 5 children the fraction runs 0, 0.25, … 1.0. Counts of 0 and 1 skip it, which avoids
  // dividing by zero.
  if (count > 1) progress.Progress(static_cast<double>(index) / static_cast<double>(count - 1));
}

void PhotoWalk::Structure(const xml::Node& node, const Element& definition) {
  models::Children children(node, definition);
  // Children are met (walked depth-first) before this level is judged, so inner structures are
  // judged and recorded before their parent.
  for (const Child& child : children.All()) Meet(child);
  Judge(definition, children.All());
}

void PhotoWalk::Meet(const Child& child) {
  // An unknown tag is reported against the current serial number and is neither walked nor judged
  // further.
  if (child.element == nullptr) {
    AddFinding(c_.checker.ErrorLogs(), kWarning, "'" + child.name + "' は不明なタグ名です。",
               kPhotoFile, serial_);
    return;
  }
  const Element& element = *child.element;
  // Leaves are judged by their parent's Judge. Under Portal the construction information is not
  // walked, and JudgeChild reports its mere presence.
  if (!element.HasChildren() || (element.name == PhotoKojiInfo && c_.checker.Portal)) return;
  bool photo = &element == photoElement_;
  // Leaving before entry stores the previous photo's record and clears its serial number, medium
  // and drawing count.
  if (photo) LeavePhoto();
  Structure(child.node, element);
  if (photo) LeavePhoto();  // what follows the photo belongs to no photo
}

void PhotoWalk::LeavePhoto() {
  // Resetting the drawing count keeps drawing numbers per photo.
  serial_ = medium_ = drawings_ = 0;
  KeepRecord();
}

void PhotoWalk::KeepRecord() {
  // Resetting record_ ensures that the next KeepRecord call stores nothing twice.
  if (record_) c_.records.Add(*record_);
  record_.reset();
}

bool PhotoWalk::IsInPhoto(const Element& element) const {
  // Follows the parent chain, so an element nested at any depth in the photo counts.
  for (const Element* e = &element; e != nullptr; e = e->parent)
    if (e == photoElement_) return true;
  return false;
}

void PhotoWalk::Judge(const Element& definition, const ChildList& children) {
  // The serial number is established before the block's children are judged, so their findings
  // carry it.
  if (definition.name == c_.traits.photoBlock) EstablishSerial(children);
  // A photo without a usable serial number (missing, not plain digits, zero or a duplicate) is
  // neither judged nor recorded.
  if (IsInPhoto(definition) && serial_ == 0) return;
  // judged_ points at this list while this level is judged, for Sibling and RepeatReported, and is
  // restored afterwards.
  const ChildList* outer = std::exchange(judged_, &children);
  // The drawing counter advances before the value checks, so FileNameCheck's DrawingCount gives
  // this drawing's number.
  if (definition.name == DraInfo && CountOf(children, DraFileName) > 0) NextDrawing();
  // Follows the definition's order, not the file's, so missing elements are judged too and
  // findings come in tree order.
  for (const Element* child : definition.children) JudgeChild(*child, children);
  // Runs only at the level that holds the major class.
  if (const Element* classes = tree_.Find(PhotoClass); classes && classes->parent == &definition)
    ApplyCategoryRule(children);
  // Runs at the level of the contract dates, after their value checks have set DateMin and
  // DateMax.
  if (const Element* begin = tree_.Find(KojiBegin); begin && begin->parent == &definition)
    CheckPeriodOrder();
  // The record is filled only after this level's checks.
  if (IsInPhoto(definition)) FillRecord(definition, children);
  judged_ = outer;
}

void PhotoWalk::JudgeChild(const Element& element, const ChildList& children) {
  if (element.required == models::Required::kByCategory) {
    // kByCategory elements get only character and value checks here; whether they may be empty is
    // ApplyCategoryRule's decision.
    CheckValues(element, children);  // presence is the category rule's to judge
    return;
  }
  std::size_t count = CountOf(children, element.name);
  // Under Portal the element's presence is itself the finding, and its content is not judged.
  if (element.name == PhotoKojiInfo && c_.checker.Portal) {
    if (count > 0 && c_.settings.InfoContents)
      Finding(element, kWarning, std::string(element.Text()) + "が記入されています。");
    return;
  }
  // A leaf counts as empty when its last occurrence is empty: "x" then "" is empty.
  bool empty = count == 0 || (!element.HasChildren() && LastText(children, element.name).empty());
  if (empty) {
    if (Required(element, children)) {
      const PresenceRule* rule = PresenceOf(element.name);
      // Severity comes from the element's presence row, or kWarning without one.
      Finding(element, rule ? rule->severity : kWarning, MissingMessage(element));
    }
    return;
  }
  // A forbidden repetition is reported unless its rule says otherwise, and the values are then
  // left unchecked.
  if (count > 1 && !element.MayRepeat()) {
    if (RepeatReported(element))
      Finding(element, kWarning, std::string(element.Text()) + "が複数記入されています。");
    return;
  }
  if (!element.HasChildren()) CheckValues(element, children);
}

bool PhotoWalk::Required(const Element& element, const ChildList& children) const {
  // Order matters: kNo is never required, and kByPublishedDtd always is, whatever the switches. A
  // row with a predicate decides next. Otherwise only kAlways is required.
  if (element.required == models::Required::kNo) return false;
  if (element.required == models::Required::kByPublishedDtd) return true;
  const PresenceRule* rule = PresenceOf(element.name);
  if (rule == nullptr || rule->required == nullptr)
    return element.required == models::Required::kAlways;
  return rule->required(Facts{c_.settings, StandardType(), c_.checker.Portal, children});
}

bool PhotoWalk::RepeatReported(const Element& element) const {
  const PresenceRule* rule = PresenceOf(element.name);
  if (rule == nullptr || rule->repeatReported == nullptr) return true;
  // Reads *judged_, so it is valid only inside Judge.
  return rule->repeatReported(Facts{c_.settings, StandardType(), c_.checker.Portal, *judged_});
}

std::string PhotoWalk::MissingMessage(const Element& element) const {
  constexpr std::string_view kFillIn = "を記入して下さい。";
  // Outside the wizard a missing photo gets its own message instead of the fill-in one.
  if (element.name == PhotoInfo && !c_.checker.CheckWizard) return "提出写真が1枚もありません";
  if (element.name == ShootInfo) {
    const Element* date = element.Child(ShootDate);
    // The date is named when its switch is on or the published DTD requires it. With Place on as
    // well the two names are joined by "、", and with neither only the suffix remains.
    bool dateRequired = c_.settings.ShootDate ||
                        (date && date->required == models::Required::kByPublishedDtd);
    std::string items;
    if (c_.settings.Place) items = models::Text(Place);
    if (c_.settings.Place && dateRequired) items += "、";
    if (dateRequired) items += models::Text(ShootDate);
    return items + std::string(kFillIn);
  }
  return std::string(element.Text()) + std::string(kFillIn);
}

void PhotoWalk::CheckValues(const Element& element, const ChildList& children) {
  const Child* last = nullptr;
  int source = IsConstruction(element) ? kManagementFile : kPhotoFile;
  // Every occurrence gets the character check when Contents is on, while the value check below
  // sees only the last one.
  for (const Child& child : children) {
    if (child.element != &element) continue;
    last = &child;
    if (c_.settings.Contents)
      ReportRuleFindings(c_.checker.ErrorLogs(),
                         CheckText(child.text, KindOf(element, c_.settings), element.rule.maxBytes),
                         source, serial_, element.Text());
  }
  // An empty last value skips the value check, which keeps Leaf's promise of a non-empty value.
  if (last == nullptr || last->text.empty()) return;
  if (const ValueCheck* check = ValueCheckOf(element.name))
    check->Check(Leaf{element, last->text, last->node}, *this);
}

void PhotoWalk::EstablishSerial(const ChildList& children) {
  // The previous photo's record is stored, and the serial number cleared, before this one is read.
  serial_ = 0;
  KeepRecord();
  // Dereferenced without a check: the tree must define SerialNo.
  const Element& serialElement = *tree_.Find(SerialNo);
  std::string text = LastText(children, SerialNo);
  // Without a serial number the photo stays at 0 and Judge skips its contents.
  if (text.empty()) {
    Finding(serialElement, kWarning, std::string(serialElement.Text()) + "を記入して下さい。");
    return;
  }
  int number = IntegerValue(text);
  // A value that is not plain digits, or is zero, leaves the photo unnumbered with no finding
  // here.
  if (number <= 0) return;
  // seen_ spans the whole walk, so a second photo using a number is caught wherever it occurs.
  if (!seen_.insert(number).second) {
    // Keyed by the duplicated number, so that the report shows the first photo that holds it;
    // the photo itself stays without a serial number.
    AddFinding(c_.checker.ErrorLogs(), kWarning,
               std::string(serialElement.Text()) + " '" + std::to_string(number) + "' が重複しています。",
               kPhotoFile, number, 0);
    return;
  }
  serial_ = number;
  // A serial number that an earlier photo file of the run took keeps that file's record.
  if (std::string key = std::to_string(number); !c_.records.HasKey(key)) {
    record_.emplace();
    record_->Key = std::move(key);
  }
  // The medium is 0 when MediaNo is missing or not plain digits, which MediumRange then reports.
  medium_ = IntegerValue(LastText(children, MediaNo));
}

void PhotoWalk::ApplyCategoryRule(const ChildList& children) {
  // The rule applies only when FolderData is on and the major class equals kWorksClass.
  if (!c_.settings.FolderData || LastText(children, PhotoClass) != kWorksClass) return;
  std::string category = LastText(children, PhotoCategory);
  // The first rule naming the category applies. A category outside the list gets no finding here,
  // because CategoryList reports it.
  for (const CategoryRule& rule : CategoryRules(StandardType(), c_.settings.RulePhotoJSType)) {
    if (rule.category != category) continue;
    const std::pair<Name, Mark> levels[] = {
        {Kosyu, rule.kosyu}, {Shubetsu, rule.shubetsu}, {Saibetsu, rule.saibetsu}};
    // kRequired reports an empty level, kBlank reports a filled one unless FolderData2 is on, and
    // kFree reports nothing.
    for (auto [name, mark] : levels) {
      const Element& element = *tree_.Find(name);
      bool empty = LastText(children, name).empty();
      if (mark == Mark::kRequired && empty)
        Finding(element, kNote, std::string(element.Text()) + "を記入して下さい。");
      if (mark == Mark::kBlank && !c_.settings.FolderData2 && !empty)
        Finding(element, kNote,
                std::string(element.Text()) +
                    "を空欄にして下さい。写真を上位フォルダに移動することで空欄にできます。");
    }
    return;
  }
}

void PhotoWalk::CheckPeriodOrder() {
  // Nothing is reported when InfoDateData is off or the end is not before the begin.
  if (!c_.settings.InfoDateData || c_.checker.DateMax >= c_.checker.DateMin) return;
  AddFinding(c_.checker.ErrorLogs(), kNote,
             std::string(models::Text(KojiBegin)) + "が" + std::string(models::Text(KojiEnd)) +
                 "より後になっています。",
             kManagementFile, ItemNumber(KojiBegin));
}

void PhotoWalk::FillRecord(const Element& definition, const ChildList& children) {
  // No record exists when the photo has no serial number or its key was already taken.
  if (!record_) return;
  records::PicInfo3& record = *record_;
  for (const Child& child : children) {
    if (child.element == nullptr) continue;
    for (const RecordField& field : kRecordFields) {
      if (field.name != child.element->name) continue;
      // Fields written once take the last occurrence. Line and repeatable fields gather every
      // occurrence, one per line.
      if (field.line || child.element->MayRepeat())
        AppendLine(record.*field.field, child.text);
      else
        record.*field.field = child.text;
    }
  }
  if (definition.name == DraInfo) {
    // Each drawing level adds one entry from its last texts, with all notes joined and all three
    // print flags set to 1.
    records::PicInfo3Dra& drawing = *record.DraFiles.Add();
    drawing.DraFileName = LastText(children, DraFileName);
    drawing.DraFileNameJP = LastText(children, DraFileNameJP);
    drawing.DraFileTitle = LastText(children, DraFileTitle);
    drawing.DraFileMIME = LastText(children, DraFileMIME);
    for (const Child& child : children)
      if (child.element && child.element->name == DraFileNote) AppendLine(drawing.DraFileNote, child.text);
    drawing.DraFilePrint1 = drawing.DraFilePrint2 = drawing.DraFilePrint3 = 1;
  }
  // With only Dra1 and Dra3 filled, two entries are added. An edition whose definition lacks these
  // children adds none.
  for (auto [file, mime] : kFlatDrawings) {
    if (definition.Child(file) == nullptr || LastText(children, file).empty()) continue;
    records::PicInfo3Dra& drawing = *record.DraFiles.Add();
    drawing.DraFileName = LastText(children, file);
    drawing.DraFileMIME = LastText(children, mime);
    drawing.DraFilePrint1 = drawing.DraFilePrint2 = drawing.DraFilePrint3 = 1;
  }
}

std::string PhotoWalk::Sibling(Name name) const {
  // Empty outside Judge, where judged_ is null.
  return judged_ != nullptr ? LastText(*judged_, name) : std::string();
}

void PhotoWalk::Finding(const Element& element, int severity, std::string message, int id3) {
  // KojiBegin under PhotoKojiInfo is keyed to the management file and item 15. A photo element is
  // keyed to the photo file and the current serial number.
  bool construction = IsConstruction(element);
  AddFinding(c_.checker.ErrorLogs(), severity, std::move(message),
             construction ? kManagementFile : kPhotoFile,
             construction ? ItemNumber(element.name) : serial_, id3);
}

void PhotoWalk::ListFile(const Leaf& leaf, int drawing) {
  const std::string& name = leaf.value;
  std::string path;
  if (c_.checker.CheckWizard) {
    // In the wizard the path is built from the management file's folder; a nonzero drawing picks
    // the drawing location.
    path = imagefiles::ImageFilePath(c_.photoFolder, drawing != 0, name);
  } else {
    // Outside the wizard the producer's own path is asked after, and only whether it exists.
    path = CommentPath(leaf.node);
    // A missing file is reported with its drawing number as id3 and is not listed.
    if (!files::IsFile(path)) {
      Finding(leaf.element, kWarning, "ファイル '" + name + "' が見つかりません。", drawing);
      return;
    }
  }
  c_.listed.Add(name, medium_, serial_, drawing);
  // Only a photo (drawing 0) sets the full path, and only while a record is being filled.
  if (drawing == 0 && record_) record_->PicFullFileName = path;
}

}  // namespace rv::check::photo
