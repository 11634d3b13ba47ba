// What a screen reader reads of the checker's windows: every button, box and field it can
// reach has a name, a label reads what it shows (also while it is empty), the wizard reads as
// a dialog, and a tab the edition does not have is not offered.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

#include "checker/ui/check_wizard.h"
#include "checker/ui/data_check_report.h"
#include "checker/ui/photo_columns.h"
#include "checker/ui/prompts.h"
#include "checker/ui/set_cols.h"
#include "checker/ui/settings/management_settings_form.h"
#include "checker/ui/settings/photo_settings_window.h"
#include "ui_test_support.h"
#include "widgets/path_chooser.h"

using namespace rv::checkui;

namespace {

QString Name(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// The buttons, check boxes and text fields of window that show, each with the name it reads
// as; an empty name is a control a screen reader cannot tell from its neighbours.
QStringList Unnamed(QWidget& window) {
  QStringList unnamed;
  QList<QWidget*> controls;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) controls << button;
  for (QLineEdit* field : window.findChildren<QLineEdit*>()) controls << field;
  for (QTreeView* tree : window.findChildren<QTreeView*>()) controls << tree;
  for (QWidget* control : controls)
    // The corner button of a table is Qt's own and out of the Tab chain.
    if (control->isVisibleTo(&window) && Name(control).trimmed().isEmpty() &&
        QString(control->metaObject()->className()) != "QTableCornerButton")
      unnamed << QStringLiteral("%1 %2").arg(control->metaObject()->className(), control->objectName());
  return unnamed;
}

using Window = std::function<std::unique_ptr<QWidget>()>;

template <class T>
Window Settings(int code) {
  return [code]() -> std::unique_ptr<QWidget> {
    auto window = std::make_unique<T>();
    window->LoadCheckSetting(code);
    return window;
  };
}

// The names of the tabs a screen reader is offered.
QStringList OfferedTabs(QTabBar& bar) {
  QStringList tabs;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&bar);
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* child = list->child(i);
    if (child->role() == QAccessible::PageTab && !child->state().invisible)
      tabs << child->text(QAccessible::Name);
  }
  return tabs;
}

}  // namespace

Q_DECLARE_METATYPE(Window)

class AccessibleNamesTest : public QObject {
  Q_OBJECT

  QTemporaryDir temp_;

 private slots:
  void initTestCase() {
    QVERIFY(temp_.isValid());
    rv::testing::UseFreshSettings(temp_);
  }

