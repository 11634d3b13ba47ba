/*
 * Checks the information-window tables. It covers the window and rule type that a delivery's
 * version codes select, and that each form's items sit on its pages, carry what their kind needs
 * and never share a column for codes 0 to 31. It also checks how labels keep an access key for
 * display and lose it when read.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "viewer/ui/info/info_forms.h"

namespace rv::viewer {
namespace {

using enum InfoWindowKind;

// Both IndexC and IndexD values pass through as the rule type only when the window uses them; an
// IndexC the table does not know, such as 14, gets the same answer as no codes at all.
TEST(InfoForms, TheDeliverysCodesChooseTheWindowAndItsRuleType) {
  struct Case {
    detection::VersionCodes codes;
    InfoChoice choice;
  } cases[] = {
      {{.IndexC = 1, .Photo = 2}, {kKojiInfoC, 1}},
      {{.IndexC = 15, .Photo = 10}, {kKojiInfoC, 15}},
      {{.IndexC = 4, .Photo = 3}, {kKojiInfoC, 4}},
      {{.Photo = 10}, {kKojiInfoC, 0}},  // the expressway photo rules alone
      {{.IndexC = 6, .Photo = 9}, {kKojiInfoC2, 6}},
      {{.IndexC = 16, .Photo = 9}, {kKojiInfoC2, 16}},
      {{.IndexC = 19, .Photo = 13}, {kKojiInfoC2, 19}},
      {{.IndexC = 9, .Photo = 2}, {kKojiInfo, 9}},
      {{.IndexC = 12, .Photo = 7}, {kKojiInfo, 12}},
      {{.IndexD = 4, .Photo = 9}, {kGyomuInfo3, 4}},
      {{.IndexD = 14, .Photo = 9}, {kGyomuInfo3, 14}},
      {{.IndexD = 1, .Photo = 2}, {kGyomuInfo2, 0}},
      {{.IndexD = 2}, {kGyomuInfo2, 0}},
      {{.Photo = 9}, {kKojiInfoC2, 0}},  // a photo file that names no edition of its own
      {{.IndexC = 14, .Photo = 7}, {kKojiInfoC2, 0}},
      {{}, {kKojiInfoC2, 0}},
  };
  for (const Case& c : cases) {
    InfoChoice choice = ChooseInfoWindow(c.codes);
    EXPECT_EQ(choice, c.choice) << c.codes.IndexC << "/" << c.codes.IndexD << "/" << c.codes.Photo;
  }
}

// Every item stands on a page of its window and carries what its kind needs; within one
// page no two items shown for the same code read the same column.
TEST(InfoForms, EveryTableIsWholeAndNamesEachColumnOncePerPage) {
  for (InfoWindowKind kind : {kKojiInfo, kKojiInfoC, kKojiInfoC2, kGyomuInfo2, kGyomuInfo3}) {
    const InfoForm& form = FormOf(kind);
    SCOPED_TRACE(std::string(form.name));
    // Codes 0 to 31 are tried one by one, because an item's shown set decides for which codes it
    // appears.
    for (int code = 0; code < 32; ++code) {
      std::set<std::pair<int, std::string_view>> seen;
      for (const InfoItem& item : form.items) {
        ASSERT_LT(static_cast<std::size_t>(item.page), form.pages.size());
        EXPECT_EQ(item.kind == ItemKind::kGrid, item.grid != nullptr) << item.label;
        EXPECT_EQ(item.kind == ItemKind::kRoutes, item.routes != nullptr) << item.label;
        // Items without a column, or hidden for this code, cannot clash; only the rest must give
        // unique pairs of page and column.
        if (item.column.empty() || !item.shown.Holds(code)) continue;
        EXPECT_TRUE(seen.insert({item.page, item.column}).second) << item.label << " " << code;
      }
    }
  }
}

TEST(InfoForms, LabelsKeepTheirAccessKeysAndAreReadWithoutThem) {
  EXPECT_EQ(LabelWithAccessKey("機関事務所名(&K):"), "機関事務所名(&K):");
  // An ampersand that does not mark an access key is doubled so that it shows as itself.
  EXPECT_EQ(LabelWithAccessKey("T&ECRIS登録番号:"), "T&&ECRIS登録番号:");
  EXPECT_EQ(SpokenLabel("機関事務所名(&K):"), "機関事務所名");
  EXPECT_EQ(SpokenLabel("T&ECRIS登録番号:"), "T&ECRIS登録番号");
  EXPECT_EQ(SpokenLabel("発注年度 :"), "発注年度");
  // The line break becomes a space, and only the colon at the very end is dropped.
  EXPECT_EQ(SpokenLabel("施工場所:\n(住所コード/住所)"), "施工場所: (住所コード/住所)");
}

}  // namespace
}  // namespace rv::viewer
