// The thumbnail grid on photographs written for each test: the cells of a view mode, the
// order in which visible cells are drawn, the cache files of the work folder and their reuse,
// the buttons of mode 1, work for a list that is no longer shown, files that are broken in
// every way a delivery can break them, a work folder that cannot be written, a disc the user
// does not insert, and a delivery that is never written to.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <unistd.h>


#include "common/error_report.h"
#include "tests/checker_ui/ui_test_support.h"
#include "tests/viewer_db/scratch_folder.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/thumbs/picture_work.h"
#include "viewer/ui/thumbs/thumbnail_delegate.h"
#include "viewer/ui/thumbs/thumbnail_grid.h"
#include "widgets/window_geometry.h"

namespace rv::viewer::thumbs {

namespace {

// Upper bound for every wait on the grid's background picture work.
constexpr int kWaitMs = 20000;

bool WriteJpeg(const QString& path, QSize size, QColor colour = QColor(40, 120, 200)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  // A dot every 8 pixels gives the JPEG some content besides the fill colour.
  for (int y = 0; y < size.height(); y += 8)
    for (int x = 0; x < size.width(); x += 8) image.setPixel(x, y, qRgb(x % 256, y % 256, 90));
  return image.save(path, "JPEG", 90);
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // True only when the file opens and every byte is written; an empty array leaves an empty file.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A JPEG whose frame header claims side × side pixels.
QByteArray HugeClaimingJpeg(const QString& smallJpeg, quint16 side) {
  QFile file(smallJpeg);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  for (int i = 0; i + 8 < bytes.size(); ++i) {
    if (static_cast<uchar>(bytes[i]) == 0xFF && (static_cast<uchar>(bytes[i + 1]) & 0xF0) == 0xC0 &&
        static_cast<uchar>(bytes[i + 1]) != 0xC4 && static_cast<uchar>(bytes[i + 1]) != 0xC8 &&
        static_cast<uchar>(bytes[i + 1]) != 0xCC) {
      for (int k : {5, 7}) {
        bytes[i + k] = static_cast<char>(side >> 8);
        bytes[i + k + 1] = static_cast<char>(side & 0xFF);
      }
      return bytes;
    }
  }
  return {};
}


}  // namespace

class ThumbnailGridTest : public QObject {
  Q_OBJECT

 private:
  // Holds the delivery's photo folder and one work folder per test.
  QTemporaryDir temp_;
  QString pic_;   // the delivery's photo folder
  QString work_;  // the work folder
  // photos_ is the source of cells_, which the grid shows; Show and cleanup destroy the grid first
  // so it never outlives either model.
  std::unique_ptr<PhotoListModel> photos_;
  std::unique_ptr<PhotoTitles> cells_;
  std::unique_ptr<ThumbnailGrid> grid_;
  // Filled by the locator; tests compare it to find which cells were asked for, in what order and
  // how often.
  std::vector<int> located_;  // positions (1-based rows) in the order the grid located them
  bool cancelDisc_ = false;

  // count photographs named P0000001.JPG …; those named in missing are not written.
  std::vector<db::PhotoRow> Rows(int count, int firstId = 1) {
    // Names are padded to seven digits, so id 700 gives P0000700.JPG; viewflag cycles 0, 1, 2 by
    // position in the list, not by id.
    std::vector<db::PhotoRow> rows;
    for (int i = 0; i < count; ++i) {
      db::PhotoRow row;
      row.picinfoId = firstId + i;
      row.picFileName = QStringLiteral("P%1.JPG").arg(firstId + i, 7, 10, QLatin1Char('0')).toStdString();
      row.title = QStringLiteral("写真%1").arg(firstId + i).toStdString();
      row.mediaNo = "1";
      row.viewflag = i % 3;
      rows.push_back(row);
    }
    return rows;
  }
  void WritePhotos(const std::vector<db::PhotoRow>& rows, QSize size = {320, 240}) {
    // Every named photograph is written; a failed save fails the test.
    for (const db::PhotoRow& row : rows) QVERIFY(WriteJpeg(pic_ + "/" + QString::fromStdString(row.picFileName), size));
  }

