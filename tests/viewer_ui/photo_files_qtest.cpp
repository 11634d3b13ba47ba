// A missing photograph asked for with the disk-change dialog: the message for the disc that
// holds it, a folder chosen there serving every later lookup, each way of declining, names
// that no disc could help, and the photo window showing the pictures of photo-only and
// building-photo deliveries. Nothing is written into a delivery.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/checker_ui/ui_test_support.h"
#include "tests/viewer_db/scratch_folder.h"
#include "tests/viewer_ui/headless_delivery.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/photo_window/picture_view.h"
#include "viewer/ui/shared/find_photo_file.h"

namespace rv::viewer {
namespace {

// What one disc prompt carried, as the answerer receives it: the message shown and the folder the
// dialog proposes, which is the delivery's current media folder.
struct Prompt {
  QString message;
  QString path;
};

// Answers the disc prompts from a list, recording what each asked; an answer left out cancels.
class ScriptedDisks {
 public:
  // The answerer captures this, so the object must outlive every lookup made while it is
  // installed. Answers are taken front first: {a, b} answers the first prompt with a and the
  // second with b. A std::nullopt in the list declines just that one prompt.
  explicit ScriptedDisks(std::vector<std::optional<QString>> answers) : answers_(std::move(answers)) {
    widgets::InstallDiskAnswerer([this](QWidget*, const QString& message, const QString& path) {
      // Each prompt is recorded before its answer is chosen, so declined prompts are counted too;
      // the tests rely on this when they compare prompts.size().
      prompts.push_back({message, path});
      if (answers_.empty()) return std::optional<QString>();
      std::optional<QString> answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    });
  }
  // Puts prompt answering back to declining, as initTestCase set it, so that no later lookup
  // reaches the lambda that captured this destroyed object.
  ~ScriptedDisks() { testing::CancelDiskPrompts(); }
  std::vector<Prompt> prompts;

 private:
  std::vector<std::optional<QString>> answers_;
};

// The full missing-photo text for a path and a disc number. For example, Expected(disc1_ +
// "/PHOTO/PIC/P.JPG", "2") quotes that path as not found, then asks for disc 2 or for another
// location.
QString Expected(const std::string& path, const char* disc) {
  return QStringLiteral("写真ファイル '") + QString::fromStdString(path) + QStringLiteral("' が見つかりません。\n") +
         disc + QStringLiteral(" 枚目のディスクに交換してください。\n読み込み元が異なる場合は場所を指定してください。");
}

// What a lookup gave, as a test message shows it.
QString Found(const std::optional<std::string>& file) {
  // Turning a failed lookup into "(none)" lets QCOMPARE print both sides as readable text.
  return file ? QString::fromStdString(*file) : QStringLiteral("(none)");
}
// Converts to QString so both sides of each QCOMPARE have the same type.
QString Path(const std::string& path) { return QString::fromStdString(path); }

// Every photo record's picinfoid in ascending order; the photo window tests pass it as the whole
// list.
std::vector<int> PhotoIds(sql::Database& database) {
  sql::Statement ids = database.Prepare("SELECT picinfoid FROM tPicInfo ORDER BY picinfoid;");
  std::vector<int> list;
  while (ids.Next()) list.push_back(static_cast<int>(ids.Int(0)));
  return list;
}

}  // namespace

// initTestCase generates one two-disc delivery for all tests. init imports its first disc afresh
// for each test, because a lookup can move the delivery's media folder. cleanup checks that the
// generated tree still matches the snapshot taken right after generation.
class PhotoFilesTest : public QObject {
  Q_OBJECT

 private:
  // Holds every generated delivery and the fresh settings, and is removed when the test object
  // goes.
  QTemporaryDir temp_;
  // Root of the two-disc delivery; disc1_ and disc2_ are its MEDIA1 and MEDIA2 folders.
  std::string generated_;
  std::string disc1_, disc2_;
  // Tree of generated_ as taken once after generation, compared after every test.
  std::string snapshot_;
  // Reopened from disc 1 by init and closed by cleanup, so each test starts with MediaDir at
  // disc1_.
  db::OpenDelivery delivery_;

