// The check wizard driven as a user drives it: through the six pages to the summary and the
// report, started with a path, cancelled during a run, and on deliveries that are missing or
// vanish while they are checked.
#include <QAccessible>
#include <QWindow>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <chrono>
#include <filesystem>

#include "checker/engine/checker_selection.h"
#include "checker/engine/findings.h"
#include "checker/ui/check_wizard.h"
#include "checker/ui/data_check_report.h"
#include "common/records/pic_info3.h"
#include "platform/settings.h"
#include "ui_test_support.h"
#include "widgets/error_report_box.h"

using rv::checkui::frmCheckWizard;
using rv::checkui::frmDataCheckReport;
using rv::testing::ModalAnswers;

namespace {

// What the stand-in checkers of a run do.
enum class Scenario { kKnownFindings, kUntilCancelled, kDeliveryVanishes };
Scenario scenario = Scenario::kKnownFindings;

class StandInManagement : public rv::check::FileChecker {
 public:
  bool Check() override {
    if (scenario == Scenario::kDeliveryVanishes)
      std::filesystem::remove_all(std::filesystem::path(FileName).parent_path());
    if (scenario == Scenario::kKnownFindings)
      rv::check::AddFinding(ErrorLogs(), 3, "工事名称が入力されていません。",
                            rv::check::kManagementFile, 4);
    return true;
  }

 protected:
  int Source() const override { return rv::check::kManagementFile; }
  std::string_view ItemName(int) const override { return {}; }
};

class StandInPhoto : public rv::check::XmlFileChecker {
 protected:
  bool Walk(const rv::xml::Document&) override {
    if (scenario == Scenario::kUntilCancelled) {
      auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      for (int i = 0; !AbortFlag() && std::chrono::steady_clock::now() < deadline; ++i) {
        Progress->UpdateInfo("写真 " + std::to_string(i), "");
        Progress->Yield();
      }
      return true;
    }
    rv::records::PicInfo3 photo;
    photo.Key = "1";
    photo.PicFileName = "P0000001.JPG";
    photo.Folder1 = "施工状況写真";
    PicInfos->Add(std::move(photo));
    Progress->Progress(0.5);
    rv::check::AddFinding(ErrorLogs(), 2, "写真タイトルが入力されていません。",
                          rv::check::kPhotoFile, 1);
    rv::check::AddFinding(ErrorLogs(), 1, "撮影年月日の日付の順番が正しくありません。",
                          rv::check::kPhotoFile, 0);
    Progress->Progress(1.0);
    return true;
  }
  int Source() const override { return rv::check::kPhotoFile; }
  std::string_view ItemName(int) const override { return {}; }
};

std::unique_ptr<rv::check::FileChecker> StandInCheckers(std::string_view name) {
  if (name == "CheckINDEX_C03") return std::make_unique<StandInManagement>();
  if (name == "CheckPHOTO03") return std::make_unique<StandInPhoto>();
  return nullptr;
}

template <class T>
T* Child(QWidget& window, const char* name) {
  T* child = window.findChild<T*>(name);
  if (child == nullptr) qFatal("no child %s", name);
  return child;
}

QPushButton* Button(QWidget& window, const char* name) { return Child<QPushButton>(window, name); }

// The rows of a report list as text, one line per row, cells joined by " | ".
QStringList Rows(QTableView& list) {
  QStringList rows;
  for (int row = 0; row < list.model()->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < list.model()->columnCount(); ++column)
      cells << list.model()->index(row, column).data().toString();
    rows << cells.join(" | ");
  }
  return rows;
}

// What the accessibility layer gives a screen reader as the widget's name.
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// Clicks Next from page 2 to the summary with the path typed on page 2.
void RunFromSourcePage(frmCheckWizard& wizard, const QString& path) {
  Child<QLineEdit>(wizard, "txtPath")->setText(path);
  Button(wizard, "cmdNext")->click();
  QCOMPARE(wizard.CurrentPage(), 3);
  Button(wizard, "cmdNext")->click();
  QCOMPARE(wizard.CurrentPage(), 4);
  Button(wizard, "cmdNext")->click();
  QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 30000);
}

}  // namespace

