// Every command a user can reach in the main window and the photo window runs something: each
// key of the command tables has a handler or is declared to run nothing, and no handler waits
// for a key that no table lists.
#include <gtest/gtest.h>

#include <set>
#include <string>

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

TEST(CommandHandlers, EveryMainWindowCommandHasAHandlerOrIsDeclaredInert) {
  std::set<std::string> handled = KeysOf(frmMain::CommandHandlers());
  std::set<std::string> inert(InertCommands().begin(), InertCommands().end());
  std::set<std::string> listed;
  for (const CommandDef& command : Commands()) {
    std::string key(command.key);
    listed.insert(key);
    EXPECT_NE(handled.contains(key), inert.contains(key)) << key << ": exactly one of handled and inert";
  }
  for (const std::string& key : handled) EXPECT_TRUE(listed.contains(key)) << key << " is in no table";
  for (const std::string& key : inert) EXPECT_TRUE(listed.contains(key)) << key << " is in no table";
  // The commands that were once listed without any effect.
  for (const char* key : {"IDM_STANDARDVERSION", "IDM_HOMEPAGE", "IDM_SUPPORT", "IDM_CONTENTS"})
    EXPECT_TRUE(handled.contains(key)) << key;
}

TEST(CommandHandlers, EveryPhotoWindowCommandHasAHandler) {
  std::set<std::string> handled = KeysOf(frmPicInfo::CommandHandlers());
  std::set<std::string> listed;
  for (const PicInfoCommand& command : PicInfoCommands()) {
    listed.emplace(command.key);
    EXPECT_TRUE(handled.contains(std::string(command.key))) << command.key;
  }
  EXPECT_EQ(handled, listed);
}

}  // namespace
}  // namespace rv::viewer
