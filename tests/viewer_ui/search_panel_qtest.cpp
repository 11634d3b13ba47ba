// The search panel in the main window's search mode, on a generated delivery whose titles,
// representative flags and marks are set before the window opens it: searching through the
// button and Enter, the pages with their labels, links and page strip, the three messages,
// the representative-only filter, a mark changed on a page, a second visit, and the inputs
// as the accessibility layer reads them.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include "tests/checker_ui/ui_test_support.h"
#include "tests/viewer_ui/headless_delivery.h"
#include "tests/viewer_ui/main_window_testing.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/models/page_strip_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/search/search_panel.h"

namespace rv::viewer {

using testing::ModalAnswers;

namespace {

// The criterion index of the photograph title; Tick, Check and Input all take this index, and
// NineTitled's titles are what a search on it finds.
constexpr int kTitle = 5;

// Nine photographs titled "検索対象1" to "検索対象9"; of them 2, 5 and 8 are representative.
void NineTitled(sql::Database& database, detection::VersionCodes&) {
  // Only ids 1 to 9 are retitled, so photographs 10 to 12 of the twelve generated keep their own
  // titles; that is why a title search for 検索対象 expects nine hits. KeyFlags '1' marks 2, 5 and 8
  // and '' clears the rest, which the representative filter later narrows to three.
  QCOMPARE(database.Exec("UPDATE tPicInfo SET PicFileTitle = '検索対象' || picinfoid, "
                         "KeyFlags = CASE WHEN picinfoid IN (2, 5, 8) THEN '1' ELSE '' END WHERE picinfoid <= 9;"),
           sql::Result::kOk);
}

// Returns the accessible Name a screen reader would read, or an empty string when the widget has
// no accessible interface.
QString Spoken(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QString() : face->text(QAccessible::Name);
}

// The names of the labels a widget is labelled by, as a screen reader finds them.
QString LabelledBy(QWidget* widget) {
  // Collects the Name of every label relation in order and joins them with a space, so a widget
  // with no labels gives an empty string.
  QStringList names;
  for (const auto& [label, relation] : QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label))
    names << label->text(QAccessible::Name);
  return names.join(QLatin1Char(' '));
}

// A click once the pending layout has given the widget its size.
void Click(QWidget* widget) {
  // Without processing pending events a just-shown widget may still have no size, and mouseClick
  // aims at the widget's centre.
  QApplication::processEvents();
  QTest::mouseClick(widget, Qt::LeftButton);
}

}  // namespace

// Each slot opens its own window over the one generated delivery; cleanup destroys the window so
// no state of the panel carries over between slots.
class SearchPanelTest : public QObject {
  Q_OBJECT

 private:
  // Holds the fresh settings and the generated delivery for the whole run.
  QTemporaryDir temp_;
  QString delivery_;
  // Recreated by each Open and reset by cleanup; panel_ belongs to this window and is only valid
  // while it lives.
  std::unique_ptr<frmMain> window_;
  SearchPanel* panel_ = nullptr;

  // The adjust callback edits the delivery's database before the window reads it. The search-mode
  // command is triggered only once the delivery is open, so the panel opens over loaded data.
  void Open(const testing::Adjust& adjust) {
    window_ = testing::MainWindowOver(delivery_, adjust, std::string());
    window_->resize(1100, 800);
    window_->show();
    QTRY_VERIFY(window_->Delivery().IsOpen());
    window_->Command("IDM_MODE_SEARCH")->trigger();
    panel_ = window_->Search();
    QVERIFY(panel_->isVisible());
  }