  void everyControlHasAName_data() {
    QTest::addColumn<Window>("make");
    QTest::newRow("wizard") << Window([] { return std::make_unique<frmCheckWizard>(); });
    QTest::newRow("report") << Window([] { return std::make_unique<frmDataCheckReport>(); });
    QTest::newRow("columns") << Window([] {
      return std::make_unique<frmSetCols>(DefaultPhotoColumns(), nullptr);
    });
    QTest::newRow("photo settings 9") << Settings<frmCheckPHOTO>(9);
    QTest::newRow("photo settings 1") << Settings<frmCheckPHOTO>(1);
    QTest::newRow("construction C03") << Settings<frmCheckINDEX_C03>(17);
    QTest::newRow("construction C02") << Settings<frmCheckINDEX_C02>(1);
    QTest::newRow("service D03") << Settings<frmCheckINDEX_D03>(14);
    QTest::newRow("service D02") << Settings<frmCheckINDEX_D02>(1);
    QTest::newRow("other") << Settings<frmCheckINDEX_P>(9);
    QTest::newRow("media prompt") << Window([] { return std::make_unique<frmReplaceDiskEx>(nullptr); });
    QTest::newRow("file prompt") << Window([] { return std::make_unique<frmFileNoMsg>(nullptr); });
    QTest::newRow("path chooser") << Window([] {
      return std::make_unique<rv::widgets::FolderOrFileDialog>(nullptr, QStringLiteral("選択"), QDir::homePath());
    });
  }
  void everyControlHasAName() {
    QFETCH(Window, make);
    std::unique_ptr<QWidget> window = make();
    // Every page of the wizard or of the tabs in turn.
    auto* pages = window->findChild<QStackedWidget*>();
    for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
      if (pages) pages->setCurrentIndex(page);
      QStringList unnamed = Unnamed(*window);
      QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) + unnamed.join(", ")));
    }
  }

  // Names that once read otherwise: the tool bar in English, the size boxes without theirs.
  void namesAsShown_data() {
    QTest::addColumn<Window>("make");
    QTest::addColumn<QString>("path");  // "Class" or "Class#objectName", the nth with [n]
    QTest::addColumn<QString>("name");
    QTest::newRow("tool bar") << Window([] { return std::make_unique<frmDataCheckReport>(); })
                              << "QToolBar#tbrReport" << QStringLiteral("ツール バー");
    QTest::newRow("path field") << Window([] {
      return std::make_unique<rv::widgets::FolderOrFileDialog>(nullptr, QStringLiteral("選択"), QDir::homePath());
    }) << "QLineEdit#txtPath" << QStringLiteral("フォルダーまたはファイル(F):");
    QTest::newRow("path tree") << Window([] {
      return std::make_unique<rv::widgets::FolderOrFileDialog>(nullptr, QStringLiteral("選択"), QDir::homePath());
    }) << "QTreeView#tvwFolders" << QStringLiteral("フォルダーとファイル");
  }
  void namesAsShown() {
    QFETCH(Window, make);
    QFETCH(QString, path);
    QFETCH(QString, name);
    std::unique_ptr<QWidget> window = make();
    QString objectName = path.section('#', 1);
    QWidget* found = nullptr;
    for (QWidget* widget : window->findChildren<QWidget*>(objectName))
      if (QString(widget->metaObject()->className()) == path.section('#', 0, 0)) found = widget;
    QVERIFY2(found, qPrintable(path));
    QCOMPARE(Name(found), name);
  }

  // The size limits of the photo settings read as the label beside them; their arrow buttons
  // say what they do.
  void thePhotoSizeControlsReadAsTheirLabels() {
    frmCheckPHOTO window;
    window.LoadCheckSetting(9);
    QStringList names;
    for (QAbstractButton* box : window.findChildren<QAbstractButton*>())
      if (box->text().isEmpty() && qobject_cast<QCheckBox*>(box)) names << Name(box);
    QCOMPARE(names, QStringList({QStringLiteral("KB 以上 の写真をチェックする"),
                                 QStringLiteral("KB 以下 の写真をチェックする")}));
    QStringList fields;
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
      if (!field->isReadOnly()) fields << Name(field);
    QCOMPARE(fields, QStringList({QStringLiteral("万画素未満の写真をチェックする"),
                                  QStringLiteral("KB 以上 の写真をチェックする"),
                                  QStringLiteral("KB 以下 の写真をチェックする")}));
  }

  // Before a detection the five values are empty and read as empty, not as the frame's
  // caption; after it they read as they show.
  void theEmptyValuesOfTheWizardReadEmpty() {
    frmCheckWizard wizard;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&wizard);
    QCOMPARE(window->role(), QAccessible::Dialog);
    for (int i = 0; i < 5; ++i) {
      auto* value = wizard.findChild<QLabel*>(QStringLiteral("lblValue%1").arg(i));
      QVERIFY(value && value->text().isEmpty());
      QCOMPARE(Name(value), QString());
    }
  }

  // A tab the edition does not have (the sewage works agency's JSファイル for other
  // construction editions) is not offered as a tab that shows a blank page.
  void aTabTheEditionLacksIsNotOffered_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("offered");
    QTest::newRow("edition 6") << 6 << false;
    QTest::newRow("sewage 17") << 17 << true;
    QTest::newRow("back to edition 6") << -6 << false;  // loaded for 17 first
  }
  void aTabTheEditionLacksIsNotOffered() {
    QFETCH(int, code);
    QFETCH(bool, offered);
    frmCheckINDEX_C03 window;
    if (code < 0) window.LoadCheckSetting(17);
    window.LoadCheckSetting(std::abs(code));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList tabs = OfferedTabs(*window.findChild<QTabBar*>());
    QCOMPARE(tabs.contains(QStringLiteral("JSファイル")), offered);
    QCOMPARE(tabs.size(), window.Tabs()->count());
  }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_qtest.moc"