class CheckWizardTest : public QObject {
  Q_OBJECT

  QTemporaryDir temp_;
  QString construction_, service_;

  QString Fresh(const QString& name, const QStringList& arguments) {
    QString out = QDir(temp_.path()).filePath(name);
    if (!rv::testing::Generate(out, arguments)) qFatal("deliverygen failed");
    return out;
  }

 private slots:
  void initTestCase() {
    QVERIFY(temp_.isValid());
    rv::testing::UseFreshSettings(temp_);
    rv::widgets::InstallErrorReportWindows();
    construction_ = Fresh("construction", {"--main", "INDE_C03", "--fault", "missing-item"});
    service_ = Fresh("service", {"--main", "INDE_D03"});
  }

  void cleanup() {
    scenario = Scenario::kKnownFindings;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }

  // A new user: page 1 to 6 on a delivery, with the checkers this program holds. The summary
  // and the report agree with the run's counts, whichever checkers are built in.
  void pagesOneToSixOnAGeneratedDelivery() {
    frmCheckWizard wizard;
    wizard.show();
    QCOMPARE(wizard.CurrentPage(), 1);
    QVERIFY(!Button(wizard, "cmdBack")->isVisible());
    rv::testing::Screenshot(wizard, "wizard-1");
    Button(wizard, "cmdNext")->click();
    QCOMPARE(wizard.CurrentPage(), 2);
    QVERIFY(!Button(wizard, "cmdNext")->isEnabled());  // nothing named yet

    Child<QLineEdit>(wizard, "txtPath")->setText(construction_ + "/INDEX_C.XML");
    QTest::keyClick(Child<QLineEdit>(wizard, "txtPath"), Qt::Key_Return);
    QCOMPARE(Child<QGroupBox>(wizard, "fraXml")->title(), QStringLiteral("工事情報:"));
    // The path box is named by its caption for a screen reader.
    QVERIFY(AccessibleName(Child<QLineEdit>(wizard, "txtPath"))
                .startsWith(QStringLiteral("検出された写真管理ファイル")));
    QVERIFY(!Child<QLabel>(wizard, "lblValue1")->text().isEmpty());
    rv::testing::Screenshot(wizard, "wizard-2");
    Button(wizard, "cmdNext")->click();
    QCOMPARE(QString::fromStdString(rv::settings::ReadSetting("RokuviaXMLChecker", "Common",
                                                              "RecentImport")),
             construction_);
    QVERIFY(Child<QRadioButton>(wizard, "optStandard")->isChecked());
    QVERIFY(!Button(wizard, "cmdIndexSettings")->isEnabled());
    rv::testing::Screenshot(wizard, "wizard-3");
    Button(wizard, "cmdNext")->click();
    QString confirmation = Child<QPlainTextEdit>(wizard, "txtConfirm")->toPlainText();
    QVERIFY2(confirmation.startsWith(QStringLiteral("適用基準: ")), qPrintable(confirmation));
    QVERIFY(confirmation.contains(QStringLiteral("\n\n工事番号:")));
    QVERIFY(confirmation.endsWith(QStringLiteral("読込元 : ") + construction_ +
                                  "/INDEX_C.XML\n"));
    rv::testing::Screenshot(wizard, "wizard-4");
    Button(wizard, "cmdNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 60000);
    rv::testing::Screenshot(wizard, "wizard-6");

    rv::check::DataCheck& facade = *wizard.Facade();
    int m = facade.ErrCountKoji() + facade.ErrCountKoji_JS(), p = facade.ErrCountPhoto();
    QString summary = Child<QLabel>(wizard, "lblSummary")->text();
    if (!facade.Run()->Ran()) {
      QCOMPARE(summary, QStringLiteral("チェックは行われていません。"));
      return;
    }
    QCOMPARE(Button(wizard, "cmdIndexReport")->isEnabled(), m > 0);
    QCOMPARE(Button(wizard, "cmdPhotoReport")->isEnabled(), p > 0);
    QCOMPARE(summary.startsWith(QStringLiteral("エラーが見つかりました。")),
             facade.ErrorLogsCount() > 0);
    auto* report = wizard.findChild<frmDataCheckReport*>();
    QCOMPARE(report != nullptr, m + p > 0);
    if (report != nullptr) {
      QVERIFY(report->isVisible());
      QCOMPARE(report->KojiErrorsCount(), m);
      QCOMPARE(report->PicErrorsCount(), p);
      rv::testing::Screenshot(*report, "report-real");
    }
  }

  // Known findings in both files: the summary names both reports and the photo report opens
  // by itself with the photo data beside each finding.
  void knownFindingsReachTheSummaryAndTheReport() {
    frmCheckWizard wizard;
    wizard.Facade()->CheckerFactory = &StandInCheckers;
    wizard.show();
    Button(wizard, "cmdNext")->click();
    RunFromSourcePage(wizard, construction_);

    QCOMPARE(Child<QLabel>(wizard, "lblSummary")->text(),
             QStringLiteral("エラーが見つかりました。\n\n詳しい内容は [工事情報レポートの表示]、"
                            "[写真情報レポートの表示] をクリックすると見ることが出来ます。"));
    QCOMPARE(Child<QLabel>(wizard, "lblIndexResult")->text(),
             QStringLiteral("工事情報にエラーが見つかりました。"));
    QCOMPARE(Child<QLabel>(wizard, "lblPhotoResult")->text(),
             QStringLiteral("写真情報にエラーが見つかりました。"));
    QCOMPARE(Button(wizard, "cmdCancel")->text(), QStringLiteral("完了(&F)"));
    QVERIFY(!Button(wizard, "cmdNext")->isVisible() && !Button(wizard, "cmdBack")->isVisible());
    QCOMPARE(Child<QProgressBar>(wizard, "prgProgress")->value(), 100);

    auto* report = wizard.findChild<frmDataCheckReport*>();
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->ListType(), 1);
    QTableView& photos = *Child<QTableView>(*report, "lvwPhoto");
    QCOMPARE(Rows(photos),
             QStringList({QStringLiteral("[警告] 写真タイトルが入力されていません。 | P0000001.JPG | "
                                         "施工状況写真 |  |  |  |  |  |  | "),
                          QStringLiteral("[注意] 撮影年月日の日付の順番が正しくありません。 |  |  |  "
                                         "|  |  |  |  |  | ")}));
    Button(wizard, "cmdIndexReport")->click();
    QCOMPARE(report->ListType(), 0);
    QCOMPARE(Rows(*Child<QTableView>(*report, "lvwIndex")),
             QStringList({QStringLiteral("[エラー] 工事名称が入力されていません。")}));
    QVERIFY(!Child<QLabel>(*report, "lblNotChecked")->isVisible());
    rv::testing::Screenshot(*report, "report-known");

    Button(wizard, "cmdCancel")->click();  // 完了: closes without a question
    QVERIFY(!wizard.isVisible());
  }

