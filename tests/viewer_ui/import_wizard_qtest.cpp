// The import wizard driven as a user drives it: page 1 to 5 on generated deliveries, the
// chooser, the import without pages, a cancel request during the reading, a delivery that
// vanishes while it is read and one whose standard is not recognised.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <filesystem>

#include "platform/database.h"
#include "platform/settings.h"
#include "tests/checker_ui/ui_test_support.h"
#include "viewer/db/work_folder.h"
#include "viewer/ui/import_wizard/frm_import_xml.h"
#include "viewer/ui/import_wizard/xml_import.h"
#include "widgets/error_report_box.h"
#include "widgets/path_chooser.h"

using rv::testing::ModalAnswers;
using rv::viewer::frmImportXML;
using rv::viewer::ImportPage;

namespace {

template <class T>
T* Child(QWidget& window, const char* name) {
  T* child = window.findChild<T*>(name);
  if (child == nullptr) qFatal("no child %s", name);
  return child;
}

QPushButton* Button(QWidget& window, const char* name) { return Child<QPushButton>(window, name); }

QString Log(frmImportXML& wizard) { return Child<QPlainTextEdit>(wizard, "txtLog")->toPlainText(); }

long long CountRows(const std::string& database, const char* table) {
  rv::sql::Database db;
  if (!rv::sql::Succeeded(db.Open(database, rv::sql::OpenMode::kReadOnly))) return -1;
  rv::sql::Statement count = db.Prepare(std::string("SELECT COUNT(*) FROM ") + table + ";");
  return count.Next() ? count.Int(0) : -1;
}

// Removes the work folders the imports make.
struct WorkFolders {
  std::vector<std::string> folders;
  ~WorkFolders() {
    for (const std::string& folder : folders) rv::db::DeleteWorkFolder(folder);
  }
};

}  // namespace

class ImportWizardTest : public QObject {
  Q_OBJECT

  QTemporaryDir temp_;
  QString construction_, photoOnly_, photoOnly05_, noPhotoFile_, many_, unknown_;
  WorkFolders made_;

  QString Fresh(const QString& name, const QStringList& arguments) {
    QString out = QDir(temp_.path()).filePath(name);
    if (!rv::testing::Generate(out, arguments)) qFatal("deliverygen failed");
    return out;
  }

  // Page 2 with path typed, then Next (the checker offer answered No) to page 3 and 4.
  void ReadFromSourcePage(frmImportXML& wizard, ModalAnswers& answers, const QString& path) {
    Button(wizard, "cmdNext")->click();
    Child<QLineEdit>(wizard, "txtPath")->setText(path);
    answers.Box(QMessageBox::No);
    Button(wizard, "cmdNext")->click();
    QCOMPARE(wizard.CurrentPage(), ImportPage::kConfirm);
    Button(wizard, "cmdNext")->click();
  }

  void Keep(const frmImportXML& wizard) { made_.folders.push_back(wizard.Result().WorkFolder); }

 private slots:
  void initTestCase() {
    rv::testing::CancelDiskPrompts();
    QVERIFY(temp_.isValid());
    rv::testing::UseFreshSettings(temp_);
    qputenv("TMPDIR", temp_.path().toUtf8());
    rv::widgets::InstallErrorReportWindows();
    construction_ = Fresh("construction", {"--main", "INDE_C03", "--photos", "4", "--no-images"});
    photoOnly_ = Fresh("photo-only", {"--photo", "PHOTO03", "--photos", "2", "--no-images"});
    photoOnly05_ = Fresh("photo-only-05", {"--photo", "PHOTO05", "--photos", "2", "--no-images"});
    noPhotoFile_ = Fresh("no-photo", {"--main", "INDE_C03", "--photo", "none"});
    many_ = Fresh("many", {"--main", "INDE_C03", "--photos", "20000", "--no-images"});
    unknown_ = Fresh("unknown", {"--photo", "PHOTO09", "--photos", "2", "--no-images"});
  }

