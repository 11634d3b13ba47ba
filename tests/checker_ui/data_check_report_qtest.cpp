// The report window over a run's findings: its two lists, the counts, copy and save, the
// photo columns and their store, and closing that only hides.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "checker/engine/check_unit.h"
#include "checker/engine/findings.h"
#include "checker/ui/data_check_report.h"
#include "checker/ui/photo_columns.h"
#include "checker/ui/set_cols.h"
#include "platform/cp932.h"
#include "platform/settings.h"
#include "ui_test_support.h"
#include "widgets/error_report_box.h"
#include "widgets/window_geometry.h"

using rv::checkui::frmDataCheckReport;
using rv::checkui::PhotoColumns;

namespace {

// A run with findings of every source, one photo record, and a message holding a comma and
// quotes as the file-name rule writes it.
void FillRun(rv::check::CheckUnit& run) {
  using namespace rv::check;
  // Levels read as 1 = [注意], 2 = [警告], 3 = [エラー] in the lists and saved text. The last argument is
  // the serial the finding points at. The file-level finding has none and shows in neither list,
  // so the counts below come to 2 and 2.
  rv::ErrLogs& logs = run.ErrorLogs();
  AddFinding(logs, 3, "ファイルが見つかりません。", kFileLevel);
  AddFinding(logs, 2, "工事名称の入力文字数が最大数を超えています。", kManagementFile, 4);
  AddFinding(logs, 1, "発注者コードの日付の順番が正しくありません。", kSupplementFile, 7);
  // The comma and the quote in this message force CSV quoting, and the embedded quote is doubled
  // when saved.
  AddFinding(logs, 2, "写真ファイル名に Windows ファイル名の禁止文字([,] [\"])が使用されています。",
             kPhotoFile, 2);
  // Serial 0 matches no photo record, so this row's photo columns stay empty in the list and in
  // the saved file.
  AddFinding(logs, 3, "写真タイトルが入力されていません。", kPhotoFile, 0);
  rv::records::PicInfo3 photo;
  photo.Key = "2";
  photo.SerialNo = "2";
  photo.PicFileName = "P0000002.JPG";
  photo.Folder1 = "施工状況写真";
  // The CRLF is kept here to show that the list cell drops the CR and keeps only the LF.
  photo.PicFileTitle = "一行目\r\n二行目";
  run.PicInfos().Add(std::move(photo));
}

QTableView& List(frmDataCheckReport& report, const char* name) {
  // The lists are found by object name, so renaming lvwIndex or lvwPhoto in the window breaks
  // every test that uses this.
  return *report.findChild<QTableView*>(name);
}

QString Panel(frmDataCheckReport& report, const char* name) {
  return report.findChild<QLabel*>(name)->text();
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty bytes, so a failed save shows up as a mismatch
  // rather than a crash.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saves through the save dialog into path; the dialog is answered as it appears.
void SaveTo(frmDataCheckReport& report, const QString& path) {
  rv::testing::ModalAnswers answers;
  // The answer runs when the modal dialog appears inside SaveSelection. It fills the folder and
  // the "fileNameEdit" field of the widget-based QFileDialog, then accepts, so the save goes ahead
  // without a person.
  answers.Dialog([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    dialog->setDirectory(QFileInfo(path).absolutePath());
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
    QMetaObject::invokeMethod(dialog, "accept");
  });
  answers.Box(QMessageBox::Ok);  // the error box, when one comes
  report.SaveSelection();
}

}  // namespace

class DataCheckReportTest : public QObject {
  Q_OBJECT

  QTemporaryDir temp_;

 private slots:
  void initTestCase() {
    rv::testing::UseFreshSettings(temp_);
    rv::widgets::InstallErrorReportWindows();
  }
  // Runs before each test. Clearing the dtchk section drops the column layout, row heights and
  // placement that the last test stores, so each test starts from the defaults.
  void init() { rv::settings::DeleteSetting("Rokuvia\\7.0", "dtchk"); }

