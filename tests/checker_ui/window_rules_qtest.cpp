// The rules every window of both programs follows: kept on the screen whatever its stored
// placement, Qt's own buttons in Japanese, and the column dialog's width rule.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "checker/engine/check_unit.h"
#include "checker/ui/data_check_report.h"
#include "checker/ui/set_cols.h"
#include "platform/settings.h"
#include "ui_test_support.h"
#include "widgets/translations.h"
#include "widgets/window_geometry.h"

class WindowRulesTest : public QObject {
  Q_OBJECT

  QTemporaryDir temp_;

 private slots:
  void initTestCase() {
    QVERIFY(temp_.isValid());
    rv::testing::UseFreshSettings(temp_);
  }

  void keptInside_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("kept");
    const QRect area(0, 0, 1280, 1000);
    QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
    QTest::newRow("above and left") << QRect(-500, -40, 400, 300) << QRect(0, 0, 400, 300);
    QTest::newRow("beyond right and bottom") << QRect(5000, 3000, 400, 300) << QRect(880, 700, 400, 300);
    QTest::newRow("larger than the screen") << QRect(-10, 20, 3000, 2000) << QRect(0, 0, 1280, 1000);
  }
  void keptInside() {
    QFETCH(QRect, frame);
    QFETCH(QRect, kept);
    QCOMPARE(rv::widgets::KeptInside(frame, QRect(0, 0, 1280, 1000)), kept);
  }

  // The report window's stored placement lies far off the screen: it opens on the screen,
  // with its frame (not only its client area) inside.
  void aStoredPlacementOffTheScreenIsBroughtBack() {
    for (auto [name, twips] : {std::pair{"Left", -30000}, std::pair{"Top", 90000},
                               std::pair{"Width", 9600}, std::pair{"Height", 6000}})
      rv::settings::WriteSetting("Rokuvia\\7.0", "dtchk", name, std::to_string(twips));
    rv::checkui::frmDataCheckReport report;
    report.show();
    QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_VERIFY(area.contains(report.frameGeometry()));
    QRect frame = report.frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                  .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                  .arg(frame.height()).arg(area.width()).arg(area.height())));
  }

  void qtButtonsSpeakJapanese() {
    QVERIFY(rv::widgets::InstallQtTranslations(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QVERIFY2(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")),
             qPrintable(box.button(QMessageBox::Yes)->text()));
    QVERIFY2(box.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")),
             qPrintable(box.button(QMessageBox::No)->text()));
    QVERIFY2(box.button(QMessageBox::Cancel)->text().contains(QStringLiteral("キャンセル")),
             qPrintable(box.button(QMessageBox::Cancel)->text()));
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Open);
    QVERIFY2(buttons.button(QDialogButtonBox::Save)->text().contains(QStringLiteral("保存")),
             qPrintable(buttons.button(QDialogButtonBox::Save)->text()));
  }

  // The width box and the list show the same width as it is typed; one outside the rule is
  // said at once, is not taken, and leaves the list when another row is chosen.
  void theColumnWidthShowsInTheListAsItIsTyped() {
    rv::checkui::frmSetCols dialog(rv::checkui::DefaultPhotoColumns(), nullptr);
    dialog.show();
    auto* width = dialog.findChild<QLineEdit*>("txtWidth");
    auto* list = dialog.findChild<QTreeWidget*>("lvwColumns");
    auto* rule = dialog.findChild<QLabel*>("lblWidthRule");
    width->selectAll();
    QTest::keyClicks(width, "45");
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("45"));
    QCOMPARE(dialog.Columns()[0].width, 45);
    QVERIFY(rule->text().isEmpty());
    QTest::keyClicks(width, "0");  // 450
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("450"));
    width->selectAll();
    QTest::keyClicks(width, "9");
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("9"));
    QCOMPARE(rule->text(), QStringLiteral("列の幅は 10 から 600 までの数値で入力してください。"));
    QCOMPARE(dialog.Columns()[0].width, 450);
    width->setText(QStringLiteral("700"));  // set whole, as an assistive tool does
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("700"));
    QVERIFY(!rule->text().isEmpty());
    list->setCurrentItem(list->topLevelItem(1));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("450"));
    QVERIFY(rule->text().isEmpty());
  }

  // A width outside 10 to 600 is never taken: OK warns and keeps the dialog open.
  void theColumnDialogTakesWidthsFrom10To600() {
    rv::checkui::frmSetCols dialog(rv::checkui::DefaultPhotoColumns(), nullptr);
    dialog.show();
    auto* width = dialog.findChild<QLineEdit*>("txtWidth");
    rv::testing::ModalAnswers answers;
    for (const char* typed : {"0", "999", "5"}) {
      width->clear();
      QTest::keyClicks(width, typed);
      QVERIFY(rv::checkui::IsColumnWidth(dialog.Columns()[0].width));
      answers.Box(QMessageBox::Ok);
      dialog.findChild<QPushButton*>("cmdOK")->click();
      QVERIFY(dialog.isVisible());
    }
    QCOMPARE(answers.Boxes().size(), 3);
    width->clear();
    QTest::keyClicks(width, "600");
    QCOMPARE(dialog.Columns()[0].width, 600);
    dialog.findChild<QPushButton*>("cmdOK")->click();
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
  }
};

QTEST_MAIN(WindowRulesTest)
#include "window_rules_qtest.moc"
