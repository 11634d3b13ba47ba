// The pool of texts behind the compact photo records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_pool.h"

namespace rv {
namespace {

TEST(TextPool, KeepsEqualTextsOnceAndEveryTextWhole) {
  TextPool pool;
  TextPool::Id works = pool.Intern("工事");
  EXPECT_EQ(pool.Intern(std::string("工") + "事"), works);
  EXPECT_NE(pool.Append("工事"), works) << "an appended text is not looked up";
  EXPECT_EQ(pool.Text(pool.Intern("")), "");
  std::string withNul("a\0b", 3);
  EXPECT_EQ(pool.Text(pool.Intern(withNul)), withNul);

  // Texts that cross the end of a block, and one larger than a block, stay whole and keep
  // their numbers as the pool grows.
  std::vector<std::pair<TextPool::Id, std::string>> stored;
  for (int i = 0; i < 3000; ++i) {
    std::string text(700 + i % 13, static_cast<char>('a' + i % 26));
    stored.emplace_back(pool.Append(text), text);
  }
  std::string large(3 << 20, 'x');
  TextPool::Id largeId = pool.Intern(large);
  stored.emplace_back(pool.Append("after"), "after");
  for (const auto& [id, text] : stored) ASSERT_EQ(pool.Text(id), text);
  EXPECT_EQ(pool.Text(largeId), large);
  EXPECT_EQ(pool.Text(works), "工事");
  EXPECT_EQ(pool.Intern(large), largeId);
}

}  // namespace
}  // namespace rv