  void listsPrefixesKeysAndCounts() {
    rv::check::CheckUnit run;
    FillRun(run);
    frmDataCheckReport report;
    // With true as the first argument the message panel stays empty. With false, as in the
    // file-level test, it shows the jump hint.
    report.SetRun(true, run);
    report.CreateLog();
    report.show();
    rv::testing::Screenshot(report, "report");

    QCOMPARE(report.KojiErrorsCount(), 2);
    QCOMPARE(report.PicErrorsCount(), 2);
    auto& index = static_cast<rv::checkui::FindingListModel&>(*List(report, "lvwIndex").model());
    QCOMPARE(index.index(0, 0).data().toString(),
             QStringLiteral("[警告] 工事名称の入力文字数が最大数を超えています。"));
    QCOMPARE(index.index(1, 0).data().toString(),
             QStringLiteral("[注意](JS項目) 発注者コードの日付の順番が正しくありません。"));
    // Keys point back at the source: 4 is the management entry's serial, and the supplement
    // finding with serial 7 is keyed as -7 so the two sources stay apart.
    QCOMPARE(index.Key(0), 4);
    QCOMPARE(index.Key(1), -7);

    QAbstractItemModel& photos = *List(report, "lvwPhoto").model();
    // The default layout shows 10 photo columns. Column 1 is the file name and column 7 the title.
    QCOMPARE(photos.columnCount(), 10);
    QCOMPARE(photos.headerData(1, Qt::Horizontal).toString(), QStringLiteral("写真ファイル名"));
    QCOMPARE(photos.index(0, 1).data().toString(), QStringLiteral("P0000002.JPG"));
    QCOMPARE(photos.index(0, 7).data().toString(), QStringLiteral("一行目\n二行目"));
    QCOMPARE(photos.index(1, 1).data().toString(), QString());  // serial 0: no photo

    QCOMPARE(Panel(report, "pnlMessage"), QString());  // wizard runs offer no jump
    QCOMPARE(Panel(report, "pnlIndexCount"), QStringLiteral("工事 2 件"));
    QCOMPARE(Panel(report, "pnlPhotoCount"), QStringLiteral("写真 2 件"));
    // List type 1 is the default. The OPTION action is enabled only while it holds, and switching
    // to 0 disables it.
    QCOMPARE(report.ListType(), 1);
    QVERIFY(report.findChild<QAction*>("OPTION")->isEnabled());
    report.SetListType(0);
    QVERIFY(!report.findChild<QAction*>("OPTION")->isEnabled());
    QVERIFY(!report.findChild<QAction*>("JUMP")->isEnabled());
  }

  // Counts of thousands read with their separators, as 20,000 photos do.
  void countsAreGroupedByThousands() {
    rv::check::CheckUnit run;
    // 1001 and 1234 each cross a thousand, so both panels must show one group separator.
    for (int i = 0; i < 1001; ++i)
      rv::check::AddFinding(run.ErrorLogs(), 2, "工事名称が入力されていません。", rv::check::kManagementFile, 4);
    for (int i = 0; i < 1234; ++i)
      rv::check::AddFinding(run.ErrorLogs(), 1, "写真タイトルが入力されていません。", rv::check::kPhotoFile, 0);
    frmDataCheckReport report;
    report.SetRun(true, run);
    report.CreateLog();
    QCOMPARE(Panel(report, "pnlIndexCount"), QStringLiteral("工事 1,001 件"));
    QCOMPARE(Panel(report, "pnlPhotoCount"), QStringLiteral("写真 1,234 件"));
  }

  void onlyFileLevelFindingsLeaveBothListsEmpty() {
    rv::check::CheckUnit run;
    rv::check::AddFinding(run.ErrorLogs(), 3, "ファイルが見つかりません。", rv::check::kFileLevel);
    frmDataCheckReport report;
    report.SetRun(false, run);
    report.CreateLog();
    QCOMPARE(report.KojiErrorsCount(), 0);
    QCOMPARE(report.PicErrorsCount(), 0);
    // With no rows the count panels are blank, not "0 件".
    QCOMPARE(Panel(report, "pnlIndexCount"), QString());
    QCOMPARE(Panel(report, "pnlPhotoCount"), QString());
    QCOMPARE(Panel(report, "pnlMessage"),
             QStringLiteral(" リストをダブルクリックすると該当箇所へジャンプします。"));
  }