  // A grid of widthTwips × heightTwips showing rows in mode.
  void Show(std::vector<db::PhotoRow> rows, ViewMode mode, int widthTwips = 5000, int heightTwips = 4000) {
    grid_.reset();
    cells_.reset();
    photos_ = std::make_unique<PhotoListModel>();
    // The grid shows one cell a photograph, whatever the columns.
    photos_->SetColumns({ListColumn{}});  // the grid shows one cell a photograph, whatever the columns
    cells_ = std::make_unique<PhotoTitles>();
    cells_->setSourceModel(photos_.get());
    grid_ = std::make_unique<ThumbnailGrid>(photos_.get(), cells_.get());
    grid_->SetWorkFolder(work_.toStdString());
    // The locator reports the 1-based position it was asked for, then answers cancelled when
    // cancelDisc_ is set, the file's path when it exists, and otherwise the default outcome.
    grid_->SetLocator([this](const db::PhotoRow& photo) {
      located_.push_back(photos_->RowOf(photo.picinfoId) + 1);
      LocatedPhoto found;
      if (cancelDisc_) {
        found.outcome = LocatedPhoto::Outcome::kCancelled;
        return found;
      }
      QString path = pic_ + "/" + QString::fromStdString(photo.picFileName);
      if (QFileInfo::exists(path)) {
        found.outcome = LocatedPhoto::Outcome::kFound;
        found.path = path.toStdString();
      }
      return found;
    });
    // Sizes are given in twips and turned into pixels before the grid is shown.
    grid_->resize(widgets::TwipsToPixels(widthTwips, heightTwips));
    grid_->SetViewMode(mode);
    grid_->show();
    // Cleared after the grid is shown but before the photographs arrive, so only lookups for this
    // list are recorded.
    located_.clear();
    photos_->SetPhotos(std::move(rows));
  }
  // Positions are 1-based, cells 0-based.
  bool Drawn(int position) const { return cells_->HasPicture(position - 1); }
  QSize PictureSize(int position) const {
    return cells_->index(position - 1, 0).data(PhotoListModel::kPictureRole).value<QImage>().size();
  }
  // Cache files live below the work folder's PHOTO/PIC.
  QString Cache(const char* name) const { return work_ + "/PHOTO/PIC/" + name; }

 private slots:
  void initTestCase() {
    QVERIFY(temp_.isValid());
    pic_ = temp_.filePath(QStringLiteral("納品/PHOTO/PIC"));
    QVERIFY(QDir().mkpath(pic_));
  }

  void init() {
    // Each test gets its own work folder, so cached pictures from an earlier test are never found.
    work_ = QDir(temp_.path()).filePath(QStringLiteral("work%1").arg(QDateTime::currentMSecsSinceEpoch()));
    QVERIFY(QDir().mkpath(work_));
    cancelDisc_ = false;
  }

  void cleanup() {
    grid_.reset();
    cells_.reset();
    photos_.reset();
  }

  void sevenThumbnailsOnAGridOf5000TwipsTakeTwoColumnsAndFourRows() {
    std::vector<db::PhotoRow> rows = Rows(7);
    WritePhotos(rows);
    // Two cells fit in 5000 twips, so seven photographs take four rows, and the eighth cell stays
    // empty.
    Show(rows, ViewMode::kThumbnails, 5000, 4000);
    QTRY_VERIFY_WITH_TIMEOUT(grid_->Idle(), kWaitMs);
    GridGeometry grid = grid_->Geometry();
    QCOMPARE(grid.columns, 2);
    QCOMPARE(grid.rows, 4);
    QCOMPARE(grid.EmptyCells(), 1);
    QSize cell = widgets::TwipsToPixels(kThumbnailCellWidth, kThumbnailCellHeight);
    QCOMPARE(grid_->visualRect(cells_->index(0, 0)).size(), cell);
    QCOMPARE(grid_->visualRect(cells_->index(2, 0)).topLeft(), QPoint(0, cell.height()));
    // The seventh cell starts row 3, shifted up by however far the grid has scrolled.
    QCOMPARE(grid_->visualRect(cells_->index(6, 0)).topLeft(), QPoint(0, 3 * cell.height() - grid_->verticalScrollBar()->value()));
  }

