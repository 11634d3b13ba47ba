// The disk-change dialog: its look, where it opens, what each way of closing it answers,
// the path box that selects its text on focus, and the folder button.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "tests/checker_ui/ui_test_support.h"
#include "widgets/replace_disk.h"

using rv::widgets::frmReplaceDisk;

class ReplaceDiskTest : public QObject {
  Q_OBJECT

 private slots:
  void looksAsTheViewerShowsIt() {
    frmReplaceDisk dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ディスクの交換"));
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(dialog.Message(), QStringLiteral("メディアを交換してください。"));
    QVERIFY(dialog.findChild<QLabel*>("lblMessage")->wordWrap());
    QVERIFY(!dialog.findChild<QLabel*>("imgIcon")->pixmap().isNull());
    auto* label = dialog.findChild<QLabel*>("lblPath");
    QCOMPARE(label->text(), QStringLiteral("読み込み元(&F):"));
    QCOMPARE(label->buddy(), dialog.findChild<QLineEdit*>("txtPath"));
    QVERIFY(!dialog.findChild<QToolButton*>("cmdFolder")->accessibleName().isEmpty());
    auto* resume = dialog.findChild<QPushButton*>("cmdResume");
    QCOMPARE(resume->text(), QStringLiteral("続行(&C)"));
    QVERIFY(resume->isDefault());
    QCOMPARE(dialog.findChild<QPushButton*>("cmdCancel")->text(), QStringLiteral("キャンセル"));
    dialog.SetMessage(QStringLiteral("一行目\r\n二行目"));
    QCOMPARE(dialog.Message(), QStringLiteral("一行目\n二行目"));

    // Centred across the screen, its top at a third of the height left free.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    rv::testing::Screenshot(dialog, "frmReplaceDisk");
    QRect area = dialog.screen()->availableGeometry();
    QRect frame = dialog.frameGeometry();
    QVERIFY(qAbs(frame.left() - (area.left() + (area.width() - frame.width()) / 2)) <= 1);
    QVERIFY(qAbs(frame.top() - (area.top() + (area.height() - frame.height()) / 3)) <= 1);
  }

  void eachWayOfClosingAnswers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("続行") << "cmdResume" << false;
    QTest::newRow("キャンセル") << "cmdCancel" << true;
    QTest::newRow("Escape") << "escape" << true;
    QTest::newRow("close box") << "close" << true;
    QTest::newRow("Enter") << "enter" << false;
  }
  void eachWayOfClosingAnswers() {
    QFETCH(QString, how);
    QFETCH(bool, cancel);
    frmReplaceDisk dialog;
    dialog.SetCancel(!cancel);
    dialog.SetPath(QStringLiteral("/media/cdrom"));
    rv::testing::ModalAnswers answers;
    answers.Dialog([how](QWidget* modal) {
      modal->findChild<QLineEdit*>("txtPath")->setText(QStringLiteral("/media/disc2"));
      if (how == "escape" || how == "enter")
        QTest::keyClick(modal, how == "escape" ? Qt::Key_Escape : Qt::Key_Return);
      else if (how == "close")
        modal->close();
      else
        modal->findChild<QPushButton*>(how)->click();
    });
    dialog.exec();
    QVERIFY(answers.Done());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.Cancel(), cancel);
    QCOMPARE(dialog.Path(), QStringLiteral("/media/disc2"));
  }

  void thePathBoxSelectsItsTextOnFocus() {
    frmReplaceDisk dialog;
    dialog.SetPath(QStringLiteral("/media/cdrom"));
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* path = dialog.findChild<QLineEdit*>("txtPath");
    path->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(path->selectedText(), QStringLiteral("/media/cdrom"));
  }

  // The browser is Qt's own whatever the platform theme offers, and the choice is typed into
  // its name box as a user would: QFileDialog::selectFile leaves that box alone while it has
  // the focus, which it gets as soon as the browser is active, so a test that chose with it
  // read the folder above the chosen one whenever the answer came after the activation.
  void theFolderButtonBrowsesFromThePath() {
    QTemporaryDir start, chosen;
    frmReplaceDisk dialog;
    dialog.SetPath(start.path());
    rv::testing::ModalAnswers answers;
    QString openedAt;
    answers.Dialog([&](QWidget* modal) {
      auto* browser = qobject_cast<QFileDialog*>(modal);
      QVERIFY(browser);
      QVERIFY(browser->testOption(QFileDialog::DontUseNativeDialog));
      openedAt = browser->directory().absolutePath();
      auto* name = browser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name);
      name->setFocus();
      name->setText(chosen.path());
      QMetaObject::invokeMethod(browser, "accept", Qt::DirectConnection);
    });
    dialog.show();
    dialog.findChild<QToolButton*>("cmdFolder")->click();
    QCOMPARE(openedAt, QDir(start.path()).absolutePath());
    QCOMPARE(QDir(dialog.Path()).absolutePath(), QDir(chosen.path()).absolutePath());
    // A browser closed without a choice leaves the path.
    answers.Dialog([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    dialog.findChild<QToolButton*>("cmdFolder")->click();
    QCOMPARE(QDir(dialog.Path()).absolutePath(), QDir(chosen.path()).absolutePath());
  }
};

QTEST_MAIN(ReplaceDiskTest)
#include "replace_disk_qtest.moc"
