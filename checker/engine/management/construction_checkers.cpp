// The construction management file "INDEX_C.XML" (and its variants) and the sewage works
// agency's supplement "INDEX_CJ.XML".
#include "checker/engine/management/management_checkers.h"
#include "checker/engine/management/rule_table.h"
#include "common/models/editions.h"

namespace rv::check {
namespace {

using namespace management;
using enum models::Name;
using models::Text;

// These code sets, tested against StandardType, choose the machinery and sewage-agency variants of
// the rule tables below.
bool IsMachinery(int code) { return models::kMachineryConstructionCodes.Holds(code); }
bool IsSewageAgency(int code) { return models::kSewageAgencyConstructionCodes.Holds(code); }

// Passed to the rule that judges a route group written under the sewage agency's rules.
constexpr std::string_view kSewageConstructionRules =
    "日本下水道事業団　工事完成図書電子納品要領(案)";
// The name of item 82, which has no element of its own: it is the first comma field of the spare
// text.
constexpr std::string_view kContractorBodyName = "委託団体名";

// Edition 17 carries the commissioning body, the project code and the contract amount in the
// spare field, separated by commas; whatever follows is the free spare text.
class SpareFieldOfSewageAgency : public Rule {
 public:
  explicit SpareFieldOfSewageAgency(Name parent) : Rule(parent) {}
  void Check(const models::Children& group, ManagementChecker& checker) const override;

 private:
  // The three comma fields (commissioning body, project code, amount), the free text after them,
  // and how many of the three fields ended at a comma.
  struct Fields {
    std::string values[3];
    std::string rest;
    int commas = 0;
  };
  static Fields Cut(const std::string& joined);
  static void Judge(const std::string& value, const Item& item, ManagementChecker& checker);
};

// The byte length of the first chars characters of a UTF-8 text.
std::size_t PrefixBytes(std::string_view text, std::size_t chars) {
  // Counts only lead bytes, skipping UTF-8 continuation bytes (10xxxxxx), and stops on the lead
  // byte of character chars+1. For example, "工事A" with chars 1 gives 3, and a text shorter than
  // chars gives its full size.
  std::size_t i = 0;
  for (std::size_t seen = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen++ == chars) break;
  }
  return i;
}

// Only CRLF pairs are removed; a lone CR or LF stays in the value.
std::string WithoutLineBreaks(std::string text) {
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 2);
  return text;
}

// Each field runs from pos to the next comma. Without a comma it takes the rest of the text,
// except that the amount stops at a CRLF. For example, "A,B,1000\r\nfree" gives "A", "B", "1000"
// with two commas and rest "free", while "A" alone gives "A", "", "" with no commas.
SpareFieldOfSewageAgency::Fields SpareFieldOfSewageAgency::Cut(const std::string& joined) {
  Fields fields;
  std::size_t pos = 0;
  for (int i = 0; i < 3; ++i) {
    std::size_t comma = joined.find(',', pos);
    if (comma != std::string::npos) {
      fields.values[i] = joined.substr(pos, comma - pos);
      pos = comma + 1;
      ++fields.commas;
      continue;
    }
    // The amount may end at a line break right after it, when no comma follows.
    std::string_view rest = std::string_view(joined).substr(pos);
    // Only a CRLF within the amount's first 15 characters, its length as item 84, ends it; a later
    // one stays inside the amount.
    std::size_t lineBreak =
        i == 2 ? rest.substr(0, PrefixBytes(rest, 15)).find("\r\n") : std::string::npos;
    std::size_t length = lineBreak != std::string::npos ? lineBreak : rest.size();
    fields.values[i] = std::string(rest.substr(0, length));
    // pos moves only past the field, so the rest begins at the line break or at the end of the
    // text.
    pos += length;
  }
  // The Reserve elements were joined with CRLF, so a field spread over two elements is read as one
  // value.
  for (std::string& value : fields.values) value = WithoutLineBreaks(std::move(value));
  fields.rest = joined.substr(pos);
  // One leading CRLF is dropped from the free text: the break after the amount, or the one joining
  // two Reserve elements.
  if (fields.rest.starts_with("\r\n")) fields.rest.erase(0, 2);
  return fields;
}

