// The five information windows over deliveries that deliverygen writes and the reading
// imports: which pages and items each window shows for its codes, and what they show.
#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "common/detection/standard_version.h"
#include "viewer/import/reading_sequence.h"
#include "viewer/ui/info/contract_info_window.h"
#include "viewer/ui/info/info_forms.h"

namespace rv::viewer {
namespace {

// Labels of required items carry this text colour. IsRequired and the direct palette checks of the
// "コード:" labels both compare against it, so it has to equal the colour the windows paint.
const QColor kDarkRed(128, 0, 0);

// A generated delivery read into a database of its own, and the window its codes choose.
struct Opened {
  // The tests compare IndexC or IndexD to confirm which standard was detected before they judge
  // the window, and Open hands these codes to ChooseInfoWindow.
  detection::VersionCodes codes;
  std::string contractName;
  // Each Opened owns its own connection, which Import opens on the imported file. Because the
  // Database sits behind a unique_ptr, moving an Opened out of Import leaves the object the window
  // refers to at the same address.
  std::unique_ptr<sql::Database> database = std::make_unique<sql::Database>();
  // Null until Open is called.
  std::unique_ptr<ContractInfoWindow> window;

  // A failing statement is reported with its SQL text as the message.
  void Exec(const std::string& sql) { QVERIFY2(database->Exec(sql) == sql::Result::kOk, sql.c_str()); }
  // Builds the window afresh, after the test changed the stored data.
  ContractInfoWindow& Open() {
    // The old window is destroyed before the new one is built, so a reference from an earlier Open
    // must not be used afterwards. The tests that rebuild switch to the new reference.
    window.reset();
    // The codes alone decide the window. ChooseInfoWindow gives its kind and the rule type that
    // the constructor reads the data by.
    InfoChoice choice = ChooseInfoWindow(codes);
    window = std::make_unique<ContractInfoWindow>(choice.kind, choice.ruleType, *database);
    return *window;
  }
};

// Tab texts come in page order. A window without pages, such as the photo-only one, gives an empty
// list.
QStringList TabCaptions(const ContractInfoWindow& window) {
  QStringList captions;
  if (QTabWidget* pages = window.Pages())
    for (int i = 0; i < pages->count(); ++i) captions << pages->tabText(i);
  return captions;
}

// The widget read out under name; nullptr when the window has none.
template <typename Widget>
Widget* Named(const QWidget& window, const QString& name) {
  // findChildren searches all descendants, so items nested inside pages and frames are found too.
  // When two widgets share an accessible name, the first one found is returned.
  for (Widget* widget : window.findChildren<Widget*>())
    if (widget->accessibleName() == name) return widget;
  return nullptr;
}

QString Text(const QWidget& window, const QString& name) {
  // A line edit is looked for first, then a multi-line box.
  if (auto* box = Named<QLineEdit>(window, name)) return box->text();
  if (auto* memo = Named<QPlainTextEdit>(window, name)) return memo->toPlainText();
  // The sentinel lets a test tell an absent item from a present but empty one, as with the amount
  // box that only some windows have.
  return QStringLiteral("<none>");
}

// Matches the whole label text, including any shortcut marker such as "(&I)" and any trailing
// colon.
QLabel* LabelOf(const QWidget& window, const QString& text) {
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

bool IsRequired(const QWidget& window, const QString& labelText) {
  QLabel* label = LabelOf(window, labelText);
  // Gives false both for a label in another colour and for no label with that text.
  return label && label->palette().color(QPalette::WindowText) == kDarkRed;
}

QStringList Column(const QWidget& window, const QString& gridName, int column) {
  QStringList cells;
  auto* view = Named<QTableView>(window, gridName);
  // A missing grid gives this one-element list, so a comparison with the expected cells fails
  // instead of dereferencing null.
  if (!view) return {QStringLiteral("<none>")};
  // Reads the display text of one column, one entry per model row. A grid with one empty row gives
  // {""}.
  for (int row = 0; row < view->model()->rowCount(); ++row)
    cells << view->model()->index(row, column).data().toString();
  return cells;
}

// Formats with the default locale that initTestCase sets to Japanese. For example, 12000000 yields
// a yen string grouped as 12,000,000, which the machinery test also checks directly.
QString Yen(long long amount) { return QLocale().toCurrencyString(static_cast<double>(amount)); }

}  // namespace

class InfoWindowsTest : public QObject {
  Q_OBJECT

