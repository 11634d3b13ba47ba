// The photo window over a generated delivery, opened from the main window: the grid of a
// known record, the drawing tabs, zoom limits, the viewing check and the list's mark,
// navigation at the ends of the list, a selection of two, the layout kept through the
// settings store, and a file that cannot be read.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

#include <filesystem>
#include <fstream>

#include "common/detection/standard_version.h"
#include "platform/settings.h"
#include "tests/checker_photo/image_fixtures.h"
#include "tests/checker_ui/ui_test_support.h"
#include "tests/viewer_db/scratch_folder.h"
#include "tests/viewer_ui/headless_delivery.h"
#include "tests/viewer_ui/main_window_testing.h"
#include "viewer/db/queries.h"
#include "viewer/import/reading_sequence.h"
#include "viewer/ui/main/frm_main.h"
#include "viewer/ui/models/folder_tree_model.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/photo_window/picture_view.h"
#include "viewer/ui/shared/viewer_settings.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

using testing::ModalAnswers;

namespace {

// Reads the whole file as raw bytes; the range constructor copies until the stream ends, so a file
// that cannot be opened yields an empty string rather than an error.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// Truncates and rewrites the file in one statement; the temporary stream is flushed and closed at
// the end of the full expression, so the bytes are on disk before the next line uses the file.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A 4 × 4 grey TIFF whose pixels are stored with a compression scheme that no reader knows.
std::string TiffOfUnknownCompression() {
  using testing::Little16;
  using testing::Little32;
  // Builds one 12-byte directory entry: tag, type, a count of 1, then a 4-byte value field; type 3
  // values take 16 bits and are padded with a zero half so the field stays 4 bytes wide.
  auto entry = [](unsigned tag, unsigned type, std::uint32_t value) {
    return Little16(tag) + Little16(type) + Little32(1) + (type == 3 ? Little16(value) + Little16(0) : Little32(value));
  };
  // Must equal the number of entry(...) calls below, since the count is written before them and
  // also fixes where the pixel bytes begin.
  const unsigned entries = 9;
  // Offset of the pixel bytes just past the directory: 8 header bytes, 2 for the count, 9 × 12 =
  // 108 for the entries and 4 for the closing zero link, so 122, where the 16 trailing bytes
  // start.
  const std::uint32_t pixels = 8 + 2 + entries * 12 + 4;
  return std::string("II*\0", 4) + Little32(8) + Little16(entries) + entry(256, 3, 4) + entry(257, 3, 4) +
         entry(258, 3, 8) + entry(259, 3, 60000) + entry(262, 3, 1) + entry(273, 4, pixels) + entry(277, 3, 1) +
         entry(278, 3, 4) + entry(279, 4, 16) + Little32(0) + std::string(16, '\x80');
}

// The value cell of the row captioned caption in a grid.
QString GridValue(const QAbstractItemModel& model, const QString& caption) {
  // Searches two levels only: each top-level row is a group heading, and its children are
  // caption/value rows.
  for (int group = 0; group < model.rowCount(); ++group) {
    QModelIndex heading = model.index(group, 0);
    for (int row = 0; row < model.rowCount(heading); ++row)
      if (model.index(row, 0, heading).data().toString() == caption) return model.index(row, 1, heading).data().toString();
  }
  // A text that no caption cell holds, so a comparison against an expected value fails visibly
  // instead of matching an empty cell.
  return QStringLiteral("(none)");
}

}  // namespace

// Each test opens its own main window over one delivery generated once in initTestCase, and
// cleanup discards it so every test starts afresh.
class PhotoWindowTest : public QObject {
  Q_OBJECT

 private:
  // Holds the private settings store and the generated delivery for the whole run; the folder is
  // removed when the test object goes.
  QTemporaryDir temp_;
  QString delivery_;
  std::unique_ptr<frmMain> main_;
  // Taken from main_ in Open() and cleared in cleanup() when main_ is reset, so it must not be
  // used outside that span.
  frmPicInfo* window_ = nullptr;

