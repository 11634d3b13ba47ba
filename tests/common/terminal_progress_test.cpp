#include "common/terminal_progress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

namespace rv {
namespace {

TEST(TerminalProgress, TheLineShowsTheStatusCutToFitAndThePercentage) {
  EXPECT_EQ(TerminalProgress::Line("", 0.5), " 50%");
  EXPECT_EQ(TerminalProgress::Line("写真管理ファイルをチェックしています", 1.0), "写真管理ファイルをチェックしています 100%");
  // Thirty characters fit; a longer status is cut between characters, never inside one.
  std::string longStatus;
  for (int i = 0; i < 40; ++i) longStatus += "写";
  std::string shown = TerminalProgress::Line(longStatus, 2.0);
  EXPECT_EQ(shown, longStatus.substr(0, 30 * 3) + " 100%");
}

TEST(TerminalProgress, RedrawsAFewTimesASecondAndClearsAtTheEnd) {
  std::ostringstream out;
  {
    TerminalProgress progress(out);
    progress.UpdateInfo("読込み", "");
    for (int i = 0; i < 1000; ++i) progress.Progress(i / 1000.0);  // a burst draws once
    EXPECT_EQ(out.str(), "\r\033[K読込み   0%");
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    progress.Progress(0.5);
    EXPECT_EQ(out.str(), "\r\033[K読込み   0%\r\033[K読込み  50%");
  }
  // Leaving removes the line, so that what follows starts on a clean line.
  EXPECT_TRUE(out.str().ends_with("50%\r\033[K"));
}

TEST(TerminalProgress, NothingIsWrittenWhenNothingWasShown) {
  std::ostringstream out;
  { TerminalProgress progress(out); }
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace rv
