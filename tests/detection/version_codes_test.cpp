// The names shown for the standard codes.
#include <gtest/gtest.h>

#include "common/detection/version_codes.h"

namespace rv::detection {
namespace {

// A management file that states no applied standard is named after what its codes imply.
TEST(VersionCodes, UnstatedStandardNameFollowsTheCodes) {
  struct Case {
    VersionCodes codes;
    std::string_view name;
  };
  const Case cases[] = {
      {{.IndexC = 8}, IndexCName(8)},
      {{.IndexC = 9, .Photo = 2}, IndexCName(9)},
      {{.IndexC = 1}, "土木200108-01"},
      {{.IndexC = 2}, "電通200307-01"},
      {{.IndexD = 1}, IndexDName(1)},
      {{.IndexD = 2}, IndexDName(2)},
      {{.IndexC = 6}, ""},
      {{.IndexD = 4}, ""},
      {{.Photo = 9}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.codes.IndexC) + "/" + std::to_string(c.codes.IndexD));
    EXPECT_EQ(UnstatedStandardName(c.codes), c.name);
  }
}

}  // namespace
}  // namespace rv::detection
