// The options window: its tabs and controls, the general options, the column tabs with their
// tick and move rules and the preview widths, the refusal of a list without columns, the
// item fonts with their common values and limits, and the main and photo windows showing
// what OK changed.
#include <QAccessible>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include "platform/settings.h"
#include "tests/checker_ui/ui_test_support.h"
#include "tests/viewer_ui/headless_delivery.h"
#include "tests/viewer_ui/main_window_testing.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/options/frm_option.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/shared/qt_font.h"
#include "viewer/ui/shared/viewer_settings.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

using testing::ModalAnswers;

namespace {

// Writes straight to the viewer's options section, as a stored value that the window should read
// when it opens.
void Store(const std::string& name, const std::string& value) {
  settings::WriteSetting(kViewerAppKey, kOptionsSection, name, value);
}
// Reads back what the window wrote; "(none)" means it wrote nothing under that name.
std::string Stored(const std::string& name) { return settings::ReadSetting(kViewerAppKey, kOptionsSection, name, "(none)"); }

template <class Widget>
Widget* Child(QWidget& window, const char* name) {
  // A missing child is logged by name so that a later failure shows which control was not found.
  auto* child = window.findChild<Widget*>(QString::fromLatin1(name));
  if (child == nullptr) qWarning() << "no" << name;
  return child;
}

QString Headers(QTableWidget& preview) {
  QStringList texts;
  // Header texts joined by single spaces, so the tests below can compare a prefix with left(n).
  for (int column = 0; column < preview.columnCount(); ++column) texts << preview.horizontalHeaderItem(column)->text();
  return texts.join(' ');
}

// Captions of the ticked rows only, in list order.
QString Checked(QListWidget& list) {
  QStringList texts;
  for (int row = 0; row < list.count(); ++row)
    if (list.item(row)->checkState() == Qt::Checked) texts << list.item(row)->text();
  return texts.join(' ');
}

void SelectRows(QListWidget& list, std::initializer_list<int> rows) {
  // Selection is cleared first, so exactly the given rows end up selected.
  list.clearSelection();
  for (int row : rows) list.item(row)->setSelected(true);
}

void Enter(QComboBox& box, const QString& text) {
  box.setEditText(text);
  // Return in the combo's line edit is what applies the typed text; see the face check after the
  // first Enter below.
  QTest::keyClick(box.lineEdit(), Qt::Key_Return);
}

}  // namespace

