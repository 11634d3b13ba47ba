// The edition trees of the management and photo files.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/models/children.h"
#include "common/models/editions.h"
#include "platform/xml.h"

namespace rv::models {
namespace {

using Element = ElementTree::Element;

// The editions that have element trees. The well-formedness test walks each of these eleven, while
// kPhotoBuildings and kNone are checked separately to have none.
constexpr Edition kTreeEditions[] = {
    Edition::kConstruction02,     Edition::kConstruction03,    Edition::kConstructionMachinery,
    Edition::kConstructionSupplement, Edition::kService02,     Edition::kService03,
    Edition::kServiceSupplement,  Edition::kPhoto01,           Edition::kPhoto02,
    Edition::kPhoto03,            Edition::kPhoto05};

TEST(ElementNames, EachTextIsDefinedOnceAndFoundAgain) {
  std::set<std::string_view> seen;
  // The loop stops at the first Name whose text is empty, so names must be numbered without gaps
  // from 1. A value with no text in the middle would end the walk early and hide every name after
  // it, and 0 itself is never visited.
  for (int i = 1; !Text(static_cast<Name>(i)).empty(); ++i) {
    auto name = static_cast<Name>(i);
    // The set's insert reports false in .second for a text already seen, so a second name spelled
    // the same way fails here and prints that text.
    EXPECT_TRUE(seen.insert(Text(name)).second) << Text(name);
    EXPECT_EQ(NameOfText(Text(name)), name);
  }
  // A text that no tree defines yields an empty optional; the same text appears as an unknown
  // child in the Children test at the end of this file.
  EXPECT_FALSE(NameOfText("工事名"));
}

// For every tree: names are unique within it, and Find hands back the very element stored in
// Elements, compared by address, so it must not return a copy. Each parent's Child lookup by text
// must also lead back to the element, which requires sibling texts to differ.
TEST(ElementTrees, AreWellFormed) {
  for (Edition edition : kTreeEditions) {
    const ElementTree* tree = TreeOf(edition);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Root().parent, nullptr);
    std::set<Name> names;
    for (const Element& element : tree->Elements()) {
      SCOPED_TRACE(std::string(element.Text()));
      EXPECT_TRUE(names.insert(element.name).second) << "a name occurs twice in one tree";
      EXPECT_EQ(tree->Find(element.name), &element);
      // Only the root may lack a parent, and the root's parent is required to be null, so the root
      // must be the element with index 0 or this check fails for it.
      if (element.index != 0) ASSERT_NE(element.parent, nullptr);
      if (element.parent) EXPECT_EQ(element.parent->Child(element.Text()), &element);
    }
  }
  EXPECT_EQ(TreeOf(Edition::kPhotoBuildings), nullptr);
  EXPECT_EQ(TreeOf(Edition::kNone), nullptr);
}

// Each block of numbered element names runs without gaps from its first to its last number.
TEST(ElementTrees, NumberedNamesFormContiguousBlocks) {
  struct Block {
    Edition edition;
    std::string_view parent;
    int first, last;
    std::string_view firstName, lastName;
  };
  // Numbers are unique only within a tree: the Service02 row for ソフトウェア情報 reuses 21041 to 21045 of
  // Construction02, and kPhoto01's rows sit in the 205xx range.
  const Block blocks[] = {
      {Edition::kConstruction02, "constdata", 21001, 21008, "基礎情報", "予備"},
      {Edition::kConstruction02, "基礎情報", 21021, 21034, "メディア番号", "設備図書オリジナルファイルフォルダ名"},
      {Edition::kConstruction02, "ソフトウェア情報", 21041, 21045, "ソフトウェア名", "ソフトメーカ用TAG"},
      {Edition::kConstruction02, "工事件名等", 21061, 21073, "発注年度", "工事内容"},
      {Edition::kConstruction02, "場所情報", 21081, 21092, "起点側測点-n", "南側境界座標緯度"},
      {Edition::kConstruction02, "請負者情報", 21141, 21142, "請負者名", "請負者コード"},
      {Edition::kConstruction03, "constdata", 31001, 31008, "基礎情報", "ソフトメーカ用TAG"},
      {Edition::kConstruction03, "基礎情報", 31021, 31035, "メディア番号", "設備図書オリジナルファイルフォルダ名"},
      {Edition::kConstruction03, "工事件名等", 31061, 31071, "発注年度", "工事内容"},
      {Edition::kConstruction03, "水系-路線情報", 31141, 31146, "対象水系路線名", "距離標情報"},
      {Edition::kConstruction03, "境界座標情報", 31201, 31204, "西側境界座標経度", "南側境界座標緯度"},
      {Edition::kConstruction03, "発注者情報", 31241, 31244, "発注者-大分類", "発注者コード"},
      {Edition::kService02, "gyomudata", 26001, 26009, "基礎情報", "予備"},
      {Edition::kService02, "ソフトウェア情報", 21041, 21045, "ソフトウェア名", "ソフトメーカ用TAG"},
      {Edition::kService02, "業務件名等", 26041, 26049, "TECRIS登録番号", "履行期間-完了"},
      {Edition::kService02, "場所情報", 26061, 26072, "起点側測点-n", "南側境界座標緯度"},
      {Edition::kService02, "業務情報", 26151, 26154, "主な業務の内容", "業務概要"},
      {Edition::kService03, "基礎情報", 36021, 36029, "メディア番号", "地質データフォルダ名"},
      {Edition::kService03, "業務件名等", 36041, 36047, "業務実績システムバージョン番号", "履行期間-完了"},
      {Edition::kService03, "水系-路線情報", 36101, 36107, "対象水系路線コード", "距離標情報"},
      {Edition::kService03, "距離標情報", 36141, 36144, "起点側距離標-n", "終点側距離標-m"},
      {Edition::kService03, "業務情報", 36241, 36244, "主な業務の内容", "業務概要"},
      {Edition::kPhoto02, "photodata", 20001, 20004, "基礎情報", "写真情報"},
      {Edition::kPhoto02, "工事件名等", 20081, 20087, "発注年度", "工期終了日"},
      {Edition::kPhoto02, "写真情報", 20161, 20167, "写真ファイル情報", "その他"},
      {Edition::kPhoto02, "撮影工種区分", 20201, 20207, "写真-大分類", "工種区分予備"},
      {Edition::kPhoto02, "その他", 20301, 20302, "請負者説明文", "写真情報予備"},
      {Edition::kPhoto01, "基礎情報", 20521, 20529, "DTDバージョン", "ソフトメーカ用TAG"},
      {Edition::kPhoto01, "工事情報", 20541, 20555, "発注年度", "請負者備考"},
      {Edition::kPhoto01, "写真情報", 20561, 20595, "シリアル番号", "参考図3-MIME"},
      {Edition::kPhoto03, "写真情報", 30041, 30047, "写真ファイル情報", "請負者説明文"},
      {Edition::kPhoto03, "付加情報", 30101, 30104, "参考図ファイル名", "付加情報予備"},
      {Edition::kPhoto03, "撮影情報", 30121, 30122, "撮影箇所", "撮影年月日"},
  };
  for (const Block& block : blocks) {
    SCOPED_TRACE(std::string(block.parent) + " " + std::to_string(block.first));
    const ElementTree& tree = *TreeOf(block.edition);
    // Root texts such as constdata are recognised by IsRootName and resolved to Root(). Any other
    // parent text goes through NameOfText and Find, so it must name an element of that edition's
    // tree.
    const Element* parent =
        tree.IsRootName(block.parent) ? &tree.Root() : tree.Find(*NameOfText(block.parent));
    ASSERT_NE(parent, nullptr);
    // The child count must equal the span; for example, 21001 to 21008 gives 8 children. Checking
    // the count first makes an extra or missing child fail here rather than show up as shifted
    // numbers below.
    ASSERT_EQ(parent->children.size(), static_cast<std::size_t>(block.last - block.first + 1));
    for (std::size_t i = 0; i < parent->children.size(); ++i)
      EXPECT_EQ(parent->children[i]->number, block.first + static_cast<int>(i));
    // FindNumber searches the whole tree by number. Checking both ends by text makes a block that
    // is shifted by one fail even if it stays contiguous.
    EXPECT_EQ(tree.FindNumber(block.first)->Text(), block.firstName);
    EXPECT_EQ(tree.FindNumber(block.last)->Text(), block.lastName);
  }
}

// The machinery variant keeps the numbers of edition 03 for the rows it shares and adds its
// own; each tree knows only the elements of its variant.
TEST(ElementTrees, MachineryVariantDiffersFromEdition03) {
  // Each case says whether the named child exists under the parent in each tree, and gives the
  // number it must carry wherever it exists; a shared row has the same number in both trees.
  struct Case {
    std::string_view parent, child;
    bool inEdition03, inMachinery;
    int number;
  };
  const Case cases[] = {
      {"工事件名等", "施工金額", false, true, 31072},
      {"工事件名等", "工事実績システムバージョン番号", true, true, 31064},
      {"基礎情報", "完成図フォルダ名", true, false, 31030},
      {"基礎情報", "施工図面完成図フォルダ名", false, true, 31036},
      {"基礎情報", "台帳フォルダ名", false, true, 31044},
      {"基礎情報", "設備図書フォルダ名", true, false, 31034},
      {"施設情報", "台帳フォルダ", false, true, 31222},
      {"施設情報", "施設名称", true, true, 31221},
  };
  const ElementTree& edition03 = *TreeOf(Edition::kConstruction03);
  const ElementTree& machinery = *TreeOf(Edition::kConstructionMachinery);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.child));
    Name parent = *NameOfText(c.parent);
    // Every listed parent exists in both trees; the variants differ only in which children each
    // parent holds.
    const Element* in03 = edition03.Find(parent)->Child(c.child);
    const Element* inMachinery = machinery.Find(parent)->Child(c.child);
    EXPECT_EQ(in03 != nullptr, c.inEdition03);
    EXPECT_EQ(inMachinery != nullptr, c.inMachinery);
    if (in03) EXPECT_EQ(in03->number, c.number);
    if (inMachinery) EXPECT_EQ(inMachinery->number, c.number);
  }
  // The machinery tree also carries a fixed value for Name::KBookFolder.
  EXPECT_EQ(machinery.Find(Name::KBookFolder)->fixedValue, "K_BOOK");
}

