// The warning about a management file below the root of a delivery disc.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "ui_test_support.h"
#include "widgets/media_check_msg.h"

class MediaCheckMsgTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the folder holding the management file and the lines expected for the folders
  // between the disc root and that folder, each written as "[ name ]".
  void foldersBetweenTheRootAndTheFile_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("lines");
    // A single folder below the root gives a single bracketed line.
    QTest::newRow("one") << "/media/cdrom/提出" << QStringList{"[ 提出 ]"};
    QTest::newRow("three") << "/media/cdrom/a/b/c" << QStringList{"[ a ]", "[ b ]", "[ c ]"};
    // At most three folders are named: with a fourth folder below the root, the fourth line is the
    // "・・・など" marker instead of "[ d ]".
    QTest::newRow("more") << "/media/cdrom/a/b/c/d"
                          << QStringList{"[ a ]", "[ b ]", "[ c ]", "       ・・・など"};
    // A file already at the root has no folders in between, so the list is empty.
    QTest::newRow("the root") << "/media/cdrom" << QStringList{};
  }
  void foldersBetweenTheRootAndTheFile() {
    QFETCH(QString, folder);
    QFETCH(QStringList, lines);
    // The second argument is the disc root, which is stripped from the front of the folder before
    // the remaining names are split into lines.
    QCOMPARE(rv::widgets::MisplacedFolderLines(folder, "/media/cdrom"), lines);
  }

  void namesTheFileWhereItIsAndWhereItBelongs() {
    rv::widgets::frmMediaCheckMsg message;
    // The file lies one folder below the root, so the expected texts name that one folder and the
    // root-level path where the file belongs.
    message.SetRootFile("/media/cdrom/提出データ/INDEX_C.XML", "/media/cdrom");
    message.show();
    // Only writes a picture when RV_SCREENSHOTS names a folder, so the test runs the same without
    // it.
    rv::testing::Screenshot(message, "media-check-msg");
    QCOMPARE(message.windowTitle(), QStringLiteral("Rokuvia 7.0XMLビューア"));
    QCOMPARE(message.findChild<QLabel*>("lblTitle")->text(),
             QStringLiteral("管理ファイル [ INDEX_C.XML ] ファイルが\nCD-Rのルートに保存されていません"));
    QCOMPARE(message.findChild<QLabel*>("lblContentsOnly")->text(),
             QStringLiteral("[ 提出データ ] フォルダ内の内容のみをCD-Rへ書き込む必要があります。"));
    // txtWrong shows the path exactly as passed in, and txtRight shows the root joined with the
    // file name alone, with "提出データ" dropped.
    QCOMPARE(message.findChild<QLineEdit*>("txtWrong")->text(),
             QStringLiteral("/media/cdrom/提出データ/INDEX_C.XML"));
    QCOMPARE(message.findChild<QLineEdit*>("txtRight")->text(),
             QStringLiteral("/media/cdrom/INDEX_C.XML"));
  }
};

QTEST_MAIN(MediaCheckMsgTest)
#include "media_check_msg_qtest.moc"
