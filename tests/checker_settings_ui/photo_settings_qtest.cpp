// The photo settings window: codes, captions, the standard settings and the click rules, the
// number boxes, OK with its question, reset per page, the guidance table and its help.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <string>

#include "checker/engine/check_switches.h"
#include "checker/ui/settings/number_box.h"
#include "checker/ui/settings/photo_settings_window.h"
#include "checker/ui/wizard_settings.h"
#include "settings_test_support.h"

using namespace rv::checkui;
using settings_test::BoxAnswer;
using settings_test::Store;
using settings_test::Stored;

namespace {

// Section holding the photo boxes and limits; the mode itself is stored under "dtchk" as "PHOTO".
const std::string kPhoto = "dtchk\\PHOTO";

// Checked, enabled: one letter each ("c"/"-", "e"/"d") for the listed chkPhoto boxes.
QString States(const frmCheckPHOTO& window, std::initializer_list<int> boxes) {
  // The two letters per box follow the order of the list, and trimmed drops the last space. For
  // example, box 0 ticked and locked followed by box 1 unticked and free gives "cd -e".
  QString states;
  for (int i : boxes) {
    states += window.chkPhoto(i)->isChecked() ? 'c' : '-';
    states += window.chkPhoto(i)->isEnabled() ? 'e' : 'd';
    states += ' ';
  }
  return states.trimmed();
}

void Type(QLineEdit* box, const QString& keys) {
  box->setFocus();
  QTest::keyClicks(box, keys);
}

}  // namespace

class PhotoSettings : public QObject {
  Q_OBJECT

  QTemporaryDir home_;

 private slots:
  // Same setup as the management tests: UsePrivateStore gets home_ once before any test, and init
  // clears the store before each test and each data row.
  void initTestCase() { settings_test::UsePrivateStore(home_); }
  void init() { settings_test::ForgetStore(); }