  // Opens the delivery, selects a fixed folder that holds at least three photographs, then shows
  // the photo window through its menu command and waits for the first picture; tests that read
  // Photo(2) or Photo(last - 1) rely on that count.
  void Open() {
    main_ = testing::MainWindowOver(delivery_, {}, std::string());
    main_->show();
    // The delivery opens asynchronously, so this polls until it is ready before the folder tree is
    // searched.
    QTRY_VERIFY(main_->Delivery().IsOpen());
    // Captions from the root down to the folder used throughout; if the generated delivery lacks
    // this path the test stops at the next check.
    QModelIndex node = testing::TreeNode(*main_->TreeModel(), {"工事", "施工状況写真", "道路土工", "掘削工1", "土砂掘削1"});
    QVERIFY(node.isValid());
    main_->SelectNode(node);
    QVERIFY(main_->PhotoModel()->rowCount() >= 3);
    window_ = main_->PhotoWindow();
    main_->Command("IDM_PICINFO")->trigger();
    QVERIFY(window_->isVisible());
    // The picture loads after the window shows; waiting keeps later checks of HasPicture and the
    // status text from racing the loader.
    window_->WaitForPicture();
  }
  // Maps a list row to its record id; the index is not checked, so row must be below the model's
  // row count.
  int Photo(int row) { return main_->PhotoModel()->Photos()[static_cast<std::size_t>(row)].picinfoId; }
  bool Enabled(const char* key) { return window_->Command(key)->isEnabled(); }
  // Collects the tab captions in order, so the whole tab set is compared at once.
  QStringList TabTexts() {
    QStringList texts;
    for (int tab = 0; tab < window_->Tabs()->count(); ++tab) texts << window_->Tabs()->tabText(tab);
    return texts;
  }

 private slots:
  // Runs once before all tests: disk prompts are cancelled, settings go to a private store inside
  // the temporary folder, and a delivery is generated with four photographs in one folder and
  // three reference drawings, seeded so its content is the same each run.
  void initTestCase() {
    testing::CancelDiskPrompts();
    QVERIFY(temp_.isValid());
    testing::UseFreshSettings(temp_);
    delivery_ = temp_.filePath(QStringLiteral("納品"));
    QVERIFY(testing::Generate(delivery_, {"--main", "INDE_C03", "--photos", "4", "--folders", "1", "--ref-drawings",
                                          "3", "--seed", "3"}));
  }

  // Runs after each test, failed ones included, so the next Open() builds a new main window that
  // reads the layout store again.
  void cleanup() {
    main_.reset();
    window_ = nullptr;
  }