 private:
  // One temporary folder holds every delivery of the run. QTemporaryDir removes it when the test
  // object is destroyed.
  QTemporaryDir root_;
  // Pre-incremented, so the first delivery goes to d1 and no two Imports share a folder.
  int deliveries_ = 0;

  // Writes a delivery with deliverygen, detects it and reads it into a new database.
  Opened Import(QStringList args) {
    // Returned as is on any failure below: default codes, no window, and a database that was never
    // opened.
    Opened opened;
    QString folder = root_.filePath(QStringLiteral("d%1").arg(++deliveries_));
    // The output folder goes first, ahead of the test's own arguments.
    args.prepend(folder);
    // Every delivery gets one photo and the --no-images flag, whatever the test asked for.
    args << QStringLiteral("--photos") << QStringLiteral("1") << QStringLiteral("--no-images");
    QProcess generator;
    generator.start(QStringLiteral(RV_BIN_DIR "/tools/deliverygen"), args);
    // A run over 60 seconds or a nonzero exit logs the arguments and the generator's error output,
    // then gives up.
    if (!generator.waitForFinished(60000) || generator.exitCode() != 0) {
      qWarning() << "deliverygen failed" << args << generator.readAllStandardError();
      return opened;
    }
    detection::StandardVersion detector;
    // A folder the detector cannot place yields the empty Opened, so the test's first comparison
    // of codes fails.
    if (!detector.GetVersion(folder.toStdString())) return opened;
    opened.codes = detector.Codes();
    opened.contractName = detector.ContractName();
    import::ReadingHost host;
    import::ReadingResult result = import::ReadDelivery(detector, host, root_.path().toStdString());
    // Unlike the failures above, a database that does not open aborts the whole run through
    // qFatal.
    if (opened.database->Open(result.FileName, sql::OpenMode::kShared) != sql::Result::kOk)
      qFatal("the imported database %s does not open", result.FileName.c_str());
    return opened;
  }