  // Codes 0, 15 and -1 fall back to 9, while 13 and 1 are kept as they are.
  void codesOutsideTheStandardsBecome9_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shown");
    QTest::newRow("0") << 0 << 9;
    QTest::newRow("15") << 15 << 9;
    QTest::newRow("-1") << -1 << 9;
    QTest::newRow("13") << 13 << 13;
    QTest::newRow("1") << 1 << 1;
  }
  void codesOutsideTheStandardsBecome9() {
    QFETCH(int, code);
    QFETCH(int, shown);
    frmCheckPHOTO window;
    window.LoadCheckSetting(code);
    // After the fallback, the edition text must equal that of a window given the kept code through
    // SetStandardType. The work-kind selector is visible only for codes 12 and 13, so for code 9
    // it is hidden.
    QCOMPARE(window.StandardType(), shown);
    frmCheckPHOTO reference;
    reference.SetStandardType(shown);
    QCOMPARE(window.EditionText()->text(), reference.EditionText()->text());
    QCOMPARE(window.WorkKind()->isHidden(), shown != 12 && shown != 13);
  }

  // Code 1 uses its own captions for boxes 5 and 2 and leaves box 5 free even in standard mode.
  // Reloading the same window with code 2 restores the usual caption and locks box 5, so a reload
  // resets captions as well as states.
  void code1HasItsOwnCaptionsAndLeavesThePhotoTitleFree() {
    frmCheckPHOTO window;
    window.LoadCheckSetting(1);
    QCOMPARE(window.chkPhoto(5)->text(),
             QStringLiteral("工事写真帳として提出する場合には、写真タイトルを必須記入にする(&T)"));
    QCOMPARE(window.chkPhoto(2)->text(), QStringLiteral("写真区分を必須記入にする(&K)"));
    QVERIFY(window.ModeBox()->isChecked());
    QVERIFY(window.chkPhoto(5)->isEnabled());
    window.LoadCheckSetting(2);
    QCOMPARE(window.chkPhoto(5)->text(), QStringLiteral("写真タイトルを必須記入にする(&T)"));
    QVERIFY(!window.chkPhoto(5)->isEnabled());
  }

  // Code 12's standard fixes the limits at pixel 100, upper size 600 and lower size 300. It locks
  // boxes 9, 12 and 16 on and 13 off, and it disables the pixel box. Leaving standard mode frees
  // them all but keeps their ticks, and box 10 comes up free and unticked.
  void standardSettingsOfSewageWorksFixTheLimits() {
    frmCheckPHOTO window;
    window.LoadCheckSetting(12);
    QCOMPARE(window.PixelBox()->Text()->text(), QStringLiteral("100"));
    QCOMPARE(window.UpperSizeBox()->Text()->text(), QStringLiteral("600"));
    QCOMPARE(window.LowerSizeBox()->Text()->text(), QStringLiteral("300"));
    QCOMPARE(States(window, {9, 12, 16, 13}), QStringLiteral("cd cd cd -d"));
    QVERIFY(!window.PixelBox()->isEnabled());
    window.ModeBox()->click();  // what the standard ticked stays ticked
    QCOMPARE(States(window, {9, 12, 16, 13, 10}), QStringLiteral("ce ce ce -e -e"));
    QVERIFY(window.PixelBox()->isEnabled());
  }

  // Edition 05 is a standard of its own, locked as code 9 is.
  void edition05IsShownAndLockedAsCode9() {
    // Code 14 keeps its own number and edition text, but every listed box has the same tick and
    // enabled state as under code 9. That holds in standard mode and again after both windows
    // switch to custom mode.
    frmCheckPHOTO window;
    window.LoadCheckSetting(14);
    QCOMPARE(window.StandardType(), 14);
    QCOMPARE(window.EditionText()->text(), QStringLiteral("デジタル写真管理情報基準 PHOTO05"));
    frmCheckPHOTO code9;
    code9.LoadCheckSetting(9);
    const std::initializer_list<int> boxes = {0, 1, 2, 3, 4, 14, 5, 6, 15, 7, 8, 9, 10, 11, 12, 13, 16};
    QCOMPARE(States(window, boxes), States(code9, boxes));
    window.ModeBox()->click();
    code9.ModeBox()->click();
    QCOMPARE(States(window, boxes), States(code9, boxes));
  }

  // Code 9's standard locks the six listed boxes on. In custom mode, unticking box 0 also unticks
  // and disables box 1. Ticking 0 again re-ticks and frees box 1: two clicks on it return to "ce",
  // so it was ticked before them.
  void standardSettingsLockTheClassBoxes() {
    frmCheckPHOTO window;
    window.LoadCheckSetting(9);
    QCOMPARE(States(window, {0, 1, 2, 3, 15, 11}), QStringLiteral("cd cd cd cd cd cd"));
    window.ModeBox()->click();
    QCOMPARE(States(window, {0, 1, 2, 3}), QStringLiteral("ce ce ce ce"));
    window.chkPhoto(0)->click();
    QCOMPARE(States(window, {0, 1}), QStringLiteral("-e cd"));
    window.chkPhoto(0)->click();
    window.chkPhoto(1)->click();
    window.chkPhoto(1)->click();
    QCOMPARE(States(window, {0, 1}), QStringLiteral("ce ce"));
    // setChecked fires the toggle just as a click would, so box 14 is disabled without any click.
    window.chkPhoto(4)->setChecked(false);
    QVERIFY(!window.chkPhoto(14)->isEnabled());
  }

  // The window and the photo check read one table: with every value stored off (limits 20) in
  // standard mode, or nothing stored in custom mode, every box and limit shows what the check
  // uses, and standard mode locks exactly the boxes the check takes from the standard.
  void everyBoxShowsWhatTheCheckUses_data() {
    QTest::addColumn<bool>("standard");
    QTest::newRow("standard, all off") << true;
    QTest::newRow("custom, nothing stored") << false;
  }
  // Every code from 1 to 13 is checked, each starting from a cleared store. In standard mode, the
  // names containing "Data" other than DateData, BunruiData, KubunData and FolderData are stored
  // as "200", and every other switch as "0".
  void everyBoxShowsWhatTheCheckUses() {
    QFETCH(bool, standard);
    using namespace rv::check;
    for (int code = 1; code <= 13; ++code) {
      settings_test::ForgetStore();
      Store("dtchk", "PHOTO", standard ? "1" : "0");
      std::vector<std::string> names;
      for (const SwitchRow& row : kPhotoSwitches.rows)
        for (const QString& name : QString::fromUtf8(row.names.data(), row.names.size()).split(' '))
          names.push_back(name.toStdString());
      if (standard)
        for (const std::string& name : names)
          Store(std::string(SectionOf(kPhotoSwitches, name, code)), name,
                name.find("Data") != std::string::npos && name != "DateData" &&
                        name != "BunruiData" && name != "KubunData" && name != "FolderData"
                    ? "200"
                    : "0");
      frmCheckPHOTO window;
      window.LoadCheckSetting(code);
      CheckSettings used = ReadCheckSettings(kPhotoSwitches, code);
      // Pairing each number box with the name of its limit lets one loop compare all three limits
      // with what the check reads.
      const std::pair<const char*, NumberBox*> numbers[] = {{"PicPixelsData", window.PixelBox()},
                                                            {"PicFileSizeData", window.UpperSizeBox()},
                                                            {"PicFileSizeDataL", window.LowerSizeBox()}};
      for (auto [name, box] : numbers)
        QVERIFY2(box->Value() == used.Value(name), qPrintable(QString::number(code) + " " + name));
      for (const std::string& name : names) {
        QByteArray where = QByteArray::number(code) + " " + QByteArray::fromStdString(name);
        QCheckBox* box = window.Box(name);
        // Names with no box in this window are skipped. Only locked switches are required to be
        // disabled, since a free box can also be disabled by another box, as box 1 is while box 0
        // is off.
        if (!box) continue;
        SwitchState state = StateOf(kPhotoSwitches, name, code);
        QVERIFY2(box->isChecked() == used.On(name), where);
        if (state.LockedIn(standard)) QVERIFY2(!box->isEnabled(), where);
      }
    }
  }

  // In custom mode with the four checks stored on, code 9 shows boxes 9, 10, 16 and 13 ticked and
  // free. Unticking 9 unticks and disables 10 and disables the pixel box. Unticking 16 does the
  // same to 13 and the lower-size box.
  void clearingThePixelCheckClearsTheDrawingPixelCheck() {
    Store("dtchk", "PHOTO", "0");
    Store(kPhoto, "PicPixels", "1");
    Store(kPhoto, "DraPixels", "1");
    Store(kPhoto, "PicFileSizeLw", "1");
    Store(kPhoto, "DraFileSize", "1");
    frmCheckPHOTO window;
    window.LoadCheckSetting(9);
    QCOMPARE(States(window, {9, 10, 16, 13}), QStringLiteral("ce ce ce ce"));
    window.chkPhoto(9)->click();
    QCOMPARE(States(window, {9, 10}), QStringLiteral("-e -d"));
    QVERIFY(!window.PixelBox()->isEnabled());
    window.chkPhoto(16)->click();
    QCOMPARE(States(window, {16, 13}), QStringLiteral("-e -d"));
    QVERIFY(!window.LowerSizeBox()->isEnabled());
  }

  // A row gives the box, its starting text, the keys to type (a '\b' means backspace), the text
  // while the box has focus and the text after focus leaves. For example, "5" in the pixel box is
  // raised to 10 and in the size box to 100. The pixel box takes three characters, so "12345"
  // keeps "123", while the size box accepts "2000". An empty size box becomes 500.
  void numberBoxesTakeDigitsOnlyAndStayInRange_data() {
    QTest::addColumn<int>("box");  // 0 pixel count, 1 upper size
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<QString>("afterLeaving");
    QTest::newRow("letter") << 0 << "80" << "a" << "80" << "80";
    QTest::newRow("digit replaces 0") << 0 << "0" << "7" << "7" << "10";
    QTest::newRow("raised to minimum") << 0 << "" << "5" << "5" << "10";
    QTest::newRow("three characters") << 0 << "" << "12345" << "123" << "123";
    QTest::newRow("four characters kept") << 1 << "" << "2000" << "2000" << "2000";
    QTest::newRow("size minimum") << 1 << "" << "5" << "5" << "100";
    QTest::newRow("empty takes the up-down") << 1 << "" << "" << "" << "500";
    QTest::newRow("backspace") << 1 << "" << QString("450") + QChar('\b') << "45" << "100";
  }
  void numberBoxesTakeDigitsOnlyAndStayInRange() {
    QFETCH(int, box);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(QString, afterLeaving);
    // With PicPixels and PicFileSize stored on in custom mode, both boxes are enabled. The window
    // is shown and the second page selected so that focus and key events reach the box.
    Store("dtchk", "PHOTO", "0");
    Store(kPhoto, "PicPixels", "1");
    Store(kPhoto, "PicFileSize", "1");
    frmCheckPHOTO window;
    window.LoadCheckSetting(9);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Tabs()->setCurrentIndex(1);
    NumberBox* number = box == 0 ? window.PixelBox() : window.UpperSizeBox();
    number->Text()->setText(before);
    number->Text()->setFocus();
    // A '\b' character is sent as Key_Backspace; every other character is typed as a single key
    // click.
    for (QChar key : typed) {
      if (key == '\b')
        QTest::keyClick(number->Text(), Qt::Key_Backspace);
      else
        QTest::keyClicks(number->Text(), QString(key));
    }
    QCOMPARE(number->Text()->text(), whileTyping);
    // Moving focus to box 5 takes it away from the number box, and that is when the range rule
    // changes the text.
    window.chkPhoto(5)->setFocus();
    QCOMPARE(number->Text()->text(), afterLeaving);
  }

  // One step on the pixel up-down adds 10, so 100 becomes 110. From 995 it stops at 999. The
  // lower-size down button turns 300 into 250.
  void upDownStepsWithinItsRange() {
    frmCheckPHOTO window;
    window.LoadCheckSetting(12);
    window.ModeBox()->click();
    window.PixelBox()->Up()->click();
    QCOMPARE(window.PixelBox()->Text()->text(), QStringLiteral("110"));
    window.PixelBox()->SetValue(995);
    window.PixelBox()->Up()->click();
    QCOMPARE(window.PixelBox()->Text()->text(), QStringLiteral("999"));
    window.LowerSizeBox()->Down()->click();
    QCOMPARE(window.LowerSizeBox()->Text()->text(), QStringLiteral("250"));
  }

  // In custom mode, box 6 is ticked, work kind index 2 chosen and the pixel box set to 20. Cancel
  // on the question keeps the window open and writes nothing. OK writes the mode "0",
  // RulePhotoJSType "2" under Common, and every listed photo value, including the unchanged ones.
  // A fresh load shows all of them.
  void okAsksInCustomModeThenSavesEveryValue() {
    frmCheckPHOTO window;
    window.LoadCheckSetting(12);
    window.show();
    window.ModeBox()->click();
    window.chkPhoto(6)->click();
    window.WorkKind()->setCurrentIndex(2);
    window.PixelBox()->Text()->setText("20");
    {
      BoxAnswer answer(QMessageBox::Cancel);
      window.OkButton()->click();
      QCOMPARE(answer.Seen().title, QStringLiteral("設定内容の確認"));
    }
    QVERIFY(window.isVisible() && !window.Edit());
    QCOMPARE(Stored("dtchk", "PHOTO"), std::string("absent"));
    {
      BoxAnswer answer(QMessageBox::Ok);
      window.OkButton()->click();
    }
    QVERIFY(!window.isVisible() && window.Edit());
    QCOMPARE(Stored("dtchk", "PHOTO"), std::string("0"));
    QCOMPARE(Stored("Common", "RulePhotoJSType"), std::string("2"));
    QCOMPARE(Stored(kPhoto, "Place"), std::string("1"));
    QCOMPARE(Stored(kPhoto, "PicPixelsData"), std::string("20"));
    for (const char* value :
         {"Contents", "Bunrui", "BunruiData", "Kubun", "KubunData", "FolderData", "FolderData2",
          "PicTitle", "ShootDate", "DateData", "KanriText", "DraTitle", "PicPixels", "DraPixels",
          "PicFileSize", "DraFileSize", "PicFileSizeLw", "PicFileSizeData", "PicFileSizeDataL"})
      QVERIFY2(Stored(kPhoto, value) != "absent", value);

    frmCheckPHOTO again;
    again.LoadCheckSetting(12);
    QVERIFY(!again.ModeBox()->isChecked());
    QVERIFY(again.chkPhoto(6)->isChecked());
    QCOMPARE(again.WorkKind()->currentIndex(), 2);
    QCOMPARE(again.PixelBox()->Text()->text(), QStringLiteral("20"));
  }

  // Under code 9, AutoSetting leaves RulePhotoJSType unwritten.
  void workKindIsSavedForSewageWorksOnly() {
    frmCheckPHOTO window;
    window.LoadCheckSetting(9);
    window.AutoSetting();
    QCOMPARE(Stored("Common", "RulePhotoJSType"), std::string("absent"));
  }

  void autoSettingSavesTheStandardWithoutAQuestion_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("expected");  // name=value
    // Each entry is a name=value pair that AutoSetting must store under kPhoto for the code. For
    // example, code 12 stores PicPixelsData=100.
    QTest::newRow("10") << 10
                        << QStringList{"PicFileSize=1", "DraFileSize=1", "PicFileSizeData=500",
                                       "ShootDate=1", "DraTitle=0", "PicPixels=0"};
    QTest::newRow("12") << 12 << QStringList{"PicPixels=1", "PicPixelsData=100", "PicFileSize=1",
                                             "PicFileSizeData=600", "PicFileSizeLw=1",
                                             "PicFileSizeDataL=300", "DraPixels=0"};
    QTest::newRow("9") << 9 << QStringList{"ShootDate=1", "DraTitle=1", "PicFileSize=0", "Kubun=1"};
    QTest::newRow("2") << 2 << QStringList{"ShootDate=0", "DraTitle=0", "PicTitle=1", "Contents=1"};
  }
  void autoSettingSavesTheStandardWithoutAQuestion() {
    QFETCH(int, code);
    QFETCH(QStringList, expected);
    Store("dtchk", "PHOTO", "0");
    // The listed switches are stored as "0" first, so each "1" expected afterwards must have been
    // written by the run. With true and no parent, RunSettingsWindow saves the standard and must
    // not raise the question the Cancel answer would stop.
    for (const char* value : {"Contents", "Kubun", "PicTitle", "ShootDate", "DraTitle", "PicPixels",
                              "PicFileSize", "DraFileSize", "PicFileSizeLw", "DraPixels"})
      Store(kPhoto, value, "0");
    BoxAnswer answer(QMessageBox::Cancel);
    RunSettingsWindow(PhotoSettingsWindow(code), true, nullptr);
    QVERIFY(!answer.Seen().shown);
    QCOMPARE(Stored("dtchk", "PHOTO"), std::string("1"));
    for (const QString& pair : expected) {
      QStringList parts = pair.split('=');
      QCOMPARE(QString::fromStdString(Stored(kPhoto, parts[0].toStdString())), parts[1]);
    }
  }

  void resetChangesOnlyTheEnabledBoxesOfThePage_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("page");
    // The states column uses the first six boxes for page 1 and the other nine for page 2. The
    // numbers column reads "pixel upper lower".
    QTest::addColumn<QString>("states");  // of chkPhoto 0 1 2 3 4 14 / 5 6 15 9 10 12 16 13 11
    QTest::addColumn<QString>("numbers");
    QTest::newRow("page 1 standard") << 9 << false << 0 << "cd cd cd cd -e cd" << "";
    QTest::newRow("page 1 custom") << 9 << true << 0 << "ce ce ce ce -e cd" << "";
    QTest::newRow("page 2 code 10") << 10 << true << 1
        << "ce -e ce -e -d ce -e ce -e" << "80 500 300";
    QTest::newRow("page 2 sewage") << 13 << true << 1
        << "ce -e ce ce -e ce ce -e -e" << "100 600 300";
    QTest::newRow("page 2 highway") << 3 << true << 1
        << "ce -e ce -e -d -e -e -d -e" << "80 400 300";
  }
  void resetChangesOnlyTheEnabledBoxesOfThePage() {
    QFETCH(int, code);
    QFETCH(bool, custom);
    QFETCH(int, page);
    QFETCH(QString, states);
    QFETCH(QString, numbers);
    frmCheckPHOTO window;
    window.LoadCheckSetting(code);
    if (custom) window.ModeBox()->click();
    // Every box the other way round from its reset state, where the user could do so.
    for (int i : {4, 6, 7, 8, 10, 11, 9, 12, 13, 16})
      if (window.chkPhoto(i)->isEnabled()) window.chkPhoto(i)->setChecked(true);
    for (int i : {14, 1, 3, 5, 15})
      if (window.chkPhoto(i)->isEnabled()) window.chkPhoto(i)->setChecked(false);
    window.PixelBox()->SetValue(500);
    window.Tabs()->setCurrentIndex(page);
    {
      BoxAnswer answer(QMessageBox::Ok);
      window.ResetButton()->click();
      QCOMPARE(answer.Seen().text, "'" + window.Tabs()->tabText(page) + "' の設定をリセットします。");
    }
    // The number boxes sit on the second page, so resetting the first page leaves the pixel value
    // at 500 and the number check is skipped.
    if (page == 0) {
      QCOMPARE(States(window, {0, 1, 2, 3, 4, 14}), states);
      QCOMPARE(window.PixelBox()->Text()->text(), QStringLiteral("500"));
      return;
    }
    QCOMPARE(States(window, {5, 6, 15, 9, 10, 12, 16, 13, 11}), states);
    // A reset of page 2 restores the code's limits. For example, code 10 gives 80, 500 and 300,
    // and code 13 gives 100, 600 and 300.
    QCOMPARE(window.PixelBox()->Text()->text() + " " + window.UpperSizeBox()->Text()->text() + " " +
                 window.LowerSizeBox()->Text()->text(),
             numbers);
  }

  void guidanceFollowsTheCodeAndTheKindOfWorks_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("third");
    QTest::addColumn<int>("rows");
    QTest::newRow("highway") << 3 << 0 << "着手前写真 × × ×" << "検査写真 △ △ △" << 7;
    QTest::newRow("12 civil") << 12 << 0 << "着手前及び完成写真 ○ △ ×" << "安全管理写真 ○ × ×" << 8;
    QTest::newRow("12 machinery") << 12 << 1 << "着手前及び完成写真 ○ ○ ○" << "機器製作写真 ○ ○ ○" << 9;
    QTest::newRow("13 electrical") << 13 << 2 << "着手前及び完成写真 ○ △ △" << "機器製作写真 ○ ○ ○" << 9;
    QTest::newRow("general") << 9 << 2 << "着手前及び完成写真 × × ×" << "安全管理写真 △ × ×" << 8;
  }
  // The work kind is stored before LoadCheckSetting so the load reads it. Each table row is its
  // four columns joined with spaces, and rows gives the child count under the 工事 item.
  void guidanceFollowsTheCodeAndTheKindOfWorks() {
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(QString, first);
    QFETCH(QString, third);
    QFETCH(int, rows);
    Store("Common", "RulePhotoJSType", std::to_string(kind));
    frmCheckPHOTO window;
    window.LoadCheckSetting(code);
    QTreeWidgetItem* works = window.Guidance()->topLevelItem(0);
    QCOMPARE(works->text(0), QStringLiteral("工事"));
    QCOMPARE(works->childCount(), rows);
    auto row = [works](int i) {
      QTreeWidgetItem* item = works->child(i);
      return QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(' ');
    };
    QCOMPARE(row(0), first);
    QCOMPARE(row(2), third);
  }

  // For code 13 the help button is visible. For each of the three kinds, the help text has a fixed
  // first line, a blank second line, a third line opening with that kind's name and a fixed last
  // line. Clicking the button shows an information box titled like the window.
  void guidanceHelpNamesTheSelectedKindOfWorks() {
    frmCheckPHOTO window;
    window.LoadCheckSetting(13);
    QVERIFY(!window.WorkKindHelp()->isHidden());
    const QString kinds[] = {"『 土木工事 』", "『 機械設備工事 』", "『 電気設備工事 』"};
    for (int kind = 0; kind < 3; ++kind) {
      window.WorkKind()->setCurrentIndex(kind);
      QStringList lines = window.GuidanceHelpText().split('\n');
      QCOMPARE(lines[0], QStringLiteral("【 工種 】 は、工事設計書の本工事費内訳書に従って必ず記入します。"));
      QCOMPARE(lines[1], QString());
      QVERIFY2(lines[2].startsWith(kinds[kind]), qPrintable(lines[2]));
      QCOMPARE(lines.last(), QStringLiteral("※写真区分ごとの種別･細別の記入範囲は、記入の目安をご覧ください"));
    }
    BoxAnswer answer(QMessageBox::Ok);
    window.WorkKindHelp()->click();
    QCOMPARE(answer.Seen().icon, QMessageBox::Information);
    QCOMPARE(answer.Seen().title, window.windowTitle());
  }

  // A stored kind of 7, beyond the three entries, leaves the selector at index 0.
  void aStoredKindOutsideTheListLeavesTheSelector() {
    Store("Common", "RulePhotoJSType", "7");
    frmCheckPHOTO window;
    window.LoadCheckSetting(12);
    QCOMPARE(window.WorkKind()->currentIndex(), 0);
  }
};

// As in the management tests, QTEST_MAIN provides main, and the moc include is needed for the
// Q_OBJECT class in this .cpp file.
QTEST_MAIN(PhotoSettings)
#include "photo_settings_qtest.moc"
