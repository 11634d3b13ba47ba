/*
 * Checks how a pending error is reported. ErrorReportText picks a fixed message for each error
 * code and falls back to the error's own description for any other code. ReportPendingError passes
 * that text to the installed hooks, restores the pointer and clears the error. The fixture
 * installs hooks that log each call by name, so a test can see both which steps ran and their
 * order. TearDown installs an empty hook set so that no later test calls into a destroyed fixture.
 */
#include "common/error_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rv {
namespace {

TEST(ErrorReportText, ChoosesTheMessageByCode) {
  const std::pair<long, std::string> cases[] = {
      {7, "メモリが不足しています。\r\n他のウインドウを閉じてもう一度実行してください。"},
      {52, "ファイル名が正しくありません。"},
      {64, "ファイル名が正しくありません。"},
      {53, "ファイルが見つかりません。"},
      {54, "このアクセスモードではファイルを開けません。"},
      {55, "ファイルは既に開いています。"},
      {57, "ディスクがいっぱいです。"},
      {68, "デバイスが準備されていません。"},
      {71, "ディスクが準備されていません。"},
      {75, "指定されたファイルを上書きできません。\r\n"
           "他のアプリケーションで使われているか、読み取り専用です。"},
      {76, "指定されたパスが存在しません。"},
      {20477, "ファイル名が無効です。\r\nファイル名、ディレクトリが正しいか確認して下さい。"},
      {32755, ""},
      {3044, "ファイル名が無効です。"},  // any other code: the error's own description
      {-2147467259, "ファイル名が無効です。"},
  };
  for (const auto& [code, text] : cases) {
    // The record is number, description, source, help file and help context, the same order
    // RaiseError takes below; the description only shows for codes without a fixed message, and
    // 32755 maps to an empty text.
    EXPECT_EQ(ErrorReportText({code, "ファイル名が無効です。", "rvvw70", "", 0}), text) << code;
  }
}

// Records what the installed hooks were asked to do, in order.
class ErrorReport : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing first keeps an error left pending by an earlier test from being reported here.
    ClearError();
    // The hooks are given as show-box, restore-cursor and close-files, and each appends its name
    // to calls_.
    InstallErrorReportHooks({
        [this](const WarningBox& box) {
          calls_.push_back("show");
          boxes_.push_back(box);
        },
        [this] { calls_.push_back("cursor"); },
        [this] { calls_.push_back("close files"); },
    });
  }
  void TearDown() override { InstallErrorReportHooks({}); }

  std::vector<std::string> calls_;
  std::vector<WarningBox> boxes_;
};

TEST_F(ErrorReport, NothingPendingDoesNothing) {
  ReportPendingError();
  EXPECT_TRUE(calls_.empty());
}

TEST_F(ErrorReport, ShowsAWarningTitledWithTheSourceThenClearsAndRestoresThePointer) {
  RaiseError({53, "File not found", "RVXMLCHK", "/usr/share/help/RVVW50.chm", 4012});
  ReportPendingError();
  EXPECT_EQ(calls_, (std::vector<std::string>{"show", "cursor"}));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].title, "RVXMLCHK");
  EXPECT_EQ(boxes_[0].text, "ファイルが見つかりません。");
  EXPECT_EQ(boxes_[0].helpFile, "/usr/share/help/RVVW50.chm");
  EXPECT_EQ(boxes_[0].helpContext, 4012);
  EXPECT_EQ(Err().Number, 0);
  ReportPendingError();  // reported once only
  EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(ErrorReport, CancelledDialogClearsWithoutBoxOrPointerChange) {
  RaiseError({32755, "Cancel was selected.", "rvvw70", "", 0});
  ReportPendingError();
  // Code 32755 has an empty text, so neither the box nor the cursor hook runs, yet the error is
  // still cleared.
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(Err().Number, 0);
}

TEST_F(ErrorReport, OutOfMemoryClosesAllFilesBeforeTheBox) {
  RaiseError({7, "Out of memory", "rvvw70", "", 0});
  ReportPendingError();
  // For code 7 the files are closed before the box is shown; the order in calls_ proves it.
  EXPECT_EQ(calls_, (std::vector<std::string>{"close files", "show", "cursor"}));
}

TEST_F(ErrorReport, AFailureWhileTheBoxIsOpenStaysPendingForItsOwnReport) {
  // Only the show hook is installed here; while the first box is open it raises code 76, and that
  // new error must survive the clearing of code 53.
  InstallErrorReportHooks({[this](const WarningBox& box) {
    boxes_.push_back(box);
    if (boxes_.size() == 1) RaiseError({76, "", "rvvw70", "", 0});
  }});
  RaiseError({53, "", "rvvw70", "", 0});
  ReportPendingError();
  EXPECT_EQ(Err().Number, 76);
  ReportPendingError();
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[1].text, "指定されたパスが存在しません。");
}

TEST_F(ErrorReport, WorksWithoutHooks) {
  // With no hooks at all, reporting code 7 (which would close files) still clears the error
  // without calling anything.
  InstallErrorReportHooks({});
  RaiseError({7, "", "rvvw70", "", 0});
  ReportPendingError();
  EXPECT_EQ(Err().Number, 0);
}

}  // namespace
}  // namespace rv
