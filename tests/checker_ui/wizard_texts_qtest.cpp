// The wizard's texts as plain code, without a window: the summary and result lines of runs
// that were made, stopped, not made or could not read a file, and the detection frame's texts.
#include <QtTest>

#include "checker/ui/detection_display.h"
#include "checker/ui/run_summary.h"
#include "widgets/text.h"

using rv::Q;
using rv::check::PartState;
using rv::checkui::RunFacts;
using rv::checkui::StopCause;
using rv::checkui::SummarizeRun;

namespace {

// Builds the facts of a run that was made, with both part states and both finding counts; stop,
// service, reason and notRecognised keep their defaults unless the caller sets them.
RunFacts Checked(PartState management, PartState photo, int m, int p) {
  RunFacts facts;
  facts.checked = true;
  facts.management = management;
  facts.photo = photo;
  facts.managementFindings = m;
  facts.photoFindings = p;
  return facts;
}

}  // namespace

class WizardTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // PartState and StopCause travel through the table as int, and summaries() casts them back.
  void summaries_data() {
    QTest::addColumn<int>("management");
    QTest::addColumn<int>("photo");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("stop");
    QTest::addColumn<bool>("service");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("managementLine");
    QTest::addColumn<QString>("photoLine");
    QTest::addColumn<QString>("notRecognised");
    // A row leaves notRecognised as "" when no management file was left out.
    auto row = [](const char* name, PartState m, PartState ph, int mc, int pc, StopCause stop,
                  bool service, const char* summary, const char* ml, const char* pl,
                  const char* notRecognised = "") {
      QTest::newRow(name) << static_cast<int>(m) << static_cast<int>(ph) << mc << pc
                          << static_cast<int>(stop) << service << QString::fromUtf8(summary)
                          << QString::fromUtf8(ml) << QString::fromUtf8(pl) << QString::fromUtf8(notRecognised);
    };
    row("clean", PartState::kChecked, PartState::kChecked, 0, 0, StopCause::kNone, false,
        "エラーは見つかりませんでした。", "工事情報にエラーはありません。", "写真情報にエラーはありません。");
    // With service set, the management line speaks of 業務情報 instead of 工事情報, and both report
    // buttons are named because both counts (2 and 3) are above zero.
    row("findings in both, service", PartState::kChecked, PartState::kChecked, 2, 3, StopCause::kNone, true,
        "エラーが見つかりました。\n\n詳しい内容は [業務情報レポートの表示]、[写真情報レポートの表示] をクリックすると見ることが出来ます。",
        "業務情報にエラーが見つかりました。", "写真情報にエラーが見つかりました。");
    // The summary gives the cause of the stop, names the part left unfinished, and points only at
    // the management report, the one part with findings (1 against 0).
    row("disc prompt cancelled", PartState::kChecked, PartState::kStopped, 1, 0, StopCause::kMediumPrompt, false,
        "ディスクの挿入がキャンセルされたため、提出データのチェックが中断されました。\n"
        "写真情報のチェックは最後まで行われていません。\n\n"
        "中断までに見つかったエラーは [工事情報レポートの表示] をクリックすると見ることが出来ます。",
        "工事情報にエラーが見つかりました。", "写真情報のチェックは途中で中断されました。");
    // A user cancel during the management part leaves the photo part unreached; both parts are
    // named as unfinished, and no report is offered because neither has findings.
    row("cancelled in the management part", PartState::kStopped, PartState::kNotReached, 0, 0, StopCause::kUser, false,
        "ユーザーにより提出データのチェックが中断されました。\n工事情報、写真情報のチェックは最後まで行われていません。",
        "工事情報のチェックは途中で中断されました。", "写真情報はチェックされていません（中断）。");
    // An unread photo file carries one finding, so the summary reports errors and points at the
    // photo report.
    row("photo file unreadable", PartState::kChecked, PartState::kUnread, 0, 1, StopCause::kNone, false,
        "エラーが見つかりました。\n\n詳しい内容は [写真情報レポートの表示] をクリックすると見ることが出来ます。",
        "工事情報にエラーはありません。", "写真情報のファイルを読み込めませんでした。");
    // An absent management part is outside the check and does not turn the result into an error.
    row("photo-only delivery", PartState::kAbsent, PartState::kChecked, 0, 0, StopCause::kNone, false,
        "エラーは見つかりませんでした。", "工事情報はこの提出データのチェックの対象外です。",
        "写真情報にエラーはありません。");
    // The management file's standard was not recognised: the photo file alone was checked, and
    // the summary names the file left out, with or without findings.
    const char* leftOut = "管理ファイル「/d/INDEX_C.XML」は適用基準を認識できなかったため、チェックされていません"
                          "（ルート要素 constdata、DTD INDE_C09.DTD、適用基準「」）。";
    // The left-out file's text follows the usual summary after a blank line, even when nothing was
    // found.
    row("management file not recognised", PartState::kNotRecognised, PartState::kChecked, 0, 0, StopCause::kNone,
        false,
        "エラーは見つかりませんでした。\n\n管理ファイル「/d/INDEX_C.XML」は適用基準を認識できなかったため、"
        "チェックされていません（ルート要素 constdata、DTD INDE_C09.DTD、適用基準「」）。",
        "工事情報は適用基準を認識できなかったため、チェックされていません。", "写真情報にエラーはありません。", leftOut);
    // With findings, the left-out text comes after the report pointer, again after a blank line.
    row("management file not recognised, photo findings", PartState::kNotRecognised, PartState::kChecked, 0, 2,
        StopCause::kNone, false,
        "エラーが見つかりました。\n\n詳しい内容は [写真情報レポートの表示] をクリックすると見ることが出来ます。\n\n"
        "管理ファイル「/d/INDEX_C.XML」は適用基準を認識できなかったため、チェックされていません"
        "（ルート要素 constdata、DTD INDE_C09.DTD、適用基準「」）。",
        "工事情報は適用基準を認識できなかったため、チェックされていません。", "写真情報にエラーが見つかりました。",
        leftOut);
  }
  void summaries() {
    QFETCH(int, management);
    QFETCH(int, photo);
    QFETCH(int, m);
    QFETCH(int, p);
    QFETCH(int, stop);
    QFETCH(bool, service);
    RunFacts facts = Checked(static_cast<PartState>(management), static_cast<PartState>(photo), m, p);
    // The stop cause, service flag and left-out text are set after Checked, on top of its
    // defaults.
    facts.stop = static_cast<StopCause>(stop);
    facts.service = service;
    QFETCH(QString, notRecognised);
    facts.notRecognised = notRecognised.toStdString();
    rv::checkui::SummaryTexts texts = SummarizeRun(facts);
    // QTEST compares each result with the table column of the same name for the current row.
    QTEST(Q(texts.summary), "summary");
    QTEST(Q(texts.managementLine), "managementLine");
    QTEST(Q(texts.photoLine), "photoLine");
  }

  // A default RunFacts is a run that was not made: its reason becomes the whole summary, and both
  // part lines say no check took place.
  void aRunNotMadeSaysWhyAndNeverNoErrors() {
    RunFacts facts;
    facts.reason = "提出データの適用基準を認識できなかったため、チェックは行われていません。";
    rv::checkui::SummaryTexts texts = SummarizeRun(facts);
    QCOMPARE(Q(texts.summary), Q(facts.reason));
    QCOMPARE(Q(texts.managementLine), QStringLiteral("チェックは行われていません。"));
    QCOMPARE(Q(texts.photoLine), QStringLiteral("チェックは行われていません。"));
  }

  void findingsOfNoListAreNamed() {
    RunFacts facts = Checked(PartState::kChecked, PartState::kChecked, 0, 0);
    // Even with zero counts in both lists, a finding of no list makes the summary report errors,
    // and the finding is printed verbatim after a blank line.
    facts.otherFindings = {"[エラー] DTD バージョンが不明です。"};
    QCOMPARE(Q(SummarizeRun(facts).summary),
             QStringLiteral("エラーが見つかりました。\n\n[エラー] DTD バージョンが不明です。"));
  }

  void detectionTexts() {
    rv::detection::VersionCodes service;
    service.IndexD = 4;
    // With only IndexD set, captions for the service part are returned.
    auto captions = rv::checkui::CaptionsFor(service);
    QVERIFY(captions);
    QCOMPARE(Q(captions->frame), QStringLiteral("業務情報:"));
    QCOMPARE(Q(captions->labels[0]), QStringLiteral("設計書コード:"));
    rv::detection::VersionCodes both;
    both.IndexC = 6;
    both.IndexD = 4;
    // With both IndexC and IndexD set, no captions are returned.
    QVERIFY(!rv::checkui::CaptionsFor(both));

    rv::detection::StandardVersion nothing;
    // A missing path gives its own note, while an existing path with no standard detected gives a
    // note about the management file.
    QCOMPARE(Q(rv::checkui::PathNote(false, nothing)), QStringLiteral("指定されたパスが存在しません。"));
    QVERIFY(Q(rv::checkui::PathNote(true, nothing)).startsWith(QStringLiteral("指定された場所に提出データの管理ファイル")));

    // The first label is joined to its value by a space and followed by a blank line; the others
    // are joined without a space, and the source line "読込元 : /d" comes last, after a blank line
    // and with a trailing newline.
    QCOMPARE(Q(rv::checkui::ConfirmationText({"適用基準:", "工事番号:", "工事名称:", "工期開始日:", "工期終了日:"},
                                            {"基準", "1", "名", "2004/04/01", "2005/03/31"}, "/d")),
             QStringLiteral("適用基準: 基準\n\n工事番号:1\n工事名称:名\n工期開始日:2004/04/01\n"
                            "工期終了日:2005/03/31\n\n読込元 : /d\n"));
  }
};

// No QApplication is needed, since every text here is built without a window.
QTEST_GUILESS_MAIN(WizardTextsTest)
#include "wizard_texts_qtest.moc"
