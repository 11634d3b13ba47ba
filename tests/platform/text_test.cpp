#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

namespace rv::text {
namespace {

// Each kind of blank trims only its own characters, from both ends, and keeps what lies
// between.
TEST(Trims, EachKindOfBlankTrimsItsOwnCharacters) {
  struct Case {
    std::string text, spaces, lineBlanks, xml, c;
  } cases[] = {
      {" \t a b \r\n", "\t a b \r\n", "a b \r\n", "a b", "a b"},
      {"\ra\t", "\ra\t", "a", "a", "a"},
      {"\v x \f", "\v x \f", "\v x \f", "\v x \f", "x"},
      {"  ", "", "", "", ""},
      {"", "", "", "", ""},
      // Full-width spaces are text, not blanks.
      {"　x　 ", "　x　", "　x　", "　x　", "　x　"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TrimSpaces(c.text), c.spaces);
    EXPECT_EQ(TrimLineBlanks(c.text), c.lineBlanks);
    EXPECT_EQ(TrimXmlWhitespace(c.text), c.xml);
    EXPECT_EQ(TrimCWhitespace(c.text), c.c);
  }
  EXPECT_TRUE(IsXmlWhitespace('\n'));
  EXPECT_FALSE(IsXmlWhitespace('\v'));
  EXPECT_FALSE(IsXmlWhitespace('\0'));
}

}  // namespace
}  // namespace rv::text
