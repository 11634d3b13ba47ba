// The run-time error report from a pending error to the warning box on screen.
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <optional>

#include "common/error_report.h"
#include "widgets/error_report_box.h"

namespace {

// What the poll read off a message box, copied while the box was still open so the test can check
// it after ReportPendingError has returned.
struct SeenBox {
  QMessageBox::Icon icon;
  QString title;
  QString text;
  int buttons;
  QVariant helpFile;
  QVariant helpContext;
};

// Reports the pending error and closes the box it shows, if any; returns what the box held.
std::optional<SeenBox> ReportAndCloseBox() {
  // Stays empty unless a QMessageBox became the active modal widget; the timers can only fire
  // while an event loop runs inside ReportPendingError, as a modal box's does.
  std::optional<SeenBox> seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Nothing modal yet, or a modal widget that is not a QMessageBox: try again on the next tick.
    if (!box) return;
    seen = SeenBox{box->icon(), box->windowTitle(), box->text(),
                   static_cast<int>(box->buttons().size()), box->property("helpFile"),
                   box->property("helpContext")};
    // The tests expect a single button, so Ok is the one that closes the box.
    box->button(QMessageBox::Ok)->click();
  });
  poll.start();
  QTimer guard;  // never hang the suite on a box that the poll did not recognise
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (auto* box = QApplication::activeModalWidget()) box->close();
  });
  guard.start(5000);
  rv::ReportPendingError();
  return seen;
}

}  // namespace

class ErrorReportBox : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { rv::widgets::InstallErrorReportWindows(); }

  // Clears the pending error and pops every pushed override cursor, so one test's error or wait
  // cursor cannot reach the next.
  void cleanup() {
    rv::ClearError();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }

  void missingFileShowsAWarningTitledWithTheSourceAndRestoresThePointer() {
    // The cursor is pushed twice, and the test later expects no override cursor at all, so the
    // report must undo both levels.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Error number, description, source, help file and help context; the box shows its own
    // Japanese text for number 53 instead of the raised description.
    rv::RaiseError({53, "File not found", "RVXMLCHK", "/opt/help/RVVW50.chm", 1201});

    auto box = ReportAndCloseBox();
    QVERIFY(box);
    QCOMPARE(box->icon, QMessageBox::Warning);
    QCOMPARE(box->title, QStringLiteral("RVXMLCHK"));
    QCOMPARE(box->text, QStringLiteral("ファイルが見つかりません。"));
    QCOMPARE(box->buttons, 1);
    QCOMPARE(box->helpFile.toString(), QStringLiteral("/opt/help/RVVW50.chm"));
    QCOMPARE(box->helpContext.toLongLong(), 1201);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Reporting also clears the pending error.
    QCOMPARE(rv::Err().Number, 0L);
  }

  void dialogFileNameErrorShowsDescriptionThenHintOnTwoLines() {
    rv::RaiseError({20477, "ファイル名が無効です。", "rvvw70", "", 0});
    auto box = ReportAndCloseBox();
    QVERIFY(box);
    QCOMPARE(box->text.split('\n'),
             QStringList({QStringLiteral("ファイル名が無効です。"),
                          QStringLiteral("ファイル名、ディレクトリが正しいか確認して下さい。")}));
  }

  void nothingShownWhenNoBoxIsDue_data() {
    QTest::addColumn<long>("code");
    // Neither code shows a box, and both leave the wait cursor in place while still clearing the
    // error.
    QTest::newRow("no pending error") << 0L;
    QTest::newRow("cancelled file dialog") << 32755L;
  }

  void nothingShownWhenNoBoxIsDue() {
    QFETCH(long, code);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rv::RaiseError({code, "Cancel was selected.", "rvvw70", "", 0});

    QVERIFY(!ReportAndCloseBox());
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QCOMPARE(rv::Err().Number, 0L);
  }
};

QTEST_MAIN(ErrorReportBox)
#include "error_report_qtest.moc"