  // After one delivery was detected, another is put into the path box without Enter and 次へ
  // pressed before the pause that detects it: the page change detects it first, so that the
  // frame and the settings window are those of the delivery in the box.
  void aPathChangedInTheBoxIsDetectedBeforeThePageChanges_data() {
    QTest::addColumn<bool>("typed");  // typed key by key, or set whole (pasted, assistive tool)
    QTest::newRow("typed") << true;
    QTest::newRow("set") << false;
  }
  void aPathChangedInTheBoxIsDetectedBeforeThePageChanges() {
    QFETCH(bool, typed);
    frmCheckWizard wizard;
    wizard.show();
    Button(wizard, "cmdNext")->click();
    auto* path = Child<QLineEdit>(wizard, "txtPath");
    path->setText(service_);
    QTest::keyClick(path, Qt::Key_Return);
    QCOMPARE(Child<QGroupBox>(wizard, "fraXml")->title(), QStringLiteral("業務情報:"));
    if (typed) {
      path->selectAll();
      QTest::keyClicks(path, construction_);
    } else {
      path->setText(construction_);
    }
    Button(wizard, "cmdNext")->click();
    QCOMPARE(wizard.CurrentPage(), 3);
    QCOMPARE(Child<QGroupBox>(wizard, "fraXml")->title(), QStringLiteral("工事情報:"));
    QCOMPARE(Child<QLabel>(wizard, "lblCaption1")->text(), QStringLiteral("工事番号:"));

    Child<QRadioButton>(wizard, "optCustom")->setChecked(true);
    ModalAnswers answers;
    QString opened;
    answers.Dialog([&](QWidget* settings) {
      opened = settings->windowTitle();
      QMetaObject::invokeMethod(settings, "reject", Qt::QueuedConnection);
    });
    Button(wizard, "cmdIndexSettings")->click();
    QVERIFY(answers.Done());
    QCOMPARE(opened, QStringLiteral("工事情報の提出データチェック設定"));
  }