  void theModesOfOneTwoAndThreePerRowSizeTheirCellsByTheGrid() {
    std::vector<db::PhotoRow> rows = Rows(5);
    WritePhotos(rows);
    int pixelWidth = widgets::TwipsToPixels(9000);
    struct Case {
      ViewMode mode;
      int columns;
      QSize cell;
    } cases[] = {
        {ViewMode::kTwo, 2, QSize((pixelWidth - 24) / 2, (pixelWidth - 24) / 2)},
        {ViewMode::kThree, 3, QSize((pixelWidth - 24) / 3, (pixelWidth - 24) / 3)},
        {ViewMode::kOne, 1, QSize(pixelWidth - 24, widgets::TwipsToPixels(6000) - 10)},
    };
    for (const Case& c : cases) {
      Show(rows, c.mode, 9000, 6000);
      QTRY_VERIFY_WITH_TIMEOUT(grid_->Idle(), kWaitMs);
      QCOMPARE(grid_->Geometry().columns, c.columns);
      QSize cell = grid_->visualRect(cells_->index(0, 0)).size();
      // Twips round to pixels on the way: a pixel either way.
      QVERIFY2(std::abs(cell.width() - c.cell.width()) <= 1 && std::abs(cell.height() - c.cell.height()) <= 1,
               qPrintable(QStringLiteral("mode %1: %2x%3").arg(int(c.mode)).arg(cell.width()).arg(cell.height())));
      // The picture fits the cell: 90 % of its width or 80 % of its height.
      QTRY_VERIFY_WITH_TIMEOUT(Drawn(1), kWaitMs);
      QSize picture = PictureSize(1);
      // The picture keeps its proportions, so only one side reaches its limit.
      QVERIFY(picture.width() == int(cell.width() * 0.9) || picture.height() == int(cell.height() * 0.8));
    }
  }

  void theTopLeftCellIsDrawnFirstAndNoCellIsQueuedTwice() {
    std::vector<db::PhotoRow> rows = Rows(60);
    WritePhotos(rows);
    Show(rows, ViewMode::kThumbnails, 6000, 4000);
    // The visible cells were located once each, from the top-left one on.
    for (int i = 0; i < 5; ++i) grid_->PictureEntry(false);
    QTRY_VERIFY_WITH_TIMEOUT(grid_->Idle(), kWaitMs);
    QVERIFY(!located_.empty());
    QCOMPARE(located_.front(), 1);
    for (std::size_t i = 1; i < located_.size(); ++i) QCOMPARE(located_[i], located_[i - 1] + 1);
    // (height - 1) / row height + 1 rounds up, so a partly shown last row counts: with 2 columns
    // and a viewport 2.3 rows high, 3 rows × 2 = 6 cells.
    int visible = grid_->Geometry().columns * ((grid_->viewport()->height() - 1) / grid_->gridSize().height() + 1);
    QCOMPARE(int(located_.size()), visible);
    for (int position = 1; position <= visible; ++position) QVERIFY(Drawn(position));
    QVERIFY(!Drawn(visible + 1));

    // Scrolled down a row: the new cells come in the row's order, the old ones are not asked again.
    located_.clear();
    // Scrolling one row brings exactly one row of new cells; the ones already drawn are not looked
    // for again.
    grid_->verticalScrollBar()->setValue(grid_->gridSize().height());

    QTRY_VERIFY_WITH_TIMEOUT(grid_->Idle(), kWaitMs);
    QCOMPARE(located_.size(), std::size_t(grid_->Geometry().columns));
    QCOMPARE(located_.front(), visible + 1);
  }

