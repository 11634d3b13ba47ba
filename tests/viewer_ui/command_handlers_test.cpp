// Every command a user can reach in the main window and the photo window runs something: each
// key of a window's command table has a handler or is declared to run nothing, and no handler
// waits for a key that no table lists.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "viewer/ui/main/commands.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/photo_window/pic_info_rules.h"

namespace rv::viewer {
namespace {

template <typename Handlers>
std::set<std::string> KeysOf(const Handlers& handlers) {
  std::set<std::string> keys;
  for (const auto& [key, handler] : handlers) {
    EXPECT_NE(handler, nullptr) << key;
    keys.emplace(key);
  }
  return keys;
}

// One window's table: its keys in order, its handlers and its inert keys.
template <typename Table, typename Handlers>
void ExpectEveryKeyHandledOrInert(const Table& table, const Handlers& handlers,
                                  const std::vector<std::string_view>& inertKeys) {
  std::set<std::string> handled = KeysOf(handlers);
  std::set<std::string> inert(inertKeys.begin(), inertKeys.end());
  EXPECT_EQ(inert.size(), inertKeys.size()) << "a key is declared inert twice";
  std::set<std::string> listed;
  for (const auto& command : table) {
    std::string key(command.key);
    // A key listed twice would build two actions, one of them never updated.
    EXPECT_TRUE(listed.insert(key).second) << key << " is listed twice";
    EXPECT_NE(handled.contains(key), inert.contains(key)) << key << ": exactly one of handled and inert";
  }
  for (const std::string& key : handled) EXPECT_TRUE(listed.contains(key)) << key << " is in no table";
  for (const std::string& key : inert) EXPECT_TRUE(listed.contains(key)) << key << " is in no table";
}

TEST(CommandHandlers, EveryMainWindowCommandHasAHandlerOrIsDeclaredInert) {
  ExpectEveryKeyHandledOrInert(Commands(), frmMain::CommandHandlers(), InertCommands());
  // The commands that were once listed without any effect.
  std::set<std::string> handled = KeysOf(frmMain::CommandHandlers());
  for (const char* key : {"IDM_STANDARDVERSION", "IDM_HOMEPAGE", "IDM_SUPPORT", "IDM_CONTENTS"})
    EXPECT_TRUE(handled.contains(key)) << key;
}

TEST(CommandHandlers, EveryPhotoWindowCommandHasAHandlerOrIsDeclaredInert) {
  ExpectEveryKeyHandledOrInert(PicInfoCommands(), frmPicInfo::CommandHandlers(), PicInfoInertCommands());
  EXPECT_TRUE(PicInfoInertCommands().empty()) << "every command of the photo window acts";
}

// The photo window's navigation commands are each enabled by their own step, and only they
// take their state from the navigation.
TEST(CommandHandlers, PhotoWindowNavigationRulesFollowTheirSteps) {
  struct Case {
    std::string_view key;
    bool NavigationState::*flag;
  };
  const Case cases[] = {
      {"IDM_MOVE_FIRST", &NavigationState::first},          {"IDM_MOVE_PREVIOUS", &NavigationState::previous},
      {"IDM_MOVE_NEXT", &NavigationState::next},            {"IDM_MOVE_LAST", &NavigationState::last},
      {"IDM_FMOVE_PREVIOUS", &NavigationState::previousFolder}, {"IDM_FMOVE_NEXT", &NavigationState::nextFolder},
  };
  std::set<std::string_view> navigation;
  for (const Case& c : cases) {
    navigation.insert(c.key);
    const PicInfoCommand* command = nullptr;
    for (const PicInfoCommand& candidate : PicInfoCommands())
      if (candidate.key == c.key) command = &candidate;
    ASSERT_NE(command, nullptr) << c.key;
    NavigationState only;
    only.*c.flag = true;
    EXPECT_EQ(NavigationAllows(command->rule, only), std::optional<bool>(true)) << c.key;
    EXPECT_EQ(NavigationAllows(command->rule, NavigationState{}), std::optional<bool>(false)) << c.key;
  }
  NavigationState all{true, true, true, true, true, true};
  for (const PicInfoCommand& command : PicInfoCommands())
    if (!navigation.contains(command.key)) EXPECT_EQ(NavigationAllows(command.rule, all), std::nullopt) << command.key;
}

}  // namespace
}  // namespace rv::viewer
