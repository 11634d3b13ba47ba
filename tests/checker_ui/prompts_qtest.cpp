// The media and file prompts: what each button and the close box record, and the answers the
// check receives from them.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "checker/ui/prompts.h"
#include "ui_test_support.h"

using rv::check::CheckPrompts;
using rv::checkui::frmFileNoMsg;
using rv::checkui::frmReplaceDiskEx;
using rv::checkui::WizardPrompts;

namespace {

// Presses a button of the prompt that is shown next, or closes it with its close box ("").
std::function<void(QWidget*)> Press(const QString& button) {
  // The button name is captured by value, so the returned handler stays usable after Press
  // returns, when ModalAnswers calls it later from its poll timer.
  return [button](QWidget* prompt) {
    rv::testing::Screenshot(*prompt, prompt->objectName());
    if (button.isEmpty())
      prompt->close();
    else
      prompt->findChild<QPushButton*>(button)->click();
  };
}

// The push buttons of window in the order Tab reaches them.
QStringList ButtonsInTabOrder(QWidget& window) {
  QStringList names;
  QWidget* widget = &window;
  // Starts at the window's successor in the focus chain and stops when the chain comes back round
  // to the window; only visible push buttons that accept Tab focus are counted.
  while ((widget = widget->nextInFocusChain()) != &window)
    if (qobject_cast<QPushButton*>(widget) && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus))
      names << widget->objectName();
  return names;
}

// The same buttons as they stand on the screen, left to right.
QStringList ButtonsLeftToRight(QWidget& window) {
  QList<QPushButton*> buttons;
  // Hidden buttons are left out here too, so both lists describe the same set of buttons.
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->isVisible()) buttons << button;
  std::sort(buttons.begin(), buttons.end(), [&](QPushButton* a, QPushButton* b) {
    // Each button's top-left corner is mapped into window coordinates, so buttons inside nested
    // layouts compare on one axis.
    return a->mapTo(&window, QPoint()).x() < b->mapTo(&window, QPoint()).x();
  });
  QStringList names;
  for (QPushButton* button : buttons) names << button->objectName();
  return names;
}

}  // namespace

// These declarations let the answer enums serve as data-table columns for addColumn and QFETCH.
Q_DECLARE_METATYPE(CheckPrompts::MediaAnswer)
Q_DECLARE_METATYPE(CheckPrompts::FileAnswer)

class PromptsTest : public QObject {
  Q_OBJECT

