/*
 * Checks two string sets. ColString keeps each string once regardless of letter case and refuses
 * the empty string. It is read by 1-based position or by a key that ignores case, and an absent
 * item comes back as an empty string. CString refuses the same strings, and it can also place a
 * new string before or after an anchor given as a position or a text. Its FindKey matches exactly,
 * and its callbacks fire only on changes that really happened.
 */
#include "common/string_sets.h"

#include <gtest/gtest.h>

#include <vector>

namespace rv {
namespace {

// Copies a set's members in enumeration order, so that a test can compare them with a vector.
template <class Set>
std::vector<std::string> Members(const Set& set) {
  return {set.begin(), set.end()};
}

TEST(ColString, KeepsEachStringOnceIgnoringLetterCase) {
  ColString set;
  EXPECT_TRUE(set.Add("K12"));
  EXPECT_TRUE(set.Add("写真"));
  EXPECT_FALSE(set.Add("k12"));
  EXPECT_FALSE(set.Add("K12"));
  EXPECT_FALSE(set.Add(""));
  EXPECT_TRUE(set.Add("Ｋ12"));  // full-width letter: another string
  EXPECT_EQ(Members(set), (std::vector<std::string>{"K12", "写真", "Ｋ12"}));
  EXPECT_TRUE(set.FindKey("k12"));
  // A lookup by key returns the stored spelling, not the one asked for.
  EXPECT_EQ(set.Item("k12"), "K12");
  EXPECT_EQ(set.Item(2), "写真");
}

TEST(ColString, AbsentItemsAndRemovalsAreHarmless) {
  ColString set;
  set.Add("a");
  set.Add("b");
  // With two members, positions 0 and 3 both lie outside the 1-based range.
  EXPECT_EQ(set.Item(std::size_t{0}), "");
  EXPECT_EQ(set.Item(3), "");
  EXPECT_EQ(set.Item("c"), "");
  EXPECT_FALSE(set.Remove(3));
  EXPECT_FALSE(set.Remove("c"));
  // Removal by key ignores letter case, as Add does.
  EXPECT_TRUE(set.Remove("A"));
  EXPECT_EQ(Members(set), std::vector<std::string>{"b"});
  EXPECT_TRUE(set.Add("a"));  // a removed key may come back
  set.Clear();
  EXPECT_EQ(set.Count(), 0u);
  EXPECT_FALSE(set.FindKey("b"));
}

struct PlacementCase {
  const char* name;
  CString::Anchor before, after;
  std::vector<std::string> expected;
};

TEST(CString, AddPlacesBeforeOrAfterAnAnchorAndAppendsOtherwise) {
  // Each case adds X to A, B, C and tries before first, so before wins when both are given. An
  // anchor of 0, a negative number, a position past Count or an absent text falls back to
  // appending. A text anchor ignores case, so "c" puts X before C.
  const PlacementCase cases[] = {
      {"no anchor", {}, {}, {"A", "B", "C", "X"}},
      {"before position", 1L, {}, {"X", "A", "B", "C"}},
      {"before text", std::string("c"), {}, {"A", "B", "X", "C"}},
      {"after position", {}, 1L, {"A", "X", "B", "C"}},
      {"after last", {}, 3L, {"A", "B", "C", "X"}},
      {"after text", {}, std::string("B"), {"A", "B", "X", "C"}},
      {"position 0", 0L, {}, {"A", "B", "C", "X"}},
      {"position past Count", 4L, {}, {"A", "B", "C", "X"}},
      {"negative position", {}, -1L, {"A", "B", "C", "X"}},
      {"absent text", std::string("Z"), {}, {"A", "B", "C", "X"}},
      {"before wins", 1L, 1L, {"X", "A", "B", "C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CString set;
    for (const char* text : {"A", "B", "C"}) set.Add(text);
    // Add reports success even when the anchor cannot be used, because X is then appended.
    EXPECT_TRUE(set.Add("X", c.before, c.after));
    EXPECT_EQ(Members(set), c.expected);
  }
}

TEST(CString, FindKeyIsExactWhileAddRefusesCaseVariants) {
  CString set;
  set.Add("P0001.JPG");
  EXPECT_TRUE(set.FindKey("P0001.JPG"));
  // FindKey is exact while Add refuses the case variant, so the set can report a name as absent
  // and still refuse to add it.
  EXPECT_FALSE(set.FindKey("p0001.jpg"));
  EXPECT_FALSE(set.Add("p0001.jpg"));
  EXPECT_FALSE(set.Add(""));
  EXPECT_EQ(set.Count(), 1u);
}

TEST(CString, NotifiesSuccessfulChangesOnly) {
  CString set;
  std::vector<std::string> events;
  set.onAdded = [&](const std::string& text) { events.push_back("added " + text); };
  set.onRemoved = [&](const std::string& text) { events.push_back("removed " + text); };
  set.onCleared = [&] { events.push_back("cleared"); };

  set.Add("a");
  set.Add("A");  // refused
  set.Add("b");
  set.Remove(std::size_t{5});  // nothing there
  set.Remove("B");
  set.Clear();
  set.Clear();  // empty already
  // Only successful changes appear. The refused "A", the miss at position 5 and the second Clear
  // of an empty set fire nothing, and Remove("B") removing b shows that removal ignores case.
  EXPECT_EQ(events, (std::vector<std::string>{"added a", "added b", "removed b", "cleared"}));
}

}  // namespace
}  // namespace rv