// Each test starts from an absent settings file. initTestCase points the settings at temp_, and
// init removes the file before every test.
class OptionWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir temp_;

  void ForgetSettings() { QFile::remove(QString::fromStdString(settings::SettingsFilePath())); }

 private slots:
  void initTestCase() {
    QVERIFY(temp_.isValid());
    testing::UseFreshSettings(temp_);
  }
  void init() { ForgetSettings(); }

  void windowTabsAndControlsAreReadable() {
    // ShowTab counts from 1, so ShowTab(2) opens tab index 1, the photo list's columns.
    frmOption window;
    window.ShowTab(2);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("オプション"));
    // The window is fixed: it has no minimise or maximise button, and its minimum and maximum
    // sizes are equal.
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    auto* tabs = Child<QTabWidget>(window, "tabOption");
    QCOMPARE(tabs->currentIndex(), 1);
    QStringList captions;
    for (int tab = 0; tab < tabs->count(); ++tab) captions << tabs->tabText(tab);
    QCOMPARE(captions, (QStringList{" 全般 ", " 写真一覧 ", " 写真検索 ", "項目フォント"}));
    auto* ok = Child<QPushButton>(window, "cmdOK");
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(Child<QPushButton>(window, "cmdCancel")->text(), QStringLiteral("キャンセル"));
    QCOMPARE(Child<QListWidget>(window, "lstItemsReport")->toolTip(), QStringLiteral("チェックを付けた項目が表示されます"));
    QCOMPARE(Child<QPushButton>(window, "cmdUpSearch")->toolTip(), QStringLiteral("選択項目を１つ上に移動します"));
    QCOMPARE(Child<QTableWidget>(window, "lvwPreviewSearch")->toolTip(), QStringLiteral("プレビュー上で列幅を変更できます"));
    QCOMPARE(Child<QListWidget>(window, "lstFontItems")->toolTip(), QStringLiteral("Shiftキー又はCtrlキーで複数選択できます"));
    QCOMPARE(Child<QPushButton>(window, "cmdColor")->toolTip(), QStringLiteral("文字の色を設定します"));
    QCOMPARE(Child<QListWidget>(window, "lstFontItems")->count(), 30);
    QCOMPARE(Child<QLabel>(window, "lblSample")->text(), QStringLiteral("AaBbあア"));

    // Every control speaks its name to assistive tools.
    QList<QWidget*> controls;
    for (auto* w : window.findChildren<QAbstractButton*>()) controls << w;
    for (auto* w : window.findChildren<QComboBox*>()) controls << w;
    for (auto* w : window.findChildren<QListWidget*>()) controls << w;
    for (auto* w : window.findChildren<QTableWidget*>()) controls << w;
    // At least 20 buttons, combo boxes, lists and tables must be found, so the name check below is
    // not vacuous.
    QVERIFY(controls.size() >= 20);
    for (QWidget* control : controls) {
      if (control->inherits("QTableCornerButton")) continue;  // the preview has no row header
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      // Each control must give a non-empty accessible name. On failure the message gives its
      // object name, class and parent.
      QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
               qPrintable(control->objectName() + " " + control->metaObject()->className() + " in " +
                          control->parent()->objectName()));
    }
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      QTest::qWait(20);
      testing::Screenshot(window, QStringLiteral("options-tab%1").arg(tab + 1));
    }
  }

  void generalOptionsAreReadAndWrittenOnOk() {
    // The stored level is the combo index plus one: "5" shows index 4, and choosing index 1 below
    // writes "2". The two checkboxes not stored here start ticked.
    Store("NodeOpenLevel", "5");
    Store("ColorCheck", "0");
    frmOption window;
    auto* level = Child<QComboBox>(window, "cboNodeOpenLevel");
    QCOMPARE(level->currentText(), QStringLiteral("細別"));
    QVERIFY(Child<QCheckBox>(window, "chkShowFirstOpen")->isChecked());
    QVERIFY(Child<QCheckBox>(window, "chkAllNodesOpen")->isChecked());
    QVERIFY(!Child<QCheckBox>(window, "chkColorCheck")->isChecked());
    Child<QCheckBox>(window, "chkShowFirstOpen")->setChecked(false);
    Child<QCheckBox>(window, "chkColorCheck")->setChecked(true);
    level->setCurrentIndex(1);
    // accept() writes every option, and Edit() then reports that the options were changed.
    window.accept();
    QVERIFY(window.Edit());
    QCOMPARE(Stored("ShowFirstOpen"), std::string("0"));
    QCOMPARE(Stored("AllNodesOpen"), std::string("1"));
    QCOMPARE(Stored("ColorCheck"), std::string("1"));
    QCOMPARE(Stored("NodeOpenLevel"), std::string("2"));
    // Both lists are written in the window's order, the file name moved first.
    for (const char* list : {"PReportSubitem", "PSearchSubitem"}) {
      QCOMPARE(Stored(list + std::string("0")), std::string("写真ファイル名\\1\\2000\\1"));
      QCOMPARE(Stored(list + std::string("1")), std::string("シリアル番号\\0\\2000\\0"));
    }
  }

  void cancelAndEscapeWriteNothing() {
    // Each round builds a new window, so the second round also starts unwritten.
    for (bool escape : {false, true}) {
      frmOption window;
      window.show();
      Child<QCheckBox>(window, "chkShowFirstOpen")->setChecked(false);
      if (escape) QTest::keyClick(&window, Qt::Key_Escape);
      else Child<QPushButton>(window, "cmdCancel")->click();
      // Either way closes the window with Edit() false, and the changed checkbox is never stored.
      QVERIFY(!window.isVisible());
      QVERIFY(!window.Edit());
      QCOMPARE(Stored("ShowFirstOpen"), std::string("(none)"));
    }
  }

  void columnsTickMoveAndKeepTheirDraggedWidths() {
    frmOption window;
    window.ShowTab(2);
    window.show();
    auto* list = Child<QListWidget>(window, "lstItemsReport");
    auto* up = Child<QPushButton>(window, "cmdUpReport");
    auto* down = Child<QPushButton>(window, "cmdDownReport");
    auto* preview = Child<QTableWidget>(window, "lvwPreviewReport");
    // The file name is current at opening, and both move buttons are disabled because it cannot
    // move.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!up->isEnabled());
    QVERIFY(!down->isEnabled());
    QCOMPARE(Headers(*preview), QStringLiteral("写真ファイル名 写真ファイル日本語名 写真区分 工種 種別 細別 写真タイトル 撮影箇所 代表写真 施工管理値"));
    // The preview's widths are the stored twips converted to pixels.
    QCOMPARE(preview->columnWidth(0), widgets::TwipsToPixels(2000));

    // The tick on the file-name item is put back as soon as it is removed.
    list->item(0)->setCheckState(Qt::Unchecked);  // the file name cannot be unticked
    QCOMPARE(list->item(0)->checkState(), Qt::Checked);
    list->setCurrentRow(1);
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());
    list->setCurrentRow(24);
    QVERIFY(up->isEnabled());
    QVERIFY(!down->isEnabled());

    // The width is dragged on the preview, then the item is moved and untucked/retucked. Row 1
    // still has 200 pixels afterwards, because widths belong to items rather than to columns.
    preview->setColumnWidth(1, 200);  // 写真ファイル日本語名, dragged
    list->setCurrentRow(2);           // 写真ファイル日本語名
    up->click();
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->item(1)->text(), QStringLiteral("写真ファイル日本語名"));
    QVERIFY(!up->isEnabled());
    list->item(2)->setCheckState(Qt::Checked);  // シリアル番号
    // left(30) compares only the first four headers.
    QCOMPARE(Headers(*preview).left(30), QStringLiteral("写真ファイル名 写真ファイル日本語名 シリアル番号 写真区分"));
    QCOMPARE(preview->columnWidth(1), 200);
    list->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(Headers(*preview).left(19), QStringLiteral("写真ファイル名 シリアル番号 写真区分"));
    list->item(1)->setCheckState(Qt::Checked);
    QCOMPARE(preview->columnWidth(1), 200);  // remembered for its item

    Child<QPushButton>(window, "cmdOK")->click();
    QVERIFY(window.Edit());
    QCOMPARE(Stored("PReportSubitem0"), std::string("写真ファイル名\\1\\2000\\1"));
    // The dragged 200 pixels are stored in twips through PixelsToTwips.
    QCOMPARE(Stored("PReportSubitem1"), "写真ファイル日本語名\\2\\" + std::to_string(widgets::PixelsToTwips(200)) + "\\1");
    // シリアル番号 now sits in slot 2, ticked.
    QCOMPARE(Stored("PReportSubitem2"), std::string("シリアル番号\\0\\2000\\1"));
    // The last slot keeps its default: item 24, unticked.
    QCOMPARE(Stored("PReportSubitem24"), std::string("発注者説明文\\24\\2000\\0"));
  }

  void aListWithoutColumnsKeepsTheWindowOpen() {
    // Every slot of both lists holds the same unticked item, so neither list has a ticked column.
    for (int slot = 0; slot < 25; ++slot) {
      Store("PReportSubitem" + std::to_string(slot), "写真タイトル\\9\\2000\\0");
      Store("PSearchSubitem" + std::to_string(slot), "写真タイトル\\9\\2000\\0");
    }
    frmOption window;
    window.show();
    Child<QCheckBox>(window, "chkColorCheck")->setChecked(false);
    ModalAnswers answers;
    // One OK answer is queued for the warning that accept() is expected to raise.
    answers.Box(QMessageBox::Ok);
    window.accept();
    QCOMPARE(answers.Boxes().size(), 1);
    QCOMPARE(answers.Boxes()[0].icon, QMessageBox::Warning);
    QCOMPARE(answers.Boxes()[0].text, QStringLiteral("写真一覧で表示する項目に少なくとも１箇所にチェックをつけください"));
    // The window stays open and Edit() stays false after the refusal.
    QVERIFY(window.isVisible());
    QVERIFY(!window.Edit());
    QCOMPARE(Stored("ColorCheck"), std::string("0"));  // written before the refusal

    // Ticking one report column clears the photo-list check, so the next accept stops at the
    // search list instead.
    Child<QListWidget>(window, "lstItemsReport")->item(3)->setCheckState(Qt::Checked);
    answers.Box(QMessageBox::Ok);
    window.accept();
    QCOMPARE(answers.Boxes().size(), 2);
    QCOMPARE(answers.Boxes()[1].text, QStringLiteral("写真検索で表示する項目に少なくとも１箇所にチェックをつけください"));
    // The report list was already written when the search list was refused; only the search list's
    // check failed.
    QCOMPARE(Stored("PReportSubitem3"), std::string("写真タイトル\\9\\2000\\1"));
    QVERIFY(!window.Edit());
  }

  void fontsOfSelectedItemsAreEditedTogether() {
    Store("FontSetName", "現場用");
    // The PrtFontA value and the set name must come through OK unchanged.
    Store("PrtFontA1", "ＭＳ 明朝,11,1,0,0,0");
    Store("PrtFontB0", "Noto Sans CJK JP,12,False,False,False,0");
    frmOption window;
    // ShowTab(4) opens tab index 3, the item fonts. Item 0 starts selected and shows its stored
    // Noto face at size 12.
    window.ShowTab(4);
    window.show();
    auto* items = Child<QListWidget>(window, "lstFontItems");
    auto* face = Child<QComboBox>(window, "cboFontName");
    auto* size = Child<QComboBox>(window, "cboFontSize");
    auto* bold = Child<QCheckBox>(window, "chkBold");
    auto* sample = Child<QLabel>(window, "lblSample");
    QCOMPARE(face->currentText(), QStringLiteral("Noto Sans CJK JP"));
    QCOMPARE(size->currentText(), QStringLiteral("12"));
    QVERIFY(sample->isVisible());
    QStringList faces;
    for (int i = 0; i < face->count(); ++i) faces << face->itemText(i);
    QVERIFY(faces.contains(QStringLiteral("Noto Sans CJK JP")));
    // The face list must already be in case-insensitive order.
    QStringList sorted = faces;
    sorted.sort(Qt::CaseInsensitive);
    QCOMPARE(faces, sorted);

    SelectRows(*items, {0, 1});
    // Items 0 and 1 differ in face and size, so both boxes are blank and the sample is hidden.
    QCOMPARE(face->currentText(), QString());
    QCOMPARE(size->currentText(), QString());
    QVERIFY(!sample->isVisible());
    testing::Screenshot(window, QStringLiteral("options-fonts-differ"));
    Enter(*face, QStringLiteral("Noto Sans CJK JP"));
    QVERIFY(window.isVisible());  // Enter applied the face and did not press OK
    QCOMPARE(face->currentText(), QStringLiteral("Noto Sans CJK JP"));

    ModalAnswers answers;
    struct Case {
      const char* text;
      const char* message;  // empty: accepted
    } sizes[] = {{"5", "フォントサイズは 6 ～ 72 の範囲にしてください。"},
                 {"73", "フォントサイズは 6 ～ 72 の範囲にしてください。"},
                 {"10.5", ""}};
    for (const Case& c : sizes) {
      // Counting the boxes before each entry checks that exactly one warning appears for sizes out
      // of 6–72, and none for 10.5.
      qsizetype seen = answers.Boxes().size();
      if (*c.message) answers.Box(QMessageBox::Ok);
      Enter(*size, QString::fromUtf8(c.text));
      if (*c.message) {
        QCOMPARE(answers.Boxes().size(), seen + 1);
        QCOMPARE(answers.Boxes().back().text, QString::fromUtf8(c.message));
        QCOMPARE(answers.Boxes().back().icon, QMessageBox::Warning);
        QVERIFY(!sample->isVisible());
      } else {
        QCOMPARE(answers.Boxes().size(), seen);
        QCOMPARE(size->currentText(), QStringLiteral("10.5"));
        QVERIFY(sample->isVisible());
      }
    }
    qsizetype seen = answers.Boxes().size();
    answers.Box(QMessageBox::Ok);
    answers.Box(QMessageBox::Ok);
    // An empty face and an uninstalled face are each refused with their own warning, so the face
    // of items 0 and 1 stays Noto Sans CJK JP.
    Enter(*face, QString());
    Enter(*face, QStringLiteral("存在しない書体"));
    QCOMPARE(answers.Boxes().size(), seen + 2);
    QCOMPARE(answers.Boxes()[seen].text, QStringLiteral("フォント名を入力してください。"));
    QCOMPARE(answers.Boxes()[seen + 1].text, QStringLiteral("選択されたフォントは使用できません。"));

    SelectRows(*items, {0, 2});
    // Underline is toggled on items 0 and 2. Item 1 was never underlined, so the three together
    // show a partial tick.
    Child<QCheckBox>(window, "chkUnderline")->click();
    SelectRows(*items, {0, 1, 2});
    QCOMPARE(Child<QCheckBox>(window, "chkUnderline")->checkState(), Qt::PartiallyChecked);
    QVERIFY(!sample->isVisible());
    SelectRows(*items, {0, 1});
    bold->click();
    QCOMPARE(bold->checkState(), Qt::Checked);
    answers.Dialog([](QWidget* modal) {
      auto* dialog = qobject_cast<QColorDialog*>(modal);
      QVERIFY(dialog);
      // Red chosen here is stored as colour 255, as the PrtFontB values below show.
      dialog->setCurrentColor(QColor(255, 0, 0));
      dialog->accept();
    });
    Child<QPushButton>(window, "cmdColor")->click();
    QTRY_VERIFY(answers.Done());
    // Item 1 alone has all its values in common, so the sample shows again, in the chosen red.
    SelectRows(*items, {1});
    QVERIFY(sample->isVisible());
    QCOMPARE(sample->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    answers.Dialog([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Child<QPushButton>(window, "cmdColor")->click();  // cancelled: nothing changes
    QTRY_VERIFY(answers.Done());
    QCOMPARE(sample->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    testing::Screenshot(window, QStringLiteral("options-fonts-set"));

    Child<QPushButton>(window, "cmdOK")->click();
    QVERIFY(window.Edit());
    // Items 0 and 1 share the Noto face, 10.5 size, bold and red. Only item 0 has the underline.
    QCOMPARE(Stored("PrtFontB0"), std::string("Noto Sans CJK JP,10.5,True,False,True,255"));
    QCOMPARE(Stored("PrtFontB1"), std::string("Noto Sans CJK JP,10.5,True,False,False,255"));
    // Item 2 changed only its underline; item 3 was never selected and keeps the default.
    QCOMPARE(Stored("PrtFontB2"), std::string("ＭＳ ゴシック,9.75,False,False,True,0"));
    QCOMPARE(Stored("PrtFontB3"), std::string("ＭＳ ゴシック,9.75,False,False,False,0"));
    QCOMPARE(Stored("PrtFontA1"), std::string("ＭＳ 明朝,11,1,0,0,0"));
    QCOMPARE(Stored("FontSetName"), std::string("現場用"));
  }

  void aStoredFaceThatIsNotInstalledIsKeptAndDrawnInAJapaneseFace() {
    frmOption window;
    auto* face = Child<QComboBox>(window, "cboFontName");
    QCOMPARE(face->currentText(), QStringLiteral("ＭＳ ゴシック"));
    ModalAnswers answers;
    // The stored default face is accepted without a warning even if it is not installed, because
    // it is the stored face.
    Enter(*face, QStringLiteral("ＭＳ ゴシック"));  // usable: it is the stored face
    QVERIFY(answers.Boxes().isEmpty());
    QFont font = ToQFont(CFont{});
    QCOMPARE(font.families().front(), QStringLiteral("ＭＳ ゴシック"));
    // The font keeps the stored face first, yet what is actually drawn is a family that supports
    // Japanese.
    QVERIFY(QFontDatabase::families(QFontDatabase::Japanese).contains(QFontInfo(font).family()));
    window.accept();
    // OK writes each untouched item font in the True/False form with the default values.
    QCOMPARE(Stored("PrtFontB5"), std::string("ＭＳ ゴシック,9.75,False,False,False,0"));
  }

  void mainWindowShowsNewColumnsAndThePhotoWindowNewFonts() {
    QString delivery = temp_.filePath(QStringLiteral("納品"));
    // A generated delivery with 4 photographs in one folder, opened by a main window that imports
    // without the wizard.
    QVERIFY(testing::Generate(delivery, {"--main", "INDE_C03", "--photos", "4", "--folders", "1", "--seed", "3"}));
    std::unique_ptr<frmMain> owned = testing::MainWindowOver(delivery);
    frmMain& window = *owned;
    window.show();
    QTRY_VERIFY(window.Delivery().IsOpen());
    window.Command("IDM_PICINFO")->trigger();
    QTRY_VERIFY(window.PhotoWindow()->isVisible());
    QAbstractItemModel* grid = window.PhotoWindow()->AttributeGrid()->model();
    // Row 1 of the first attribute group shows the file name, font item 1.
    QModelIndex fileName = grid->index(1, 1, grid->index(0, 0));
    QVERIFY(!fileName.data(Qt::FontRole).value<QFont>().bold());
    // The photo list starts with the ten default columns.
    QCOMPARE(window.DetailList()->model()->columnCount(), 10);

    ModalAnswers answers;
    answers.Dialog([](QWidget* modal) {
      auto* options = qobject_cast<frmOption*>(modal);
      QVERIFY(options);
      // Opened from the list command, the options window starts on the photo-list column tab.
      QCOMPARE(options->findChild<QTabWidget*>("tabOption")->currentIndex(), 1);  // the column tab
      QListWidget* columns = options->findChild<QListWidget*>("lstItemsReport");
      QCOMPARE(columns->item(2)->text(), QStringLiteral("写真ファイル日本語名"));
      // 写真ファイル日本語名 is the second shown column, so unticking it drops the count to 9 and moves 写真区分
      // to column 1.
      columns->item(2)->setCheckState(Qt::Unchecked);
      options->findChild<QListWidget*>("lstFontItems")->setCurrentRow(1);  // 写真ファイル名
      // Bold is set only for font item 1, the file name.
      options->findChild<QCheckBox*>("chkBold")->click();
      options->findChild<QPushButton*>("cmdOK")->click();
    });
    window.Command("IDM_EDIT_LIST")->trigger();
    // Both windows take OK's changes at once: the list's columns and the grid's fonts.
    QTRY_VERIFY(answers.Done());
    QCOMPARE(window.DetailList()->model()->columnCount(), 9);
    QCOMPARE(window.DetailList()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("写真区分"));
    fileName = grid->index(1, 1, grid->index(0, 0));
    QVERIFY(fileName.data(Qt::FontRole).value<QFont>().bold());
    // Row 2 shows another item, whose font was not made bold.
    QVERIFY(!grid->index(2, 1, grid->index(0, 0)).data(Qt::FontRole).value<QFont>().bold());
  }
};

}  // namespace rv::viewer

// The Qt test runner creates the application and runs every private slot as a test, with init
// before each one.
QTEST_MAIN(rv::viewer::OptionWindowTest)
#include "option_window_qtest.moc"