// The same Name can have a different shape in different editions: 工種 may repeat in edition 02 but
// not in 03, so each tree keeps its own element record for a name. An empty fixedValue in a case
// means the element has none.
TEST(ElementTrees, ShapeOfElements) {
  struct Case {
    Edition edition;
    std::string_view name;
    bool repeats, hasChildren;
    std::string_view fixedValue;
  };
  // Fixed values are compared as exact text, including the leading "./" of edition 01's drawing
  // folder and the slash in REPORT/ORG.
  const Case cases[] = {
      {Edition::kConstruction02, "工種", true, false, ""},
      {Edition::kConstruction02, "発注図面フォルダ名", false, false, "DRAWINGS"},
      {Edition::kConstruction03, "工種", false, false, ""},
      {Edition::kConstruction03, "工種-工法型式", true, true, ""},
      {Edition::kConstruction03, "対象河川コード", true, false, ""},
      {Edition::kConstruction03, "その他オリジナルフォルダ情報", true, true, ""},
      {Edition::kConstruction03, "写真フォルダ名", false, false, "PHOTO"},
      {Edition::kService03, "報告書オリジナルファイルフォルダ名", false, false, "REPORT/ORG"},
      {Edition::kService03, "対象水系路線コード", false, false, ""},
      {Edition::kServiceSupplement, "実施設計成果物提出ファイル数", false, false, ""},
      {Edition::kConstructionSupplement, "ソフトメーカ用TAG", true, false, ""},
      {Edition::kPhoto02, "写真情報", true, true, ""},
      {Edition::kPhoto02, "写真フォルダ名", false, false, "PHOTO/PIC"},
      {Edition::kPhoto02, "状況説明予備", false, false, ""},
      {Edition::kPhoto01, "参考図フォルダ名", false, false, "./DRA"},
      {Edition::kPhoto03, "付加情報予備", true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const Element* element = TreeOf(c.edition)->Find(*NameOfText(c.name));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->MayRepeat(), c.repeats);
    EXPECT_EQ(element->HasChildren(), c.hasChildren);
    EXPECT_EQ(element->fixedValue, c.fixedValue);
  }
}