  void copyAndSaveTheChosenRows() {
    rv::check::CheckUnit run;
    FillRun(run);
    frmDataCheckReport report;
    report.SetRun(true, run);
    report.CreateLog();
    report.show();
    QTableView& photos = List(report, "lvwPhoto");
    photos.setFocus();

    // Nothing chosen: nothing copied, and saving says there is nothing to save.
    QApplication::clipboard()->setText("before");
    QTest::keyClick(&photos, Qt::Key_C, Qt::ControlModifier);
    // Copying with nothing chosen still replaces the clipboard, leaving it empty rather than
    // keeping "before".
    QCOMPARE(QApplication::clipboard()->text(), QString());
    {
      rv::testing::ModalAnswers answers;
      answers.Box(QMessageBox::Ok);
      report.SaveSelection();
      QCOMPARE(answers.Boxes().size(), 1);
      QCOMPARE(answers.Boxes()[0].title, QStringLiteral("データがありません"));
      QCOMPARE(answers.Boxes()[0].text, QStringLiteral("保存するデータがありません。"));
    }

    // Ctrl+A selects both rows. Ctrl+Insert copies just as Ctrl+C does.
    QTest::keyClick(&photos, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&photos, Qt::Key_Insert, Qt::ControlModifier);
    QStringList copied = QApplication::clipboard()->text().split('\n');
    // The text splits into three pieces: row 0 up to the title's LF, the rest of row 0, and row 1,
    // with no trailing newline. The first piece holds columns 0 to 7, hence 7 tabs.
    QCOMPARE(copied.size(), 3);  // the title's second line stays inside its quoted cell
    QVERIFY(copied[0].startsWith(QStringLiteral("\"[警告] 写真ファイル名に Windows")));
    QCOMPARE(copied[0].count('\t'), 7);

    QString path = QDir(temp_.path()).filePath("report.CSV");
    SaveTo(report, path);
    QByteArray saved = ReadAll(path);
    QString savedText = QString::fromStdString(rv::cp932::ToUtf8(saved.toStdString()));
    // In the saved CSV, fields are comma-separated and rows end in CRLF. A field with a comma,
    // quote or LF is quoted, with inner quotes doubled. Ten columns give nine commas on each row,
    // and the serial-0 row leaves eight empty photo fields.
    QCOMPARE(savedText, QStringLiteral(
        "\"[警告] 写真ファイル名に Windows ファイル名の禁止文字([,] [\"\"])が使用されています。\","
        "P0000002.JPG,施工状況写真,,,,,\"一行目\n二行目\",,\r\n"
        "[エラー] 写真タイトルが入力されていません。,,,,,,,,,\r\n"));
    // Encoding the decoded text back to CP932 must give exactly the saved bytes, so the file is
    // written in CP932 with nothing added.
    QCOMPARE(saved, QByteArray::fromStdString(rv::cp932::FromUtf8(savedText.toStdString())));
  }

  // The save dialog opens outside the delivery: the user's documents (or home) folder at
  // first, then the folder of the last saved list; a path inside the delivery is refused.
  void theSaveDialogStartsOutsideTheDelivery() {
    rv::check::CheckUnit run;
    FillRun(run);
    QString delivery = QDir(temp_.path()).filePath("delivery");
    QDir().mkpath(delivery);
    // PathRoot marks the delivery folder that the save must stay out of.
    run.PathRoot = delivery.toStdString();
    frmDataCheckReport report;
    report.SetRun(true, run);
    report.CreateLog();
    report.show();
    List(report, "lvwPhoto").selectAll();
    auto openedAt = [&report] {
      QString folder;
      rv::testing::ModalAnswers answers;
      answers.Dialog([&folder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        folder = dialog->directory().absolutePath();
        // Rejecting the dialog records where it opened without saving anything.
        dialog->reject();
      });
      report.SaveSelection();
      return folder;
    };
    QString first = openedAt();
    // The appended slashes make "delivery" itself count as inside while a sibling such as
    // "delivery2" does not.
    QVERIFY2(!first.isEmpty() && !(first + "/").startsWith(delivery + "/"), qPrintable(first));
    {
      rv::testing::ModalAnswers answers;
      answers.Box(QMessageBox::Ok);
      // SaveSelectionTo takes the path directly. A path under PathRoot brings one box and writes
      // no file.
      report.SaveSelectionTo(delivery + "/report.CSV");
      QCOMPARE(answers.Boxes().size(), 1);
      QVERIFY(answers.Boxes()[0].text.startsWith(QStringLiteral("提出データのフォルダには保存できません。")));
    }
    QVERIFY(!QFile::exists(delivery + "/report.CSV"));
    QString elsewhere = QDir(temp_.path()).filePath("reports");
    QDir().mkpath(elsewhere);
    SaveTo(report, elsewhere + "/list.CSV");
    QVERIFY(QFile::exists(elsewhere + "/list.CSV"));
    // After a save, the next dialog opens in the folder that was last saved to.
    QCOMPARE(openedAt(), QFileInfo(elsewhere).absoluteFilePath());
  }

