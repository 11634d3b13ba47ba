// The standards dialog: the names of the open delivery's standards in read-only boxes, and OK.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/checker_ui/ui_test_support.h"
#include "viewer/ui/standard_version/frm_standard_version.h"

class StandardVersionTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheNamesAndClosesWithOk() {
    // Codes 6 and 9 are shown as the names IndexCName and PhotoName give for them.
    rv::detection::VersionCodes codes;
    codes.IndexC = 6;
    codes.Photo = 9;
    rv::viewer::frmStandardVersion dialog(codes);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("XML情報"));
    QCOMPARE(dialog.findChild<QLabel*>("lblHeading")->text(), QStringLiteral("適用基準"));
    auto* management = dialog.findChild<QLineEdit*>("txtManagement");
    auto* photo = dialog.findChild<QLineEdit*>("txtPhoto");
    QVERIFY(management->isReadOnly() && photo->isReadOnly());
    QCOMPARE(management->text().toStdString(), rv::detection::IndexCName(6));
    QCOMPARE(photo->text().toStdString(), rv::detection::PhotoName(9));
    // Guards against a match of two empty strings passing the name checks.
    QVERIFY(!management->text().isEmpty());
    rv::testing::Screenshot(dialog, "standard-version");
    QTest::keyClick(&dialog, Qt::Key_Escape);  // OK is the cancel button too
    QVERIFY(!dialog.isVisible());
    // After Escape the dialog can be shown again, and OK then ends it accepted.
    dialog.show();
    dialog.findChild<QPushButton*>("cmdOK")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }
};

QTEST_MAIN(StandardVersionTest)
#include "standard_version_qtest.moc"