  void showsTheFirstSelectedPhotographWithItsAttributes() {
    Open();
    QCOMPARE(window_->ShownPhoto(), Photo(0));
    auto row = db::ReadPhoto(main_->Delivery().Database(), Photo(0), {});
    const QAbstractItemModel& grid = *window_->AttributeGrid()->model();
    // Counts top-level rows only, which are the group headings of the edition 03 grid.
    QCOMPARE(grid.rowCount(), 6);  // edition 03
    QCOMPARE(grid.index(3, 0).data().toString(), QStringLiteral("代表写真"));
    // Row 0 is a group heading, and headings carry this background colour.
    QCOMPARE(grid.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 192, 255));
    QCOMPARE(GridValue(grid, QStringLiteral("◎ 写真ファイル名")), QString::fromStdString(row.front().picFileName));
    // The longest caption, in a group not yet opened, is shown whole.
    QTreeView& view = *window_->AttributeGrid();
    // Looks only among the children of group 0, without recursion, for the caption ending in that
    // text; value(0) gives an invalid index when nothing matches.
    QModelIndex longest = grid.match(grid.index(0, 0, grid.index(0, 0)), Qt::DisplayRole, QStringLiteral("写真ファイル日本語名"),
                                     1, Qt::MatchEndsWith).value(0);
    QVERIFY(longest.isValid());
    // The caption column must hold the caption plus two indentation steps even though the group
    // was never expanded.
    QVERIFY(view.columnWidth(0) >= 2 * view.indentation() + view.sizeHintForIndex(longest).width());
    QCOMPARE(window_->windowTitle(), QStringLiteral("写真情報 - ") + QString::fromStdString(row.front().picFileName));
    QVERIFY(window_->Picture()->HasPicture());
    // The generated photograph is 160 × 120 = 19,200 pixels, shown as 1.9 万画素.
    QCOMPARE(window_->StatusText(), QStringLiteral("種類:  JPEG 形式 :  1.9 万画素"));
    // Fit mode is on at the start; zooming ends it and stays within the limits.
    QVERIFY(window_->Command("IDM_PICVIEW")->isChecked());
    // One step up multiplies by 1.25 (100 → 125 in the rules test), so 320 lands exactly on the
    // upper limit of 400.
    window_->Picture()->SetZoom(320);
    window_->Command("IDM_ZOOM_UP")->trigger();
    QCOMPARE(window_->Picture()->Zoom(), 400.0);
    QVERIFY(!window_->Command("IDM_PICVIEW")->isChecked());
    // One step down multiplies by 0.8 (100 → 80), so 12 would give 9.6 and is held at the lower
    // limit of 10.
    window_->Picture()->SetZoom(12);
    window_->Command("IDM_ZOOM_DOWN")->trigger();
    QCOMPARE(window_->Picture()->Zoom(), 10.0);
    // Rotation turns the picture shown, not the file.
    window_->Command("IDM_PICROTATE_R")->trigger();
    // The 160 × 120 picture turned a quarter is displayed as 120 × 160.
    QCOMPARE(window_->Picture()->DisplayedPicture().size(), QSize(120, 160));
    // Closing resets the zoom and fit mode and only hides the window.
    window_->Command("IDM_CLOSE")->trigger();
    QVERIFY(!window_->isVisible());
    QVERIFY(window_->Command("IDM_PICVIEW")->isChecked());
    QCOMPARE(window_->Picture()->Zoom(), 100.0);
  }

  void aLongValueWrapsOntoMoreLinesWithinItsColumn() {
    Open();
    QString title = QStringLiteral("舗装工 施工状況 路盤工の敷均し及び転圧の状況を確認した写真 その一 その二 その三 その四 その五 1");
    // Writes the long title straight into the database behind the window; the grid shows it only
    // after the Update call below.
    sql::Statement retitle = main_->Delivery().Database().Prepare("UPDATE tPicInfo SET PicFileTitle = ? WHERE picinfoid = ?;");
    retitle.BindAll(title.toStdString(), Photo(0));
    QVERIFY(retitle.Run());
    // Expanding every group makes the title and place rows visible, so their visual rectangles
    // have real heights.
    window_->Command("IDM_EXPAND")->trigger();
    window_->Update(main_->PhotoModel()->PicinfoIds(), {Photo(0)}, true, true);
    QTreeView& grid = *window_->AttributeGrid();
    const QAbstractItemModel& model = *grid.model();
    auto valueOf = [&](const QString& caption) {
      // Searches recursively by the end of the caption, since captions start with a mark such as ◎
      // or ○; the value sits in column 1 of the same row.
      QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, caption, 1, Qt::MatchEndsWith | Qt::MatchRecursive);
      return found.isEmpty() ? QModelIndex() : found.front().siblingAtColumn(1);
    };
    QModelIndex titleValue = valueOf(QStringLiteral("写真タイトル"));
    QModelIndex placeValue = valueOf(QStringLiteral("撮影箇所"));
    QVERIFY(titleValue.isValid() && placeValue.isValid());
    QCOMPARE(titleValue.data().toString(), title);
    int column = grid.columnWidth(1);
    QVERIFY(grid.fontMetrics().horizontalAdvance(title) > column);  // more than one line's worth
    // The place row holds one line and serves as the unit: a title row at least twice as tall has
    // wrapped onto two or more lines.
    int lines = grid.visualRect(titleValue).height() / std::max(1, grid.visualRect(placeValue).height());
    QVERIFY2(lines >= 2, qPrintable(QString::number(lines)));
    // A wider pane takes fewer lines.
    int before = grid.visualRect(titleValue).height();
    // Widening the window by 600 pixels should widen the value column; both checks poll because
    // the layout settles after the resize event.
    window_->resize(window_->width() + 600, window_->height());
    QTRY_VERIFY(grid.columnWidth(1) > column);
    QTRY_VERIFY(grid.visualRect(titleValue).height() < before);
    testing::Screenshot(*window_, QStringLiteral("photo_window_long_title"));
  }

  void tabsFollowTheDrawingsOfEachPhotograph() {
    Open();
    sql::Database& database = main_->Delivery().Database();
    // The second photograph keeps one drawing of three.
    sql::Statement trim = database.Prepare(
        "DELETE FROM tPicInfoDra WHERE picinfoid = ? AND ID <> (SELECT MIN(ID) FROM tPicInfoDra WHERE picinfoid = ?);");
    // Both placeholders take the same id: every drawing row of the second photograph is deleted
    // except the one with the lowest ID.
    trim.BindAll(Photo(1), Photo(1));
    QVERIFY(trim.Run());
    // The first photograph is still shown with all three drawings; the change to the second shows
    // only once it is displayed.
    QCOMPARE(TabTexts(), (QStringList{"写真", "参考図&1", "参考図&2", "参考図&3"}));
    QCOMPARE(window_->Tabs()->tabData(3).toString(), QStringLiteral("dra3"));
    // Tab 1 is the first drawing; its grid replaces the attribute grid and its picture loads in
    // the background.
    window_->Tabs()->setCurrentIndex(1);
    window_->WaitForPicture();
    QVERIFY(window_->DrawingGrid()->isVisible());
    QVERIFY(window_->Picture()->HasPicture());
    QVERIFY(GridValue(*window_->DrawingGrid()->model(), QStringLiteral("○ 参考図ファイル名")).size() > 0);
    // Making the last drawing tab current before moving checks what happens when the active tab no
    // longer exists.
    window_->Tabs()->setCurrentIndex(3);
    window_->Command("IDM_MOVE_NEXT")->trigger();
    QCOMPARE(window_->ShownPhoto(), Photo(1));
    QCOMPARE(TabTexts(), (QStringList{"写真", "参考図&1"}));
    QCOMPARE(window_->Tabs()->currentIndex(), 0);  // the active tab is gone
    QVERIFY(window_->AttributeGrid()->isVisible());
  }

  void navigationAtTheEndsAndASelectionOfTwo() {
    Open();
    // At row 0 only the backward moves are off; the folder moves do not depend on the row.
    QVERIFY(!Enabled("IDM_MOVE_FIRST") && !Enabled("IDM_MOVE_PREVIOUS"));
    QVERIFY(Enabled("IDM_MOVE_NEXT") && Enabled("IDM_MOVE_LAST"));
    QVERIFY(Enabled("IDM_FMOVE_NEXT") && Enabled("IDM_FMOVE_PREVIOUS"));
    window_->Command("IDM_MOVE_LAST")->trigger();
    // Index of the last row; with at least three rows, last - 1 is a valid row too.
    int last = main_->PhotoModel()->rowCount() - 1;
    QCOMPARE(window_->ShownPhoto(), Photo(last));
    QVERIFY(Enabled("IDM_MOVE_FIRST") && Enabled("IDM_MOVE_PREVIOUS"));
    QVERIFY(!Enabled("IDM_MOVE_NEXT") && !Enabled("IDM_MOVE_LAST"));
    window_->Command("IDM_MOVE_PREVIOUS")->trigger();
    QCOMPARE(window_->ShownPhoto(), Photo(last - 1));

    // A selection of two: no picture, a bare title, a disabled check box, no picture commands and
    // only the photograph tab.
    window_->Update(main_->PhotoModel()->PicinfoIds(), {Photo(0), Photo(1)}, true, true);
    QVERIFY(!window_->Picture()->HasPicture());
    QCOMPARE(window_->windowTitle(), QStringLiteral("写真情報"));
    QVERIFY(!window_->findChild<QGroupBox*>(QStringLiteral("fraCheck"))->isEnabled());
    QVERIFY(!Enabled("IDM_ZOOM_UP") && !Enabled("IDM_COPY") && !Enabled("IDM_PICROTATE_L"));
    QCOMPARE(window_->Tabs()->count(), 1);
  }

  void theCheckIsStoredAndMarksTheList() {
    Open();
    // Clicking the second option stores 2 in viewflag right away, and the list label of that row
    // gains the (不) mark.
    window_->findChild<QAbstractButton*>(QStringLiteral("optCheck2"))->click();
    sql::Statement flag = main_->Delivery().Database().Prepare("SELECT viewflag FROM tPicInfo WHERE picinfoid = ?;");
    flag.BindAll(Photo(0));
    QCOMPARE(db::FirstNumber(flag), 2);
    QVERIFY(main_->PhotoModel()->index(0, 0).data().toString().endsWith(QStringLiteral("(不)")));
    // Choosing through the window's own method must update the option buttons as well as the
    // database and the list.
    window_->ChooseCheck(1);
    flag.BindAll(Photo(0));
    QCOMPARE(db::FirstNumber(flag), 1);
    QVERIFY(main_->PhotoModel()->index(0, 0).data().toString().endsWith(QStringLiteral("(済)")));
    QVERIFY(window_->findChild<QAbstractButton*>(QStringLiteral("optCheck1"))->isChecked());
    // Chosen through the accessibility layer, as a screen reader does it: stored the same.
    QAccessibleInterface* option =
        QAccessible::queryAccessibleInterface(window_->findChild<QAbstractButton*>(QStringLiteral("optCheck2")));
    // Stops here if the button's accessible interface offers no toggle action, before doAction is
    // relied on.
    QVERIFY(option->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(window_->findChild<QAbstractButton*>(QStringLiteral("optCheck2"))->isChecked());
    flag.BindAll(Photo(0));
    QCOMPARE(db::FirstNumber(flag), 2);
    QVERIFY(main_->PhotoModel()->index(0, 0).data().toString().endsWith(QStringLiteral("(不)")));
  }

  // Runs the test twice: the selection is extended once with Shift and once with Ctrl.
  void severalSelectedPhotographsShowNoPictureWhicheverWayTheyWereSelected_data() {
    QTest::addColumn<Qt::KeyboardModifier>("modifier");
    QTest::newRow("Shift") << Qt::ShiftModifier;
    QTest::newRow("Ctrl") << Qt::ControlModifier;
  }
  void severalSelectedPhotographsShowNoPictureWhicheverWayTheyWereSelected() {
    QFETCH(Qt::KeyboardModifier, modifier);
    Open();
    QWidget* cells = main_->ThumbnailGrid()->viewport();
    // Clicks the centre of the thumbnail cell of a row with the given modifiers held.
    auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
      QTest::mouseClick(cells, Qt::LeftButton, modifiers,
                        main_->ThumbnailGrid()->visualRect(main_->ThumbnailGrid()->model()->index(row, 0)).center());
    };
    // Checks every part of the window that depends on a single selection; all must be on, or all
    // off, together.
    auto showsOne = [&](bool one) {
      QCOMPARE(window_->Picture()->HasPicture(), one);
      QCOMPARE(window_->windowTitle().startsWith(QStringLiteral("写真情報 - ")), one);
      QCOMPARE(window_->findChild<QGroupBox*>(QStringLiteral("fraCheck"))->isEnabled(), one);
      for (const char* key : {"IDM_ZOOM_UP", "IDM_COPY", "IDM_PICROTATE_L"}) QCOMPARE(Enabled(key), one);
      QCOMPARE(window_->Tabs()->isEnabled(), one);
    };
    showsOne(true);
    // The first photograph stays first in the selection as it grows.
    click(2, modifier);
    // Shift from row 0 to row 2 takes rows 0 to 2, three photographs; Ctrl adds only row 2, making
    // two.
    QTRY_COMPARE(main_->Selection().size(), modifier == Qt::ShiftModifier ? std::size_t(3) : std::size_t(2));
    QCOMPARE(main_->Selection().front(), Photo(0));
    showsOne(false);
    // One again: the picture and its commands come back.
    click(0, Qt::NoModifier);
    // A plain click on row 0 brings the selection back to one photograph.
    QTRY_COMPARE(main_->Selection().size(), std::size_t(1));
    window_->WaitForPicture();
    showsOne(true);
    QCOMPARE(window_->ShownPhoto(), Photo(0));
  }

  void theLayoutIsKeptThroughTheSettingsStore() {
    Open();
    // Expands every group so the expansion text stored on closing is all zeros.
    window_->Command("IDM_EXPAND")->trigger();
    window_->close();
    // One character per group, six in edition 03, '0' for each group left expanded (see
    // ExpansionText in the rules test).
    QCOMPARE(settings::ReadSetting(kViewerAppKey, "PicInfoDetails", "DetailsExpand03"), std::string("000000"));
    QVERIFY(!settings::ReadSetting(kViewerAppKey, "PicInfoDetails", "DetailsForm03").empty());
    QVERIFY(!settings::ReadSetting(kViewerAppKey, "PicInfoDetails", "DetailsPicWidth03").empty());
    // A stored position far to the right comes back centred on the screen.
    settings::WriteSetting(kViewerAppKey, "PicInfoDetails", "DetailsForm03", "90000,600,6000,4500");
    // Called directly so that the window is destroyed and Open() reads the stored layout anew.
    cleanup();
    Open();
    // Group 2 is still expanded, as read back from the store.
    QVERIFY(window_->AttributeGrid()->isExpanded(window_->AttributeGrid()->model()->index(2, 0)));
    QVERIFY(window_->geometry().left() < 800);
    QVERIFY(window_->geometry().left() > 0);
    // Removes the whole section so later tests start from the defaults.
    settings::DeleteSetting(kViewerAppKey, "PicInfoDetails");
  }

  void aFileThatCannotBeReadIsWarnedOfAndTheRecordStays() {
    Open();
    auto row = db::ReadPhoto(main_->Delivery().Database(), Photo(1), {});
    // Picture files are under PHOTO/PIC in the delivery, under the file name of the record.
    std::filesystem::path file = std::filesystem::path(delivery_.toStdString()) / "PHOTO" / "PIC" / row.front().picFileName;
    QVERIFY(std::filesystem::exists(file));
    // Emptying the file makes it unreadable while it still exists.
    std::filesystem::resize_file(file, 0);
    // Answers the next message box with OK and records it, so the warning does not block the test.
    ModalAnswers answers;
    answers.Box(QMessageBox::Ok);
    window_->Command("IDM_MOVE_NEXT")->trigger();
    window_->WaitForPicture();
    QTRY_COMPARE(answers.Boxes().size(), 1);
    QVERIFY(answers.Boxes()[0].text.endsWith(QStringLiteral("を表示することができません。ファイルが見つからないか、ファイルが破損しています。または、サポートしていない形式のファイルです。")));
    QVERIFY(!window_->Picture()->HasPicture());
    QCOMPARE(GridValue(*window_->AttributeGrid()->model(), QStringLiteral("◎ 写真ファイル名")),
             QString::fromStdString(row.front().picFileName));
  }

  void rowHeightsAreKeptThroughTheSettingsStore() {
    // Heights are in twips, and the key ends with the edition and the row counted through the
    // whole grid, headings included: child 3 of group 0 is row 4, and child 1 of the drawing
    // heading is Dra row 2.
    settings::WriteSetting(kViewerAppKey, "PicInfoDetails", "DetailsRowHeight034", "900");
    settings::WriteSetting(kViewerAppKey, "PicInfoDetails", "DetailsRowHeightDra2", "600");
    Open();
    QTreeView* grid = window_->AttributeGrid();
    QModelIndex fileGroup = grid->model()->index(0, 0);
    grid->expand(fileGroup);
    QCOMPARE(grid->visualRect(grid->model()->index(3, 0, fileGroup)).height(), widgets::TwipsToPixels(900));
    // Rows without a stored height are at least 300 twips, the value written back for them below.
    QVERIFY(grid->visualRect(grid->model()->index(2, 0, fileGroup)).height() >= widgets::TwipsToPixels(300));
    window_->Tabs()->setCurrentIndex(1);
    window_->WaitForPicture();
    QTreeView* drawing = window_->DrawingGrid();
    QCOMPARE(drawing->visualRect(drawing->model()->index(1, 0, drawing->model()->index(0, 0))).height(),
             widgets::TwipsToPixels(600));
    // Closing writes a height back for every row, whether it was set or not.
    window_->close();
    auto stored = [](const char* name) { return settings::ReadSetting(kViewerAppKey, "PicInfoDetails", name); };
    QCOMPARE(stored("DetailsRowHeight034"), std::string("900"));
    // Row 0, and row 21 as the last of edition 03's 22 rows, are written with 300.
    QCOMPARE(stored("DetailsRowHeight030"), std::string("300"));
    QCOMPARE(stored("DetailsRowHeight0321"), std::string("300"));
    QVERIFY(stored("DetailsRowHeight0322").empty());  // edition 03 has 22 rows
    QCOMPARE(stored("DetailsRowHeightDra2"), std::string("600"));
    QCOMPARE(stored("DetailsRowHeightDra5"), std::string("300"));
    QVERIFY(stored("DetailsRowHeightDra0").empty());
    // Removes the section so later tests start from the defaults.
    settings::DeleteSetting(kViewerAppKey, "PicInfoDetails");
  }

  // Files that a reader may choke on: each is warned of, the window goes on, the record stays,
  // and the delivery is left as it was.
  void badPictureFilesAreWarnedOf_data() {
    // One case per kind of bad file, passed to the test below by name.
    QTest::addColumn<QString>("kind");
    QTest::newRow("truncated JPEG") << "truncated";
    QTest::newRow("TIFF of unknown compression") << "tiff";
    QTest::newRow("zero bytes") << "empty";
    QTest::newRow("20000 x 20000 header") << "huge";
  }
  void badPictureFilesAreWarnedOf() {
    QFETCH(QString, kind);
    Open();
    auto row = db::ReadPhoto(main_->Delivery().Database(), Photo(2), {});
    std::filesystem::path file = std::filesystem::path(delivery_.toStdString()) / "PHOTO" / "PIC" / row.front().picFileName;
    const std::string good = ReadBytes(file);
    QVERIFY(good.size() > 100);
    // "truncated" keeps the first three fifths of a good JPEG, "tiff" the hand-built TIFF, "huge"
    // a JPEG claiming 20000 × 20000; any other kind, here "empty", writes zero bytes.
    std::string bad = kind == "truncated" ? good.substr(0, good.size() * 3 / 5)
                      : kind == "tiff"    ? TiffOfUnknownCompression()
                      : kind == "huge"    ? testing::Jpeg(20000, 20000)
                                          : std::string();
    WriteBytes(file, bad);
    // Taken after the bad file is written, so only changes made by showing the photograph would
    // count.
    std::string before = db::testing::TreeSnapshot(delivery_.toStdString());
    ModalAnswers answers;
    answers.Box(QMessageBox::Ok);
    window_->Update(main_->PhotoModel()->PicinfoIds(), {Photo(2)}, true, true);
    window_->WaitForPicture();
    QTRY_COMPARE(answers.Boxes().size(), 1);
    QCOMPARE(answers.Boxes()[0].icon, QMessageBox::Warning);
    QCOMPARE(answers.Boxes()[0].text,
             QString::fromStdString(file.string()) +
                 QStringLiteral("を表示することができません。ファイルが見つからないか、ファイルが破損しています。"
                                "または、サポートしていない形式のファイルです。"));
    // After the warning there is no picture and no status text, yet the record's grid still names
    // the file.
    QVERIFY(!window_->Picture()->HasPicture());
    QCOMPARE(window_->StatusText(), QString());
    QCOMPARE(GridValue(*window_->AttributeGrid()->model(), QStringLiteral("◎ 写真ファイル名")),
             QString::fromStdString(row.front().picFileName));
    // Showing a bad file must leave every file of the delivery as it was.
    QVERIFY(db::testing::TreeSnapshot(delivery_.toStdString()) == before);
    // The window goes on with the next photograph.
    WriteBytes(file, good);
    window_->Update(main_->PhotoModel()->PicinfoIds(), {Photo(0)}, true, true);
    window_->WaitForPicture();
    QVERIFY(window_->Picture()->HasPicture());
  }
};

}  // namespace rv::viewer

// Creates the application and runs every private slot of the test class, with the _data slots
// feeding their tests.
QTEST_MAIN(rv::viewer::PhotoWindowTest)
#include "photo_window_qtest.moc"