  // The wizard keeps its size (no resizing, no maximise) and owns the report, which the window
  // manager therefore keeps above it.
  void theWizardIsFixedAndOwnsTheReport() {
    frmCheckWizard wizard;
    wizard.Facade()->CheckerFactory = &StandInCheckers;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QCOMPARE(wizard.minimumSize(), wizard.maximumSize());
    QCOMPARE(wizard.size(), wizard.minimumSize());
    QVERIFY(!(wizard.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(wizard.windowFlags() & Qt::WindowMinimizeButtonHint);
    Button(wizard, "cmdNext")->click();
    RunFromSourcePage(wizard, construction_);
    auto* report = wizard.findChild<frmDataCheckReport*>();
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->windowType(), Qt::Dialog);
    QCOMPARE(report->windowHandle()->transientParent(), wizard.windowHandle());
    QVERIFY(report->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The results stand on one line each, not broken inside a word.
    for (const char* name : {"lblIndexResult", "lblPhotoResult"}) {
      auto* result = Child<QLabel>(wizard, name);
      QVERIFY2(result->height() < 2 * result->fontMetrics().lineSpacing(), name);
    }
    rv::testing::Screenshot(wizard, "wizard-6-results");
  }

  // The keyboard alone: page 2 gives the path box the focus and Enter there detects; Enter on
  // a page's own control presses 次へ; Esc closes the report.
  void keyboardOnly() {
    frmCheckWizard wizard;
    wizard.Facade()->CheckerFactory = &StandInCheckers;
    wizard.show();
    QTest::keyClick(&wizard, Qt::Key_Return);
    QCOMPARE(wizard.CurrentPage(), 2);
    auto* path = Child<QLineEdit>(wizard, "txtPath");
    QCOMPARE(wizard.focusWidget(), path);
    QTest::keyClicks(path, construction_);
    QTest::keyClick(path, Qt::Key_Return);
    QCOMPARE(wizard.CurrentPage(), 2);
    QVERIFY(!Child<QLabel>(wizard, "lblValue1")->text().isEmpty());
    path->clearFocus();
    QTest::keyClick(&wizard, Qt::Key_Return);
    QCOMPARE(wizard.CurrentPage(), 3);
    auto* standard = Child<QRadioButton>(wizard, "optStandard");
    standard->setFocus();
    QTest::keyClick(standard, Qt::Key_Return);
    QCOMPARE(wizard.CurrentPage(), 4);
    auto* confirmation = Child<QPlainTextEdit>(wizard, "txtConfirm");
    confirmation->setFocus();
    QTest::keyClick(confirmation, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 30000);
    auto* report = wizard.findChild<frmDataCheckReport*>();
    QVERIFY(report && report->isVisible());
    report->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(report));
    QTest::keyClick(report, Qt::Key_Escape);
    QVERIFY(!report->isVisible());
  }

  // Started with a path: detected at once, on page 3 without a way back; the service wording
  // follows a service delivery through to the summary.
  void startedWithAPath_data() {
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("numberCaption");
    QTest::addColumn<QString>("reportButton");
    QTest::newRow("construction") << "construction" << "工事情報:" << "工事番号:"
                                  << "工事情報レポートの表示(&K)...";
    QTest::newRow("service") << "service" << "業務情報:" << "設計書コード:"
                             << "業務情報レポートの表示(&K)...";
  }
  void startedWithAPath() {
    QFETCH(QString, delivery);
    QFETCH(QString, frame);
    QFETCH(QString, numberCaption);
    QFETCH(QString, reportButton);
    QString path = QDir(temp_.path()).filePath(delivery);
    frmCheckWizard wizard(path);
    wizard.show();
    QCOMPARE(wizard.CurrentPage(), 3);
    QVERIFY(!Button(wizard, "cmdBack")->isVisible());
    QCOMPARE(Child<QLineEdit>(wizard, "txtPath")->text(), path);
    QCOMPARE(Child<QGroupBox>(wizard, "fraXml")->title(), frame);
    QCOMPARE(Child<QLabel>(wizard, "lblCaption1")->text(), numberCaption);
    QVERIFY(!Child<QLabel>(wizard, "lblValue1")->text().isEmpty());
    QVERIFY(!Child<QLabel>(wizard, "lblValue3")->text().isEmpty());
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 60000);
    QCOMPARE(Button(wizard, "cmdIndexReport")->text(), reportButton);
    wizard.close();  // page 6 closes without a question
    QVERIFY(!wizard.isVisible());
  }