void SpareFieldOfSewageAgency::Judge(const std::string& value, const Item& item,
                                     ManagementChecker& checker) {
  // An empty field is reported missing only while one of its settings is on. Every other value,
  // including an empty one that is not required, goes to TestValue, which tests only under the
  // content check.
  if (value.empty() && checker.Required(item.requiredBy))
    checker.AddMissing(kWarning, item.number, checker.ItemName(item.number));
  else
    checker.TestValue(value, item);
}

void SpareFieldOfSewageAgency::Check(const models::Children& group,
                                     ManagementChecker& checker) const {
  // The three field names, joined by ideographic commas, are shown in both messages below.
  std::string contents = std::string(kContractorBodyName) + "、" +
                         std::string(Text(ProjectCode)) + "、" +
                         std::string(Text(ContractAmount));
  std::vector<std::string> texts = group.Texts(Reserve);
  // Without a Reserve element there is one note under item 0, given while any of the four
  // spare-field settings is on, and nothing more.
  if (texts.empty()) {
    if (checker.Required("Reserve Reserve_JS1 Reserve_JS2 Reserve_JS3"))
      checker.Add(kNote, 0, std::string(Text(Reserve)) + "欄(" + contents + ")を記入して下さい。");
    return;
  }
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "\r\n") + text;
  Fields fields = Cut(joined);
  // Two commas are enough because the amount may end at a line break instead. With fewer, one
  // warning replaces every field check.
  if (fields.commas < 2) {
    checker.Add(kWarning, 0,
                std::string(Text(Reserve)) + "の項に入力されている内容(" + contents +
                    ")が正しく入力されていません。　※各内容が正しくカンマ「,」で区切られていない"
                    "可能性があります。");
    return;
  }
  // The fields are judged as items 82 to 84, the numbers OwnItemNames names, and the free rest
  // keeps Reserve's number 70 and its limit of 254 bytes.
  Judge(fields.values[0], I(None, 82, "Reserve_JS1", kGeneralText, 240), checker);
  Judge(fields.values[1], I(ProjectCode, 83, "Reserve_JS2", kSingleText, 9), checker);
  Judge(fields.values[2], I(ContractAmount, 84, "Reserve_JS3", kSingleText, 15), checker);
  Judge(fields.rest, I(Reserve, 70, "Reserve", kGeneralText, 254), checker);
}

}  // namespace

// CheckINDEX_C03 -----------------------------------------------------------------------------

models::Edition CheckINDEX_C03::TreeEdition() const {
  // Every construction edition but machinery reads the 2003 element tree; machinery keeps its own
  // tree.
  models::Edition edition = models::EditionOf(models::Family::kConstruction, StandardType);
  return edition == models::Edition::kConstructionMachinery ? edition
                                                            : models::Edition::kConstruction03;
}

bool CheckINDEX_C03::DtdVersionAdmitted(std::string_view version) const {
  return models::DtdVersionPrescribed(models::Family::kConstruction, StandardType, version);
}

// KojiNoType 1 gives numbers, 2 upper-case single-byte text, and any other value single-byte text.
// The INDEX_C02 version below maps the values differently.
int CheckINDEX_C03::ContractNumberKind(int setting) const {
  if (setting == 1) return kNumber;
  if (setting == 2) return kUpperSingleText;
  return kSingleText;
}

// The machinery editions name only the ledger folder of the facility.
bool CheckINDEX_C03::Refused(Name name) const {
  // A refused element is reported by the walk as an unknown tag.
  return IsMachinery(StandardType) && name == ShisetsuName;
}

// Prepare applies these last, so they override names taken from the rules. Number 70 needs its
// entry for edition 17, whose spare-field rule judges no single item.
std::vector<std::pair<int, std::string>> CheckINDEX_C03::OwnItemNames() const {
  return {{70, std::string(Text(Reserve))},
          {82, std::string(kContractorBodyName)},
          {83, std::string(Text(ProjectCode))},
          {84, std::string(Text(ContractAmount))}};
}