  void savingWhereNothingMayBeWrittenSaysSoAndTheWindowGoesOn() {
    rv::check::CheckUnit run;
    FillRun(run);
    frmDataCheckReport report;
    report.SetRun(true, run);
    report.CreateLog();
    report.show();
    QString locked = QDir(temp_.path()).filePath("locked");
    QDir().mkpath(locked);
    // 0555 leaves the folder readable but not writable for a normal user.
    chmod(locked.toLocal8Bit().constData(), 0555);
    // An administrator writes anywhere but into the kernel's own folder.
    if (access(locked.toLocal8Bit().constData(), W_OK) == 0) locked = "/proc";
    List(report, "lvwPhoto").selectAll();
    rv::testing::ModalAnswers answers;
    answers.Box(QMessageBox::Ok);
    // The failed write must bring one warning box, leave no file, and keep the window shown and
    // usable.
    report.SaveSelectionTo(locked + "/report.CSV");
    QCOMPARE(answers.Boxes().size(), 1);
    QCOMPARE(answers.Boxes()[0].icon, QMessageBox::Warning);
    QVERIFY2(answers.Boxes()[0].text.startsWith(QStringLiteral("指定されたファイルを上書きできません。")),
             qPrintable(answers.Boxes()[0].text));
    QVERIFY(!QFile::exists(locked + "/report.CSV"));
    QVERIFY(report.isVisible() && report.isEnabled());
    // The original path is rebuilt because `locked` may now be /proc. Restoring write permission
    // lets the temporary folder be removed.
    chmod(QDir(temp_.path()).filePath("locked").toLocal8Bit().constData(), 0755);
  }

