// What the import wizard and the standards dialog show that is not a widget, tested without a
// window: the page table, the summary, the pace of repaints and the standards lines.
#include <QtTest>

#include <chrono>

#include "viewer/ui/import_wizard/import_wizard_texts.h"
#include "viewer/ui/standard_version/standard_rows.h"

using namespace rv::viewer;
using namespace std::chrono_literals;

class ImportWizardTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // Back only between the welcome and the reading; Next until the reading; the pages with the
  // picture beside them are the first, the confirmation and the last.
  void pageButtons() {
    struct Expected {
      ImportPage page;
      bool back, next, largePicture;
    } expected[] = {{ImportPage::kWelcome, false, true, true},
                    {ImportPage::kSource, true, true, false},
                    {ImportPage::kConfirm, true, true, true},
                    {ImportPage::kReading, false, false, false},
                    {ImportPage::kFinish, false, false, true}};
    for (const Expected& e : expected) {
      const ImportPageRow& row = ImportPageOf(e.page);
      QCOMPARE(row.page, e.page);
      QCOMPARE(row.back, e.back);
      QCOMPARE(row.next, e.next);
      QCOMPARE(row.largePicture, e.largePicture);
      QVERIFY(!row.heading.empty());
    }
    QCOMPARE(QString::fromUtf8(ImportPageOf(ImportPage::kFinish).heading.data()),
             QStringLiteral("提出データ読込みウィザードを完了しました"));
  }

  void summary() {
    std::string text = ImportSummary(
        "土木工事等の情報共有システム活用ガイドライン",
        {{"業務情報:", ""}, {"設計書コード:", "D-1"}, {"業務名称:", "道路設計"}}, "/media/cd");
    QCOMPARE(QString::fromStdString(text),
             QStringLiteral("適用基準: 土木工事等の情報共有システム活用ガイドライン\n\n業務情報:\n"
                            "設計書コード:D-1\n業務名称:道路設計\n\n読込元 : /media/cd"));
  }

  // Due at once, then not again within the interval, whatever the number of calls.
  void pace() {
    Pace pace(200ms);
    auto start = Pace::Clock::now();
    QVERIFY(pace.Due(start));
    int due = 0;
    for (int i = 1; i <= 1000; ++i) due += pace.Due(start + i * 1ms);
    QCOMPARE(due, 5);  // at 200, 400, 600, 800 and 1000 ms
  }

  void standardRows() {
    rv::detection::VersionCodes construction;
    construction.IndexC = 6;
    construction.Photo = 9;
    auto rows = StandardRows(construction);
    QCOMPARE(QString::fromUtf8(rows[0].label.data()), QStringLiteral("工事情報:"));
    QCOMPARE(rows[0].name, rv::detection::IndexCName(6));
    QCOMPARE(QString::fromUtf8(rows[1].label.data()), QStringLiteral("写真情報:"));
    QCOMPARE(rows[1].name, rv::detection::PhotoName(9));

    rv::detection::VersionCodes service;
    service.IndexD = 4;
    service.Photo = 999;  // a code without a name leaves its box empty
    rows = StandardRows(service);
    QCOMPARE(QString::fromUtf8(rows[0].label.data()), QStringLiteral("業務情報:"));
    QCOMPARE(rows[0].name, rv::detection::IndexDName(4));
    QVERIFY(rows[1].name.empty());
  }
};

QTEST_APPLESS_MAIN(ImportWizardTextsTest)
#include "import_wizard_texts_qtest.moc"