  void switchingToTwoPerRowMakesMediumFilesAndBackReusesTheSmallOnes() {
    std::vector<db::PhotoRow> rows = Rows(2);
    WritePhotos(rows, {800, 600});
    Show(rows, ViewMode::kThumbnails, 9000, 6000);
    QTRY_VERIFY_WITH_TIMEOUT(Drawn(1) && Drawn(2) && grid_->Idle(), kWaitMs);
    QVERIFY(QFileInfo::exists(Cache("P0000001.TNS")));
    QVERIFY(!QFileInfo::exists(Cache("P0000001.TNM")));
    int box = widgets::TwipsToPixels(kSmallPictureBox);
    // An 800×600 photograph keeps its 4:3 shape in the small box.
    QCOMPARE(PictureSize(1), QSize(box, box * 3 / 4));
    QCOMPARE(QImage(Cache("P0000001.TNS")).size(), QSize(box, box * 3 / 4));

    grid_->SetViewMode(ViewMode::kTwo);
    // Switching mode drops the pictures of the other size at once.
    QVERIFY(!Drawn(1));  // the pictures of the other mode are gone
    QTRY_VERIFY_WITH_TIMEOUT(Drawn(1) && Drawn(2) && grid_->Idle(), kWaitMs);
    QVERIFY(QFileInfo::exists(Cache("P0000001.TNM")));
    int medium = widgets::TwipsToPixels(kMediumPictureBox);
    QCOMPARE(QImage(Cache("P0000001.TNM")).width(), medium);

    located_.clear();
    grid_->SetViewMode(ViewMode::kThumbnails);
    QTRY_VERIFY_WITH_TIMEOUT(Drawn(1) && Drawn(2) && grid_->Idle(), kWaitMs);
    // The small .TNS files are read back from the work folder, so the locator is never called.
    QVERIFY(located_.empty());  // drawn from the cache: the photographs were not looked for
  }