 private slots:
  void initTestCase() {
    QVERIFY(root_.isValid());
    // Runs once before all tests. Yen and the currency boxes depend on this default.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  }

  void constructionEdition03ShowsItsRoutesAndSplitsTheBoundary() {
    Opened d = Import({"--main", "INDE_C03"});
    // Code 6 confirms the INDE_C03 delivery was detected as intended before the window is judged.
    QCOMPARE(d.codes.IndexC, 6);
    ContractInfoWindow& w = d.Open();
    // The object name tells which of the windows ChooseInfoWindow picked.
    QCOMPARE(w.objectName(), QStringLiteral("frmKojiInfoC2"));
    QCOMPARE(w.windowTitle(), QStringLiteral("工事情報"));
    QCOMPARE(w.RuleType(), 6);
    QCOMPARE(TabCaptions(w), (QStringList{"工事件名等1", "工事件名等2", "場所情報/施設情報", "水系-路線情報",
                                          "発注者/請負者", "その他"}));
    QCOMPARE(Text(w, "工事名称"), QString::fromStdString(d.contractName));
    QVERIFY(Text(w, "工期開始日").contains('-'));
    // This window has no amount box at all, hence the sentinel.
    QCOMPARE(Text(w, "施工金額"), QStringLiteral("<none>"));
    // The stored western longitude is split into degree, minute and second boxes: 139, 45 and 00.
    QCOMPARE(Text(w, "西側経度 度"), QStringLiteral("139"));
    QCOMPARE(Text(w, "西側経度 分"), QStringLiteral("45"));
    QCOMPARE(Text(w, "西側経度 秒"), QStringLiteral("00"));
    // Latitude degrees are shown with three digits, 035.
    QCOMPARE(Text(w, "北側緯度 度"), QStringLiteral("035"));
    QCOMPARE(Text(w, "施設名称"), QStringLiteral("本町橋"));
    QCOMPARE(Text(w, "台帳フォルダ"), QStringLiteral("<none>"));
    QCOMPARE(Text(w, "コード"), QStringLiteral("12345678"));
    QVERIFY(IsRequired(w, "工事名称:"));
    QVERIFY(IsRequired(w, "測地系:"));
    QVERIFY(!IsRequired(w, "施設名称"));
    // The first row names a work type and the second is empty; the grid has five rows in all.
    QCOMPARE(Column(w, "工種-工法型式", 0).mid(0, 2), (QStringList{"道路土工", ""}));
    QCOMPARE(Column(w, "工種-工法型式", 0).size(), 5);
    QCOMPARE(w.findChild<QLabel*>("legend")->text(), QStringLiteral("は提出時の必須記入項目です"));
  }

  void constructionRoutesGiveOneTabEachAndATextWhenThereIsNone() {
    Opened d = Import({"--main", "INDE_C03"});
    // Adds a second route, ID 7, with one station row, one distance-post row and one side-code
    // row. Traced in the expectations below: station '12','5' shows as 0012+005, '-3','' as -003+,
    // distance post '12','5' as 012+005, and side code '1' as 01 with its text.
    d.Exec("INSERT INTO tManageRosen (ID, RosenCode, Rosen, RoadDivision, vno) VALUES (7, '', '二級河川本町川', '2', 2);"
           "INSERT INTO tManageSokuten (RosenID, PlacePSn, PlacePSm, PlacePEn, PlacePEm, vno) VALUES (7, '12', '5', '-3', '', 1);"
           "INSERT INTO tManageKyorihyo (RosenID, PlaceMSn, PlaceMSm, PlaceMEn, PlaceMEm, vno) VALUES (7, '12', '5', '', '', 1);"
           "INSERT INTO tManageLRCode (RosenID, LRCode, vno) VALUES (7, '1', 1);");
    ContractInfoWindow& w = d.Open();
    auto* tabs = w.findChild<QTabBar*>("routeTabs");
    QVERIFY(tabs);
    // One tab for the generated route and one for the inserted route.
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(Text(w, "対象水系路線名"), QStringLiteral("一般国道1号"));
    QCOMPARE(Column(w, "測点情報", 0), QStringList{"0010+000"});
    QCOMPARE(Column(w, "左右岸上下線コード", 1), QStringList{"不明"});
    // Switching the tab refills the same detail widgets with the second route.
    tabs->setCurrentIndex(1);
    QCOMPARE(Text(w, "対象水系路線名"), QStringLiteral("二級河川本町川"));
    QCOMPARE(Column(w, "測点情報", 0), QStringList{"0012+005"});
    QCOMPARE(Column(w, "測点情報", 1), QStringList{"-003+"});
    QCOMPARE(Column(w, "距離標情報", 0), QStringList{"012+005"});
    QCOMPARE(Column(w, "左右岸上下線コード", 0), QStringList{"01"});
    QCOMPARE(Column(w, "左右岸上下線コード", 1), QStringList{"左岸"});
    // A route without river codes still shows one empty row.
    QCOMPARE(Column(w, "対象河川コード", 0), QStringList{""});  // one empty row

    d.Exec("DELETE FROM tManageRosen;");
    // Rebuilt after all routes are gone; w must not be used from here on.
    ContractInfoWindow& none = d.Open();
    // With no routes, this window hides both the tab strip and the details and shows only the
    // text. The edition-03 service window instead keeps the details visible but disabled.
    QVERIFY(none.findChild<QTabBar*>("routeTabs")->isHidden());
    auto* text = none.findChild<QLabel*>("noRoutes");
    QCOMPARE(text->text(), QStringLiteral("水系-路線情報はありません"));
    QVERIFY(!text->isHidden());
    QVERIFY(none.findChild<QWidget*>("routeDetails")->isHidden());
  }

  // Each window opens large enough for its whole tab strip and, page by page, for every
  // caption at its full width, and stays on the screen.
  void everyTabAndCaptionIsShownWhole_data() {
    // One row per window that has pages. The photo-only window has none and is left out.
    QTest::addColumn<QStringList>("args");
    QTest::newRow("construction 03") << QStringList{"--main", "INDE_C03"};
    QTest::newRow("construction 02") << QStringList{"--main", "INDE_C02"};
    QTest::newRow("service 03") << QStringList{"--main", "INDE_D03"};
    QTest::newRow("service 02") << QStringList{"--main", "INDE_D02"};
  }
  void everyTabAndCaptionIsShownWhole() {
    QFETCH(QStringList, args);
    Opened d = Import(args);
    ContractInfoWindow& w = d.Open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The whole frame, title bar included, must lie within the screen's available area.
    QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    QTabWidget* pages = w.Pages();
    QVERIFY(pages);
    QTabBar* strip = pages->tabBar();
    // If the last tab's right edge lies inside the strip, no tab is cut off or scrolled away. The
    // message gives the tab count and both widths.
    QVERIFY2(strip->tabRect(strip->count() - 1).right() < strip->width(),
             qPrintable(QStringLiteral("%1 tabs need %2, have %3")
                            .arg(strip->count())
                            .arg(strip->tabRect(strip->count() - 1).right())
                            .arg(strip->width())));
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      // Lets the newly shown page lay itself out before label widths are read.
      QCoreApplication::processEvents();
      for (QLabel* label : pages->currentWidget()->findChildren<QLabel*>()) {
        // Hidden labels are skipped, and so are word-wrapped ones, since a wrapped label may
        // rightly be narrower than its one-line size hint.
        if (!label->isVisible() || label->wordWrap()) continue;
        QVERIFY2(label->width() >= label->sizeHint().width(),
                 qPrintable(pages->tabText(page) + ": " + label->text()));
      }
    }
  }

