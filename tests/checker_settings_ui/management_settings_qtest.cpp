// The five management-file settings windows: loading per edition, the standard mode, OK with
// its question, reset per tab, and the window the wizard opens for the detected codes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "checker/engine/check_switches.h"
#include "checker/ui/settings/management_settings_form.h"
#include "checker/ui/wizard_settings.h"
#include "settings_test_support.h"

using namespace rv::checkui;
using settings_test::BoxAnswer;
using settings_test::Store;
using settings_test::Stored;

namespace {

using Factory = std::function<std::unique_ptr<ManagementCheckSettings>()>;

template <class Window>
Factory Make() {
  return [] { return std::make_unique<Window>(); };
}

// Builds a window with the factory and loads it for the given code before returning it. Each call
// gives a separate instance, so a test can compare two windows loaded with different codes.
std::unique_ptr<ManagementCheckSettings> Loaded(const Factory& make, int code) {
  auto window = make();
  window->LoadCheckSetting(code);
  return window;
}

// Collects the captions of the visible tabs in index order and skips hidden ones. The list
// therefore shows which tabs the loaded edition offers, not every tab the window owns.
QStringList VisibleTabs(const QTabWidget& tabs) {
  QStringList captions;
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.isTabVisible(i)) captions << tabs.tabText(i);
  return captions;
}

}  // namespace

// Registers the two column types with QTest so that addColumn and QFETCH can carry a window
// factory and a switch-table pointer through data rows.
Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(const rv::check::SwitchTable*)

class ManagementSettings : public QObject {
  Q_OBJECT

  QTemporaryDir home_;

 private slots:
  // UsePrivateStore gets home_ once, before any test runs, so every test reads and writes the
  // store kept under that temporary directory.
  void initTestCase() { settings_test::UsePrivateStore(home_); }
  // init runs before every test function and before every data row. Clearing the store here keeps
  // values from one test out of the next, and the checks for "absent" depend on that.
  void init() { settings_test::ForgetStore(); }

  // With nothing stored, code 6 opens in standard mode. The seven listed boxes are ticked and
  // disabled, DateData is ticked but free, and the four others are unticked and free. The rule
  // list shows its third entry and is disabled, and code 6 has no KojiPrice or Sisetsu_Kldr box,
  // so Box returns nullptr for both.
  void firstStartOfEdition6LocksWhatTheStandardPrescribes() {
    frmCheckINDEX_C03 window;
    window.LoadCheckSetting(6);
    QCOMPARE(window.windowTitle(), QStringLiteral("工事情報の提出データチェック設定"));
    QCOMPARE(window.EditionText()->text(),
             QStringLiteral("工事完成図書の電子納品要領(案) 平成16年6月 国土交通省"));
    QCOMPARE(VisibleTabs(*window.Tabs()),
             QStringList({"工事件名等", "場所/施設情報", "発注者/請負者情報 /予備"}));
    QVERIFY(window.ModeBox()->isChecked());
    for (const char* value : {"Contents", "Nendo", "KojiNo", "Naiyou", "Land", "Order3", "Comp"}) {
      QVERIFY2(window.Box(value)->isChecked() && !window.Box(value)->isEnabled(), value);
    }
    QVERIFY(window.Box("DateData")->isChecked() && window.Box("DateData")->isEnabled());
    for (const char* value : {"CompCode", "Reserve", "Kasen", "Sisetsu"}) {
      QVERIFY2(!window.Box(value)->isChecked() && window.Box(value)->isEnabled(), value);
    }
    QCOMPARE(window.RuleList()->currentText(), QStringLiteral("3. 半角英数字"));
    QVERIFY(!window.RuleList()->isEnabled());
    QVERIFY(window.Box("KojiPrice") == nullptr);
    QVERIFY(window.Box("Sisetsu_Kldr") == nullptr);
  }