// The walk runs the rules of one parent in the order they are added here, after that parent's
// children have been walked.
management::Rules CheckINDEX_C03::MakeRules() const {
  const int edition = StandardType;
  const bool sewage = IsSewageAgency(edition);
  RuleTable t;

  t.Add<SingleValue>(Kiso, I(MediaNo, 1, kAlways, kNumber, 8));
  t.Add<SingleValue>(Kiso, I(MediaCount, 2, kNever, kNumber, 8));
  t.Add<MediaMaxFromCount>(Kiso, MediaCount);
  t.Add<SingleValue>(Kiso, I(AppliedStandard, 3, kAlways, kGeneralText, 60));
  // Both final-drawing folders share number 10.
  const std::pair<Name, int> folders[] = {
      {OrderDrawingFolder, 4}, {SpecOrgFolder, 5},  {MeetFolder, 6},         {MeetOrgFolder, 7},
      {PlanFolder, 8},         {PlanOrgFolder, 9},  {FinalDrawingFolder, 10}, {InstallDrawingFolder, 10},
      {PhotoFolder, 11},       {OthersFolder, 12},  {FacilityFolder, 13},    {FacilityOrgFolder, 14},
      {KBookFolder, 72},       {BSpecFolder, 73},   {BCheckFolder, 74},      {BInstFolder, 75},
      {BDeviceFolder, 76},     {BExamFolder, 77},   {BManualFolder, 78},     {LedgerFolderName, 79}};
  for (auto [name, number] : folders) {
    // The facility folders are prescribed by the telecommunication edition only.
    bool facility = name == FacilityFolder || name == FacilityOrgFolder;
    // A folder outside the edition's tree gets no rule and is reported by the walk as an unknown
    // tag. Facility folders outside edition 7 get no rule, so their values go unjudged.
    if (Tree().Find(name) != nullptr && (!facility || edition == 7))
      t.Add<FixedValue>(Kiso, I(name, number, kNever, kUpperSingleText, 127));
  }
  t.Add<SingleValue>(OthersOrgInfo, I(OthersOrgFolder, 15, kAlways, kUpperSingleText, 127));
  t.Add<SingleValue>(OthersOrgInfo, I(OthersOrgFolderJp, 16, kAlways, kGeneralText, 127));

  // Strings such as "Nendo" name check settings: the item is required while that setting is on.
  t.Add<SingleValue>(KojiInfo, I(KojiNendo, 17, "Nendo", kNumber, 4));
  t.Add<SingleValue>(KojiInfo, I(KojiNo, 18, "KojiNo", models::kKindBySetting, 127));
  t.Add<SingleValue>(KojiInfo, I(KojiName, 19, "KojiName", kGeneralText, 254));
  t.Add<SingleValue>(KojiInfo, I(CorinsVersion, 20, "CorinsVersion", kNumber, 12));
  t.Add<SingleValue>(KojiInfo, I(KojiBunya, 21, "Bunya", kGeneralText, 32));
  t.Add<SingleValue>(KojiInfo, I(KojiGyoshu, 22, "Gyosyu", kGeneralText, 32));
  t.Add<GroupPresence>(KojiInfo, GroupPresence::Presence{KosyuKoho, "Kosyu Koho", kNever});
  t.Add<LastValue>(KosyuKoho, I(Kosyu, 23, "Kosyu", kGeneralText, 254));
  t.Add<LastValue>(KosyuKoho, I(Koho, 24, "Koho", kGeneralText, 254));
  t.Add<GroupPresence>(KojiInfo, GroupPresence::Presence{AddrInfo, "AddrCode Addr", kNever});
  t.Add<LastValue>(AddrInfo, I(AddrCode, 25, "AddrCode", kNumber, 5));
  t.Add<LastValue>(AddrInfo, I(Addr, 26, "Addr", kGeneralText, 254));
  // The period is required exactly when the content check is on.
  t.Add<PeriodDate>(KojiInfo, I(KojiBegin, 27, "Contents", kHyphenCode, 10), PeriodDate::kStart);
  t.Add<PeriodDate>(KojiInfo, I(KojiEnd, 28, "Contents", kHyphenCode, 10), PeriodDate::kEnd);
  t.Add<DateOrder>(KojiInfo, KojiBegin, KojiEnd, 27);
  t.Add<SingleValue>(KojiInfo, I(KojiNaiyo, 29, "Naiyou", kGeneralText, 254));
  // Number 80 exists only in the machinery editions.
  if (IsMachinery(edition))
    t.Add<SingleValue>(KojiInfo, I(KojiPrice, 80, "KojiPrice", kNumber, 16));

  // Sewage-agency editions judge Land against the fixed text "01"; the others judge it as any
  // number of up to 2 bytes.
  if (sewage)
    t.Add<FixedValue>(PlaceInfo, I(Land, 30, "Land", kNumber, 2), "01");
  else
    t.Add<SingleValue>(PlaceInfo, I(Land, 30, "Land", kNumber, 2));
  // Sewage-agency editions neither ask for the route group nor test its values; a route group that
  // is written is handed to NotWrittenUnderSewageRules instead.
  if (!sewage)
    t.Add<GroupPresence>(
        PlaceInfo,
        GroupPresence::Presence{RosenInfo,
                            "Kasen RoadDivision KasenCode LRCode PlacePS PlacePE PlaceMS PlaceME",
                            kNever, kNote});
  t.Add<GroupPresence>(PlaceInfo, GroupPresence::Presence{BoundaryInfo,
                                                      "PlaceDW PlaceDE PlaceDN PlaceDS", kNever});
  if (sewage) {
    t.Add<NotWrittenUnderSewageRules>(RosenInfo, kSewageConstructionRules);
  } else {
    t.Add<SingleValue>(RosenInfo, I(Rosen, 32, "Kasen", kGeneralText, 254).Note());
    t.Add<SingleValue>(RosenInfo, I(RoadDivision, 33, "RoadDivision", kNumber, 1).Note());
    t.Add<EachValue>(RosenInfo, I(KasenCode, 34, "KasenCode", kNumber, 10).Note());
    t.Add<EachValue>(RosenInfo, I(LRCode, 35, "LRCode", kNumber, 2).Note());
    // A missing station or marker group is noted under the group's own number, the number
    // that the note about its four values carries too.
    AddStationsAndMarkers(t, {36, 36, 37, 41, 41, 42});
  }
  AddBoundary(t, 50);

  // Machinery editions judge the ledger-folder flag 81 in place of the facility name 63, which
  // Refused turns into an unknown tag there.
  if (IsMachinery(edition))
    t.Add<SingleValue>(ShisetsuInfo, I(LedgerFolder, 81, "Sisetsu_Kldr", kNumber, 1).Note());
  else
    t.Add<SingleValue>(ShisetsuInfo, I(ShisetsuName, 63, "Sisetsu", kGeneralText, 254).Note());

  t.Add<SingleValue>(OrderInfo, I(OrderName1, 64, "Order1", kGeneralText, 32));
  t.Add<SingleValue>(OrderInfo, I(OrderName2, 65, "Order2", kGeneralText, 64));
  t.Add<SingleValue>(OrderInfo, I(OrderName3, 66, "Order3", kGeneralText, 60));
  // The agriculture ministry's 2005 editions write registered codes with a "Z".
  if (models::kAgricultureConstructionCodes.Holds(edition))
    t.Add<RegisteredOrdererCode>(OrderInfo, I(OrderCode, 67, "OrderCode", kNumber, 8));
  else
    t.Add<SingleValue>(OrderInfo, I(OrderCode, 67, "OrderCode", kNumber, 8));
  t.Add<SingleValue>(CompInfo, I(CompName, 68, "Comp", kGeneralText, 254));
  t.Add<SingleValue>(CompInfo, I(CompCode, 69, "CompCode", kNumber, 127).Note());

  // These ConstData rules run after all of its groups have been walked, so their findings follow
  // those of the groups' own rules.
  t.Add<GroupPresence>(ConstData, GroupPresence::Presence{Kiso});
  t.Add<GroupPresence>(
      ConstData,
      GroupPresence::Presence{KojiInfo, "Nendo KojiNo KojiName CorinsVersion Bunya Gyosyu Kosyu Koho "
                                    "AddrCode Addr Naiyou KojiPrice"});
  t.Add<GroupPresence>(
      ConstData, GroupPresence::Presence{PlaceInfo, "Land Kasen RoadDivision KasenCode LRCode PlacePS "
                                                "PlacePE PlaceMS PlaceME PlaceDW PlaceDE PlaceDN "
                                                "PlaceDS"});
  t.Add<GroupPresence>(ConstData, GroupPresence::Presence{ShisetsuInfo, "Sisetsu"});
  t.Add<GroupPresence>(ConstData,
                       GroupPresence::Presence{OrderInfo, "Order1 Order2 Order3 OrderCode"});
  t.Add<GroupPresence>(ConstData, GroupPresence::Presence{CompInfo, "Comp CompCode"});
  // Only edition 17 splits the spare field into parts; the other editions judge each Reserve
  // element as free text under number 70.
  if (edition == 17)
    t.Add<SpareFieldOfSewageAgency>(ConstData);
  else
    t.Add<EachValue>(ConstData, I(Reserve, 70, "Reserve", kGeneralText, 254).Note(), 0);
  t.Add<EachValue>(ConstData, I(SoftMakerTag, 71, kNever, kGeneralText, 254));
  return t.Take();
}

