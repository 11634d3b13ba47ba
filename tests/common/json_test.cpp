#include "common/json.h"

#include <gtest/gtest.h>

#include <string>

namespace rv {
namespace {

// The form both headless outputs write: scripts compare it byte for byte.
TEST(JsonString, QuotesEscapesAndMakesValidUtf8) {
  const struct {
    std::string text, json;
  } cases[] = {
      {"", "\"\""},
      {"工事 A", "\"工事 A\""},
      {"say \"x\" \\ y", "\"say \\\"x\\\" \\\\ y\""},
      {"a\tb\nc\r\x01\x1f", "\"a\\u0009b\\u000ac\\u000d\\u0001\\u001f\""},
      {"\x7f", "\"\x7f\""},
      // A path of Shift_JIS bytes is no UTF-8: each bad sequence becomes U+FFFD.
      {"a\x83\x65", "\"a\xef\xbf\xbd" "e\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JsonString(c.text), c.json);
  }
}

}  // namespace
}  // namespace rv