  void machineryWorksShowTheAmountAndTheLedgerFolder() {
    Opened d = Import({"--main", "IND_MC02"});
    // The machinery standard is code 16 and still opens the edition-03 construction window.
    QCOMPARE(d.codes.IndexC, 16);
    ContractInfoWindow& w = d.Open();
    QCOMPARE(w.objectName(), QStringLiteral("frmKojiInfoC2"));
    QCOMPARE(Text(w, "施工金額"), Yen(12000000));
    // Checks the digit grouping apart from the currency sign the locale adds.
    QVERIFY(Text(w, "施工金額").contains(QStringLiteral("12,000,000")));
    QVERIFY(Named<QLineEdit>(w, "施工金額")->alignment() & Qt::AlignRight);
    // Here the facility box is absent, the ledger folder box is shown and required, and the
    // geodetic system is not required. This is the reverse of the plain edition-03 case.
    QCOMPARE(Text(w, "施設名称"), QStringLiteral("<none>"));
    QVERIFY(Named<QLineEdit>(w, "台帳フォルダ"));
    QVERIFY(IsRequired(w, "台帳フォルダ"));
    QVERIFY(!IsRequired(w, "測地系:"));
  }

  void sewageWorksWithTheSupplementShowTheAgencyPagesInsteadOfTheRoutes() {
    Opened d = Import({"--main", "INDE_C03", "--supplement"});
    // The supplement turns the same delivery into code 19.
    QCOMPARE(d.codes.IndexC, 19);
    ContractInfoWindow& w = d.Open();
    // The route page gives way to two agency pages at the end.
    QCOMPARE(TabCaptions(w), (QStringList{"工事件名等1", "工事件名等2", "場所情報/施設情報", "発注者/請負者",
                                          "その他", "JS項目1", "JS項目2"}));
    QVERIFY(IsRequired(w, "施設名称"));
    QCOMPARE(Text(w, "都市名"), QStringLiteral("本町市"));
    QCOMPARE(Text(w, "契約金額"), Yen(12000000));
    QCOMPARE(Text(w, "工事種別"), QStringLiteral("土木"));
    QCOMPARE(Text(w, "施工金額"), QStringLiteral("<none>"));
  }

