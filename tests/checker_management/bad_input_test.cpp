// Hostile management files are checked to their end: every problem becomes a finding and
// nothing crashes or runs away.
#include "management_support.h"

namespace rv::check::testing_support {
namespace {

using BadInput = ManagementCheckTest;

// Builds the text once with a single reservation of size × times. For 3000 copies of "<謎/>" that
// is one allocation.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  out.reserve(text.size() * times);
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Counts findings whose message matches exactly, ignoring severity, source and item.
int CountOf(const std::vector<Finding>& findings, const std::string& message) {
  int count = 0;
  for (const Finding& f : findings) count += f.message == message;
  return count;
}

// 3000 unknown elements are placed at each of three levels: inside 基礎情報, inside 測点情報 and just
// before the root closes. Each must give exactly one unknown-tag finding, 9000 in all, with no
// other finding since size and count agree.
TEST_F(BadInput, ThousandsOfUnknownElementsOnEveryLevel) {
  const std::string unknown = Repeat("<謎/>", 3000);
  std::string xml = Edited(Fixture("INDEX_C03.XML"),
                           {{"<基礎情報>", "<基礎情報>" + unknown},
                            {"<測点情報>", "<測点情報>" + unknown},
                            {"</constdata>", unknown + "</constdata>"}});
  Result result = RunText("CheckINDEX_C03", xml, 6);
  EXPECT_TRUE(result.checked);
  EXPECT_EQ(result.findings.size(), 9000u);
  EXPECT_EQ(CountOf(result.findings, "'謎' は不明なタグ名です。"), 9000);
}

// 100 levels of an element that is unknown where it stands give one finding with item 0. The
// children nested inside it are not reported again.
TEST_F(BadInput, DeepNestingIsOneUnknownElement) {
  std::string nested = Repeat("<工事件名等>", 100) + Repeat("</工事件名等>", 100);
  Result result = RunText("CheckINDEX_D03",
                          Edited(Fixture("INDEX_D03.XML"), {{"<業務情報>", "<業務情報>" + nested}}),
                          4);
  EXPECT_TRUE(result.checked);
  EXPECT_EQ(result.findings, (std::vector<Finding>{{2, "'工事件名等' は不明なタグ名です。", 2, 0}}));
}

// A 1 MiB 工事名称 and three 1 MiB 予備 values give one too-long finding each, at items 19 and 70. The
// 2000 extra route groups give none.
TEST_F(BadInput, MegabyteValuesAndRepeatedGroups) {
  const std::string huge(1 << 20, 'x');
  const std::string route = "<水系-路線情報><対象水系路線名>川</対象水系路線名></水系-路線情報>";
  std::string xml = Edited(Fixture("INDEX_C03.XML"),
                           {{"<工事名称>舗装修繕工事<", "<工事名称>" + huge + "<"},
                            {"<境界座標情報>", Repeat(route, 2000) + "<境界座標情報>"},
                            {"<予備></予備>", Repeat("<予備>" + huge + "</予備>", 3)}});
  Result result = RunText("CheckINDEX_C03", xml, 6);
  EXPECT_TRUE(result.checked);
  EXPECT_EQ(result.findings,
            (std::vector<Finding>{{2, "工事名称の入力文字数が最大数を超えています。", 2, 19},
                                  {2, "予備の入力文字数が最大数を超えています。", 2, 70},
                                  {2, "予備の入力文字数が最大数を超えています。", 2, 70},
                                  {2, "予備の入力文字数が最大数を超えています。", 2, 70}}));
}

// Another root element is still checked but gives no finding. An empty root, or one holding only
// text, a comment and a processing instruction, gives the same five required-block findings. A
// missing file is not checked and gives one severity-3 finding naming it.
TEST_F(BadInput, FilesThatAreNoManagementFile) {
  const struct {
    const char* what;
    std::string xml;
    std::vector<Finding> expected;
  } cases[] = {
      {"another root element", "<?xml version=\"1.0\"?><photodata/>", {}},
      {"empty root", "<?xml version=\"1.0\"?><constdata DTD_version=\"03\"/>",
       {{2, "基礎情報を記入して下さい。", 2, 0}, {2, "工事件名等を記入して下さい。", 2, 0},
        {2, "場所情報を記入して下さい。", 2, 0}, {2, "発注者情報を記入して下さい。", 2, 0},
        {2, "請負者情報を記入して下さい。", 2, 0}}},
      {"text and comments only", "<?xml version=\"1.0\"?><constdata DTD_version=\"03\">text"
                                 "<!-- c --><?pi x?></constdata>",
       {{2, "基礎情報を記入して下さい。", 2, 0}, {2, "工事件名等を記入して下さい。", 2, 0},
        {2, "場所情報を記入して下さい。", 2, 0}, {2, "発注者情報を記入して下さい。", 2, 0},
        {2, "請負者情報を記入して下さい。", 2, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Result result = RunText("CheckINDEX_C03", c.xml, 6);
    EXPECT_TRUE(result.checked);
    EXPECT_EQ(result.findings, c.expected);
  }
  Result missing = Run("CheckINDEX_D02", (root_ / "none.xml").string(), 1);
  EXPECT_FALSE(missing.checked);
  EXPECT_EQ(missing.findings, (std::vector<Finding>{{3, "ファイル「none.xml」が見つかりません。", 2, 0}}));
}

}  // namespace
}  // namespace rv::check::testing_support