  void theButtonsOfModeOneStepThroughThePhotographsAndStopAtTheEnds() {
    std::vector<db::PhotoRow> rows = Rows(3);
    WritePhotos(rows);
    Show(rows, ViewMode::kThumbnails, 9000, 6000);
    QVERIFY(!grid_->NextButton()->isVisible());
    grid_->SetViewMode(ViewMode::kOne);
    QVERIFY(grid_->NextButton()->isVisible() && grid_->NextButton()->isEnabled());
    QVERIFY(grid_->PreviousButton()->isVisible());
    // The next button sits within 24 pixels of the grid's right edge.
    QVERIFY(grid_->NextButton()->geometry().left() >= grid_->width() - 24);
    grid_->selectionModel()->setCurrentIndex(cells_->index(0, 0), QItemSelectionModel::ClearAndSelect);

    grid_->PreviousButton()->click();  // before the first: nothing
    QCOMPARE(grid_->currentIndex().row(), 0);
    grid_->NextButton()->click();
    grid_->NextButton()->click();
    QCOMPARE(grid_->currentIndex().row(), 2);
    QVERIFY(grid_->selectionModel()->isRowSelected(2));
    grid_->NextButton()->click();  // on the last: nothing
    QCOMPARE(grid_->currentIndex().row(), 2);
    // Each step moves the selection with the current cell, keeping it to one row.
    QCOMPARE(grid_->selectionModel()->selectedRows().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(Drawn(3), kWaitMs);
    grid_->SetViewMode(ViewMode::kTwo);
    QVERIFY(!grid_->NextButton()->isVisible());
  }

  void picturesOfAListNoLongerShownAreDropped() {
    std::vector<db::PhotoRow> rows = Rows(12);
    // Large photographs keep the work busy long enough to replace the list mid-way.
    WritePhotos(rows, {3000, 2000});
    Show(rows, ViewMode::kThumbnails, 9000, 6000);
    QVERIFY(!grid_->Idle());  // work is under way
    // Another list of photographs whose files are not there: nothing of the first list may land in it.
    std::vector<db::PhotoRow> others = Rows(12, 500);
    photos_->SetPhotos(others);
    QTRY_VERIFY_WITH_TIMEOUT(grid_->Idle(), kWaitMs);
    QTest::qWait(100);
    for (int position = 1; position <= 12; ++position) QVERIFY(!Drawn(position));
  }

  void brokenFilesLeaveTheirCellsEmptyAndTheQueueMovesOn_data() {
    QTest::addColumn<QByteArray>("kind");
    for (const char* kind : {"truncated", "empty", "huge", "huge60000", "png", "tiff", "folder", "unreadable"})
      QTest::newRow(kind) << QByteArray(kind);
  }
  void brokenFilesLeaveTheirCellsEmptyAndTheQueueMovesOn() {
    QFETCH(QByteArray, kind);
    // The middle photograph is replaced by a broken file of the given kind while its neighbours
    // stay good.
    std::vector<db::PhotoRow> rows = Rows(3, 700);
    WritePhotos(rows);
    QString bad = pic_ + "/" + QString::fromStdString(rows[1].picFileName);
    QFile good(pic_ + "/" + QString::fromStdString(rows[0].picFileName));
    QVERIFY(good.open(QIODevice::ReadOnly));
    QByteArray jpeg = good.readAll();
    QFile::remove(bad);
    if (kind == "truncated") QVERIFY(WriteBytes(bad, jpeg.left(jpeg.size() / 3)));
    if (kind == "empty") QVERIFY(WriteBytes(bad, {}));
    if (kind == "huge") QVERIFY(WriteBytes(bad, HugeClaimingJpeg(good.fileName(), 65535)));
    if (kind == "huge60000") QVERIFY(WriteBytes(bad, HugeClaimingJpeg(good.fileName(), 60000)));
    if (kind == "png") QVERIFY(QImage(64, 48, QImage::Format_RGB32).save(bad, "PNG"));
    if (kind == "tiff") {
      QImageWriter tiff(bad, "tiff");
      QVERIFY(tiff.write(QImage(64, 48, QImage::Format_RGB32)));
    }
    if (kind == "folder") QVERIFY(QDir().mkpath(bad));
    if (kind == "unreadable") {
      if (geteuid() == 0) QSKIP("the super-user reads every file");
      QVERIFY(WriteBytes(bad, jpeg));
      // Write permission alone leaves the file unreadable to its owner; the super-user reads it
      // anyway, hence the skip.
      QFile::setPermissions(bad, QFileDevice::WriteOwner);
    }
    PictureWork work{PictureWork::Source::kReduceToCache, bad, Cache("BAD.TNS"), 96, {}};
    // Made directly, the broken file gives a null picture and leaves no cache file.
    QVERIFY(MakePicture(work).picture.isNull());
    QVERIFY(!QFileInfo::exists(Cache("BAD.TNS")));

    Show(rows, ViewMode::kThumbnails, 9000, 6000);
    // The cell after the broken one is still drawn, so the queue does not stall on it.
    QTRY_VERIFY_WITH_TIMEOUT(Drawn(1) && Drawn(3) && grid_->Idle(), kWaitMs);
    QVERIFY(!Drawn(2));
    // The kind is not checked here, so both removals run; one deletes a folder and the other a
    // file.
    QDir(bad).removeRecursively();
    QFile::remove(bad);
  }

  void aWorkFolderThatCannotBeWrittenIsReportedOnce() {
    std::vector<db::PhotoRow> rows = Rows(6, 800);
    WritePhotos(rows);
    // PHOTO is a file: no folder can be made below it, whoever runs the test.
    QVERIFY(WriteBytes(work_ + "/PHOTO", "not a folder"));
    int boxes = 0;
    // Counts warning boxes shown while the grid works.
    InstallErrorReportHooks({[&boxes](const WarningBox&) { ++boxes; }, {}, {}});
    Show(rows, ViewMode::kThumbnails, 9000, 6000);
    // All six photographs are still located, yet only one warning is shown.
    QTRY_VERIFY_WITH_TIMEOUT(grid_->Idle() && located_.size() == 6, kWaitMs);
    QCOMPARE(boxes, 1);
    for (int position = 1; position <= 6; ++position) QVERIFY(!Drawn(position));
    // Restores the default hooks.
    InstallErrorReportHooks({});
  }

  void aCancelledDiscHaltsDrawingUntilTheNextScroll() {
    // No files are written, so only the cancel answer decides what happens.
    std::vector<db::PhotoRow> rows = Rows(4, 900);
    cancelDisc_ = true;
    Show(rows, ViewMode::kThumbnails, 9000, 6000);
    QTest::qWait(100);
    QVERIFY(grid_->Halted());
    std::size_t asked = located_.size();
    // A cancelled disc halts the queue, so at least one cell was asked but not all four.
    QVERIFY(asked >= 1 && asked < 4);  // not once per cell
    QVERIFY(!grid_->Idle());           // the cell stays queued
    QTest::qWait(200);
    QCOMPARE(located_.size(), asked);  // and nothing asks again by itself
    cancelDisc_ = false;
    WritePhotos(rows);
    // The halt lifts on the next picture request, as a scroll or a selection makes.
    grid_->PictureEntry(false);  // as a scroll or a selection does
    QTRY_VERIFY_WITH_TIMEOUT(Drawn(1) && Drawn(4) && grid_->Idle(), kWaitMs);
    QVERIFY(!grid_->Halted());
  }

  void cellsSayTheirTitleAndMarkAndTheDeliveryIsNeverWritten() {
    std::vector<db::PhotoRow> rows = Rows(3, 950);
    WritePhotos(rows);
    // The parent of pic_'s parent is the delivery folder itself, so the snapshot covers everything
    // the delivery holds.
    std::string before = rv::db::testing::TreeSnapshot((QFileInfo(pic_).absolutePath() + "/..").toStdString());
    for (ViewMode mode : {ViewMode::kThumbnails, ViewMode::kTwo, ViewMode::kOne}) {
      Show(rows, mode, 9000, 6000);
      QTRY_VERIFY_WITH_TIMEOUT(Drawn(1) && grid_->Idle(), kWaitMs);
    }
    // Drawing in all three modes writes only to the work folder; the delivery is left as it was.
    QVERIFY(rv::db::testing::TreeSnapshot((QFileInfo(pic_).absolutePath() + "/..").toStdString()) == before);

    Show(rows, ViewMode::kThumbnails, 9000, 6000);
    QTRY_VERIFY_WITH_TIMEOUT(Drawn(3) && grid_->Idle(), kWaitMs);
    testing::Screenshot(*grid_, QStringLiteral("thumbnail_marks"));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(grid_.get());
    QVERIFY(grid != nullptr);
    QStringList names, descriptions;
    for (int i = 0; i < grid->childCount(); ++i) {
      QAccessibleInterface* cell = grid->child(i);
      // Only list items are cells; the grid's other accessible children are skipped.
      if (cell == nullptr || cell->role() != QAccessible::ListItem) continue;
      names << cell->text(QAccessible::Name);
      descriptions << cell->text(QAccessible::Description);
    }
    // Rows(3, 950) gives viewflags 0, 1 and 2, so the first cell has no mark and the others name
    // theirs.
    QCOMPARE(names, QStringList({"写真950", "写真951 チェック済", "写真952 不合格"}));
    QCOMPARE(descriptions, QStringList({"", "チェック済", "不合格"}));
  }

  void titlesThatDifferAtTheirEndStayApartInTheirCells() {
    QStringList titles;
    for (int n : {1, 2, 3, 4}) titles << QStringLiteral("舗装工 施工状況 路盤工の敷均し状況 %1").arg(n);
    // The cell's tooltip keeps the whole title.
    std::vector<db::PhotoRow> rows = Rows(1, 960);
    rows[0].title = titles[3].toStdString();
    Show(rows, ViewMode::kThumbnails);
    QCOMPARE(grid_->model()->index(0, 0).data(Qt::ToolTipRole).toString(), titles[3]);

    QFontMetrics metrics(grid_->font());
    // A cell half as wide as the first title forces every title to be shortened.
    int cell = metrics.horizontalAdvance(titles[0]) / 2;  // half the title fits
    QStringList shown;
    for (const QString& title : titles) {
      QString text = CellTitle(metrics, title, cell);
      QVERIFY(metrics.horizontalAdvance(text) <= cell);
      // The shortened title keeps its start and its last character, so titles that differ only at
      // the end stay apart.
      QVERIFY2(text.startsWith(QStringLiteral("舗装工")) && text.endsWith(title.right(1)), qPrintable(text));
      shown << text;
    }
    shown.removeDuplicates();
    QCOMPARE(shown.size(), 4);
    // A title that fits is returned unchanged.
    QCOMPARE(CellTitle(metrics, QStringLiteral("着手前"), cell), QStringLiteral("着手前"));  // a short one stays whole
  }
};

}  // namespace rv::viewer::thumbs

// Creates the application and runs each private slot, init before and cleanup after each one.
QTEST_MAIN(rv::viewer::thumbs::ThumbnailGridTest)
#include "thumbnail_grid_qtest.moc"