  // The first photograph stored for a disc.
  db::PhotoFileRef PhotoOn(const char* disc, int skip = 0) {
    // The skip-th photo record of the disc in picinfoid order, so skip 1 gives the disc's second
    // photo. If there is no such row, the file name is empty. The false flag is the one
    // aDrawingIsAskedForAsAReferenceDrawing sets to true for a drawing.
    sql::Statement photo = delivery_.Database().Prepare(
        "SELECT PicFileName FROM tPicInfo WHERE MediaNo = ? ORDER BY picinfoid LIMIT 1 OFFSET ?;");
    photo.BindAll(std::string(disc), skip);
    return {photo.Next() ? photo.Text(0) : std::string(), disc, false};
  }

  std::string Generate(const QString& sub, const QStringList& args) {
    QString out = temp_.filePath(sub);
    // qFatal ends the whole run, since every later test depends on the generated folders.
    if (!testing::Generate(out, args)) qFatal("deliverygen failed");
    return out.toStdString();
  }

 private slots:
  void initTestCase() {
    QVERIFY(temp_.isValid());
    // Fresh settings keep values stored by earlier runs out of the lookups.
    testing::UseFreshSettings(temp_);
    // Any lookup made while a test has installed no answerer of its own is declined.
    testing::CancelDiskPrompts();
    // Six photographs spread over two media with one reference drawing, so each disc has at least
    // one photo to look up.
    generated_ = Generate("media", {"--main", "INDE_C03", "--photos", "6", "--media", "2", "--ref-drawings", "1"});
    disc1_ = generated_ + "/MEDIA1";
    disc2_ = generated_ + "/MEDIA2";
    snapshot_ = db::testing::TreeSnapshot(generated_);
  }
  void init() {
    // Importing disc 1 is why every first prompt proposes disc1_ as its folder.
    auto imported = testing::ImportHeadless(disc1_, {});
    QVERIFY(imported);
    QCOMPARE(delivery_.Open(*imported), sql::Result::kOk);
  }
  void cleanup() {
    delivery_.Close();
    // Nothing the lookups or the photo window do may write into the delivery.
    QVERIFY(db::testing::TreeSnapshot(generated_) == snapshot_);
  }

  void theSecondDiscIsAskedForAndItsFolderServesLaterLookups() {
    db::PhotoFileRef onDisc2 = PhotoOn("2");
    ScriptedDisks disks({QString::fromStdString(disc2_)});
    // The lookup first tries the current media folder, disc1_; it asks, and on the answer it takes
    // the file from disc2_'s PHOTO/PIC folder.
    QCOMPARE(Found(FindPhotoFileAsking(nullptr, delivery_, onDisc2)), Path(disc2_ + "/PHOTO/PIC/" + onDisc2.fileName));
    QCOMPARE(disks.prompts.size(), std::size_t(1));
    QCOMPARE(disks.prompts[0].message, Expected(disc1_ + "/PHOTO/PIC/" + onDisc2.fileName, "2"));
    QCOMPARE(disks.prompts[0].path, QString::fromStdString(disc1_));
    // Accepting the answer moves the delivery's media folder to disc2_.
    QCOMPARE(Path(delivery_.MediaDir()), Path(disc2_));
    // Another photograph of the second disc is found without asking; one of the first disc
    // is now asked for from the second disc's folder, and declining finds nothing.
    db::PhotoFileRef alsoOnDisc2 = PhotoOn("2", 1);
    QCOMPARE(Found(FindPhotoFileAsking(nullptr, delivery_, alsoOnDisc2)), Path(disc2_ + "/PHOTO/PIC/" + alsoOnDisc2.fileName));
    QCOMPARE(disks.prompts.size(), std::size_t(1));
    // The disc-1 photo is now missing from disc2_. The answer list is used up, so this prompt is
    // declined.
    QCOMPARE(Found(FindPhotoFileAsking(nullptr, delivery_, PhotoOn("1"))), QStringLiteral("(none)"));
    QCOMPARE(disks.prompts.size(), std::size_t(2));
    // The second prompt proposes disc2_ because the media folder moved there.
    QCOMPARE(disks.prompts[1].path, QString::fromStdString(disc2_));
  }

