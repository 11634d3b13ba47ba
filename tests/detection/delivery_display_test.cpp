/*
 * Checks what is shown for a delivery. Captions exist only when exactly one of the two management
 * codes is set, and a default set covers the other cases. The applied-standard text read from the
 * files wins over the name chosen by code, and for some codes that name is empty.
 */
#include <gtest/gtest.h>

#include "common/detection/delivery_display.h"

namespace rv::detection {
namespace {

// Only the two management codes are set; every other code keeps its default.
VersionCodes Codes(int indexC, int indexD) {
  VersionCodes codes;
  codes.IndexC = indexC;
  codes.IndexD = indexD;
  return codes;
}

TEST(DeliveryDisplay, CaptionsFollowTheOnlyManagementCode) {
  EXPECT_EQ(CaptionsFor(Codes(6, 0))->frame, "工事情報:");
  EXPECT_EQ(CaptionsFor(Codes(6, 0))->end, "工期終了日:");
  EXPECT_EQ(CaptionsFor(Codes(0, 4))->frame, "業務情報:");
  EXPECT_EQ(CaptionsFor(Codes(0, 4))->number, "設計書コード:");
  EXPECT_EQ(CaptionsFor(Codes(0, 4))->start, "履行期間-着手:");
  // Setting both codes, or neither, gives no captions, which is why callers need
  // DefaultDeliveryCaptions.
  EXPECT_FALSE(CaptionsFor(Codes(6, 4)));
  EXPECT_FALSE(CaptionsFor(Codes(0, 0)));
  EXPECT_EQ(DefaultDeliveryCaptions().frame, "XML情報");
}

TEST(DeliveryDisplay, TheFilesTextWinsOverTheNameByCode) {
  struct Case {
    VersionCodes codes;
    std::string applied;
    std::string shown;
  } cases[] = {
      {Codes(9, 0), "", "デジタル写真管理情報基準(案) 平成14年7月 国土交通省"},
      {Codes(8, 0), "", "デジタル写真管理情報基準(案) 平成11年8月 国土交通省"},
      {Codes(9, 0), "写真の基準", "写真の基準"},
      {Codes(2, 0), "", "電通200307-01"},
      {Codes(0, 2), "", "土木設計業務等の電子納品要領(案) 電気通信設備編 平成15年7月 国土交通省"},
      {Codes(6, 0), "", ""},
      {Codes(0, 0), "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownStandard(c.codes, c.applied), c.shown) << c.shown;
}

}  // namespace
}  // namespace rv::detection
