// From the wizard to the next check: a user opens a settings window from the check wizard,
// changes one switch, in custom mode or a box standard mode leaves free, and the next
// `RVXMLCHK --report` obeys it.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>

#include "checker/ui/check_wizard.h"
#include "checker/ui/settings/management_settings_form.h"
#include "checker/ui/settings/photo_settings_window.h"
#include "settings_test_support.h"

using namespace rv::checkui;
using settings_test::BoxAnswer;

namespace {

// Folder of the built programs, set at compile time by RV_BIN_DIR; both RVXMLCHK and deliverygen
// are found below it.
const QString kBin = QStringLiteral(RV_BIN_DIR);

// Returns the first child of type Widget whose text matches exactly, mnemonic ampersand included,
// or nullptr when none does.
template <class Widget>
Widget* Find(QWidget& parent, const QString& text) {
  for (Widget* widget : parent.findChildren<Widget*>())
    if (widget->text() == text) return widget;
  return nullptr;
}

// The report of a headless check of folder, one finding per line.
QString Report(const QString& folder) {
  QProcess check;
  // "-" sends the report to standard output, which is what this function reads back.
  check.start(kBin + "/apps/RVXMLCHK", {"--report", "-", "--format", "text", folder});
  // After two minutes without an exit the result is "no run", which holds no finding, so a row
  // expecting its finding fails instead of hanging.
  if (!check.waitForFinished(120000)) return "no run";
  return QString::fromUtf8(check.readAllStandardOutput());
}

// The user's changes inside the settings window, made while the wizard waits for it.
using Change = void (*)(CheckSettingsDialog& window);

// Clicks the mode box first, then turns the DateData box off.
void DateOrderOff(CheckSettingsDialog& window) {
  auto& form = dynamic_cast<ManagementCheckSettings&>(window);
  form.ModeBox()->click();
  form.Box("DateData")->click();
}

// A box standard mode leaves enabled counts in standard mode.
void DateOrderOffInStandardMode(CheckSettingsDialog& window) {
  dynamic_cast<ManagementCheckSettings&>(window).Box("DateData")->click();
}

void MiddleClassAskedFor(CheckSettingsDialog& window) {
  dynamic_cast<ManagementCheckSettings&>(window).Box("Order2")->click();
}

// Clicks the mode box, then the box chkPhoto returns for 9.
void PixelCountOn(CheckSettingsDialog& window) {
  auto& photo = dynamic_cast<frmCheckPHOTO&>(window);
  photo.ModeBox()->click();
  photo.chkPhoto(9)->click();
}

void PhotoTitleFree(CheckSettingsDialog& window) {
  dynamic_cast<frmCheckPHOTO&>(window).Box("PicTitle")->click();
}

}  // namespace

// Lets a Change function pointer be a QTest data column.
Q_DECLARE_METATYPE(Change)

class SettingsEndToEnd : public QObject {
  Q_OBJECT

  QTemporaryDir home_;
  // Each row generates its delivery in a subfolder named after the row's tag, so rows never share
  // a delivery.
  QTemporaryDir deliveries_;

 private slots:
  void initTestCase() {
    // Runs before any test reads settings, so nothing this test stores reaches the user's own
    // store.
    settings_test::UsePrivateStore(home_);
    QVERIFY2(QFileInfo::exists(kBin + "/apps/RVXMLCHK") &&
                 QFileInfo::exists(kBin + "/tools/deliverygen"),
             "RVXMLCHK and deliverygen are built with the tests");
  }
  // Runs before each row and deletes the settings file, so one row's change cannot carry into the
  // next.
  void init() { settings_test::ForgetStore(); }

  void aSwitchChangedFromTheWizardChangesTheNextCheck_data() {
    QTest::addColumn<QStringList>("delivery");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("finding");
    // Whether the finding is in the report before the change; after the change the opposite is
    // expected.
    QTest::addColumn<bool>("foundBefore");
    QTest::newRow("date order off")
        << QStringList{"--main", "INDE_C03", "--fault", "period-reversed"}
        << "工事情報のデータチェック設定(&K)" << Change(&DateOrderOff)
        << "工期開始日が工期終了日より後になっています。" << true;
    QTest::newRow("date order off, standard mode")
        << QStringList{"--main", "INDE_C03", "--fault", "period-reversed"}
        << "工事情報のデータチェック設定(&K)" << Change(&DateOrderOffInStandardMode)
        << "工期開始日が工期終了日より後になっています。" << true;
    QTest::newRow("photo-only middle class, standard mode") << QStringList{"--photo", "PHOTO"}
        << "工事情報のデータチェック設定(&K)" << Change(&MiddleClassAskedFor)
        << "発注者-中分類を記入して下さい。" << false;
    QTest::newRow("pixel count on") << QStringList{"--main", "INDE_C03", "--photos", "1"}
        << "写真情報のデータチェック設定(&P)" << Change(&PixelCountOn)
        << "の画素数が足りません。" << false;
    QTest::newRow("1999 photo title free, standard mode")
        << QStringList{"--photo", "PHOTO", "--fault", "missing-item"}
        << "写真情報のデータチェック設定(&P)" << Change(&PhotoTitleFree)
        << "写真タイトルを記入して下さい。" << true;
  }
  void aSwitchChangedFromTheWizardChangesTheNextCheck() {
    QFETCH(QStringList, delivery);
    QFETCH(QString, button);
    QFETCH(Change, change);
    QFETCH(QString, finding);
    QFETCH(bool, foundBefore);
    QString folder = deliveries_.filePath(QTest::currentDataTag());
    QCOMPARE(QProcess::execute(kBin + "/tools/deliverygen", QStringList{folder} + delivery), 0);
    // The report is checked before the wizard opens, so the later flip in the result can only come
    // from the change.
    QCOMPARE(Report(folder).contains(finding), foundBefore);

    // Constructing the wizard with a folder starts it on page 3.
    frmCheckWizard wizard(folder);
    wizard.show();
    QCOMPARE(wizard.CurrentPage(), 3);
    Find<QRadioButton>(wizard, "データチェックをおこなう項目を設定する(&U)")->click();
    QPushButton* open = Find<QPushButton>(wizard, button);
    QVERIFY(open && open->isEnabled());
    bool changed = false;
    // open->click() runs the settings window modally and does not return until it closes. This
    // timer fires inside that modal loop and acts on the active window. If no settings window is
    // active after 50 ms, changed stays false and the test fails.
    QTimer::singleShot(50, [&] {
      auto* window = qobject_cast<CheckSettingsDialog*>(QApplication::activeModalWidget());
      if (!window) return;
      change(*window);
      // Must exist before OK is clicked, so that its polling answers any question box that OK
      // raises.
      BoxAnswer answer(QMessageBox::Ok);  // the question about leaving the standard
      window->OkButton()->click();
      // Succeeds only when a question box appeared exactly when the mode box is unchecked, and
      // Edit() returns true.
      changed = answer.Seen().shown == !window->ModeBox()->isChecked() && window->Edit();
    });
    open->click();
    QVERIFY(changed);

    // The second run reads the settings saved through the wizard, so the finding's presence must
    // be the reverse of the first run.
    QCOMPARE(Report(folder).contains(finding), !foundBefore);
  }
};

QTEST_MAIN(SettingsEndToEnd)
#include "settings_end_to_end_qtest.moc"