  // Criteria without an editable input, such as the check-state list, are only ticked, and their
  // current choice is left as it was.
  void Tick(int criterion, const QString& text = {}) {
    panel_->Check(criterion)->setChecked(true);
    if (panel_->Input(criterion) != nullptr && panel_->Input(criterion)->isEditable())
      panel_->Input(criterion)->setEditText(text);
  }
  void UntickAll() {
    for (int i = 0; i < kCriteria; ++i) panel_->Check(i)->setChecked(false);
  }
  // Current page's count label text, e.g. "9件中 1-4件目".
  QString Count() const { return panel_->CountLabel()->text(); }
  int Shown() const { return window_->PhotoModel()->rowCount(); }
  // The titles of the photographs on the current page, in display order and joined by spaces.
  QString Titles() const {
    QStringList titles;
    for (const db::PhotoRow& photo : window_->PhotoModel()->Photos()) titles << QString::fromStdString(photo.title);
    return titles.join(QLatin1Char(' '));
  }
  // Pages are 1-based and lie in row 0 of the strip, so page 3 is column 2; the click goes to the
  // viewport because the table's cells take their mouse input there.
  void ClickPage(int page) {
    QApplication::processEvents();
    QTableView* strip = panel_->PageStrip();
    QRect cell = strip->visualRect(strip->model()->index(0, page - 1));
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, cell.center());
  }

 private slots:
  // The fixed seed makes the generator give the same twelve photographs in three folders on every
  // run, so the titles and their folder order below stay predictable.
  void initTestCase() {
    testing::CancelDiskPrompts();
    QVERIFY(temp_.isValid());
    testing::UseFreshSettings(temp_);
    delivery_ = temp_.filePath(QStringLiteral("delivery"));
    QVERIFY(testing::Generate(delivery_, {"--main", "INDE_C03", "--photos", "12", "--folders", "3", "--seed", "5"}));
  }

  void cleanup() { window_.reset(); }

  // Four to a page, nine hits make three pages: 1-4, 5-8 and a last page holding only 9.
  void pagesOfFourShowNineHitsWithTheirLabelsLinksAndStrip() {
    Open(NineTitled);
    // The count label stays hidden until a search has produced a result.
    QVERIFY(!panel_->CountLabel()->isVisible());  // nothing before the first search
    // The title input offers the titles present in the delivery, so the retitled 検索対象4 appears in
    // its list.
    QVERIFY(panel_->Input(kTitle)->findText(QStringLiteral("検索対象4")) >= 0);
    QCOMPARE(panel_->PageSizeList()->currentText(), QStringLiteral("4件"));
    Tick(kTitle, QStringLiteral("検索対象"));
    // Only the inputs of ticked criteria are shown; criterion 0 is unticked and its input stays
    // hidden.
    QVERIFY(panel_->Input(kTitle)->isVisible());
    QVERIFY(!panel_->Input(0)->isVisible());
    Click(panel_->SearchButton());

    QCOMPARE(panel_->ResultKeys().size(), std::size_t{9});
    QCOMPARE(Count(), QStringLiteral("9件中 1-4件目"));
    QCOMPARE(Shown(), 4);
    // The folders in tree order: three folders, each with its photographs in order.
    QCOMPARE(Titles(), QStringLiteral("検索対象1 検索対象4 検索対象7 検索対象2"));
    QCOMPARE(window_->PhotoModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("写真ファイル名"));
    QCOMPARE(window_->Selection().size(), std::size_t{1});  // the first photograph is current
    QPushButton* previous = panel_->PreviousLink();
    QPushButton* next = panel_->NextLink();
    QCOMPARE(previous->text(), QStringLiteral("前の4件"));
    QCOMPARE(next->text(), QStringLiteral("次の4件"));
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    // One strip cell per page; the current page is magenta, the others blue, and only the current
    // cell's accessible text says it is shown.
    QCOMPARE(panel_->PageStrip()->model()->columnCount(), 3);
    QModelIndex first = panel_->PageStrip()->model()->index(0, 0);
    QCOMPARE(first.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::magenta));
    QCOMPARE(panel_->PageStrip()->model()->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(first.data(Qt::AccessibleTextRole).toString(), QStringLiteral("1ページ（表示中）"));
    testing::Screenshot(*window_, QStringLiteral("search_page_1"));

    Click(next);
    QCOMPARE(Count(), QStringLiteral("9件中 5-8件目"));
    QVERIFY(previous->isEnabled());
    // Page 3 of nine at four a page starts at hit 9, so the range is 9-9 and a single photograph
    // is shown.
    ClickPage(3);
    QCOMPARE(Count(), QStringLiteral("9件中 9-9件目"));
    QCOMPARE(Shown(), 1);
    QVERIFY(!next->isEnabled());
    // Dead links and the current page's cell do nothing.
    next->click();
    ClickPage(3);
    QCOMPARE(panel_->CurrentPage(), 3);
    // Back on page 2: the first folder holds 1, 4 and 7, so page 2 continues the second folder
    // after 2 (5, 8) and then starts the third (3, 6).
    Click(previous);
    QCOMPARE(Count(), QStringLiteral("9件中 5-8件目"));
    QCOMPARE(Titles(), QStringLiteral("検索対象5 検索対象8 検索対象3 検索対象6"));
    // The detail list shows the same page.
    window_->Command("IDM_VIEW_DETAIL")->trigger();
    // The detail list holds the same four photographs as the page, not all nine hits.
    QCOMPARE(window_->DetailList()->model()->rowCount(), 4);
    testing::Screenshot(*window_, QStringLiteral("search_page_2_details"));
  }

  // Three warnings follow from three searches: none ticked, nothing matching, and 10,001 hits,
  // which is more than the 10,000 the panel will show.
  void messagesForNoCriterionNothingFoundAndTooManyHits() {
    Open([](sql::Database& database, detection::VersionCodes& codes) {
      NineTitled(database, codes);
      // 10,001 photographs titled 大量, filed in no folder.
      QCOMPARE(database.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10001) "
                             "INSERT INTO tPicInfo (picinfoid, PicFileName, PicFileTitle, ViewNo) "
                             "SELECT 1000 + i, 'X' || i || '.JPG', '大量', i FROM n;"),
               sql::Result::kOk);
    });
    // Each Box call answers one upcoming message box with OK and records its text and icon in
    // Boxes.
    ModalAnswers answers;
    answers.Box(QMessageBox::Ok);
    Click(panel_->SearchButton());
    QTRY_COMPARE(answers.Boxes().size(), 1);
    QCOMPARE(answers.Boxes()[0].text, QStringLiteral("検索条件を指定して下さい。"));
    QCOMPARE(answers.Boxes()[0].icon, QMessageBox::Warning);
    // A search refused for want of a criterion leaves no result behind.
    QVERIFY(!panel_->HasResult());

    Tick(kTitle, QStringLiteral("どこにもない"));
    answers.Box(QMessageBox::Ok);
    Click(panel_->SearchButton());
    QTRY_COMPARE(answers.Boxes().size(), 2);
    QCOMPARE(answers.Boxes()[1].text, QStringLiteral("検索条件に該当する写真は見つかりませんでした。"));
    QCOMPARE(Count(), QStringLiteral("0件中 0件目"));
    QCOMPARE(Shown(), 0);
    QVERIFY(!panel_->NextLink()->isEnabled());
    // With no hits there are no pages, yet the strip still keeps a single cell.
    QCOMPARE(panel_->PageStrip()->model()->columnCount(), 1);

    Tick(kTitle, QStringLiteral("大量"));
    answers.Box(QMessageBox::Ok);
    Click(panel_->SearchButton());
    QTRY_COMPARE(answers.Boxes().size(), 3);
    QCOMPARE(answers.Boxes()[2].text, QStringLiteral("検索結果は10001件です。もう少し検索条件を絞り込んだ方がよいでしょう。\r\n"
                                                     "結果は10000件まで表示できます。"));
    // The result is cut to the first 10,000 hits, so at four a page there are 10,000 / 4 = 2500
    // pages.
    QCOMPARE(Count(), QStringLiteral("10,000件中 1-4件目"));
    QCOMPARE(panel_->PageCount(), 2500);

    // Exactly 10,000: no message.
    QCOMPARE(window_->Delivery().Database().Exec("DELETE FROM tPicInfo WHERE picinfoid = 1001;"), sql::Result::kOk);
    panel_->PageSizeList()->setCurrentText(QStringLiteral("100件"));
    Click(panel_->SearchButton());
    // No box is expected, so there is nothing to poll for; the short wait gives one the chance to
    // appear before the count is checked.
    QTest::qWait(100);
    QCOMPARE(answers.Boxes().size(), 3);
    QCOMPARE(Count(), QStringLiteral("10,000件中 1-100件目"));
    // At 100 a page, page 100 covers hits 9901 to 10000 and is full.
    panel_->GoToPage(100);
    QCOMPARE(Count(), QStringLiteral("10,000件中 9901-10000件目"));
    QCOMPARE(Shown(), 100);
  }

  // Each trigger of the representative filter toggles it and runs the last search again, narrowing
  // nine hits to the three flagged ones and back.
  void theFilterRunsTheSearchAgain() {
    Open(NineTitled);
    QVERIFY(window_->Command("IDM_DAIHYO")->isEnabled());
    Tick(kTitle, QStringLiteral("検索対象"));
    panel_->SearchButton()->click();
    QCOMPARE(panel_->ResultKeys().size(), std::size_t{9});
    window_->Command("IDM_DAIHYO")->trigger();
    QCOMPARE(Count(), QStringLiteral("3件中 1-3件目"));
    // 2, 5 and 8 all sit in the second folder, so they come in that order.
    QCOMPARE(Titles(), QStringLiteral("検索対象2 検索対象5 検索対象8"));
    window_->Command("IDM_DAIHYO")->trigger();
    QCOMPARE(panel_->ResultKeys().size(), std::size_t{9});
    // With nothing ticked the filter's search says so, and the result stays.
    UntickAll();
    ModalAnswers answers;
    answers.Box(QMessageBox::Ok);
    // The search rerun by the filter checks the criteria like a button press does; with none
    // ticked it warns, and the nine-hit result is kept.
    window_->Command("IDM_DAIHYO")->trigger();
    QTRY_COMPARE(answers.Boxes().size(), 1);
    QCOMPARE(answers.Boxes()[0].text, QStringLiteral("検索条件を指定して下さい。"));
    QCOMPARE(panel_->ResultKeys().size(), std::size_t{9});
  }

  void enterSearchesAndAMarkChangedOnAPageShowsWhenItComesBack() {
    Open(NineTitled);
    Tick(kTitle, QStringLiteral("検索対象"));
    // Return in the title's line edit runs the search as the button would.
    QTest::keyClick(panel_->Input(kTitle)->lineEdit(), Qt::Key_Return);
    QCOMPARE(Count(), QStringLiteral("9件中 1-4件目"));
    // Shift+Enter does not search.
    panel_->GoToPage(2);
    QTest::keyClick(panel_->Input(kTitle)->lineEdit(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(panel_->CurrentPage(), 2);
    // A keypad Enter on the page-size list runs a new search, which starts again on page 1.
    QTest::keyClick(panel_->PageSizeList(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(panel_->CurrentPage(), 1);

    // The viewing check stores the mark of a photograph on the page; the page shown again
    // carries it.
    int picinfoId = window_->PhotoModel()->Photos()[1].picinfoId;
    sql::Statement mark = window_->Delivery().Database().Prepare("UPDATE tPicInfo SET viewflag = 1 WHERE picinfoid = ?;");
    mark.Bind(1, picinfoId);
    QVERIFY(mark.Run());
    panel_->NextLink()->click();
    panel_->PreviousLink()->click();
    const db::PhotoRow& photo = window_->PhotoModel()->Photos()[1];
    QCOMPARE(photo.viewflag, 1);
    QVERIFY(QString::fromStdString(photo.items[db::kFileNameItem]).endsWith(QStringLiteral("(済)")));
  }

  // All photographs are dated 2024-01-01 except 3 and 4, dated 2023-04-01 with viewflag 2, and 5,
  // which has no date.
  void checkStateAndDatesSearchFromTheirInputs() {
    Open([](sql::Database& database, detection::VersionCodes& codes) {
      NineTitled(database, codes);
      QCOMPARE(database.Exec("UPDATE tPicInfo SET ShootDate = '20240101';"
                             "UPDATE tPicInfo SET ShootDate = '20230401', viewflag = 2 WHERE picinfoid IN (3, 4);"
                             "UPDATE tPicInfo SET ShootDate = '' WHERE picinfoid = 5;"),
               sql::Result::kOk);
    });
    Tick(kCheckStateCriterion);
    QCOMPARE(panel_->Input(kCheckStateCriterion)->currentText(), QStringLiteral("0 - 未チェック"));
    // Choice 2 finds the two photographs the adjust gave viewflag 2, 3 and 4.
    panel_->Input(kCheckStateCriterion)->setCurrentIndex(2);
    panel_->SearchButton()->click();
    QCOMPARE(panel_->ResultKeys().size(), std::size_t{2});
    // The check-state criterion stays ticked, so the dates are combined with it; a start of
    // 2023-04-02 is after the date of both 3 and 4, and the search finds nothing.
    Tick(kDateCriterion);
    QVERIFY(panel_->DatePicker(0)->isVisible());
    QCOMPARE(panel_->DatePicker(0)->date(), QDate::currentDate());
    panel_->DatePicker(0)->setDate(QDate(2023, 4, 2));
    {
      // The answers are scoped to this block so they handle only this search's box; the box is
      // already recorded when click returns, so no polling is needed.
      ModalAnswers answers;
      answers.Box(QMessageBox::Ok);
      panel_->SearchButton()->click();
      QCOMPARE(answers.Boxes().size(), 1);  // nothing found
    }
    QCOMPARE(panel_->ResultKeys().size(), std::size_t{0});
    // Only an end date: on or before it, never without a date.
    UntickAll();
    Tick(kDateCriterion);
    // Unticking the start bound disables its picker and leaves only the end date.
    panel_->DateBoundCheck(0)->setChecked(false);
    QVERIFY(!panel_->DatePicker(0)->isEnabled());
    panel_->DatePicker(1)->setDate(QDate(2023, 4, 1));
    panel_->SearchButton()->click();
    // Only 3 and 4 are dated on or before 2023-04-01; 4 comes first because it is in the first
    // folder (1, 4, 7) and 3 in the third.
    QCOMPARE(panel_->ResultKeys(), (std::vector<int>{4, 3}));
  }

  // Leaving search mode drops the result but keeps the panel's inputs: the chosen page size, the
  // ticks, and a list that still holds its eleven sizes.
  void aSecondVisitKeepsThePageSizeAndShowsNothingUntilTheNextSearch() {
    Open(NineTitled);
    panel_->PageSizeList()->setCurrentText(QStringLiteral("10件"));
    Tick(kTitle, QStringLiteral("検索対象"));
    panel_->SearchButton()->click();
    // Ten a page holds all nine hits on one page.
    QCOMPARE(Count(), QStringLiteral("9件中 1-9件目"));
    window_->Command("IDM_MODE_LIST")->trigger();
    window_->Command("IDM_MODE_SEARCH")->trigger();
    QCOMPARE(panel_->PageSizeList()->currentText(), QStringLiteral("10件"));
    QCOMPARE(panel_->PageSizeList()->count(), 11);
    QVERIFY(panel_->Check(kTitle)->isChecked());
    QVERIFY(!panel_->HasResult());
    QVERIFY(!panel_->CountLabel()->isVisible());
    QCOMPARE(Shown(), 0);
    // Asking for a page with no result shows no rows.
    panel_->ShowPage();  // nothing before the next search
    QCOMPARE(Shown(), 0);
  }

  void everyInputSpeaksItsCaption() {
    Open(NineTitled);
    // All criteria are ticked first so that every input, the date pickers included, is shown.
    for (int i = 0; i < kCriteria; ++i) Tick(i);
    for (int i = 0; i < kCriteria; ++i) {
      QString caption = QString::fromUtf8(SearchCriteria()[static_cast<std::size_t>(i)].caption.data());
      // The caption loses its mnemonic part from the first '('; for 撮影年月日(&D) that leaves 撮影年月日,
      // and a caption without '(' stays whole because left(-1) returns the entire string.
      QString plain = caption.left(caption.indexOf(QLatin1Char('(')));
      QVERIFY2(Spoken(panel_->Check(i)).startsWith(plain), qPrintable(Spoken(panel_->Check(i))));
      // The date criterion has two pickers, each named after the caption and its bound, instead of
      // one labelled input.
      if (i == kDateCriterion) {
        QCOMPARE(Spoken(panel_->DatePicker(0)), plain + QStringLiteral(" 開始:"));
        QCOMPARE(Spoken(panel_->DatePicker(1)), plain + QStringLiteral(" 終了:"));
        QCOMPARE(Spoken(panel_->DateBoundCheck(1)), QStringLiteral("終了:"));
      } else {
        QCOMPARE(LabelledBy(panel_->Input(i)), plain);
      }
    }
    // The page-size list and the search button are checked as a screen reader hears them, mnemonic
    // text included.
    QCOMPARE(LabelledBy(panel_->PageSizeList()), QStringLiteral("結果表示(R):"));
    QCOMPARE(Spoken(panel_->SearchButton()), QStringLiteral("検索開始(R)"));
    testing::Screenshot(*window_, QStringLiteral("search_all_criteria"));
  }
};

}  // namespace rv::viewer

// Creates the application the widgets need and runs every private slot in order, each slot
// followed by cleanup.
QTEST_MAIN(rv::viewer::SearchPanelTest)
#include "search_panel_qtest.moc"