  void constructionEdition02AndTheExpresswayRulesOpenTheEdition02Window() {
    Opened c02 = Import({"--main", "INDE_C02"});
    QCOMPARE(c02.codes.IndexC, 1);
    ContractInfoWindow& w = c02.Open();
    QCOMPARE(w.objectName(), QStringLiteral("frmKojiInfoC"));
    QCOMPARE(TabCaptions(w), (QStringList{"工事件名等1", "工事件名等2", "場所情報/施設情報", "発注者/請負者", "その他"}));
    // Edition 02 shows the station number as stored, without the zero padding that edition 03
    // gives.
    QCOMPARE(Text(w, "測点 起点 n"), QStringLiteral("10"));  // as stored
    QCOMPARE(Text(w, "測点 終点 n"), QStringLiteral("25"));
    QCOMPARE(Text(w, "路線水系名等"), QStringLiteral("一般国道1号"));
    QCOMPARE(Column(w, "施工場所: (住所コード/住所)", 0).size(), 2);
    // findChildren returns the two "コード:" labels with the orderer's first.
    QList<QLabel*> codes;
    for (QLabel* label : w.findChildren<QLabel*>())
      if (label->text() == "コード:") codes << label;
    QCOMPARE(codes.size(), 2);  // the orderer's, required, and the contractor's, not
    QCOMPARE(codes[0]->palette().color(QPalette::WindowText), kDarkRed);
    QVERIFY(codes[1]->palette().color(QPalette::WindowText) != kDarkRed);

    // The highway photo standard, applied through --photo-applied, gives code 15. It opens the
    // same edition-02 window but marks the contractor's code as required.
    Opened highway = Import({"--main", "PHOT_JH1", "--photo-applied", "工事記録写真等撮影要領"});
    QCOMPARE(highway.codes.IndexC, 15);
    ContractInfoWindow& h = highway.Open();
    QCOMPARE(h.objectName(), QStringLiteral("frmKojiInfoC"));
    codes.clear();
    for (QLabel* label : h.findChildren<QLabel*>())
      if (label->text() == "コード:") codes << label;
    QCOMPARE(codes.size(), 2);
    QCOMPARE(codes[1]->palette().color(QPalette::WindowText), kDarkRed);
  }

  void photoOnlyAndBuildingPhotoDeliveriesCloseUpTheirHiddenItems() {
    Opened photo = Import({"--photo", "PHOTO02"});
    // Photo-only code 9 opens the plain window, which has no pages.
    QCOMPARE(photo.codes.IndexC, 9);
    ContractInfoWindow& p = photo.Open();
    QCOMPARE(p.objectName(), QStringLiteral("frmKojiInfo"));
    QVERIFY(!p.Pages());
    // This window shows the 大分類 box but no 発注者名 box. The building window at code 12 shows 発注者名 and
    // neither 大分類 nor 発注年度.
    QVERIFY(Named<QLineEdit>(p, "大分類"));
    QVERIFY(!Named<QLineEdit>(p, "発注者名"));
    QCOMPARE(Text(p, "工事名称"), QString::fromStdString(photo.contractName));
    // The legend text differs from the one in the paged construction windows.
    QCOMPARE(p.findChild<QLabel*>("legend")->text(), QStringLiteral("は必需記入項目です"));

    Opened building = Import({"--building"});
    QCOMPARE(building.codes.IndexC, 12);
    ContractInfoWindow& b = building.Open();
    QCOMPARE(b.objectName(), QStringLiteral("frmKojiInfo"));
    QVERIFY(Named<QLineEdit>(b, "発注者名"));
    QVERIFY(!Named<QLineEdit>(b, "大分類"));
    QVERIFY(!Named<QLineEdit>(b, "発注年度"));
    QVERIFY(Text(b, "工期開始日").contains('-'));
  }