  void aFolderWithoutTheFileIsAskedAgain() {
    db::PhotoFileRef onDisc2 = PhotoOn("2");
    // The first answer is the parent of both discs and does not hold the file. The second adds a
    // trailing slash, and that slash must still lead to the file.
    ScriptedDisks disks({QString::fromStdString(generated_), QString::fromStdString(disc2_ + "/")});
    QCOMPARE(Found(FindPhotoFileAsking(nullptr, delivery_, onDisc2)), Path(disc2_ + "/PHOTO/PIC/" + onDisc2.fileName));
    QCOMPARE(disks.prompts.size(), std::size_t(2));
    // The repeated prompt names the path tried under the folder just given, not under disc1_.
    QCOMPARE(disks.prompts[1].message, Expected(generated_ + "/PHOTO/PIC/" + onDisc2.fileName, "2"));
  }

  // The folder named in the dialog may be the disc itself, its PHOTO folder or its PIC folder:
  // each leads to the photograph, and to the disc's later photographs without asking.
  void aChosenFolderMayBeTheDiscThePhotoFolderOrThePicFolder_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("the disc") << "";
    QTest::newRow("its PHOTO folder") << "/PHOTO";
    QTest::newRow("its PIC folder") << "/PHOTO/PIC";
  }
  void aChosenFolderMayBeTheDiscThePhotoFolderOrThePicFolder() {
    QFETCH(QString, chosen);
    db::PhotoFileRef onDisc2 = PhotoOn("2"), alsoOnDisc2 = PhotoOn("2", 1);
    ScriptedDisks disks({QString::fromStdString(disc2_) + chosen});
    QCOMPARE(Found(FindPhotoFileAsking(nullptr, delivery_, onDisc2)), Path(disc2_ + "/PHOTO/PIC/" + onDisc2.fileName));
    QCOMPARE(Found(FindPhotoFileAsking(nullptr, delivery_, alsoOnDisc2)),
             Path(disc2_ + "/PHOTO/PIC/" + alsoOnDisc2.fileName));
    QCOMPARE(disks.prompts.size(), std::size_t(1));
    // The media folder is kept exactly as chosen, including /PHOTO or /PHOTO/PIC, yet the second
    // lookup above still found its file without asking.
    QCOMPARE(Path(delivery_.MediaDir()), Path(disc2_) + chosen);
  }