// Occurs, required and rule are compared one element at a time. The rule is compared as a whole
// ValueRule, and a grouping element such as 写真情報 carries a default-constructed one.
TEST(ElementTrees, PhotoValueRules) {
  struct Case {
    Edition edition;
    std::string_view name;
    Occurs occurs;
    Required required;
    ValueRule rule;
  };
  const Case cases[] = {
      {Edition::kPhoto02, "シリアル番号", Occurs::kExactlyOnce, Required::kAlways, {1, 7}},
      {Edition::kPhoto02, "工事番号", Occurs::kAtMostOnce, Required::kBySetting, {kKindBySetting, 64}},
      {Edition::kPhoto02, "細別", Occurs::kAtMostOnce, Required::kByCategory, {6, 40}},
      {Edition::kPhoto02, "撮影情報予備", Occurs::kAnyNumber, Required::kNo, {6, 254}},
      {Edition::kPhoto02, "写真情報", Occurs::kOneOrMore, Required::kAlways, {}},
      {Edition::kPhoto02, "参考図MIME", Occurs::kExactlyOnce, Required::kAlways, {3, 127}},
      {Edition::kPhoto03, "写真区分", Occurs::kAtMostOnce, Required::kBySetting, {6, 254}},
      {Edition::kPhoto03, "参考図フォルダ名", Occurs::kAtMostOnce, Required::kNo, {2, 127}},
      {Edition::kPhoto03, "代表写真", Occurs::kAtMostOnce, Required::kNo, {1, 1}},
      {Edition::kPhoto01, "写真ファイル名", Occurs::kExactlyOnce, Required::kAlways, {5, 80}},
      {Edition::kPhoto01, "工期開始日", Occurs::kAtMostOnce, Required::kBySetting, {1, 8}},
      {Edition::kPhoto01, "コマ番号", Occurs::kAtMostOnce, Required::kNo, {3, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    // Each case name must be a known text, since the optional from NameOfText is dereferenced.
    const Element* element = TreeOf(c.edition)->Find(*NameOfText(c.name));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->occurs, c.occurs);
    EXPECT_EQ(element->required, c.required);
    EXPECT_EQ(element->rule, c.rule);
  }
  // Edition 01 spells the route leaf without the hyphen that edition 02 writes.
  EXPECT_EQ(TreeOf(Edition::kPhoto01)->Find(Name::KasenRosen), nullptr);
  // For the same Name, only edition 02's tree has an element; a lookup by Name in edition 01
  // yields null rather than a near match.
  EXPECT_NE(TreeOf(Edition::kPhoto02)->Find(Name::KasenRosen), nullptr);
}

// The content models of the published DTD of edition 05: element name, then its children in
// order, each with its occurrence mark ("", "?", "*" or "+").
std::map<std::string, std::vector<std::pair<std::string, std::string>>> Photo05Dtd() {
  std::ifstream file(RV_FIXTURES "/photo/PHOTO05.DTD");
  std::stringstream text;
  text << file.rdbuf();
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> models;
  const std::string dtd = text.str();
  // The regex captures a declaration only when its content model is one parenthesised list with no
  // ')' inside and '>' right after the closing bracket.
  const std::regex declaration(R"(<!ELEMENT\s+(\S+)\s+\(([^)]*)\)>)");
  for (std::sregex_iterator it(dtd.begin(), dtd.end(), declaration), end; it != end; ++it) {
    // Indexing the map creates the entry even when the only item is #PCDATA, so a leaf appears
    // with an empty child list; this is how leaves count among the declarations.
    auto& children = models[(*it)[1]];
    std::stringstream items((*it)[2]);
    // Items are split on commas without trimming, so they match tree texts only if the fixture
    // writes no spaces around commas.
    for (std::string item; std::getline(items, item, ',');) {
      if (item == "#PCDATA") continue;
      // The mark is the last character only when that character is one of ?, * or +. For example,
      // "写真情報+" splits into ("写真情報", "+"), while a plain name keeps an empty mark.
      std::string mark = std::string("?*+").find(item.back()) != std::string::npos ? item.substr(item.size() - 1) : "";
      children.emplace_back(item.substr(0, item.size() - mark.size()), mark);
    }
  }
  return models;
}

// Translates an occurrence back to the DTD's suffix so that tree children can be compared with the
// parsed models as (text, mark) pairs.
std::string MarkOf(Occurs occurs) {
  switch (occurs) {
    case Occurs::kAtMostOnce: return "?";
    case Occurs::kExactlyOnce: return "";
    case Occurs::kAnyNumber: return "*";
    case Occurs::kOneOrMore: return "+";
  }
  // This is reached only for a value outside the four enumerators. Since "!" never appears as a
  // DTD mark, such a child makes the comparison fail.
  return "!";
}

// Edition 05's tree is its published DTD: the same elements in the same order with the same
// occurrences; a leaf of the DTD is a leaf of the tree.
TEST(ElementTrees, Edition05IsItsPublishedDtd) {
  auto dtd = Photo05Dtd();
  ASSERT_EQ(dtd.size(), 32u);
  const ElementTree& tree = *TreeOf(Edition::kPhoto05);
  // Equal sizes, plus a successful Find for every DTD name and names unique within a tree, make
  // the DTD declarations and the tree elements correspond one to one.
  ASSERT_EQ(tree.Elements().size(), dtd.size());
  for (const auto& [name, children] : dtd) {
    SCOPED_TRACE(name);
    std::optional<Name> known = NameOfText(name);
    ASSERT_TRUE(known.has_value());
    const Element* element = tree.Find(*known);
    ASSERT_NE(element, nullptr);
    std::vector<std::pair<std::string, std::string>> inTree;
    // Children are compared in order as (text, mark) pairs. A leaf of the DTD has an empty list,
    // so it must have no children in the tree.
    for (const Element* child : element->children) inTree.emplace_back(child->Text(), MarkOf(child->occurs));
    EXPECT_EQ(inTree, children);
  }
}

// Edition 05 differs from edition 03 only where its DTD does, and every rule it adds is marked
// as derived from that DTD.
TEST(ElementTrees, Edition05DiffersFromEdition03WhereItsDtdDoes) {
  const ElementTree& edition03 = *TreeOf(Edition::kPhoto03);
  const ElementTree& edition05 = *TreeOf(Edition::kPhoto05);
  std::set<std::string_view> differing, fromDtd, withChoices;
  // Each element of edition 05 is matched by Name against edition 03. One that is missing there,
  // or that has another occurs or required value, counts as differing, while rule and fixedValue
  // must always equal edition 03's.
  for (const Element& element : edition05.Elements()) {
    if (element.required == Required::kByPublishedDtd) fromDtd.insert(element.Text());
    if (!element.choices.empty()) withChoices.insert(element.Text());
    // No element of edition 05 carries a number; each has number 0.
    EXPECT_EQ(element.number, 0) << element.Text();
    const Element* in03 = edition03.Find(element.name);
    if (in03 == nullptr) {
      differing.insert(element.Text());
      continue;
    }
    EXPECT_EQ(element.rule, in03->rule) << element.Text();
    EXPECT_EQ(element.fixedValue, in03->fixedValue) << element.Text();
    if (element.occurs != in03->occurs || element.required != in03->required) differing.insert(element.Text());
  }
  EXPECT_EQ(differing, (std::set<std::string_view>{"撮影工種区分", "撮影情報", "代表写真", "提出頻度写真",
                                                   "写真-大分類", "写真タイトル", "参考図タイトル", "撮影年月日"}));
  // kByPublishedDtd must be set on exactly the differing elements, none more and none fewer.
  EXPECT_EQ(fromDtd, differing);
  EXPECT_EQ(withChoices, (std::set<std::string_view>{"代表写真", "提出頻度写真"}));
  EXPECT_EQ(edition05.Find(Name::FrequencyFlags)->rule, (ValueRule{1, 1}));
  // Choices belong to edition 05's tree only; edition 03's element for Name::PicKeyFlags has none.
  EXPECT_TRUE(edition03.Find(Name::PicKeyFlags)->choices.empty());
}

TEST(ElementTrees, RootNames) {
  const ElementTree& photo = *TreeOf(Edition::kPhoto02);
  // By default IsRootName matches exactly. With the second argument true it also accepts the
  // all-uppercase spelling, but mixed case such as PhotoData still fails.
  EXPECT_TRUE(photo.IsRootName("photodata"));
  EXPECT_FALSE(photo.IsRootName("PHOTODATA"));
  EXPECT_TRUE(photo.IsRootName("PHOTODATA", true));
  EXPECT_FALSE(photo.IsRootName("PhotoData", true));
  EXPECT_EQ(TreeOf(Edition::kConstructionSupplement)->Root().Text(), "js_kouji");
  EXPECT_EQ(TreeOf(Edition::kServiceSupplement)->Root().Text(), "js_gyomu");
  EXPECT_EQ(TreeOf(Edition::kService03)->Root().Text(), "gyomudata");
}

// Children are matched by name wherever they stand; unknown names, comments and text between
// elements are told apart; repeated leaves pair by position.
TEST(Children, MatchesByNameInAnyOrder) {
  xml::Document document;
  ASSERT_TRUE(document.LoadXml(R"(<?xml version="1.0" encoding="UTF-8"?>
<constdata DTD_version="02">
  <工事件名等><工種>A</工種><!-- note --><工種>B</工種><工法型式>X</工法型式><工事名>?</工事名>
    <施工金額>100</施工金額></工事件名等>
  <基礎情報><メディア番号>1</メディア番号></基礎情報>
</constdata>)"));
  const ElementTree& tree = *TreeOf(Edition::kConstruction02);
  // Children pairs each element child of a node with the tree element of the same text under the
  // given tree element, in document order. Whitespace between elements is not an entry, so the
  // root has exactly two.
  Children root(document.documentElement(), tree.Root());
  ASSERT_EQ(root.All().size(), 2u);
  EXPECT_EQ(root.All()[0].element->name, Name::KojiInfo);
  EXPECT_EQ(root.All()[1].element->name, Name::Kiso);

  // Nodes gives the document nodes of a known child, and the first 工事件名等 is opened against its own
  // tree element.
  Children contract(root.Nodes(Name::KojiInfo).front(), *tree.Find(Name::KojiInfo));
  EXPECT_EQ(contract.Count(Name::Kosyu), 2u);
  // TextAt counts from 0 among the children of one Name, so index 1 is the second 工種, B, even
  // though a comment stands between the two.
  EXPECT_EQ(contract.TextAt(Name::Kosyu, 1), "B");
  EXPECT_EQ(contract.TextAt(Name::Koho, 0), "X");
  // An index past the last occurrence yields an empty text rather than failing.
  EXPECT_EQ(contract.TextAt(Name::Koho, 1), "");
  EXPECT_EQ(contract.Last(Name::Kosyu), "B");
  std::vector<std::string> unknown;
  // Unknown elements stay in All with a null element and their own name, in document order. The
  // comment is not among them.
  for (const Children::Child& child : contract.All())
    if (!child.element) unknown.push_back(child.name);
  // "施工金額" belongs to the machinery variant only.
  EXPECT_EQ(unknown, (std::vector<std::string>{"工事名", "施工金額"}));
}

}  // namespace
}  // namespace rv::models