// CheckINDEX_C02 -----------------------------------------------------------------------------

bool CheckINDEX_C02::DtdVersionAdmitted(std::string_view version) const {
  return models::DtdVersionPrescribed(models::Family::kConstruction, StandardType, version);
}

// KojiNoType 3 gives single-byte text and 2 upper-case text; any other value, 0 and 1 included,
// gives numbers.
int CheckINDEX_C02::ContractNumberKind(int setting) const {
  if (setting == 3) return kSingleText;
  if (setting == 2) return kUpperSingleText;
  return kNumber;
}

management::Rules CheckINDEX_C02::MakeRules() const {
  const int edition = StandardType;
  // The 2001 and 2003 editions prescribe every folder; the expressway rules only the photos.
  const bool allFolders =
      (models::kConstructionCodesOfEdition02 - models::kHighwayConstructionCodes).Holds(edition);
  RuleTable t;

  t.Add<SingleValue>(Kiso, I(MediaNo, 1, kAlways, kNumber, 8));
  t.Add<SingleValue>(Kiso, I(MediaCount, 2, kAlways, kNumber, 8));
  t.Add<MediaMaxFromCount>(Kiso, MediaCount);
  const std::pair<Name, int> folders[] = {
      {OrderDrawingFolder02, 3}, {SpecOrgFolder, 4}, {MeetFolder, 5},
      {MeetOrgFolder, 6},        {PlanFolder, 7},    {PlanOrgFolder, 8},
      {FinalDrawingFolder02, 9}, {PhotoFolder, 10},  {OthersFolder, 11},
      {OthersOrgFolder, 12},     {FacilityFolder, 13}, {FacilityOrgFolder, 14}};
  for (auto [name, number] : folders) {
    bool facility = name == FacilityFolder || name == FacilityOrgFolder;
    // Facility folders are judged only in edition 2 and are never required. The photo folder is
    // judged in every edition, and the other folders only when allFolders holds, each required
    // always.
    if (facility && edition != 2) continue;
    if (!facility && name != PhotoFolder && !allFolders) continue;
    // Unlike INDEX_C03, the rules are added without asking whether the tree holds the element.
    t.Add<FixedValue>(Kiso, I(name, number, facility ? kNever : kAlways, kUpperSingleText, 127));
  }

  t.Add<SingleValue>(SoftwareInfo, I(SoftwareName, 15, kNever, kGeneralText, 128));
  t.Add<SingleValue>(SoftwareInfo, I(SoftwareVersion, 16, kNever, kSingleText, 127));
  t.Add<SingleValue>(SoftwareInfo, I(SoftMakerName, 17, kNever, kGeneralText, 128));
  t.Add<SingleValue>(SoftwareInfo, I(SoftMakerAddr, 18, kNever, kGeneralText, 254));
  t.Add<SingleValue>(SoftwareInfo, I(SoftMakerTag, 19, kNever, kGeneralText, 254));

  t.Add<SingleValue>(KojiInfo, I(KojiNendo, 20, "Nendo", kNumber, 4));
  t.Add<SingleValue>(KojiInfo, I(KojiNo, 21, "KojiNo", models::kKindBySetting, 127));
  t.Add<SingleValue>(KojiInfo, I(KojiRosen02, 22, "Kasen", kGeneralText, 128));
  t.Add<SingleValue>(KojiInfo, I(KojiName, 23, "KojiName", kGeneralText, 254));
  t.Add<SingleValue>(KojiInfo, I(KojiBunya, 24, "Bunya", kGeneralText, 32));
  t.Add<SingleValue>(KojiInfo, I(KojiGyoshu, 25, "Gyosyu", kGeneralText, 32));
  t.Add<EachValue>(KojiInfo, I(Kosyu, 26, "Kosyu", kGeneralText, 128));
  t.Add<EachValue>(KojiInfo, I(Koho, 27, "Koho", kGeneralText, 128));
  t.Add<EachValue>(KojiInfo, I(AddrCode, 28, "AddrCode", kNumber, 5));
  t.Add<EachValue>(KojiInfo, I(Addr, 29, "Addr", kGeneralText, 128));
  t.Add<PeriodDate>(KojiInfo, I(KojiBegin, 30, "Contents", kHyphenCode, 10), PeriodDate::kStart);
  t.Add<PeriodDate>(KojiInfo, I(KojiEnd, 31, "Contents", kHyphenCode, 10), PeriodDate::kEnd);
  t.Add<DateOrder>(KojiInfo, KojiBegin, KojiEnd, 30);
  t.Add<SingleValue>(KojiInfo, I(KojiNaiyo, 32, "Naiyou", kGeneralText, 254));

  // Each station or marker point is judged in two parts that share one setting, of up to 4 and 3
  // bytes.
  const Item place[] = {
      I(PlacePSn, 33, "PlacePS", kSingleText, 4), I(PlacePSm, 34, "PlacePS", kSingleText, 3),
      I(PlacePEn, 35, "PlacePE", kSingleText, 4), I(PlacePEm, 36, "PlacePE", kSingleText, 3),
      I(PlaceMSn, 37, "PlaceMS", kSingleText, 4), I(PlaceMSm, 38, "PlaceMS", kSingleText, 3),
      I(PlaceMEn, 39, "PlaceME", kSingleText, 4), I(PlaceMEm, 40, "PlaceME", kSingleText, 3),
      I(PlaceDW, 44, "PlaceDW", kSingleText, 7),  I(PlaceDE, 48, "PlaceDE", kSingleText, 7),
      I(PlaceDN, 52, "PlaceDN", kSingleText, 7),  I(PlaceDS, 56, "PlaceDS", kSingleText, 7)};
  // Every place item missing is a note, not a warning.
  for (const Item& item : place) t.Add<SingleValue>(PlaceInfo, item.Note());
  t.Add<BoundaryOrder>(PlaceInfo, 44, 56);

  t.Add<SingleValue>(ShisetsuInfo, I(ShisetsuName, 57, "Sisetsu", kGeneralText, 128).Note());
  t.Add<SingleValue>(OrderInfo, I(OrderName1, 58, "Order1", kGeneralText, 32));
  t.Add<SingleValue>(OrderInfo, I(OrderName2, 59, "Order2", kGeneralText, 64));
  t.Add<SingleValue>(OrderInfo, I(OrderName3, 60, "Order3", kGeneralText, 32));
  t.Add<SingleValue>(OrderInfo, I(OrderCode, 61, "OrderCode", kNumber, 8));
  t.Add<SingleValue>(CompInfo, I(CompName, 62, "Comp", kGeneralText, 254));
  // The expressway rules give every contractor a code.
  Item compCode = I(CompCode, 63, "CompCode", kNumber, 127);
  // Under the expressway codes a missing contractor code is a warning; under the others it is a
  // note.
  t.Add<SingleValue>(CompInfo, models::kHighwayConstructionCodes.Holds(edition) ? compCode : compCode.Note());

  t.Add<GroupPresence>(ConstData, GroupPresence::Presence{Kiso});
  t.Add<GroupPresence>(ConstData, GroupPresence::Presence{SoftwareInfo, kNever});
  t.Add<GroupPresence>(
      ConstData, GroupPresence::Presence{KojiInfo, "Nendo KojiNo Kasen KojiName Bunya Gyosyu Kosyu "
                                               "Koho AddrCode Addr Naiyou"});
  t.Add<GroupPresence>(
      ConstData,
      GroupPresence::Presence{PlaceInfo, kNever,
                          "PlacePS PlacePE PlaceMS PlaceME PlaceDW PlaceDE PlaceDN PlaceDS"});
  t.Add<GroupPresence>(ConstData, GroupPresence::Presence{ShisetsuInfo, kNever, "Sisetsu"});
  t.Add<GroupPresence>(ConstData,
                       GroupPresence::Presence{OrderInfo, "Order1 Order2 Order3 OrderCode"});
  t.Add<GroupPresence>(ConstData, GroupPresence::Presence{CompInfo, "Comp CompCode"});
  t.Add<EachValue>(ConstData, I(Reserve, 64, "Reserve", kGeneralText, 254).Note(), 0);
  return t.Take();
}