  // 続行 with a folder that does not hold the photograph asks once more, naming where it was
  // looked for: below the disc's PIC folder when the folder named has one, in the PIC folder
  // named itself, else where a disc would hold it.
  void aFolderWithoutThePhotographIsAskedForAgainNamingThePathTried_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("tried");
    // For example, choosing generated_ + "/MEDIA1/PHOTO" makes the next message name generated_ +
    // "/MEDIA1/PHOTO/PIC/" plus the file name.
    QTest::newRow("the first disc") << "/MEDIA1" << "/MEDIA1/PHOTO/PIC/";
    QTest::newRow("the first disc's PHOTO folder") << "/MEDIA1/PHOTO" << "/MEDIA1/PHOTO/PIC/";
    QTest::newRow("the first disc's PIC folder") << "/MEDIA1/PHOTO/PIC" << "/MEDIA1/PHOTO/PIC/";
    QTest::newRow("a folder of neither") << "" << "/PHOTO/PIC/";
  }
  void aFolderWithoutThePhotographIsAskedForAgainNamingThePathTried() {
    QFETCH(QString, chosen);
    QFETCH(QString, tried);
    db::PhotoFileRef onDisc2 = PhotoOn("2");
    QString folder = QString::fromStdString(generated_) + chosen;
    // Giving the same wrong folder twice checks that the second prompt proposes it again and names
    // the same path.
    ScriptedDisks disks({folder, folder, QString::fromStdString(disc2_)});
    QCOMPARE(Found(FindPhotoFileAsking(nullptr, delivery_, onDisc2)), Path(disc2_ + "/PHOTO/PIC/" + onDisc2.fileName));
    QCOMPARE(disks.prompts.size(), std::size_t(3));
    for (std::size_t again : {1u, 2u}) {
      QCOMPARE(disks.prompts[again].message,
               Expected(generated_ + tried.toStdString() + onDisc2.fileName, "2"));
      // Each repeated prompt proposes the folder last given, not disc1_.
      QCOMPARE(disks.prompts[again].path, folder);
    }
  }

  // The disc put in while the dialog is up: 続行 with the folder it proposes finds the
  // photograph, whatever the layout of the delivery.
  void theProposedFolderFindsThePhotographOnceItIsThere_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("pictures");
    QTest::newRow("unrecognised management file")
        << QStringList{"--main", "INDE_C06", "--photo", "PHOTO05"} << "/PHOTO/PIC/";
    QTest::newRow("photo file alone") << QStringList{"--photo", "PHOTO05"} << "/PHOTO/PIC/";
    QTest::newRow("photo file at the root") << QStringList{"--photo", "PHOTO05", "--photo-at-root"} << "/PIC/";
    QTest::newRow("code 9") << QStringList{"--photo", "PHOTO02"} << "/PHOTO/PIC/";
  }
  void theProposedFolderFindsThePhotographOnceItIsThere() {
    QFETCH(QStringList, args);
    QFETCH(QString, pictures);
    // The data tag names the output folder, so each row generates its own delivery, and the
    // missing-file fault leaves a photograph absent. args is a local copy here, so appending to it
    // changes no other row.
    std::string folder = Generate(QTest::currentDataTag(), args << "--photos" << "2" << "--fault" << "missing-file");
    db::OpenDelivery delivery;
    auto imported = testing::ImportHeadless(folder, {});
    QVERIFY(imported);
    QCOMPARE(delivery.Open(*imported), sql::Result::kOk);
    // Where this delivery's layout would hold the first photograph: under PHOTO/PIC, or under PIC
    // when the photo file is at the root.
    std::string missing = folder + pictures.toStdString() + "P0000001.JPG";
    std::vector<Prompt> prompts;
    widgets::InstallDiskAnswerer([&](QWidget*, const QString& message, const QString& path) {
      prompts.push_back({message, path});
      // Copying the second picture under the missing name while the dialog is up plays the part of
      // putting in the disc. The proposed folder is then given back unchanged.
      QFile::copy(QString::fromStdString(folder + pictures.toStdString() + "P0000002.JPG"), Path(missing));
      return std::optional<QString>(path);
    });
    std::optional<std::string> found = FindPhotoFileAsking(nullptr, delivery, {"P0000001.JPG", "1", false});
    // Removed at once, because the lambda captures this function's locals by reference.
    testing::CancelDiskPrompts();
    // Found with a single prompt, so the folder the dialog proposed was searched again after the
    // answer.
    QCOMPARE(Found(found), Path(missing));
    QCOMPARE(prompts.size(), std::size_t(1));
    QCOMPARE(prompts[0].message, Expected(missing, "1"));
  }

  void aDrawingIsAskedForAsAReferenceDrawing() {
    sql::Statement drawing = delivery_.Database().Prepare(
        "SELECT DraFileName FROM tPicInfoDra JOIN tPicInfo USING (picinfoid) WHERE MediaNo = '2' LIMIT 1;");
    QVERIFY(drawing.Next());
    db::PhotoFileRef file{drawing.Text(0), "2", true};
    ScriptedDisks disks({QString::fromStdString(disc2_)});
    // Drawings are looked for in PHOTO/DRA, not PHOTO/PIC.
    QCOMPARE(Found(FindPhotoFileAsking(nullptr, delivery_, file)), Path(disc2_ + "/PHOTO/DRA/" + file.fileName));
    // The drawing message starts with 参考図 and leaves the path unquoted, unlike Expected.
    QCOMPARE(disks.prompts[0].message,
             QStringLiteral("参考図") + QString::fromStdString(disc1_ + "/PHOTO/DRA/" + file.fileName) +
                 QStringLiteral("が見つかりません。\n2 枚目のディスクに交換してください。\n"
                                "読み込み元が異なる場合は場所を指定してください。"));
  }

  void aNameThatNoDiscCouldHoldIsNotAskedFor() {
    // An answer is queued, so an empty prompt list shows that these names never led to a prompt,
    // not that a prompt was declined.
    ScriptedDisks disks({QString::fromStdString(disc2_)});
    for (const char* name : {"../INDEX_C.XML", "PIC/x.jpg", "/etc/hostname", ""})
      QCOMPARE(Found(FindPhotoFileAsking(nullptr, delivery_, {name, "1", false})), QStringLiteral("(none)"));
    QVERIFY(disks.prompts.empty());
  }

  // The dialog itself: 続行 with another folder, and each way of declining.
  void theDialogsAnswers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("found");
    QTest::newRow("続行") << "cmdResume" << true;
    QTest::newRow("キャンセル") << "cmdCancel" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("close box") << "close" << false;
  }
  void theDialogsAnswers() {
    QFETCH(QString, how);
    QFETCH(bool, found);
    // An empty answerer lets the real frmReplaceDisk dialog come up, and ModalAnswers drives it.
    widgets::InstallDiskAnswerer({});
    db::PhotoFileRef onDisc2 = PhotoOn("2");
    QString folder = QString::fromStdString(disc2_);
    QString message, path;
    testing::ModalAnswers answers;
    answers.Dialog([&](QWidget* modal) {
      QCOMPARE(modal->objectName(), QStringLiteral("frmReplaceDisk"));
      testing::Screenshot(*modal, "frmReplaceDisk-missing-photo");
      // The message and path are read before txtPath is changed, so they show what the dialog
      // first offered.
      message = modal->findChild<QLabel*>("lblMessage")->text();
      path = modal->findChild<QLineEdit*>("txtPath")->text();
      modal->findChild<QLineEdit*>("txtPath")->setText(folder);
      if (how == "escape")
        QTest::keyClick(modal, Qt::Key_Escape);
      else if (how == "close")
        modal->close();
      else
        modal->findChild<QPushButton*>(how)->click();
    });
    std::optional<std::string> file = FindPhotoFileAsking(nullptr, delivery_, onDisc2);
    // Lookups go back to declining so later tests meet no dialog.
    testing::CancelDiskPrompts();
    QVERIFY(answers.Done());
    QCOMPARE(message, Expected(disc1_ + "/PHOTO/PIC/" + onDisc2.fileName, "2"));
    QCOMPARE(path, QString::fromStdString(disc1_));
    QCOMPARE(file.has_value(), found);
    // Only 続行 moves the media folder; every way of declining leaves it at disc1_.
    QCOMPARE(Path(delivery_.MediaDir()), Path(found ? disc2_ : disc1_));
  }

  // The photo window finds the pictures of every kind of delivery, and a cancelled prompt
  // leaves the picture empty beside the record.
  void thePhotoWindowShowsEachKindOfDelivery_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("within");
    QTest::newRow("photo only") << QStringList{"--photo", "PHOTO02", "--photos", "2"} << "";
    QTest::newRow("edition 05 alone") << QStringList{"--photo", "PHOTO05", "--photos", "2"} << "";
    QTest::newRow("edition 05 at the root") << QStringList{"--photo", "PHOTO05", "--photo-at-root", "--photos", "2"}
                                            << "";
    QTest::newRow("unrecognised management file")
        << QStringList{"--main", "INDE_C06", "--photo", "PHOTO05", "--photos", "2"} << "";
    QTest::newRow("building with a construction text") << QStringList{"--building", "--building-root", "現場",
                                                                      "--work-folder", "躯体", "--photos", "2"}
                                                       << "/現場";
    QTest::newRow("building") << QStringList{"--building", "--building-root", "現場", "--text-file", "none",
                                             "--work-folder", "躯体/1階", "--photos", "2"}
                              << "/現場";
    QTest::newRow("lower case") << QStringList{"--main", "INDE_C03", "--photos", "2", "--lowercase"} << "";
  }
  void thePhotoWindowShowsEachKindOfDelivery() {
    QFETCH(QStringList, args);
    QFETCH(QString, within);
    // Each row generates its own folder, named by the data tag, and is snapshotted before import
    // so the window can be shown to write nothing.
    std::string folder = Generate(QTest::currentDataTag(), args);
    std::string before = db::testing::TreeSnapshot(folder);
    db::OpenDelivery delivery;
    // Building deliveries are imported from the 現場 folder inside the generated one.
    auto imported = testing::ImportHeadless(folder + within.toStdString(), {});
    QVERIFY(imported);
    QCOMPARE(delivery.Open(*imported), sql::Result::kOk);
    // Any prompt would be declined and recorded; the window must find every picture without one.
    ScriptedDisks disks({});
    frmPicInfo window(delivery, nullptr);
    window.SetPhotoVersion(delivery.Codes().Photo);
    window.show();
    std::vector<int> ids = PhotoIds(delivery.Database());
    // ids.at(0) throws if a delivery has no photograph, failing the row instead of reading past
    // the end.
    window.Update(ids, {ids.at(0)}, true, true);
    window.WaitForPicture();
    QVERIFY(window.Picture()->HasPicture());
    QVERIFY(disks.prompts.empty());
    QVERIFY(db::testing::TreeSnapshot(folder) == before);
  }

  void aCancelledPromptLeavesThePictureEmpty() {
    // The first prompt is declined, and the second is answered with disc2_.
    ScriptedDisks disks({std::nullopt, QString::fromStdString(disc2_)});
    frmPicInfo window(delivery_, nullptr);
    window.SetPhotoVersion(delivery_.Codes().Photo);
    window.show();
    std::vector<int> ids = PhotoIds(delivery_.Database());
    // A photo record on media 2, which the freshly imported disc-1 folder cannot provide.
    sql::Statement onDisc2 = delivery_.Database().Prepare("SELECT picinfoid FROM tPicInfo WHERE MediaNo = '2' LIMIT 1;");
    QVERIFY(onDisc2.Next());
    int photo = static_cast<int>(onDisc2.Int(0));
    window.Update(ids, {photo}, true, true);
    window.WaitForPicture();
    QCOMPARE(disks.prompts.size(), std::size_t(1));
    QVERIFY(!window.Picture()->HasPicture());
    // A declined prompt still leaves the window on the record asked for, with an empty picture.
    QCOMPARE(window.ShownPhoto(), photo);
    // Shown again, the second disc's folder is given and the picture comes.
    window.Update(ids, {photo}, true, true);
    window.WaitForPicture();
    QCOMPARE(disks.prompts.size(), std::size_t(2));
    QVERIFY(window.Picture()->HasPicture());
    QCOMPARE(Path(delivery_.MediaDir()), Path(disc2_));
  }
};

}  // namespace rv::viewer

QTEST_MAIN(rv::viewer::PhotoFilesTest)
#include "photo_files_qtest.moc"