 private slots:
  void mediaPrompt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<CheckPrompts::MediaAnswer>("answer");
    QTest::addColumn<QString>("folder");
    // The text typed into txtPath reaches source only on Resume; Ignore, Cancel and the close box
    // leave "/media/cdrom", and the close box counts as Cancel.
    QTest::newRow("resume") << "cmdResume" << CheckPrompts::MediaAnswer::kResume << "/media/disc2";
    QTest::newRow("ignore") << "cmdIgnore" << CheckPrompts::MediaAnswer::kIgnore << "/media/cdrom";
    QTest::newRow("cancel") << "cmdCancel" << CheckPrompts::MediaAnswer::kCancel << "/media/cdrom";
    QTest::newRow("close box") << "" << CheckPrompts::MediaAnswer::kCancel << "/media/cdrom";
  }
  void mediaPrompt() {
    QFETCH(QString, button);
    QFETCH(CheckPrompts::MediaAnswer, answer);
    QFETCH(QString, folder);
    WizardPrompts prompts(nullptr);
    // The answers must be queued before AskForMedium, which blocks in the prompt's modal loop
    // until a handler presses a button.
    rv::testing::ModalAnswers answers;
    answers.Dialog([&](QWidget* modal) {
      auto* prompt = qobject_cast<frmReplaceDiskEx*>(modal);
      QVERIFY(prompt);
      QCOMPARE(prompt->windowTitle(), QStringLiteral("ディスクの交換"));
      // The message is passed in with "\r\n" but the prompt shows it with "\n" only.
      QCOMPARE(prompt->Message(), QStringLiteral("'2' 枚目のディスクを挿入し [続行] をクリックしてください。\n"
                                                 "読み込み元が異なる場合は場所を指定してください。"));
      // The path box starts out holding the source passed in, before the handler overwrites it.
      QCOMPARE(prompt->Path(), QStringLiteral("/media/cdrom"));
      prompt->findChild<QLineEdit*>("txtPath")->setText("/media/disc2");
      Press(button)(prompt);
    });
    // source is both read and written by AskForMedium, so its value afterwards is part of the
    // expected result.
    std::string source = "/media/cdrom";
    QCOMPARE(prompts.AskForMedium("'2' 枚目のディスクを挿入し [続行] をクリックしてください。\r\n"
                                  "読み込み元が異なる場合は場所を指定してください。",
                                  source),
             answer);
    QCOMPARE(QString::fromStdString(source), folder);
  }

  // The prompt stays for the next disc; an earlier Ignore has been taken back by then.
  void cancelAfterAnEarlierIgnoreIsACancelOnly() {
    WizardPrompts prompts(nullptr);
    rv::testing::ModalAnswers answers;
    answers.Dialog(Press("cmdIgnore"));
    std::string source = "/media/cdrom";
    QCOMPARE(prompts.AskForMedium("'1'", source), CheckPrompts::MediaAnswer::kIgnore);
    // The prompt is kept outside the handler so that its flags can still be checked after
    // AskForMedium returns.
    frmReplaceDiskEx* kept = nullptr;
    answers.Dialog([&](QWidget* modal) {
      kept = qobject_cast<frmReplaceDiskEx*>(modal);
      // At the second showing neither flag is set, so the Ignore from the first answer was cleared
      // before the prompt appeared again.
      QVERIFY(kept && !kept->Ignore() && !kept->Cancel());
      Press("cmdCancel")(modal);
    });
    QCOMPARE(prompts.AskForMedium("'2'", source), CheckPrompts::MediaAnswer::kCancel);
    QVERIFY(kept && kept->Cancel() && !kept->Ignore());
  }

  // Tab goes along the buttons as they stand, also past a button added after キャンセル was.
  void tabFollowsTheButtonsOnTheScreen() {
    frmReplaceDiskEx media(nullptr);
    frmFileNoMsg file(nullptr);
    for (QDialog* prompt : std::initializer_list<QDialog*>{&media, &file}) {
      prompt->show();
      // Waiting for exposure makes visibility and positions settle before the two orders are
      // compared.
      QVERIFY(QTest::qWaitForWindowExposed(prompt));
      QCOMPARE(ButtonsInTabOrder(*prompt), ButtonsLeftToRight(*prompt));
    }
    // Equality alone would pass for any order that matched the layout, so the media prompt's order
    // is also pinned by name.
    QCOMPARE(ButtonsInTabOrder(media), QStringList({"cmdResume", "cmdIgnore", "cmdCancel"}));
  }

  void filePrompt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<CheckPrompts::FileAnswer>("answer");
    QTest::newRow("retry") << "cmdRetry" << CheckPrompts::FileAnswer::kRetry;
    QTest::newRow("ignore") << "cmdIgnore" << CheckPrompts::FileAnswer::kIgnore;
    QTest::newRow("ignore all") << "cmdIgnoreAll" << CheckPrompts::FileAnswer::kIgnoreAll;
    // On the file prompt the close box means Retry, not Ignore.
    QTest::newRow("close box") << "" << CheckPrompts::FileAnswer::kRetry;
  }
  void filePrompt() {
    QFETCH(QString, button);
    QFETCH(CheckPrompts::FileAnswer, answer);
    WizardPrompts prompts(nullptr);
    rv::testing::ModalAnswers answers;
    answers.Dialog([&](QWidget* modal) {
      auto* prompt = qobject_cast<frmFileNoMsg*>(modal);
      QVERIFY(prompt);
      QCOMPARE(prompt->windowTitle(), QStringLiteral("提出データ チェック ウィザード"));
      Press(button)(prompt);
    });
    // The answer the check receives comes straight from the button the handler pressed.
    QCOMPARE(prompts.AskMissingFile("写真ファイル P0000001.JPG が見つかりません。"), answer);
  }
};

QTEST_MAIN(PromptsTest)
#include "prompts_qtest.moc"