  // Each row gives a factory, the code to load and the code StandardType should then report. A
  // code the window does not handle falls back to that window's own default: 3 becomes 6 for C03,
  // 6 becomes 1 for C02, 1 becomes 4 for D03, 4 becomes 1 for D02 and 0 becomes 9 for P. A handled
  // code such as 19 or 13 is kept.
  void codesAWindowDoesNotKnowFallBack_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shown");
    QTest::newRow("C03 3") << Make<frmCheckINDEX_C03>() << 3 << 6;
    QTest::newRow("C03 19") << Make<frmCheckINDEX_C03>() << 19 << 19;
    QTest::newRow("C02 6") << Make<frmCheckINDEX_C02>() << 6 << 1;
    QTest::newRow("D03 1") << Make<frmCheckINDEX_D03>() << 1 << 4;
    QTest::newRow("D02 4") << Make<frmCheckINDEX_D02>() << 4 << 1;
    QTest::newRow("P 0") << Make<frmCheckINDEX_P>() << 0 << 9;
    QTest::newRow("P 13") << Make<frmCheckINDEX_P>() << 13 << 13;
  }
  void codesAWindowDoesNotKnowFallBack() {
    QFETCH(Factory, make);
    QFETCH(int, code);
    QFETCH(int, shown);
    // The edition text after the fallback must match a window loaded directly with the fallback
    // code, and it must not be empty. This shows the fallback sets up the whole edition, not just
    // the number.
    auto window = Loaded(make, code);
    QCOMPARE(window->StandardType(), shown);
    auto fresh = Loaded(make, shown);
    QCOMPARE(window->EditionText()->text(), fresh->EditionText()->text());
    QVERIFY(!window->EditionText()->text().isEmpty());
  }

  // Code 16 replaces Sisetsu with Sisetsu_Kldr, which has its own caption. It also shows KojiPrice
  // and leaves Land and the four Place boxes enabled. AutoSetting then stores "1" for both visible
  // boxes in the C03 section and writes nothing under Sisetsu.
  void machineryEditionAsksForTheLedgerFolderAndLeavesTheBoundaryFree() {
    frmCheckINDEX_C03 window;
    window.LoadCheckSetting(16);
    QVERIFY(window.Box("Sisetsu") == nullptr);
    QCOMPARE(window.Box("Sisetsu_Kldr")->text(), QStringLiteral("台帳フォルダを必須記入にする(&M)"));
    QVERIFY(!window.Box("KojiPrice")->isHidden());
    for (const char* value : {"Land", "PlaceDW", "PlaceDE", "PlaceDN", "PlaceDS"})
      QVERIFY2(window.Box(value)->isEnabled(), value);
    window.AutoSetting();
    QCOMPARE(Stored("dtchk\\INDEX_C03", "Sisetsu_Kldr"), std::string("1"));
    QCOMPARE(Stored("dtchk\\INDEX_C03", "KojiPrice"), std::string("1"));
    QCOMPARE(Stored("dtchk\\INDEX_C03", "Sisetsu"), std::string("absent"));
  }

  // Both codes show the JS tab. Code 19 writes its twelve boxes in the INDEX_CJ01 section, and
  // code 17 writes only the three Reserve_JS boxes in INDEX_C03.
  void sewageAgencyEditionsWriteTheirOwnBoxes_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("19") << 19 << "dtchk\\INDEX_CJ01"
                        << QStringList{"Group", "ProCode", "KojiPrice", "KojiType", "Nendo",
                                       "KojiName", "KojiNo", "Comp", "Shisetsu", "KojiDate",
                                       "DocType", "CntDrawing"};
    QTest::newRow("17") << 17 << "dtchk\\INDEX_C03"
                        << QStringList{"Reserve_JS1", "Reserve_JS2", "Reserve_JS3"};
  }
  void sewageAgencyEditionsWriteTheirOwnBoxes() {
    QFETCH(int, edition);
    QFETCH(QString, section);
    QFETCH(QStringList, written);
    frmCheckINDEX_C03 window;
    window.LoadCheckSetting(edition);
    QVERIFY(VisibleTabs(*window.Tabs()).contains("JSファイル"));
    window.AutoSetting();
    for (const QString& value : written)
      QVERIFY2(Stored(section.toStdString(), value.toStdString()) != "absent", qPrintable(value));
    for (const char* value : {"Kasen", "RoadDivision", "KasenCode", "LRCode", "PlacePS", "PlacePE",
                              "PlaceMS", "PlaceME"})
      QCOMPARE(Stored("dtchk\\INDEX_C03", value), std::string("absent"));
    // The edition is turned into the expected presence of Group: true for 19 and false for 17. So
    // code 17 must write nothing into INDEX_CJ01.
    QCOMPARE(Stored("dtchk\\INDEX_CJ01", "Group") != "absent", edition == 19);
  }

  // A row names the window and code, the section its boxes are stored in, and the shared mode
  // value under "dtchk". It also gives the boxes the standard locks on, the free boxes, and the
  // rule entry expected in KojiNoType. An empty rule means KojiNoType must stay unwritten.
  void autoSettingWritesTheStandardWithoutAQuestion_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("ticked");    // locked boxes: "1" whatever was stored
    QTest::addColumn<QStringList>("kept");      // free boxes: stored "0" stays
    QTest::addColumn<QString>("rule");
    QTest::newRow("C03 6") << Make<frmCheckINDEX_C03>() << 6 << "dtchk\\INDEX_C03" << "INDEX_C"
                           << QStringList{"Contents", "CorinsVersion", "Naiyou", "Order3", "Land"}
                           << QStringList{"DateData", "CompCode", "Kasen"} << "3";
    QTest::newRow("C02 4") << Make<frmCheckINDEX_C02>() << 4 << "dtchk\\INDEX_C02" << "INDEX_C"
                           << QStringList{"Nendo", "CompCode"}
                           << QStringList{"Reserve", "Sisetsu"} << "1";
    QTest::newRow("C02 1") << Make<frmCheckINDEX_C02>() << 1 << "dtchk\\INDEX_C02" << "INDEX_C"
                           << QStringList{"Koho"} << QStringList{"CompCode"} << "1";
    QTest::newRow("D03 12") << Make<frmCheckINDEX_D03>() << 12 << "dtchk\\INDEX_D03" << "INDEX_D"
                            << QStringList{"TecrisVersion", "Gaiyo"}
                            << QStringList{"Land", "PlaceDS", "Sisetsu", "Reserve"} << "";
    QTest::newRow("D03 4") << Make<frmCheckINDEX_D03>() << 4 << "dtchk\\INDEX_D03" << "INDEX_D"
                           << QStringList{"Land", "OrderCode"} << QStringList{"RosenCode"} << "";
    QTest::newRow("D02 2") << Make<frmCheckINDEX_D02>() << 2 << "dtchk\\INDEX_D02" << "INDEX_D"
                           << QStringList{"Tecris", "KikanEnd", "Keyword"}
                           << QStringList{"AddrCode", "PlaceDW"} << "";
    QTest::newRow("P 8") << Make<frmCheckINDEX_P>() << 8 << "dtchk\\INDEX_P" << "INDEX_C"
                         << QStringList{"Place", "Order1"}
                         << QStringList{"Kasen", "DateData", "CompCode", "Order2", "Order3"} << "1";
    QTest::newRow("P 9") << Make<frmCheckINDEX_P>() << 9 << "dtchk\\INDEX_P" << "INDEX_C"
                         << QStringList{"KojiName"} << QStringList{} << "3";
  }
  void autoSettingWritesTheStandardWithoutAQuestion() {
    QFETCH(Factory, make);
    QFETCH(int, code);
    QFETCH(QString, section);
    QFETCH(QString, mode);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, kept);
    QFETCH(QString, rule);
    std::string s = section.toStdString();
    // Everything is stored as "0" first, with KojiNoType as "2" where a rule is expected. Any "1"
    // or "3" read back afterwards can only come from AutoSetting. For example, in the "C03 6" row
    // Contents becomes "1", DateData stays "0" and KojiNoType becomes "3".
    Store("dtchk", mode.toStdString(), "0");
    for (const QString& value : ticked + kept) Store(s, value.toStdString(), "0");
    if (!rule.isEmpty()) Store(s, "KojiNoType", "2");
    auto window = Loaded(make, code);
    // The BoxAnswer would answer any question with Cancel, which would stop the save. Since
    // nothing is shown and Edit() reports a save, AutoSetting evidently asks no question.
    BoxAnswer answer(QMessageBox::Cancel);
    window->AutoSetting();
    QVERIFY(!answer.Seen().shown);
    QVERIFY(window->Edit());
    QCOMPARE(Stored("dtchk", mode.toStdString()), std::string("1"));
    for (const QString& value : ticked)
      QVERIFY2(Stored(s, value.toStdString()) == "1", qPrintable(value));
    for (const QString& value : kept)
      QVERIFY2(Stored(s, value.toStdString()) == "0", qPrintable(value));
    QCOMPARE(Stored(s, "KojiNoType"), rule.isEmpty() ? std::string("absent") : rule.toStdString());
  }

  // The window and the check read one table: in standard mode with every value stored off, a
  // locked box shows the standard's value and a free one the stored value; in custom mode with
  // nothing stored, every box shows the default; and in both the check uses what is shown.
  void everyBoxShowsWhatTheCheckUses_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<const rv::check::SwitchTable*>("switches");
    QTest::addColumn<QList<int>>("editions");
    QTest::addColumn<bool>("standard");
    using namespace rv::check;
    // Each entry ties a window factory to one switch table and to the codes checked against it.
    // The C03 and D03 windows appear twice because their boxes are spread over a second table,
    // CJ01 or DJ01.
    const struct {
      const char* name;
      Factory make;
      const SwitchTable* switches;
      QList<int> editions;
    } windows[] = {
        {"C03", Make<frmCheckINDEX_C03>(), &kIndexC03Switches, {6, 7, 10, 11, 16, 17, 18, 19}},
        {"CJ01", Make<frmCheckINDEX_C03>(), &kIndexCJ01Switches, {6, 19}},
        {"C02", Make<frmCheckINDEX_C02>(), &kIndexC02Switches, {1, 2, 4, 5, 15}},
        {"D03", Make<frmCheckINDEX_D03>(), &kIndexD03Switches, {4, 5, 10, 11, 12, 13, 14}},
        {"DJ01", Make<frmCheckINDEX_D03>(), &kIndexDJ01Switches, {4, 14}},
        {"D02", Make<frmCheckINDEX_D02>(), &kIndexD02Switches, {1, 2}},
        {"P", Make<frmCheckINDEX_P>(), &kIndexPSwitches, {8, 9, 12, 13}},
    };
    // Every entry gets two rows, standard mode with all values off and custom mode with nothing
    // stored, so the seven entries give fourteen rows.
    for (const auto& w : windows)
      for (bool standard : {true, false})
        QTest::addRow("%s %s", w.name, standard ? "standard, all off" : "custom, nothing stored")
            << w.make << w.switches << w.editions << standard;
  }
  void everyBoxShowsWhatTheCheckUses() {
    QFETCH(Factory, make);
    QFETCH(const rv::check::SwitchTable*, switches);
    QFETCH(QList<int>, editions);
    QFETCH(bool, standard);
    for (int edition : editions) {
      // The store is cleared for each code so that values stored for one edition cannot change
      // what the next one shows.
      settings_test::ForgetStore();
      Store("dtchk", std::string(switches->modeValue), standard ? "1" : "0");
      std::vector<std::string> names;
      // A row of the table lists its switch names separated by spaces; splitting them yields one
      // entry per switch.
      for (const rv::check::SwitchRow& row : switches->rows)
        for (const QString& name : QString::fromUtf8(row.names.data(), row.names.size()).split(' '))
          names.push_back(name.toStdString());
      // In standard mode each switch is stored as off in the section SectionOf gives for this
      // code, with KojiNoType stored as "2". A box that shows as ticked must therefore get its
      // tick from the standard.
      if (standard)
        for (const std::string& name : names)
          Store(std::string(rv::check::SectionOf(*switches, name, edition)), name,
                name == "KojiNoType" ? "2" : "0");
      auto window = Loaded(make, edition);
      // The window and ReadCheckSettings read the same stored values for the same code. The loop
      // below compares what each of them ends up with, switch by switch.
      rv::check::CheckSettings used = rv::check::ReadCheckSettings(*switches, edition);
      for (const std::string& name : names) {
        QByteArray where = QByteArray::number(edition) + " " + QByteArray::fromStdString(name);
        rv::check::SwitchState state = rv::check::StateOf(*switches, name, edition);
        if (name == "KojiNoType") {
          // KojiNoType has no box. Its list index counts from 0 while the check's value counts
          // from 1, so index 2, the entry "3.", must match value 3.
          QCOMPARE(window->RuleList()->currentIndex() + 1, used.Value(name));
          continue;
        }
        QCheckBox* box = window->Box(name, switches);
        // A box must exist exactly when StateOf says the switch is shown for this code. Its tick
        // must equal what the check uses, and it is disabled exactly when the switch is locked in
        // the current mode.
        QVERIFY2((box != nullptr) == state.Shown(), where);
        if (!box) continue;
        QVERIFY2(box->isChecked() == used.On(name), where);
        QVERIFY2(box->isEnabled() == !state.LockedIn(standard), where);
      }
    }
  }

  // Clicking the mode box leaves standard mode, keeps Nendo ticked and frees it. The rule list is
  // enabled only while custom mode is on and KojiNo is ticked: unticking KojiNo or going back to
  // standard mode disables it.
  void customModeKeepsTheTicksAndTheRuleFollowsTheNumberBox() {
    frmCheckINDEX_C03 window;
    window.LoadCheckSetting(6);
    window.ModeBox()->click();
    QVERIFY(window.Box("Nendo")->isChecked() && window.Box("Nendo")->isEnabled());
    QVERIFY(window.RuleList()->isEnabled());
    window.Box("KojiNo")->click();
    QVERIFY(!window.RuleList()->isEnabled());
    window.Box("KojiNo")->click();
    QVERIFY(window.RuleList()->isEnabled());
    window.ModeBox()->click();
    QVERIFY(!window.RuleList()->isEnabled());
  }

  // In custom mode, OK first shows a warning titled 設定内容の確認. Answered with Cancel, the window
  // stays visible, Edit() stays false and the mode is not written. Answered with OK, the window
  // hides and the mode "0", the cleared Nendo, the locked-on Contents and rule index 1 are
  // written, the index stored as "2".
  void okInCustomModeAsksFirstAndSavesOnlyOnOk() {
    frmCheckINDEX_C03 window;
    window.LoadCheckSetting(6);
    window.show();
    window.ModeBox()->click();
    window.Box("Nendo")->click();
    window.RuleList()->setCurrentIndex(1);
    {
      BoxAnswer answer(QMessageBox::Cancel);
      window.OkButton()->click();
      QCOMPARE(answer.Seen().title, QStringLiteral("設定内容の確認"));
      QCOMPARE(answer.Seen().icon, QMessageBox::Warning);
      QVERIFY(answer.Seen().text.startsWith(
          "適用している要領・基準(案)に準拠したデータチェックをおこなうように設定されていません。"));
    }
    QVERIFY(window.isVisible());
    QVERIFY(!window.Edit());
    QCOMPARE(Stored("dtchk", "INDEX_C"), std::string("absent"));
    {
      BoxAnswer answer(QMessageBox::Ok);
      window.OkButton()->click();
    }
    QVERIFY(!window.isVisible());
    QVERIFY(window.Edit());
    QCOMPARE(Stored("dtchk", "INDEX_C"), std::string("0"));
    QCOMPARE(Stored("dtchk\\INDEX_C03", "Nendo"), std::string("0"));
    QCOMPARE(Stored("dtchk\\INDEX_C03", "Contents"), std::string("1"));
    QCOMPARE(Stored("dtchk\\INDEX_C03", "KojiNoType"), std::string("2"));

    frmCheckINDEX_C03 again;  // the next load shows what was saved
    again.LoadCheckSetting(6);
    QVERIFY(!again.ModeBox()->isChecked());
    QVERIFY(!again.Box("Nendo")->isChecked());
    QCOMPARE(again.RuleList()->currentIndex(), 1);
  }

  // Both Cancel and the close box hide the window without Edit() turning true and without writing
  // the mode.
  void cancelAndTheCloseBoxHideWithoutSaving() {
    frmCheckINDEX_D02 window;
    window.LoadCheckSetting(1);
    window.show();
    window.ModeBox()->click();
    window.CancelButton()->click();
    QVERIFY(!window.isVisible() && !window.Edit());
    window.show();
    window.close();
    QVERIFY(!window.isVisible() && !window.Edit());
    QCOMPARE(Stored("dtchk", "INDEX_D"), std::string("absent"));
  }

  // C02, C03 and P all store their mode under "INDEX_C", so once C02 is saved in custom mode, new
  // C03 and P windows start with the mode box unticked. D03 reads "INDEX_D" and still starts
  // ticked. None of these windows is loaded with a code first.
  void savingOneWindowSetsTheModeOfItsFamily() {
    frmCheckINDEX_C02 c02;
    c02.LoadCheckSetting(1);
    c02.ModeBox()->click();
    BoxAnswer answer(QMessageBox::Ok);
    c02.OkButton()->click();
    for (const Factory& make : {Make<frmCheckINDEX_C03>(), Make<frmCheckINDEX_P>()})
      QVERIFY(!make()->ModeBox()->isChecked());
    frmCheckINDEX_D03 service;
    QVERIFY(service.ModeBox()->isChecked());
  }

  // A row gives the window, the code, whether to switch to custom mode first, the tab to reset,
  // the boxes the reset must tick and the boxes it must clear.
  void resetGivesTheEnabledBoxesOfOneTabTheirResetStates_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("cleared");
    QTest::newRow("C03 16 location") << Make<frmCheckINDEX_C03>() << 16 << true << 1
        << QStringList{"Sisetsu_Kldr"}
        << QStringList{"Land", "PlaceDW", "PlaceDE", "PlaceDN", "PlaceDS", "Kasen"};
    QTest::newRow("D03 14 location") << Make<frmCheckINDEX_D03>() << 14 << true << 1
        << QStringList{"Land"} << QStringList{"Sisetsu"};
    QTest::newRow("C02 5 orderer") << Make<frmCheckINDEX_C02>() << 5 << true << 2
        << QStringList{"Order1", "CompCode"} << QStringList{"Reserve"};
    // Locked boxes keep their states in standard mode; free ones are reset.
    QTest::newRow("C03 6 standard") << Make<frmCheckINDEX_C03>() << 6 << false << 0
        << QStringList{"DateData", "Nendo"} << QStringList{};
    QTest::newRow("P 9 orderer") << Make<frmCheckINDEX_P>() << 9 << true << 1
        << QStringList{"Order1", "OrderCode"} << QStringList{"Order2", "CompCode"};
  }
  void resetGivesTheEnabledBoxesOfOneTabTheirResetStates() {
    QFETCH(Factory, make);
    QFETCH(int, code);
    QFETCH(bool, custom);
    QFETCH(int, tab);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, cleared);
    auto window = Loaded(make, code);
    // Custom mode frees the boxes the standard locks, so in those rows the reset also covers boxes
    // that standard mode would keep fixed.
    if (custom) window->ModeBox()->click();
    // Turn every enabled box of the tab to the opposite of its reset state.
    for (const QString& value : ticked)
      if (window->Box(value.toStdString())->isEnabled())
        window->Box(value.toStdString())->setChecked(false);
    // Each enabled box in ticked is cleared and each box in cleared is ticked first, so the checks
    // after the reset pass only if the reset put them back. In the "C03 6 standard" row, Nendo is
    // locked and left alone, while the free DateData is cleared and must come back ticked.
    for (const QString& value : cleared) window->Box(value.toStdString())->setChecked(true);
    window->Tabs()->setCurrentIndex(tab);
    {
      BoxAnswer answer(QMessageBox::Ok);
      // Reset asks an information question that names the current tab's caption and has OK
      // preselected. Answering OK changes the boxes but stores nothing, so the mode stays absent.
      window->ResetButton()->click();
      QCOMPARE(answer.Seen().title, QStringLiteral("リセット"));
      QCOMPARE(answer.Seen().text, "'" + window->Tabs()->tabText(tab) + "' の設定をリセットします。");
      QCOMPARE(answer.Seen().icon, QMessageBox::Information);
      QCOMPARE(answer.Seen().preselected, QMessageBox::Ok);
    }
    for (const QString& value : ticked)
      QVERIFY2(window->Box(value.toStdString())->isChecked(), qPrintable(value));
    for (const QString& value : cleared)
      QVERIFY2(!window->Box(value.toStdString())->isChecked(), qPrintable(value));
    QCOMPARE(Stored("dtchk", "INDEX_C"), std::string("absent"));
  }

  // Answering the reset question with Cancel leaves the cleared DateData unticked, although the
  // question was shown.
  void resetAnsweredWithCancelChangesNothing() {
    frmCheckINDEX_C03 window;
    window.LoadCheckSetting(6);
    window.Box("DateData")->setChecked(false);
    BoxAnswer answer(QMessageBox::Cancel);
    window.ResetButton()->click();
    QVERIFY(answer.Seen().shown);
    QVERIFY(!window.Box("DateData")->isChecked());
  }

  // A row gives the C and D codes passed to ManagementSettingsWindow, the section where the chosen
  // window writes Contents, and the class that must open. A C code of 6 or 15 picks C03 or C02,
  // and a D code of 2 or 14 picks D02 or D03. D code 9, both codes set, or neither set all lead to
  // the P window.
  void theWizardOpensTheWindowOfTheDetectedCodes_data() {
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("section");  // where the window writes "Contents"
    QTest::addColumn<QString>("className");
    QTest::newRow("C 6") << 6 << 0 << "dtchk\\INDEX_C03" << "rv::checkui::frmCheckINDEX_C03";
    QTest::newRow("C 15") << 15 << 0 << "dtchk\\INDEX_C02" << "rv::checkui::frmCheckINDEX_C02";
    QTest::newRow("C 9") << 9 << 0 << "dtchk\\INDEX_P" << "rv::checkui::frmCheckINDEX_P";
    QTest::newRow("D 2") << 0 << 2 << "dtchk\\INDEX_D02" << "rv::checkui::frmCheckINDEX_D02";
    QTest::newRow("D 14") << 0 << 14 << "dtchk\\INDEX_D03" << "rv::checkui::frmCheckINDEX_D03";
    QTest::newRow("D 9") << 0 << 9 << "dtchk\\INDEX_P" << "rv::checkui::frmCheckINDEX_P";
    QTest::newRow("both") << 6 << 4 << "dtchk\\INDEX_P" << "rv::checkui::frmCheckINDEX_P";
    QTest::newRow("neither") << 0 << 0 << "dtchk\\INDEX_P" << "rv::checkui::frmCheckINDEX_P";
  }
  void theWizardOpensTheWindowOfTheDetectedCodes() {
    QFETCH(int, c);
    QFETCH(int, d);
    QFETCH(QString, section);
    QFETCH(QString, className);
    QWidget wizard;
    // With true, the run saves the standard without showing a window. Contents is stored "1", and
    // DJ01's CntReport is written only when the D code is 14.
    RunSettingsWindow(ManagementSettingsWindow(c, d), true, &wizard);
    QCOMPARE(Stored(section.toStdString(), "Contents"), std::string("1"));
    QCOMPARE(Stored("dtchk\\INDEX_DJ01", "CntReport") != "absent", d == 14);

    QString shown;
    // With false, the window opens modally and RunSettingsWindow does not return until it closes.
    // The timer is started first so that its lambda runs inside that modal loop. It records the
    // class and whether the wizard is the parent, then rejects the dialog, which ends the loop.
    QTimer::singleShot(50, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      shown = modal->metaObject()->className();
      if (modal->parentWidget() != &wizard) shown += " not owned by the wizard";
      static_cast<QDialog*>(modal)->reject();
    });
    RunSettingsWindow(ManagementSettingsWindow(c, d), false, &wizard);
    QCOMPARE(shown, className);
  }
};

// QTEST_MAIN provides main with an application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ManagementSettings)
#include "management_settings_qtest.moc"