// CheckINDEX_CJ01 ----------------------------------------------------------------------------

bool CheckINDEX_CJ01::DtdVersionAdmitted(std::string_view version) const {
  // The supplement's DTD version is judged by its own edition, not by StandardType.
  return models::DtdVersionOfEdition(models::Edition::kConstructionSupplement, version);
}

// Items 5 to 7 read as "supplement name(main-file name)", tying each to the matching item of the
// main file; items 8 to 10 override their element names.
std::vector<std::pair<int, std::string>> CheckINDEX_CJ01::OwnItemNames() const {
  auto withMainName = [](Name name, Name mainName) {
    return std::string(Text(name)) + "(" + std::string(Text(mainName)) + ")";
  };
  return {{5, withMainName(RegNumJS, KojiNo)},
          {6, withMainName(CompNameJS, CompName)},
          {7, withMainName(SewerFacilityJS, ShisetsuName)},
          {8, std::string(Text(KojiPrice))},
          {9, "工期着手年月日"},
          {10, "工期完成年月日"}};
}

management::Rules CheckINDEX_CJ01::MakeRules() const {
  RuleTable t;
  t.Add<SingleValue>(ConstSupplement, I(KojiTypeJS, 1, "KojiType", kGeneralText, 40));
  t.Add<GroupPresence>(
      ConstSupplement,
      GroupPresence::Presence{TransmittalJS, "Group Nendo KojiName KojiNo Comp Shisetsu KojiPrice "
                                         "KojiDate ProCode DocType CntDrawing"});
  // The software tag takes number 14, after the transmittal items 2 to 13.
  t.Add<EachValue>(ConstSupplement, I(SoftMakerTag, 14, kNever, kGeneralText, 254));

  t.Add<SingleValue>(TransmittalJS, I(CityJS, 2, "Group", kGeneralText, 240));
  t.Add<SingleValue>(TransmittalJS, I(KojiNendo, 3, "Nendo", kGeneralText, 10));
  t.Add<SingleValue>(TransmittalJS, I(KojiName, 4, "KojiName", kGeneralText, 200));
  t.Add<SingleValue>(TransmittalJS, I(RegNumJS, 5, "KojiNo", kUpperSingleText, 10));
  t.Add<SingleValue>(TransmittalJS, I(CompNameJS, 6, "Comp", kGeneralText, 100));
  t.Add<SingleValue>(TransmittalJS, I(SewerFacilityJS, 7, "Shisetsu", kGeneralText, 192));
  t.Add<SingleValue>(TransmittalJS, I(ContractAmount, 8, "KojiPrice", kGeneralText, 15));
  t.Add<KanjiDate>(TransmittalJS, I(KojiStartJS, 9, "KojiDate", kGeneralText, 14));
  t.Add<KanjiDate>(TransmittalJS, I(KojiFinishJS, 10, "KojiDate", kGeneralText, 14));
  t.Add<SingleValue>(TransmittalJS, I(ProjectCode, 11, "ProCode", kSingleText, 9));
  t.Add<SingleValue>(TransmittalJS, I(DocumentId, 12, "DocType", kGeneralText, 32));
  t.Add<SingleValue>(TransmittalJS, I(FileCountJS, 13, "CntDrawing", kNumber, 3));
  return t.Take();
}

}  // namespace rv::check
