/*
 * Builds the six wizard pages in the order the stack shows them and fills a WizardPages with the
 * controls that the wizard wires up later. Each builder creates its page's controls, stores the
 * ones the wizard needs in the struct under object names, and wraps its body in one of two frames:
 * a side picture for the first and last pages and a header band for the rest. Only layout and
 * initial state are set here, and no signal is connected.
 */
#include "checker/ui/wizard_pages.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "widgets/select_on_focus.h"
#include "widgets/wizard_pages.h"

namespace rv::checkui {
namespace {

using widgets::WizardButton;
using widgets::WrappedLabel;

// Takes the struct only so that every builder has the same shape; the start page stores no
// controls.
QWidget* BuildStartPage(WizardPages&) {
  auto* body = new QVBoxLayout;
  body->addWidget(WrappedLabel(QStringLiteral(
      "このウィザードを使うと、納品用に作成した CD-R, MO "
      "メディアが国土交通省デジタル写真管理情報基準（案）または日本道路公団 "
      "工事記録写真等撮影要領に準拠したデータに適合するか調べることができます。")));
  body->addStretch();
  body->addWidget(WrappedLabel(QStringLiteral("続行するには、[次へ] をクリックしてください。")));
  return widgets::SidePicturePage(QStringLiteral("提出データ チェック ウィザードの開始"), {}, body);
}

QWidget* BuildSourcePage(WizardPages& p) {
  p.txtPath = new QLineEdit;
  p.txtPath->setObjectName("txtPath");
  widgets::SelectAllOnFocus(*p.txtPath);
  auto* pathLabel = new QLabel(QStringLiteral("検出された写真管理ファイル(&F):"));
  // The label's mnemonic F moves focus to the path box.
  pathLabel->setBuddy(p.txtPath);
  p.cmdSelect = WizardButton("cmdSelect", QStringLiteral("選択(&S)..."));

  p.fraXml = new QGroupBox(QStringLiteral("XML情報"));
  p.fraXml->setObjectName("fraXml");
  // The pairs lie on a plain widget inside the frame: a screen reader names an empty label
  // placed straight in a frame after the frame's caption, and would read each value still
  // undetected as "XML情報".
  auto* pairsWidget = new QWidget;
  auto* frame = new QVBoxLayout(p.fraXml);
  // Zero margins keep the inner widget flush with the frame's own margins.
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(pairsWidget);
  auto* pairs = new QFormLayout(pairsWidget);
  // The order must match the index order of captions and values that WizardPages documents:
  // standard, number, name, start, end.
  const QString captions[] = {QStringLiteral("適用基準:"), QStringLiteral("工事番号:"),
                              QStringLiteral("工事名称:"), QStringLiteral("工期開始日:"),
                              QStringLiteral("工期終了日:")};
  // Both arrays hold five entries, so i indexes captions[], p.captions and p.values alike.
  for (std::size_t i = 0; i < p.captions.size(); ++i) {
    p.captions[i] = new QLabel(captions[i]);
    // Object names carry the index, lblCaption0 to lblCaption4 and lblValue0 to lblValue4, so each
    // pair can be found by its position.
    p.captions[i]->setObjectName(QStringLiteral("lblCaption%1").arg(i));
    p.values[i] = new QLabel;
    p.values[i]->setObjectName(QStringLiteral("lblValue%1").arg(i));
    // A detected value can be selected and copied with the mouse but not edited.
    p.values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An empty value keeps its line, so that the frame does not shrink before a detection.
    p.values[i]->setMinimumHeight(p.values[i]->fontMetrics().height());
    pairs->addRow(p.captions[i], p.values[i]);
  }

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(p.txtPath, 1);
  pathRow->addWidget(p.cmdSelect);
  auto* body = new QVBoxLayout;
  body->addWidget(WrappedLabel(QStringLiteral(
      "提出されたメディアを挿入してください。メディアが複数ある場合は、写真データが入っているメディアから挿入してください。"
      "　［選択(S)...]をクリックして、提出メディアの中の写真管理ファイル、または工事管理ファイル(XMLファイル）を選択して［開く］をクリックしてください。")));
  body->addWidget(pathLabel);
  body->addLayout(pathRow);
  body->addWidget(p.fraXml);
  // Starts empty and is shown in dark red once the wizard fills it in.
  p.lblPathNote = new QLabel;
  p.lblPathNote->setObjectName("lblPathNote");
  p.lblPathNote->setWordWrap(true);
  p.lblPathNote->setStyleSheet("color: #b00000;");
  body->addWidget(p.lblPathNote);
  body->addStretch();
  return widgets::HeaderBandPage(QStringLiteral("提出データの保存場所の選択"),
                    QStringLiteral("提出メディアを挿入して、工事、または写真情報が記録された管理ファイル（XMLファイル）を選択してください。"),
                    body);
}

QWidget* BuildChoicePage(WizardPages& p) {
  p.optStandard = new QRadioButton(
      QStringLiteral("適用されている要領・基準（案）に準拠したデータチェックをおこなう(&C)"));
  p.optStandard->setObjectName("optStandard");
  p.optCustom = new QRadioButton(QStringLiteral("データチェックをおこなう項目を設定する(&U)"));
  p.optCustom->setObjectName("optCustom");
  p.cmdIndexSettings = WizardButton("cmdIndexSettings", QStringLiteral("工事情報のデータチェック設定(&K)"));
  p.cmdPhotoSettings = WizardButton("cmdPhotoSettings", QStringLiteral("写真情報のデータチェック設定(&P)"));
  p.cmdIndexSettings->setEnabled(false);
  p.cmdPhotoSettings->setEnabled(false);

  auto* settingsButtons = new QHBoxLayout;
  // The 24 pixel indent sets the settings buttons under the options they belong to.
  settingsButtons->addSpacing(24);
  settingsButtons->addWidget(p.cmdIndexSettings);
  settingsButtons->addWidget(p.cmdPhotoSettings);
  settingsButtons->addStretch();
  auto* body = new QVBoxLayout;
  body->addWidget(WrappedLabel(QStringLiteral("データチェックを行なう項目を選びます。")));
  body->addWidget(p.optStandard);
  body->addWidget(p.optCustom);
  body->addLayout(settingsButtons);
  body->addStretch();
  return widgets::HeaderBandPage(QStringLiteral("データチェック内容の設定"),
                    QStringLiteral("どのようなデータチェックを行なうのか、そのチェック方法を選んでください。"),
                    body);
}

QWidget* BuildConfirmPage(WizardPages& p) {
  p.txtConfirm = new QPlainTextEdit;
  p.txtConfirm->setObjectName("txtConfirm");
  p.txtConfirm->setReadOnly(true);
  // Lines never wrap and both scroll bars are always shown, so a long setting line scrolls
  // sideways and the page keeps its layout.
  p.txtConfirm->setLineWrapMode(QPlainTextEdit::NoWrap);
  p.txtConfirm->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  p.txtConfirm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* body = new QVBoxLayout;
  body->addWidget(p.txtConfirm, 1);
  body->addWidget(WrappedLabel(QStringLiteral("続行するには、[次へ] をクリックしてください。")));
  return widgets::HeaderBandPage(QStringLiteral("提出データ チェック開始"),
                    QStringLiteral("次の設定でチェックを行ないます。"), body);
}

QWidget* BuildRunPage(WizardPages& p) {
  p.lblStatus1 = new QLabel;
  p.lblStatus1->setObjectName("lblStatus1");
  p.lblStatus2 = new QLabel;
  p.lblStatus2->setObjectName("lblStatus2");
  p.prgProgress = new QProgressBar;
  p.prgProgress->setObjectName("prgProgress");
  // The bar runs from 0 to 100, so the run reports progress as a percentage, starting at 0.
  p.prgProgress->setRange(0, 100);
  p.prgProgress->setValue(0);
  auto* body = new QVBoxLayout;
  body->addWidget(WrappedLabel(QStringLiteral(
      "データチェックを行なっています。中断する場合は、[キャンセル] をクリックしてください。")));
  body->addSpacing(12);
  body->addWidget(p.lblStatus1);
  body->addWidget(p.lblStatus2);
  body->addWidget(p.prgProgress);
  body->addStretch();
  return widgets::HeaderBandPage(QStringLiteral("提出データのチェック"),
                    QStringLiteral("提出データからデータを読み込んでチェックを行ないます。"), body);
}

QWidget* BuildSummaryPage(WizardPages& p) {
  p.lblSummary = new QLabel;
  p.lblSummary->setObjectName("lblSummary");
  p.lblSummary->setWordWrap(true);
  p.lblSummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  p.lblSummary->setFrameShape(QFrame::Box);
  // A boxed, padded white area of at least 72 pixels that stays visible even before a summary is
  // set.
  p.lblSummary->setStyleSheet("background: white; padding: 4px;");
  p.lblSummary->setMinimumHeight(72);
  p.lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* detail = new QLabel(QStringLiteral("詳細(&D):"));
  // The mnemonic D of the "詳細" label is tied to the summary.
  detail->setBuddy(p.lblSummary);
  p.cmdIndexReport = WizardButton("cmdIndexReport", QStringLiteral("工事情報レポートの表示(&K)..."));
  p.cmdPhotoReport = WizardButton("cmdPhotoReport", QStringLiteral("写真情報レポートの表示(&P)..."));
  // Each result stands under its button across the page's width: beside the button it had
  // room for a dozen characters and broke even the short results inside a word. A long result
  // (a file that could not be read, a stopped run) wraps there, keeping the wizard's size.
  p.lblIndexResult = WrappedLabel(QString());
  p.lblIndexResult->setObjectName("lblIndexResult");
  p.lblPhotoResult = WrappedLabel(QString());
  p.lblPhotoResult->setObjectName("lblPhotoResult");

  // Column 0 is an empty 16-pixel gutter: each button spans both columns from the left, while its
  // result sits in column 1, which takes all the spare width.
  constexpr int kResultIndent = 16;
  auto* reports = new QGridLayout;
  reports->setColumnMinimumWidth(0, kResultIndent);
  reports->addWidget(p.cmdIndexReport, 0, 0, 1, 2, Qt::AlignLeft);
  reports->addWidget(p.lblIndexResult, 1, 1);
  reports->addWidget(p.cmdPhotoReport, 2, 0, 1, 2, Qt::AlignLeft);
  reports->addWidget(p.lblPhotoResult, 3, 1);
  reports->setColumnStretch(1, 1);
  auto* body = new QVBoxLayout;
  body->addWidget(detail);
  body->addWidget(p.lblSummary, 1);
  body->addLayout(reports);
  body->addWidget(WrappedLabel(QStringLiteral("ウィザードを閉じるには、[完了] をクリックしてください。")));
  return widgets::SidePicturePage(QStringLiteral("提出データ チェック ウィザードを完了しました"), {}, body);
}

}  // namespace

// The pages have no parent until the stack takes them; the stack in turn has no parent until the
// caller places it.
WizardPages BuildWizardPages() {
  WizardPages p;
  p.stack = new QStackedWidget;
  // The builders in a braced list run left to right, so each page is built and its fields are
  // filled in page order before it joins the stack at index 0 to 5.
  for (QWidget* page : {BuildStartPage(p), BuildSourcePage(p), BuildChoicePage(p),
                        BuildConfirmPage(p), BuildRunPage(p), BuildSummaryPage(p)})
    p.stack->addWidget(page);
  return p;
}

}  // namespace rv::checkui