  void cleanup() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }

  // A new user: page 1 to 5 on a construction delivery; the delivery is detected and shown,
  // remembered, summarised, read, and the log says it was read without errors.
  void pagesOneToFive() {
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    QCOMPARE(wizard.windowTitle(), QStringLiteral("提出データを読込む"));
    QCOMPARE(wizard.CurrentPage(), ImportPage::kWelcome);
    QVERIFY(!Button(wizard, "cmdBack")->isVisible());
    QCOMPARE(Button(wizard, "cmdNext")->text(), QStringLiteral("次へ(&N) >"));
    rv::testing::Screenshot(wizard, "import-1");
    Button(wizard, "cmdNext")->click();
    QCOMPARE(wizard.CurrentPage(), ImportPage::kSource);
    QVERIFY(Button(wizard, "cmdBack")->isVisible());
    QVERIFY(!Button(wizard, "cmdNext")->isEnabled());  // nothing chosen yet

    QLineEdit& path = *Child<QLineEdit>(wizard, "txtPath");
    path.setText(construction_ + "/INDEX_C.XML");
    QVERIFY(Button(wizard, "cmdNext")->isEnabled());
    QTest::keyClick(&path, Qt::Key_Return);
    QCOMPARE(Child<QGroupBox>(wizard, "fraXml")->title(), QStringLiteral("工事情報:"));
    QCOMPARE(Child<QLabel>(wizard, "lblCaption1")->text(), QStringLiteral("工事番号:"));
    QVERIFY(!Child<QLabel>(wizard, "lblValue0")->text().isEmpty());
    QVERIFY(!Child<QLabel>(wizard, "lblValue2")->text().isEmpty());
    rv::testing::Screenshot(wizard, "import-2");

    answers.Box(QMessageBox::No);  // the checker is not started
    Button(wizard, "cmdNext")->click();
    QCOMPARE(answers.Boxes().size(), 1);
    QCOMPARE(answers.Boxes()[0].text,
             QStringLiteral("提出データが基準（案）に準拠しているかチェックしますか？"));
    QCOMPARE(QString::fromStdString(rv::settings::ReadSetting("RokuviaXMLビューア7.0", "Common",
                                                              "RecentImport")),
             construction_);
    QCOMPARE(wizard.CurrentPage(), ImportPage::kConfirm);
    QString summary = Child<QPlainTextEdit>(wizard, "txtSummary")->toPlainText();
    QVERIFY2(summary.startsWith(QStringLiteral("適用基準: ") +
                                Child<QLabel>(wizard, "lblValue0")->text() + "\n\n工事番号:"),
             qPrintable(summary));
    QVERIFY(summary.contains(QStringLiteral("\n工期終了日:")));
    QVERIFY(summary.endsWith(QStringLiteral("\n\n読込元 : ") + construction_ + "/INDEX_C.XML"));
    rv::testing::Screenshot(wizard, "import-3");

    Button(wizard, "cmdNext")->click();
    QCOMPARE(wizard.CurrentPage(), ImportPage::kReading);
    QVERIFY(!Button(wizard, "cmdNext")->isVisible() && !Button(wizard, "cmdBack")->isVisible());
    rv::testing::Screenshot(wizard, "import-4");
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), ImportPage::kFinish, 60000);
    Keep(wizard);
    QCOMPARE(Log(wizard), QStringLiteral("提出データの読込みは正常に終了しました。\n\n"));
    QCOMPARE(Button(wizard, "cmdCancel")->text(), QStringLiteral("完了(&F)"));
    QCOMPARE(Child<QProgressBar>(wizard, "prgProgress")->value(), 100);
    rv::testing::Screenshot(wizard, "import-5");
    const rv::import::ReadingResult& result = wizard.Result();
    QCOMPARE(CountRows(result.FileName, "tPicInfo"), 4);
    QCOMPARE(QString::fromStdString(result.MediaDir), construction_);
    QCOMPARE(wizard.Codes().IndexC, 6);

    Button(wizard, "cmdCancel")->click();  // 完了 closes without a question
    QVERIFY(!wizard.isVisible());
    QVERIFY(!wizard.Canceled());
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY(answers.Done());
  }

  // Back never goes before page 1; キャンセル on pages 1 to 3 asks, and No stays.
  void backAndTheCancelQuestion() {
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdBack")->click();
    QCOMPARE(wizard.CurrentPage(), ImportPage::kWelcome);
    answers.Box(QMessageBox::No);
    Button(wizard, "cmdCancel")->click();
    QVERIFY(wizard.isVisible());
    QCOMPARE(answers.Boxes().last().text,
             QStringLiteral("提出データの読込みは完了していません。\n作業を中止しますか？"));
    QCOMPARE(answers.Boxes().last().icon, QMessageBox::Information);
    answers.Box(QMessageBox::Yes);
    QTest::keyClick(&wizard, Qt::Key_Escape);
    QVERIFY(!wizard.isVisible());
    QVERIFY(wizard.Canceled());
    QVERIFY(wizard.Result().FileName.empty());
  }

  // Enter alone takes a user from page 1 to the end: each page's default button is 次へ, on the
  // last page 完了; in the path box Enter detects and stays; on a focused button it presses
  // that button.
  void enterPressesTheDefaultButtonOfEachPage() {
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    auto enterOnPage = [&wizard] {
      QTest::keyClick(wizard.findChild<QWidget*>(QStringLiteral("page%1").arg(int(wizard.CurrentPage()))),
                      Qt::Key_Return);
    };
    QVERIFY(Button(wizard, "cmdNext")->isDefault());
    enterOnPage();
    QCOMPARE(wizard.CurrentPage(), ImportPage::kSource);
    QVERIFY(Button(wizard, "cmdNext")->isDefault());
    Button(wizard, "cmdBack")->setFocus();
    QTest::keyClick(Button(wizard, "cmdBack"), Qt::Key_Return);
    QCOMPARE(wizard.CurrentPage(), ImportPage::kWelcome);
    enterOnPage();

    QLineEdit& path = *Child<QLineEdit>(wizard, "txtPath");
    path.setText(construction_);
    path.setFocus();
    QTest::keyClick(&path, Qt::Key_Return);
    QCOMPARE(wizard.CurrentPage(), ImportPage::kSource);
    QVERIFY(!Child<QLabel>(wizard, "lblValue2")->text().isEmpty());
    answers.Box(QMessageBox::No);  // the checker is not started
    enterOnPage();
    QCOMPARE(wizard.CurrentPage(), ImportPage::kConfirm);
    QVERIFY(Button(wizard, "cmdNext")->isDefault());
    enterOnPage();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), ImportPage::kFinish, 60000);
    Keep(wizard);
    QVERIFY(Button(wizard, "cmdCancel")->isDefault());
    QVERIFY(!Button(wizard, "cmdNext")->isDefault());
    enterOnPage();
    QVERIFY(!wizard.isVisible());
    QVERIFY(!wizard.Canceled());
    QVERIFY(answers.Done());
  }

  // Yes to the checker offer when no checker lies beside the program: the failure is said and
  // the wizard goes on to page 3.
  void checkerOfferWithoutAChecker() {
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    Button(wizard, "cmdNext")->click();
    Child<QLineEdit>(wizard, "txtPath")->setText(construction_);
    answers.Box(QMessageBox::Yes);
    answers.Box(QMessageBox::Ok);
    Button(wizard, "cmdNext")->click();
    QVERIFY(answers.Done());
    QCOMPARE(answers.Boxes().size(), 2);
    QCOMPARE(answers.Boxes()[1].text, QStringLiteral("XMLチェックウィザードを開始できませんでした。"));
    QCOMPARE(wizard.CurrentPage(), ImportPage::kConfirm);
  }

  // 選択: the chosen file stands for its folder; a delivery without a photo file is warned of.
  void chooserAndTheMissingPhotoFile() {
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    Button(wizard, "cmdNext")->click();
    QString chosen = noPhotoFile_ + "/INDEX_C.XML";
    QString title;
    answers.Dialog([&](QWidget* modal) {
      auto* chooser = qobject_cast<rv::widgets::FolderOrFileDialog*>(modal);
      QVERIFY(chooser != nullptr);
      title = chooser->windowTitle();
      chooser->SelectPath(chosen);
      chooser->accept();
    });
    answers.Box(QMessageBox::Ok);
    Button(wizard, "cmdSelect")->click();
    QVERIFY(answers.Done());
    QVERIFY(title.startsWith(QStringLiteral("INDEX_C や INDEX_D など XML ファイル")));
    QCOMPARE(Child<QLineEdit>(wizard, "txtPath")->text(), chosen);
    QCOMPARE(Child<QGroupBox>(wizard, "fraXml")->title(), QStringLiteral("工事情報:"));
    QCOMPARE(answers.Boxes().size(), 1);
    QCOMPARE(answers.Boxes()[0].text,
             QStringLiteral("写真管理ファイル「PHOTO.XML」が見つかりませんでした。　\n"
                            "写真のデータが含まれているメディアを挿入 または 選択してください。 "));

    // Cancelling the chooser keeps the path that was there.
    answers.Dialog([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Button(wizard, "cmdSelect")->click();
    QVERIFY(answers.Done());
    QCOMPARE(Child<QLineEdit>(wizard, "txtPath")->text(), chosen);
    QVERIFY(Button(wizard, "cmdNext")->isEnabled());

    // A photo file that is there but cut off is named as unreadable, never as missing.
    QString cut = Fresh("cut-photo", {"--main", "INDE_C03", "--photos", "2", "--no-images", "--fault", "malformed-photo"});
    answers.Dialog([&](QWidget* modal) {
      auto* chooser = qobject_cast<rv::widgets::FolderOrFileDialog*>(modal);
      chooser->SelectPath(cut);
      chooser->accept();
    });
    answers.Box(QMessageBox::Ok);
    Button(wizard, "cmdSelect")->click();
    QVERIFY(answers.Done());
    QCOMPARE(answers.Boxes().size(), 2);
    QString warning = answers.Boxes()[1].text;
    QVERIFY2(warning.startsWith(QStringLiteral("ファイル「PHOTO.XML」を読み込めません。")) &&
                 warning.contains(QStringLiteral(" 文字目で XML の書式が正しくありません。")) &&
                 warning.endsWith(QStringLiteral("\n写真は読込まれません。")),
             qPrintable(warning));
  }

  // A photo-only delivery: no management reader, the standard from the photo file or the
  // code table, the photographs read.
  void photoOnlyDelivery_data() {
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<QString>("standard");  // the photo file's applied standard
    QTest::newRow("edition 03") << photoOnly_ << QStringLiteral("写真管理基準(案) 平成18年1月");
    QTest::newRow("edition 05") << photoOnly05_ << QStringLiteral("土木202303-01");
  }
  void photoOnlyDelivery() {
    QFETCH(QString, delivery);
    QFETCH(QString, standard);
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    ReadFromSourcePage(wizard, answers, delivery + "/PHOTO/PHOTO.XML");
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), ImportPage::kFinish, 60000);
    Keep(wizard);
    QCOMPARE(Log(wizard), QStringLiteral("提出データの読込みは正常に終了しました。\n\n"));
    QCOMPARE(CountRows(wizard.Result().FileName, "tPicInfo"), 2);
    QCOMPARE(Child<QLabel>(wizard, "lblValue0")->text(), standard);
  }

  // No folder for the work can be made (the temporary folder is one where nobody may make a
  // folder): the last page says that nothing was read and why, never that all went well.
  void unusableTemporaryFolder() {
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", "/proc");
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    ReadFromSourcePage(wizard, answers, construction_);
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), ImportPage::kFinish, 60000);
    qputenv("TMPDIR", temp_.path().toUtf8());
    if (!runtime.isNull()) qputenv("XDG_RUNTIME_DIR", runtime);
    QCOMPARE(Log(wizard), QStringLiteral("提出データは読込まれませんでした。\n\nフォルダの作成に失敗しました。「/proc」\n"));
    QVERIFY(wizard.Result().FileName.empty());
    rv::testing::Screenshot(wizard, "import-5-no-work-folder");
  }

  // The start-up file: imported without any page or box, handed back through CXMLImport.
  void withoutPages() {
    ModalAnswers answers;
    rv::viewer::CXMLImport import;
    import.SetStartupFile((construction_ + "/INDEX_C.XML").toStdString());
    QVERIFY(import.StartWizard(nullptr));
    made_.folders.push_back(import.WorkFolder());
    QVERIFY(answers.Boxes().isEmpty());
    QCOMPARE(QString::fromStdString(import.MediaDir()), construction_);
    QCOMPARE(import.Codes().IndexC, 6);
    QVERIFY(QFileInfo(QString::fromStdString(import.FileName())).isFile());
    QCOMPARE(QFileInfo(QString::fromStdString(import.FileName())).absolutePath(),
             QString::fromStdString(import.WorkFolder()));
    QCOMPARE(CountRows(import.FileName(), "tPicInfo"), 4);
    // A start-up file that does not exist imports nothing and asks nothing.
    import.SetStartupFile((temp_.path() + "/nowhere/INDEX_C.XML").toStdString());
    QVERIFY(!import.StartWizard(nullptr));
    QVERIFY(import.FileName().empty());
    QVERIFY(answers.Boxes().isEmpty());
  }

  // A cancel request made before the reading reaches its check point: the question is asked
  // there; No lets the photo reader run to its end, Yes ends the reading with the log line.
  void cancelAtTheCheckPoint_data() {
    QTest::addColumn<bool>("interrupt");
    QTest::newRow("No reads on") << false;
    QTest::newRow("Yes interrupts") << true;
  }
  void cancelAtTheCheckPoint() {
    QFETCH(bool, interrupt);
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    Button(wizard, "cmdNext")->click();
    Child<QLineEdit>(wizard, "txtPath")->setText(construction_);
    answers.Box(QMessageBox::No);
    Button(wizard, "cmdNext")->click();
    answers.Box(interrupt ? QMessageBox::Yes : QMessageBox::No);
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdCancel")->click();  // on page 4: only raises the request
    QCOMPARE(wizard.CurrentPage(), ImportPage::kReading);
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), ImportPage::kFinish, 60000);
    Keep(wizard);
    QCOMPARE(answers.Boxes().size(), 2);
    QCOMPARE(answers.Boxes()[1].icon, QMessageBox::Question);
    QCOMPARE(answers.Boxes()[1].text,
             QStringLiteral("提出データを読込むは完了していません。中断した場合は最初から読み込み直す必要があります。\n\n"
                            "提出データのコピーを中断しますか?"));
    QVERIFY(!wizard.Canceled());  // an interrupted import still hands back its database
    QVERIFY(!wizard.Result().FileName.empty());
    QCOMPARE(CountRows(wizard.Result().FileName, "tPicInfo"), interrupt ? 0 : 4);
    QCOMPARE(Log(wizard).contains(QStringLiteral("ユーザーにより提出データの読み込みが中断されました。")),
             interrupt);
  }

  // キャンセル while thousands of photographs are read: the window answers, the question
  // comes at the reader's next yield, and Yes keeps what was read so far.
  void cancelWhilePhotographsAreRead() {
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    QTimer press;
    int pressed = 0;
    press.setInterval(5);
    connect(&press, &QTimer::timeout, this, [&] {
      if (wizard.CurrentPage() != ImportPage::kReading) return;
      QProgressBar& bar = *Child<QProgressBar>(wizard, "prgProgress");
      if (Child<QLabel>(wizard, "lblStatus2")->text().startsWith("PHOTO.XML") && bar.value() > 0) {
        ++pressed;
        press.stop();
        Button(wizard, "cmdCancel")->click();
      }
    });
    press.start();
    ReadFromSourcePage(wizard, answers, many_);
    answers.Box(QMessageBox::Yes);
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), ImportPage::kFinish, 120000);
    Keep(wizard);
    QCOMPARE(pressed, 1);  // the bar and the status moved while the photographs were read
    QVERIFY(answers.Done());
    long long photos = CountRows(wizard.Result().FileName, "tPicInfo");
    QVERIFY2(photos > 0 && photos < 20000, qPrintable(QString::number(photos)));
    QVERIFY(Log(wizard).contains(QStringLiteral("ユーザーにより提出データの読み込みが中断されました。")));
  }

  // The delivery's folder disappears while the reading waits at its check point: the
  // reading ends with a message on the last page, and the wizard can still be closed.
  void deliveryThatVanishes() {
    QString copy = QDir(temp_.path()).filePath("vanishing");
    std::filesystem::copy(construction_.toStdString(), copy.toStdString(),
                          std::filesystem::copy_options::recursive);
    frmImportXML wizard;
    wizard.show();
    {
      ModalAnswers answers;
      Button(wizard, "cmdNext")->click();
      Child<QLineEdit>(wizard, "txtPath")->setText(copy);
      answers.Box(QMessageBox::No);
      Button(wizard, "cmdNext")->click();
    }
    // The interruption question: the folder goes away while it is asked, and No reads on.
    QTimer question;
    question.setInterval(20);
    connect(&question, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      question.stop();
      std::filesystem::remove_all(copy.toStdString());
      box->button(QMessageBox::No)->click();
    });
    question.start();
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdCancel")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), ImportPage::kFinish, 60000);
    Keep(wizard);
    QString log = Log(wizard);
    QVERIFY2(log.startsWith(QStringLiteral("提出データの読込みは終了しましたが以下のエラーがありました。")),
             qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("提出データのフォルダ「") + copy +
                          QStringLiteral("」が見つからなくなったため、読込みを中止しました。")),
             qPrintable(log));
    QCOMPARE(CountRows(wizard.Result().FileName, "tPicInfo"), 0);
    Button(wizard, "cmdCancel")->click();
    QVERIFY(!wizard.isVisible());
  }

  // A management file that does not parse: the photographs are still read, and the last page
  // says what was not read, naming the file, line and position.
  void aManagementFileThatDoesNotParse() {
    QString delivery = Fresh("broken-main", {"--main", "INDE_C03", "--photos", "2", "--no-images"});
    QFile main(delivery + "/INDEX_C.XML");
    QVERIFY(main.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // <工事件名等> is left open.
    main.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<constdata DTD_version=\"03\">\n"
                              "<工事件名等>\n</constdata>\n").toUtf8());
    main.close();
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    ReadFromSourcePage(wizard, answers, delivery);
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), ImportPage::kFinish, 60000);
    Keep(wizard);
    const QString cause = QStringLiteral("ファイル「INDEX_C.XML」を読み込めません。4 行目 13 文字目で XML の書式が正しくありません。");
    QString log = Log(wizard);
    QVERIFY2(log.startsWith(QStringLiteral("提出データの読込みは終了しましたが以下のエラーがありました。\n\n管理ファイル「") +
                            delivery + QStringLiteral("/INDEX_C.XML」から工事・業務の管理情報は読込まれませんでした: ") + cause),
             qPrintable(log));
    QCOMPARE(CountRows(wizard.Result().FileName, "tPicInfo"), 2);
    QCOMPARE(CountRows(wizard.Result().FileName, "tManageInfo"), 0);
    rv::testing::Screenshot(wizard, "import-5-broken-main");
  }

  // A delivery whose standard is not recognised: the last page says that nothing was read
  // and what detection found; no database is handed back.
  void unrecognisedDelivery() {
    ModalAnswers answers;
    frmImportXML wizard;
    wizard.show();
    ReadFromSourcePage(wizard, answers, unknown_);
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), ImportPage::kFinish, 60000);
    QString log = Log(wizard);
    QVERIFY2(log.startsWith(QStringLiteral("提出データは読込まれませんでした。\n\n")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("写真管理ファイル: ") + unknown_ + "/PHOTO/PHOTO.XML"));
    QVERIFY(log.contains(QStringLiteral("PHOTO09.DTD")));
    QVERIFY(log.contains(QStringLiteral("ルート要素: photodata")));
    rv::testing::Screenshot(wizard, "import-5-unrecognised");
    QVERIFY(wizard.Result().FileName.empty());
    QVERIFY(wizard.Result().WorkFolder.empty());
  }
};

QTEST_MAIN(ImportWizardTest)
#include "import_wizard_qtest.moc"