  void serviceEdition02ShowsTheFirstFieldCodesAndKeywordsOnly() {
    Opened d = Import({"--main", "INDE_D02"});
    QCOMPARE(d.codes.IndexD, 1);
    // Adds three field codes and five keywords; the window keeps only the first three codes and
    // the first five keywords, so 1004 and k6 are not shown. GyomuNaiyo 5 gives an empty content
    // box in this edition, and PlaceDW -1394500 is cut into fixed-width pieces, so the degree box
    // gets -13.
    d.Exec("INSERT INTO tManageBunyaCode (BunyaCode, vno) VALUES ('1002', 2), ('1003', 3), ('1004', 4);"
           "INSERT INTO tManageKeyword (Keyword, vno) VALUES ('k2', 2), ('k3', 3), ('k4', 4), ('k5', 5), ('k6', 6);"
           "UPDATE tManageInfo SET GyomuNaiyo = '5', GyomuEnd = '2024-03-31', PlaceDW = '-1394500';");
    ContractInfoWindow& w = d.Open();
    QCOMPARE(w.objectName(), QStringLiteral("frmGyomuInfo2"));
    QCOMPARE(w.windowTitle(), QStringLiteral("業務情報"));
    QCOMPARE(TabCaptions(w), (QStringList{"業務件名等1", "業務件名等2", "場所情報/施設情報", "発注者/受注者",
                                          "業務情報", "その他"}));
    QCOMPARE(Column(w, "業務分野コード", 0), (QStringList{"1001", "1002", "1003"}));
    QCOMPARE(Column(w, "業務キーワード", 0), (QStringList{"道路詳細設計", "k2", "k3", "k4", "k5"}));
    QCOMPARE(Text(w, "主な業務の内容"), QString());
    QCOMPARE(Text(w, "履行期間-完了"), QStringLiteral("2024-03-31"));
    QCOMPARE(Text(w, "西側経度 度"), QStringLiteral("-13"));  // the plain split only
    QCOMPARE(Column(w, "業務対象水系路線等コード/水系路線名", 0).size(), 5);
    // The address grid shows one code and an empty second row.
    QCOMPARE(Column(w, "住所コード/住所", 0), (QStringList{"13101", ""}));
    // Label texts are matched with the escaped ampersand and shortcut marker as they stand.
    QVERIFY(IsRequired(w, "T&&ECRIS登録番号:"));
    QVERIFY(IsRequired(w, "機関事務所名(&K):"));
    QCOMPARE(Text(w, "機関コード"), QStringLiteral("12345678"));
  }

  void serviceEdition03ReadsItsContentCodeByTheRulesOfItsEdition() {
    Opened d = Import({"--main", "INDE_D03"});
    QCOMPARE(d.codes.IndexD, 4);
    // Edition 03 shows GyomuNaiyo 5 as the bare code, while the agriculture standard below turns
    // the same code into its listed text.
    d.Exec("UPDATE tManageInfo SET GyomuNaiyo = '5', PlaceDN = '9999999';");
    ContractInfoWindow& w = d.Open();
    QCOMPARE(w.objectName(), QStringLiteral("frmGyomuInfo3"));
    QCOMPARE(w.RuleType(), 4);
    QCOMPARE(TabCaptions(w), (QStringList{"業務件名等", "場所情報/施設情報", "水系-路線情報", "発注者/受注者",
                                          "業務情報", "その他"}));
    QCOMPARE(Text(w, "主な業務の内容"), QStringLiteral("5"));
    // An out-of-range stored latitude is still shown, split into its boxes.
    QCOMPARE(Text(w, "北側緯度 度"), QStringLiteral("9999"));
    QCOMPARE(Text(w, "北側緯度 秒"), QStringLiteral("99"));
    QCOMPARE(Text(w, "機関コード"), QStringLiteral("12345678"));
    QCOMPARE(Text(w, "対象水系路線コード/名称 コード"), QStringLiteral("0001"));
    QCOMPARE(Column(w, "測点情報", 0), QStringList{"0010+000"});
    QCOMPARE(Column(w, "住所コード/住所", 1).size(), 2);
    QVERIFY(!IsRequired(w, "施設名称(&I):"));

    // The --applied argument selects the agriculture standard, code 10, which opens the same
    // edition-03 window.
    Opened agriculture = Import({"--main", "INDE_D03", "--applied", "農村振興局 電子納品要領"});
    QCOMPARE(agriculture.codes.IndexD, 10);
    agriculture.Exec("UPDATE tManageInfo SET GyomuNaiyo = '5';");
    ContractInfoWindow& a = agriculture.Open();
    QCOMPARE(Text(a, "主な業務の内容"), QStringLiteral("5.施工管理"));
    QCOMPARE(Text(a, "機関コード"), QStringLiteral("12345678"));  // the agriculture column

    // With routes and addresses removed, this window keeps the details shown but disabled under a
    // prompt text, with one empty station row and five empty address rows.
    d.Exec("DELETE FROM tManageRosen; DELETE FROM tManageAddr;");
    ContractInfoWindow& none = d.Open();
    auto* text = none.findChild<QLabel*>("noRoutes");
    QCOMPARE(text->text(), QStringLiteral("(追加ボタンをクリックしてください)"));
    QVERIFY(!text->isHidden());
    QVERIFY(none.findChild<QTabBar*>("routeTabs")->isHidden());
    QWidget* details = none.findChild<QWidget*>("routeDetails");
    QVERIFY(!details->isHidden());
    QVERIFY(!details->isEnabled());
    QCOMPARE(Column(none, "測点情報", 0), QStringList{""});
    QCOMPARE(Column(none, "住所コード/住所", 0).size(), 5);
  }