  // A path that does not exist: page 3 with nothing detected, a run that checks nothing and
  // says why, and a wizard that still closes normally.
  void startedWithAMissingPath() {
    QString path = QDir(temp_.path()).filePath("no such delivery");
    frmCheckWizard wizard(path);
    wizard.show();
    QCOMPARE(wizard.CurrentPage(), 3);
    QCOMPARE(Child<QLineEdit>(wizard, "txtPath")->text(), path);
    QVERIFY(Child<QLabel>(wizard, "lblValue0")->text().isEmpty());
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 30000);
    QCOMPARE(Child<QLabel>(wizard, "lblSummary")->text(),
             QStringLiteral("指定されたパスが存在しません。"));
    for (const char* label : {"lblIndexResult", "lblPhotoResult"})
      QCOMPARE(Child<QLabel>(wizard, label)->text(), QStringLiteral("チェックは行われていません。"));
    QVERIFY(!Button(wizard, "cmdIndexReport")->isEnabled());
    QVERIFY(!Button(wizard, "cmdPhotoReport")->isEnabled());
    rv::testing::Screenshot(wizard, "wizard-6-missing");
    Button(wizard, "cmdCancel")->click();
    QVERIFY(!wizard.isVisible());
  }

  // Cancel during a run: No lets it go on, Yes stops it and page 6 says so.
  void cancelDuringARun() {
    scenario = Scenario::kUntilCancelled;
    frmCheckWizard wizard(construction_);
    wizard.Facade()->CheckerFactory = &StandInCheckers;
    wizard.show();
    // The run holds the thread until it ends, so the user's clicks come from a timer that
    // runs while the checker yields.
    ModalAnswers answers;
    answers.Box(QMessageBox::No);
    answers.Box(QMessageBox::Yes);
    bool buttonsHidden = false, goesOnAfterNo = false;
    int ticksAfterNo = 0;
    QTimer user;
    user.setInterval(50);
    connect(&user, &QTimer::timeout, this, [&] {
      if (QApplication::activeModalWidget() != nullptr ||
          !Child<QLabel>(wizard, "lblStatus1")->text().startsWith(QStringLiteral("写真 ")))
        return;
      if (answers.Boxes().isEmpty()) {
        buttonsHidden = !Button(wizard, "cmdBack")->isVisible() &&
                        !Button(wizard, "cmdNext")->isVisible();
        rv::testing::Screenshot(wizard, "wizard-5");
        Button(wizard, "cmdCancel")->click();
      } else if (answers.Boxes().size() == 1 && ++ticksAfterNo == 4) {
        goesOnAfterNo = wizard.CurrentPage() == 5;
        Button(wizard, "cmdCancel")->click();
      }
    });
    user.start();
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 15000);
    QVERIFY(buttonsHidden);
    QVERIFY(goesOnAfterNo);
    QCOMPARE(answers.Boxes().size(), 2);
    QCOMPARE(answers.Boxes()[0].icon, QMessageBox::Question);
    QCOMPARE(answers.Boxes()[0].text,
             QStringLiteral("提出データ チェック ウィザードは完了していません。中断した場合は最初から読み込み直す必要があります。\n\n提出データのチェックを中断しますか?"));
    QCOMPARE(Child<QLabel>(wizard, "lblSummary")->text(),
             QStringLiteral("ユーザーにより提出データのチェックが中断されました。\n"
                            "写真情報のチェックは最後まで行われていません。"));
    QCOMPARE(Child<QLabel>(wizard, "lblIndexResult")->text(),
             QStringLiteral("工事情報にエラーはありません。"));
    QCOMPARE(Child<QLabel>(wizard, "lblPhotoResult")->text(),
             QStringLiteral("写真情報のチェックは途中で中断されました。"));
    QVERIFY(!Button(wizard, "cmdIndexReport")->isEnabled());
    QVERIFY(!Button(wizard, "cmdPhotoReport")->isEnabled());
  }

  // A delivery on two media whose second disc the user does not insert: cancelling the disc
  // prompt stops the run, and page 6 says that the photo part was not checked to the end
  // while the findings of the first medium stay reachable.
  void cancellingTheDiscPromptStopsTheRun_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("cancel") << "cmdCancel";
    QTest::newRow("close box") << "";
  }
  void cancellingTheDiscPromptStopsTheRun() {
    QFETCH(QString, button);
    QString media = Fresh("media-" + button, {"--main", "INDE_C03", "--media", "2", "--photos", "4",
                                              "--fault", "missing-item"});
    frmCheckWizard wizard(media + "/MEDIA1");
    wizard.show();
    ModalAnswers answers;
    bool prompted = false;
    answers.Dialog([&](QWidget* modal) {
      prompted = modal->windowTitle() == QStringLiteral("ディスクの交換");
      if (button.isEmpty())
        modal->close();
      else
        modal->findChild<QPushButton*>(button)->click();
    });
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 30000);
    QVERIFY(prompted);
    QString summary = Child<QLabel>(wizard, "lblSummary")->text();
    QVERIFY2(summary.startsWith(QStringLiteral(
                 "ディスクの挿入がキャンセルされたため、提出データのチェックが中断されました。\n"
                 "写真情報のチェックは最後まで行われていません。")),
             qPrintable(summary));
    QVERIFY(!summary.contains(QStringLiteral("エラーは見つかりませんでした")));
    QVERIFY2(Child<QLabel>(wizard, "lblPhotoResult")->text().startsWith(
                 QStringLiteral("写真情報のチェックは途中で中断されました")),
             qPrintable(Child<QLabel>(wizard, "lblPhotoResult")->text()));
    QCOMPARE(Child<QLabel>(wizard, "lblIndexResult")->text(),
             QStringLiteral("工事情報にエラーが見つかりました。"));
    QVERIFY(Button(wizard, "cmdIndexReport")->isEnabled());
    // A screen reader reads the summary and the result lines as they stand.
    QCOMPARE(AccessibleName(Child<QLabel>(wizard, "lblSummary")), summary);
    QCOMPARE(AccessibleName(Child<QLabel>(wizard, "lblPhotoResult")),
             Child<QLabel>(wizard, "lblPhotoResult")->text());
    QVERIFY(AccessibleName(Button(wizard, "cmdIndexReport")).startsWith(QStringLiteral("工事情報レポートの表示")));
    rv::testing::Screenshot(wizard, "wizard-6-disc-cancelled");
  }

  // A photo file or a management file cut off in the middle: the file is a finding that names
  // it with its line and position, and neither line says "no errors" for it.
  void anUnreadableFileIsAFindingAboutIt_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("resultLabel");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<int>("listType");
    QTest::newRow("photo file") << "malformed-photo" << "PHOTO.XML" << "lblPhotoResult"
                                << "写真情報のファイルを読み込めませんでした。" << 1;
    QTest::newRow("management file") << "malformed-main" << "INDEX_C.XML" << "lblIndexResult"
                                     << "工事情報のファイルを読み込めませんでした。" << 0;
  }
  void anUnreadableFileIsAFindingAboutIt() {
    QFETCH(QString, fault);
    QFETCH(QString, file);
    QFETCH(QString, resultLabel);
    QFETCH(QString, resultText);
    QFETCH(int, listType);
    QString delivery = Fresh(fault, {"--main", "INDE_C03", "--fault", fault});
    frmCheckWizard wizard(delivery);
    wizard.show();
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 30000);
    QCOMPARE(Child<QLabel>(wizard, resultLabel.toUtf8().constData())->text(), resultText);
    QVERIFY(Child<QLabel>(wizard, "lblSummary")->text().startsWith(QStringLiteral("エラーが見つかりました。")));
    auto* report = wizard.findChild<frmDataCheckReport*>();
    QVERIFY(report != nullptr);
    report->SetListType(listType);
    QTableView& list = *Child<QTableView>(*report, listType == 0 ? "lvwIndex" : "lvwPhoto");
    QStringList rows = Rows(list);
    bool named = false;
    for (const QString& row : rows)
      named = named || (row.startsWith(QStringLiteral("[エラー] ファイル「") + file +
                                       QStringLiteral("」を読み込めません。")) &&
                        row.contains(QStringLiteral(" 行目 ")) && row.contains(QStringLiteral("（詳細: ")));
    QVERIFY2(named, qPrintable(rows.join('\n')));
    rv::testing::Screenshot(*report, "report-unreadable-" + fault);
  }

  // A management file of an edition the checker does not know beside a photo file it does:
  // the photographs are checked, and the summary and the report window name the file left out
  // with what it declares.
  void aManagementFileNotRecognisedIsNamedWhileThePhotosAreChecked() {
    QString delivery = Fresh("unknown-main", {"--main", "INDE_C09", "--photo", "PHOTO05", "--fault", "missing-item"});
    frmCheckWizard wizard(delivery);
    wizard.show();
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 30000);
    QString leftOut = QStringLiteral("管理ファイル「") + delivery +
                      QStringLiteral("/INDEX_C.XML」は適用基準を認識できなかったため、チェックされていません"
                                     "（ルート要素 constdata、DTD INDE_C09.DTD、DTD_version 03、適用基準「」）。");
    QString summary = Child<QLabel>(wizard, "lblSummary")->text();
    QVERIFY2(summary.startsWith(QStringLiteral("エラーが見つかりました。")), qPrintable(summary));
    QVERIFY2(summary.endsWith(QStringLiteral("\n\n") + leftOut), qPrintable(summary));
    QCOMPARE(Child<QLabel>(wizard, "lblIndexResult")->text(),
             QStringLiteral("工事情報は適用基準を認識できなかったため、チェックされていません。"));
    QCOMPARE(Child<QLabel>(wizard, "lblPhotoResult")->text(), QStringLiteral("写真情報にエラーが見つかりました。"));

    auto* report = wizard.findChild<frmDataCheckReport*>();
    QVERIFY(report && report->isVisible());
    QLabel* note = Child<QLabel>(*report, "lblNotChecked");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), leftOut);
    QCOMPARE(AccessibleName(note), leftOut);
    QVERIFY(!Rows(*Child<QTableView>(*report, "lvwPhoto")).isEmpty());
    QVERIFY(Rows(*Child<QTableView>(*report, "lvwIndex")).isEmpty());
    rv::testing::Screenshot(*report, "report-management-not-recognised");
    rv::testing::Screenshot(wizard, "check-6-management-not-recognised");
  }

  // The second photo repeats the first one's serial number: its warning shows the photo that
  // first holds the number, so that the user can tell which photograph is concerned.
  void aDuplicateSerialShowsTheFirstPhotoOfThatNumber() {
    QString delivery = Fresh("duplicate", {"--main", "INDE_C03", "--fault", "duplicate-serial"});
    frmCheckWizard wizard(delivery);
    wizard.show();
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 30000);
    auto* report = wizard.findChild<frmDataCheckReport*>();
    QVERIFY(report != nullptr);
    report->SetListType(1);
    QStringList rows = Rows(*Child<QTableView>(*report, "lvwPhoto"));
    QStringList duplicates = rows.filter(QStringLiteral("シリアル番号 '1' が重複しています。"));
    QCOMPARE(duplicates.size(), 1);
    QStringList cells = duplicates.front().split(" | ");
    QCOMPARE(cells.value(1), QStringLiteral("P0000001.JPG"));
  }

  // The delivery's folder disappears while it is checked: the file the next checker needs is
  // gone, and the summary says so instead of passing it over.
  void deliveryVanishesDuringTheRun() {
    scenario = Scenario::kDeliveryVanishes;
    QString doomed = Fresh("doomed", {"--main", "INDE_C03"});
    frmCheckWizard wizard(doomed);
    wizard.Facade()->CheckerFactory = &StandInCheckers;
    wizard.show();
    Button(wizard, "cmdNext")->click();
    Button(wizard, "cmdNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wizard.CurrentPage(), 6, 30000);
    QCOMPARE(Child<QLabel>(wizard, "lblSummary")->text(),
             QStringLiteral("エラーが見つかりました。\n\n詳しい内容は [写真情報レポートの表示] "
                            "をクリックすると見ることが出来ます。"));
    QCOMPARE(Child<QLabel>(wizard, "lblPhotoResult")->text(),
             QStringLiteral("写真情報のファイルを読み込めませんでした。"));
    auto* report = wizard.findChild<frmDataCheckReport*>();
    QVERIFY(report && report->isVisible());
    QCOMPARE(Rows(*Child<QTableView>(*report, "lvwPhoto")).value(0).section(" | ", 0, 0),
             QStringLiteral("[エラー] ファイル「PHOTO.XML」が見つかりません。"));
  }

  // The custom choice asks before page 4; closing before the end asks too.
  void questionsBeforeLeavingTheStandardOrTheWizard() {
    frmCheckWizard wizard(construction_);
    wizard.show();
    Child<QRadioButton>(wizard, "optCustom")->setChecked(true);
    QVERIFY(Button(wizard, "cmdIndexSettings")->isEnabled());
    QVERIFY(Button(wizard, "cmdPhotoSettings")->isEnabled());

    ModalAnswers answers;
    answers.Box(QMessageBox::Cancel);
    answers.Box(QMessageBox::Ok);
    answers.Box(QMessageBox::No);
    Button(wizard, "cmdNext")->click();
    QCOMPARE(wizard.CurrentPage(), 3);
    Button(wizard, "cmdNext")->click();
    QCOMPARE(wizard.CurrentPage(), 4);
    QCOMPARE(answers.Boxes()[0].title, QStringLiteral("設定内容の確認"));
    QCOMPARE(answers.Boxes()[0].icon, QMessageBox::Warning);

    wizard.close();
    QVERIFY(wizard.isVisible());  // No keeps it open
    QCOMPARE(answers.Boxes()[2].text,
             QStringLiteral("提出データ チェック ウィザードは完了していません。\nチェックを中止しますか？"));
    QCOMPARE(answers.Boxes()[2].icon, QMessageBox::Information);
    answers.Box(QMessageBox::Yes);
    QTest::keyClick(&wizard, Qt::Key_Escape);  // Esc is Cancel: closes after the question
    QVERIFY(!wizard.isVisible());
  }
};

QTEST_MAIN(CheckWizardTest)
#include "check_wizard_qtest.moc"