  void photoColumnsRoundTripAndFallBackToTheDefaults_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("kept");
    PhotoColumns edited = rv::checkui::DefaultPhotoColumns();
    // Swapping entries 0 and 5 puts the column of kind 5 first. Its width becomes 333 and column 1
    // is made visible, giving a layout that differs from the defaults.
    std::swap(edited[0], edited[5]);
    edited[0].width = 333;
    edited[1].visible = true;
    auto bytes = [](const PhotoColumns& columns) {
      return QByteArray::fromStdString(rv::checkui::PhotoColumnsBytes(columns));
    };
    QTest::newRow("edited layout") << bytes(edited) << true;
    PhotoColumns duplicated = edited;
    // Each rejected row breaks one rule the reader keeps: every kind once, at least one visible
    // column, and a non-zero width.
    duplicated[2].kind = duplicated[3].kind;
    QTest::newRow("a kind twice") << bytes(duplicated) << false;
    PhotoColumns hidden = edited;
    for (auto& column : hidden) column.visible = false;
    QTest::newRow("nothing visible") << bytes(hidden) << false;
    PhotoColumns narrow = edited;
    for (auto& column : narrow) column.width = 0;
    QTest::newRow("no width") << bytes(narrow) << false;
    // At 28 bytes per record, left(616) keeps 22 whole records, fewer than the layout holds, and
    // that is refused.
    QTest::newRow("22 records") << bytes(edited).left(22 * 28) << false;
    QTest::newRow("nothing stored") << QByteArray() << false;
  }
  void photoColumnsRoundTripAndFallBackToTheDefaults() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, kept);
    // The bytes go straight into CheckPhotoCols, where ReadPhotoColumns looks for the layout.
    rv::settings::WriteBinarySetting("Rokuvia\\7.0", "dtchk", "CheckPhotoCols",
                                     stored.toStdString());
    PhotoColumns read = rv::checkui::ReadPhotoColumns();
    if (!kept) {
      // Any rejected layout reads back as the defaults, byte for byte.
      QCOMPARE(rv::checkui::PhotoColumnsBytes(read),
               rv::checkui::PhotoColumnsBytes(rv::checkui::DefaultPhotoColumns()));
      return;
    }
    QCOMPARE(QByteArray::fromStdString(rv::checkui::PhotoColumnsBytes(read)), stored);
    // Kind 5 comes first because of the swap. Its caption number and single-line flag travel with
    // it, and the width is the edited 333.
    QCOMPARE(read[0].kind, 5);
    QCOMPARE(read[0].captionNumber, 2506);
    QVERIFY(!read[0].multiLine);
    QCOMPARE(read[0].width, 333);
  }

  // The column dialog moves, hides and sizes columns; OK rebuilds the photo list, and the
  // layout, row heights and placement are stored when the window goes.
  void columnDialogAndWhatTheWindowKeeps() {
    rv::check::CheckUnit run;
    FillRun(run);
    {
      frmDataCheckReport report;
      report.SetRun(true, run);
      report.CreateLog();
      report.show();
      rv::testing::ModalAnswers answers;
      answers.Dialog([](QWidget* modal) {
        auto* dialog = qobject_cast<rv::checkui::frmSetCols*>(modal);
        QVERIFY(dialog);
        rv::testing::Screenshot(*dialog, "set-cols");
        auto* list = dialog->findChild<QTreeWidget*>("lvwColumns");
        auto* up = dialog->findChild<QPushButton*>("cmdUp");
        auto* down = dialog->findChild<QPushButton*>("cmdDown");
        auto* show = dialog->findChild<QPushButton*>("cmdShow");
        auto* hide = dialog->findChild<QPushButton*>("cmdHide");
        // With the first item current, Up is disabled and Down enabled. That column is visible, so
        // only Hide is enabled.
        QVERIFY(!up->isEnabled() && down->isEnabled());
        QVERIFY(!show->isEnabled() && hide->isEnabled());
        list->setCurrentItem(list->topLevelItem(1));  // シリアル番号, hidden
        // Item 1, the serial-number column, starts hidden, which flips which of Show and Hide is
        // enabled.
        QVERIFY(show->isEnabled() && !hide->isEnabled());
        show->click();
        // Show makes the serial column visible, and Up then moves it to the top.
        up->click();  // now first
        auto* width = dialog->findChild<QLineEdit*>("txtWidth");
        width->clear();
        // The width field drops the x, so "57x9" becomes 579, and the list mirrors it in its
        // second column.
        QTest::keyClicks(width, "57x9");  // digits only
        QCOMPARE(width->text(), QStringLiteral("579"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("579"));
        dialog->findChild<QPushButton*>("cmdOK")->click();
      });
      report.EditColumns();
      QAbstractItemModel& photos = *List(report, "lvwPhoto").model();
      // After OK the list is rebuilt with 11 columns, the serial column first at width 579. The
      // finding count stays 2.
      QCOMPARE(photos.columnCount(), 11);
      QCOMPARE(photos.headerData(0, Qt::Horizontal).toString(), QStringLiteral("シリアル番号"));
      QCOMPARE(photos.index(0, 0).data().toString(), QStringLiteral("2"));
      QCOMPARE(report.PicErrorsCount(), 2);
      QCOMPARE(List(report, "lvwPhoto").columnWidth(0), 579);

      // Resizing row 0 sets the height of every row, as row 1 shows.
      List(report, "lvwPhoto").verticalHeader()->resizeSection(0, 40);  // as by the mouse
      QCOMPARE(List(report, "lvwPhoto").rowHeight(1), 40);
      report.setGeometry(100, 80, 700, 400);

      QSignalSpy hidden(&report, &frmDataCheckReport::ListHide);
      // Closing only hides the window and emits ListHide once; the object lives on until the block
      // ends.
      report.close();
      QVERIFY(!report.isVisible());
      QCOMPARE(hidden.count(), 1);
    }
    // By the time the window is destroyed, the layout has been stored with the serial column (kind
    // 1) first at width 579. CheckPhotoRows holds 40, and CheckIndexRows 0 for the untouched index
    // list.
    PhotoColumns stored = rv::checkui::ReadPhotoColumns();
    QCOMPARE(stored[0].kind, 1);
    QCOMPARE(stored[0].width, 579);
    QVERIFY(stored[0].visible);
    auto setting = [](const char* name) {
      return rv::settings::ReadSetting("Rokuvia\\7.0", "dtchk", name);
    };
    QCOMPARE(setting("CheckPhotoRows"), std::string("40"));
    QCOMPARE(setting("CheckIndexRows"), std::string("0"));
    // The width is stored in twips, converted from the 700 pixels set above, and State 0 goes with
    // it.
    QCOMPARE(setting("Width"), std::to_string(rv::widgets::PixelsToTwips(700)));
    QCOMPARE(setting("State"), std::string("0"));

    // A new window reads the stored settings back, taking width 700 and 40-pixel rows.
    frmDataCheckReport again;
    QCOMPARE(again.width(), 700);
    QCOMPARE(List(again, "lvwPhoto").verticalHeader()->defaultSectionSize(), 40);
  }
};

// QTEST_MAIN creates the application and runs each private slot, with init before every test and
// the _data rows feeding their test.
QTEST_MAIN(DataCheckReportTest)
#include "data_check_report_qtest.moc"