  void sewageServiceShowsTheAgencyPagesWithTheAmount() {
    Opened d = Import({"--main", "INDE_D03", "--supplement"});
    // The service supplement is code 14; its pages follow the order of the construction
    // supplement's pages.
    QCOMPARE(d.codes.IndexD, 14);
    ContractInfoWindow& w = d.Open();
    QCOMPARE(TabCaptions(w), (QStringList{"業務件名等", "場所情報/施設情報", "発注者/受注者", "業務情報",
                                          "その他", "JS項目1", "JS項目2"}));
    QVERIFY(IsRequired(w, "施設名称(&I):"));
    QCOMPARE(Text(w, "契約金額"), Yen(12000000));
    QCOMPARE(Text(w, "受託業者名"), QStringLiteral("本町設計株式会社"));
    QCOMPARE(Text(w, "実施設計成果物提出ファイル数"), QStringLiteral("0"));
  }

  void boxesAreReadOnlyReadableAndOkOrEscapeCloses() {
    Opened d = Import({"--main", "INDE_C03"});
    // The 200-character name is longer than the box shows; the tooltip carries the full text.
    d.Exec("UPDATE tManageInfo SET KojiName = '" + std::string(200, 'A') + "';");
    ContractInfoWindow& w = d.Open();
    // Every line edit must be read-only and have an accessible name. The failure message names the
    // box, or shows its text when the name is missing.
    for (QLineEdit* box : w.findChildren<QLineEdit*>()) {
      QVERIFY2(box->isReadOnly(), qPrintable(box->accessibleName()));
      QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->text()));
    }
    for (QPlainTextEdit* memo : w.findChildren<QPlainTextEdit*>()) QVERIFY(memo->isReadOnly());
    QCOMPARE(Named<QLineEdit>(w, "工事名称")->toolTip(), QString(200, 'A'));

    // Assistive technology reads the name and value of a box through QAccessible.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Named<QLineEdit>(w, "施設名称"));
    QVERIFY(box);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("施設名称"));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("本町橋"));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Named<QTableView>(w, "工種-工法型式"));
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::Table);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("工種-工法型式"));
    QAccessibleTableInterface* table = grid->tableInterface();
    QVERIFY(table);
    // cellAt(0, 1) is the second column of the first row.
    QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("掘削工"));

    // No minimise or maximise buttons, and equal minimum and maximum sizes fix the window's size.
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The OK button hides the window; after it is shown again, Escape hides it too.
    w.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!w.isVisible());
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
  }
};

}  // namespace rv::viewer

// QTEST_MAIN supplies main with an application object. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(rv::viewer::InfoWindowsTest)
#include "info_windows_qtest.moc"
