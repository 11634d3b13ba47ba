// The file dialogs as the programs show them: Qt's own, every text Japanese (also those Qt's
// Japanese translation lacks), and the detail columns wide enough for their titles.
#include <QAbstractItemModel>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "tests/checker_ui/ui_test_support.h"
#include "widgets/file_dialogs.h"
#include "widgets/path_chooser.h"
#include "widgets/translations.h"

namespace {

bool IsJapanese(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x3040) return true;  // kana and kanji
  return false;
}

}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The test runs in the C locale, as the programs do on a machine without a locale: Qt's
    // texts are then Japanese.
    QVERIFY(rv::widgets::InstallQtTranslations(*QCoreApplication::instance()));
  }

  void qtsTextsAreJapaneseAlsoWhereItsTranslationHasNone() {
    QTemporaryDir folder;
    QFileIconProvider icons;
    QCOMPARE(icons.type(QFileInfo(folder.path())), QStringLiteral("フォルダー"));
    QFileSystemModel model;
    for (int column = 0; column < model.columnCount(); ++column)
      QVERIFY2(IsJapanese(model.headerData(column, Qt::Horizontal).toString()),
               qPrintable(model.headerData(column, Qt::Horizontal).toString()));
  }

  // The file list of the dialog: a folder's type and every date modified in Japanese, the
  // date short enough for its column.
  void theFileListReadsInJapanese() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("sub"));
    QFileDialog dialog(nullptr, QStringLiteral("保存"), folder.path());
    rv::widgets::PrepareFileDialog(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeView* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(details);
    QTRY_VERIFY_WITH_TIMEOUT(details->model()->rowCount(details->rootIndex()) == 1, 10000);
    QModelIndex sub = details->model()->index(0, 0, details->rootIndex());
    QCOMPARE(sub.data().toString(), QStringLiteral("sub"));
    QTRY_COMPARE(sub.siblingAtColumn(2).data().toString(), QStringLiteral("フォルダー"));
    QString date = sub.siblingAtColumn(3).data().toString();
    QDateTime modified = QFileInfo(QDir(folder.path()).filePath("sub")).lastModified();
    QCOMPARE(date, QLocale(QLocale::Japanese).toString(modified, QLocale::ShortFormat));
    QVERIFY2(details->header()->sectionSize(3) >= details->fontMetrics().horizontalAdvance(date) + 8,
             qPrintable(date));
    rv::testing::Screenshot(dialog, QStringLiteral("file_dialog_japanese"));
  }

  // The path chooser opens with the entry of its path in view, also one far down a long
  // folder, and with the path in its path field.
  void thePathChooserOpensShowingThePath() {
    QTemporaryDir parent;
    for (int i = 0; i < 300; ++i) QVERIFY(QDir(parent.path()).mkdir(QStringLiteral("d%1").arg(i, 3, 10, QChar('0'))));
    QString start = QDir(parent.path()).filePath("d250");
    rv::widgets::FolderOrFileDialog dialog(nullptr, QStringLiteral("選択"), start);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = dialog.findChild<QTreeView*>("tvwFolders");
    QVERIFY(tree);
    QCOMPARE(dialog.SelectedPath(), start);
    auto inView = [tree] {
      QRect entry = tree->visualRect(tree->currentIndex());
      return entry.isValid() && tree->viewport()->rect().contains(entry.center());
    };
    // The folders load in the background; once they have, the entry shows.
    QTRY_VERIFY_WITH_TIMEOUT(tree->model()->rowCount(tree->currentIndex().parent()) == 300, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(inView(), 5000);
    rv::testing::Screenshot(dialog, QStringLiteral("path_chooser"));
  }

  // The folder browser opens at the start folder, shows its details in columns none of which
  // cuts its title, and answers the chosen folder.
  void theFolderBrowserShowsWholeColumnsAndAnswersTheChoice() {
    QTemporaryDir start, chosen;
    rv::testing::ModalAnswers answers;
    QString openedAt;
    answers.Dialog([&](QWidget* modal) {
      auto* browser = qobject_cast<QFileDialog*>(modal);
      QVERIFY(browser);
      rv::testing::Screenshot(*browser, QStringLiteral("folder_browser"));
      QVERIFY(browser->testOption(QFileDialog::DontUseNativeDialog));
      openedAt = browser->directory().absolutePath();
      QTreeView* details = browser->findChild<QTreeView*>(QStringLiteral("treeView"));
      QVERIFY(details);
      QVERIFY(details->isVisible());
      QHeaderView* header = details->header();
      for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) continue;
        QString title = details->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(title) + 8, qPrintable(title));
      }
      auto* name = browser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name);
      name->setText(chosen.path());
      QMetaObject::invokeMethod(browser, "accept", Qt::DirectConnection);
    });
    QString answer = rv::widgets::BrowseForFolder(nullptr, QStringLiteral("フォルダの参照"), start.path());
    QVERIFY(answers.Done());
    QCOMPARE(openedAt, QDir(start.path()).absolutePath());
    QCOMPARE(QDir(answer).absolutePath(), QDir(chosen.path()).absolutePath());
  }
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_qtest.moc"
