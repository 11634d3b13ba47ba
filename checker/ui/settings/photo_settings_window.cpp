#include "checker/ui/settings/photo_settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <string_view>

#include "checker/engine/photo/photo_lists.h"
#include "checker/ui/settings/number_box.h"
#include "common/detection/version_codes.h"
#include "widgets/window_geometry.h"

namespace rv::checkui {
namespace {

constexpr std::string_view kPhotoSection = "dtchk\\PHOTO";
constexpr std::string_view kCommonSection = "Common";

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct Switch {
  std::string_view value;
  int byDefault;
  std::string_view caption;
  std::string_view code1Caption = {};  // the old standard of code 1 asks for less
};

// chkPhoto 0 to 16. Boxes 12 and 16 are captioned by the size boxes beside them.
constexpr Switch kSwitchTable[frmCheckPHOTO::kSwitches] = {
    {"Bunrui", 1, "写真-大分類を必須記入にする(&B)"},
    {"BunruiData", 1, "名称をチェックする(&N)"},
    {"Kubun", 1, "写真-大分類が「工事」の場合には、写真区分を必須記入にする(&K)",
     "写真区分を必須記入にする(&K)"},
    {"KubunData", 1, "名称をチェックする(&M)"},
    {"FolderData", 0, "工種、種別、細別について、記入が目安にあっているかチェックする(&L)"},
    {"PicTitle", 1, "写真タイトルを必須記入にする(&T)",
     "工事写真帳として提出する場合には、写真タイトルを必須記入にする(&T)"},
    {"Place", 0, "撮影箇所を必須記入にする(&O)",
     "工事写真帳として提出する場合には、撮影箇所を必須記入にする(&O)"},
    {"DateData", 0, "撮影年月日が工期内に収まっているかチェックする(&E)"},
    {"KanriText", 0, "施工管理値を必須記入にする(&V)",
     "工事写真帳として提出する場合には、施工管理値を必須記入にする(&V)"},
    {"PicPixels", 0, "写真ファイルの画素数をチェックする(&P)"},
    {"DraPixels", 0, "参考図ファイルについても画素数をチェックする(&A)"},
    {"DraTitle", 1, "参考図が添付されている場合には、参考図タイトルを必須記入にする(&S)"},
    {"PicFileSize", 0, ""},
    {"DraFileSize", 0, "参考図ファイルについてもファイルサイズをチェックする(&B)"},
    {"FolderData2", 1, "[×] はチェックしない(&U)"},
    {"ShootDate", 1, "撮影年月日を必須記入にする(&D)"},
    {"PicFileSizeLw", 0, ""},
};

struct Number {
  std::string_view value;
  int byDefault;
};
constexpr Number kPixels{"PicPixelsData", 80};
constexpr Number kUpperSize{"PicFileSizeData", 500};
constexpr Number kLowerSize{"PicFileSizeDataL", 300};

constexpr NumberRange kPixelRange{10, 999, 10, 3};
constexpr NumberRange kSizeRange{100, 9999, 50, 4};

bool OneOf(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

QString MarkOf(check::photo::Mark mark) {
  switch (mark) {
    case check::photo::Mark::kRequired: return QStringLiteral("○");
    case check::photo::Mark::kFree: return QStringLiteral("△");
    case check::photo::Mark::kBlank: return QStringLiteral("×");
  }
  return {};
}

QWidget* Row(std::initializer_list<QWidget*> widgets, int indent = 0) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(indent, 0, 0, 0);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  layout->addStretch();
  return row;
}

void SetIfEnabled(QCheckBox* box, bool checked) {
  if (box->isEnabled()) box->setChecked(checked);
}

const QStringList kWorkKindHelp[] = {
    {QStringLiteral("『 土木工事 』 及び 『 建築工事(建築設備工事含む) 』の場合"),
     QStringLiteral("【 種別 】･【 細別 】には、 原則として工事設計書の 様式 3 「本工事費内訳書」に　"),
     QStringLiteral("記載された「種別」、「細別」に従って記入します。")},
    {QStringLiteral("『 機械設備工事 』 の場合"),
     QStringLiteral("【 種別 】には、 原則として工事設計書の 様式 2 「本工事費内訳書(総括)」に記載された　"),
     QStringLiteral("設備名称または「配管･弁類」、「試運転」、「その他」のいずれかを記入します。"),
     QStringLiteral("【 細別 】には、 原則として工事設計書の 様式 3 「本工事費内訳書」に記載された　"),
     QStringLiteral("機器名称または「配管･弁類」、「ダクト」、「鋼製加工品」、「試運転･測定」、「その他」の　"),
     QStringLiteral("いずれかを記入します。")},
    {QStringLiteral("『 電気設備工事 』 の場合"),
     QStringLiteral("【 種別 】には、 原則として 「電気設備工事施工管理シート」で作成した「施工場所」を　"),
     QStringLiteral("記入します。"),
     QStringLiteral("【 細別 】についても、 原則として 「電気設備工事施工管理シート」で作成した機器名称、　"),
     QStringLiteral("工事名称を記入します。")},
};

}  // namespace

frmCheckPHOTO::frmCheckPHOTO(QWidget* owner)
    : CheckSettingsDialog(owner, QStringLiteral("写真情報の提出データチェック設定"),
                          QStringLiteral("適用基準 :")),
      contents_(new QCheckBox(QStringLiteral("各項目の使用文字、文字数、入力規則をチェックする(&E)"))),
      pixels_(new NumberBox(kPixelRange, QStringLiteral("万画素未満の写真をチェックする"))),
      upperSize_(new NumberBox(kSizeRange, QStringLiteral("KB 以上 の写真をチェックする"))),
      lowerSize_(new NumberBox(kSizeRange, QStringLiteral("KB 以下 の写真をチェックする"))),
      guidanceFrame_(new QGroupBox(QStringLiteral("記入の目安"))),
      guidance_(new QTreeWidget),
      workKindLabel_(new QLabel(QStringLiteral("工事種類の選択(&J)"))),
      workKind_(new QComboBox),
      workKindHelp_(new QToolButton) {
  for (std::size_t i = 0; i < chkPhoto_.size(); ++i)
    chkPhoto_[i] = new QCheckBox(Q(kSwitchTable[i].caption));
  Tabs()->addTab(FirstPage(), QStringLiteral("写真情報 1"));
  Tabs()->addTab(SecondPage(), QStringLiteral("写真情報 2"));
  resize(widgets::TwipsToPixels(8085, 6900));

  connect(chkPhoto(0), &QCheckBox::toggled, this, [this] { ApplyPairRule(0, 1); });
  connect(chkPhoto(1), &QCheckBox::toggled, this, [this] { ApplyNamesRule(0, 1); });
  connect(chkPhoto(2), &QCheckBox::toggled, this, [this] { ApplyPairRule(2, 3); });
  connect(chkPhoto(3), &QCheckBox::toggled, this, [this] { ApplyNamesRule(2, 3); });
  connect(chkPhoto(4), &QCheckBox::toggled, this, [this] { ApplyFolderRule(); });
  connect(chkPhoto(9), &QCheckBox::toggled, this, [this] { ApplyPixelRule(); });
  connect(chkPhoto(12), &QCheckBox::toggled, this, [this] { ApplySizeRule(12); });
  connect(chkPhoto(16), &QCheckBox::toggled, this, [this] { ApplySizeRule(16); });
  connect(workKind_, &QComboBox::currentIndexChanged, this, [this] { FillGuidance(); });
  connect(workKindHelp_, &QToolButton::clicked, this, &frmCheckPHOTO::ShowGuidanceHelp);
  LoadCheckSetting(9);
}

QWidget* frmCheckPHOTO::FirstPage() {
  guidance_->setColumnCount(4);
  guidance_->setHeaderLabels({QStringLiteral("写真-大分類 / 写真区分"), QStringLiteral("工種"),
                              QStringLiteral("種別"), QStringLiteral("細別")});
  guidance_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  guidance_->header()->setStretchLastSection(false);
  guidance_->setSelectionMode(QAbstractItemView::NoSelection);
  guidance_->setFocusPolicy(Qt::NoFocus);
  // Room for the longest table, nine categories under "工事", without scrolling.
  guidance_->setMinimumHeight(guidance_->fontMetrics().height() * 14);
  workKind_->addItems({QStringLiteral("1. 土木･建築工事 向け"), QStringLiteral("2. 機械設備 工事 向け"),
                       QStringLiteral("3. 電気設備 工事 向け")});
  workKindLabel_->setBuddy(workKind_);
  workKindHelp_->setText(QStringLiteral("?"));

  auto* frame = new QVBoxLayout(guidanceFrame_);
  frame->addWidget(guidance_);
  frame->addWidget(new QLabel(QStringLiteral("○ 記入する　　△ 記入可能な場合は記入する　　"
                                             "× 記入不要、空欄とする")));
  frame->addWidget(Row({workKindLabel_, workKind_, workKindHelp_}));

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(contents_);
  layout->addWidget(Row({chkPhoto(0), chkPhoto(1)}));
  layout->addWidget(Row({chkPhoto(2), chkPhoto(3)}));
  layout->addWidget(Row({chkPhoto(4), chkPhoto(14)}));
  layout->addWidget(guidanceFrame_, 1);
  return page;
}

QWidget* frmCheckPHOTO::SecondPage() {
  constexpr int kIndent = 20;
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  for (int i : {5, 6, 15, 7, 8, 9}) layout->addWidget(chkPhoto(i));
  layout->addWidget(Row({pixels_}, kIndent));
  layout->addWidget(Row({chkPhoto(10)}, kIndent));
  auto* sizeLabel = new QLabel(QStringLiteral("写真ファイルのファイルサイズをチェックする(&Ｚ)"));
  sizeLabel->setBuddy(chkPhoto(12));
  layout->addWidget(sizeLabel);
  layout->addWidget(Row({chkPhoto(12), upperSize_}, kIndent));
  layout->addWidget(Row({chkPhoto(16), lowerSize_}, kIndent));
  layout->addWidget(Row({chkPhoto(13)}, kIndent));
  layout->addWidget(chkPhoto(11));
  layout->addStretch();
  return page;
}

bool frmCheckPHOTO::Sewage() const { return OneOf(StandardType(), {12, 13}); }

void frmCheckPHOTO::LoadCheckSetting(int nType) {
  int code = nType >= 1 && nType <= 13 ? nType : 9;
  SetStandardTypeShown(code, detection::PhotoName(code));
  for (int i : {2, 5, 6, 8}) {
    const Switch& s = kSwitchTable[i];
    chkPhoto(i)->setText(Q(code == 1 ? s.code1Caption : s.caption));
  }
  auto read = [this](int i) {
    const Switch& s = kSwitchTable[i];
    chkPhoto(i)->setChecked(StoredNumber(kPhotoSection, s.value, s.byDefault) != 0);
  };
  contents_->setChecked(StoredNumber(kPhotoSection, "Contents", 1) != 0);
  read(0);
  ApplyPairRule(0, 1);
  read(1);
  ApplyNamesRule(0, 1);
  read(2);
  ApplyPairRule(2, 3);
  read(3);
  ApplyNamesRule(2, 3);
  read(4);
  ApplyFolderRule();
  read(14);

  for (QWidget* widget : std::initializer_list<QWidget*>{workKindLabel_, workKind_, workKindHelp_})
    widget->setVisible(Sewage());
  if (Sewage()) {
    // A stored kind the list does not hold leaves the list as it was.
    int kind = StoredNumber(kCommonSection, "RulePhotoJSType", 0);
    if (kind >= 0 && kind < workKind_->count()) workKind_->setCurrentIndex(kind);
  }

  for (int i : {5, 6, 15, 7, 8, 11, 9, 10}) read(i);
  pixels_->SetValue(StoredNumber(kPhotoSection, kPixels.value, kPixels.byDefault));
  ApplyPixelRule();
  read(12);
  read(16);
  upperSize_->SetValue(StoredNumber(kPhotoSection, kUpperSize.value, kUpperSize.byDefault));
  lowerSize_->SetValue(StoredNumber(kPhotoSection, kLowerSize.value, kLowerSize.byDefault));
  read(13);
  ApplySizeRule(12);
  ApplySizeRule(16);

  FillGuidance();
  SetModeBox(StoredNumber(kModeSection, "PHOTO", 1) != 0);
  ApplyMode();
}

// What the standard prescribes is ticked and locked; what was ticked so stays ticked when the
// user takes the settings into his own hands. A box the standard of this code leaves alone is
// enabled, also when the window was loaded for another code before.
void frmCheckPHOTO::ApplyMode() {
  bool free = Free();
  int code = StandardType();
  auto lock = [free](QCheckBox* box, bool prescribed = true) {
    if (prescribed && !free) box->setChecked(true);
    box->setEnabled(free || !prescribed);
  };
  for (QCheckBox* box : {contents_, chkPhoto(0), chkPhoto(1), chkPhoto(2), chkPhoto(3)}) lock(box);
  chkPhoto(1)->setEnabled(free && chkPhoto(0)->isChecked());
  chkPhoto(3)->setEnabled(free && chkPhoto(2)->isChecked());
  lock(chkPhoto(5), code != 1);
  lock(chkPhoto(11), OneOf(code, {5, 6, 9, 11}));
  lock(chkPhoto(15), code >= 9 && code <= 13);

  bool sizeFixed = code == 10 || Sewage();
  bool pixelsFixed = Sewage();
  if (!free && code == 10) upperSize_->SetValue(500);
  if (!free && Sewage()) {
    pixels_->SetValue(100);
    upperSize_->SetValue(600);
    lowerSize_->SetValue(300);
  }
  lock(chkPhoto(9), pixelsFixed);
  lock(chkPhoto(12), sizeFixed);
  lock(chkPhoto(16), pixelsFixed);
  if (code == 10 && !free) chkPhoto(13)->setChecked(true);
  bool pixelsOpen = !pixelsFixed || free;
  pixels_->setEnabled(pixelsOpen && chkPhoto(9)->isChecked());
  chkPhoto(10)->setEnabled(pixelsOpen && chkPhoto(9)->isChecked());
  upperSize_->setEnabled((!sizeFixed || free) && chkPhoto(12)->isChecked());
  lowerSize_->setEnabled(pixelsOpen && chkPhoto(16)->isChecked());
  bool drawingSizeOpen = code == 10   ? free && chkPhoto(12)->isChecked()
                         : Sewage()   ? chkPhoto(12)->isEnabled() || chkPhoto(16)->isEnabled()
                                      : chkPhoto(12)->isChecked() || chkPhoto(16)->isChecked();
  chkPhoto(13)->setEnabled(drawingSizeOpen);
}

// A major class or category is named only where it is required.
void frmCheckPHOTO::ApplyPairRule(int major, int names) {
  chkPhoto(names)->setEnabled(chkPhoto(major)->isChecked() && Free());
}

void frmCheckPHOTO::ApplyNamesRule(int major, int names) {
  if (chkPhoto(names)->isChecked() && chkPhoto(names)->isEnabled())
    chkPhoto(major)->setChecked(true);
}

void frmCheckPHOTO::ApplyFolderRule() { chkPhoto(14)->setEnabled(chkPhoto(4)->isChecked()); }

void frmCheckPHOTO::ApplyPixelRule() {
  bool on = chkPhoto(9)->isChecked();
  if (!on && chkPhoto(10)->isEnabled()) chkPhoto(10)->setChecked(false);
  pixels_->setEnabled(on);
  chkPhoto(10)->setEnabled(on);
}

void frmCheckPHOTO::ApplySizeRule(int clicked) {
  (clicked == 12 ? upperSize_ : lowerSize_)->setEnabled(chkPhoto(clicked)->isChecked());
  bool any = chkPhoto(12)->isChecked() || chkPhoto(16)->isChecked();
  if (!any && chkPhoto(13)->isEnabled()) chkPhoto(13)->setChecked(false);
  chkPhoto(13)->setEnabled(any);
}

void frmCheckPHOTO::Save() {
  auto save = [](std::string_view section, std::string_view name, bool on) {
    StoreNumber(section, name, on ? 1 : 0);
  };
  auto saveSwitch = [&](int i) {
    save(kPhotoSection, kSwitchTable[i].value, chkPhoto(i)->isChecked());
  };
  save(kModeSection, "PHOTO", StandardMode());
  save(kPhotoSection, "Contents", contents_->isChecked());
  for (int i : {0, 1, 2, 3, 4, 14}) saveSwitch(i);
  if (Sewage()) StoreNumber(kCommonSection, "RulePhotoJSType", workKind_->currentIndex());
  for (int i : {5, 6, 15, 7, 8, 11, 9}) saveSwitch(i);
  StoreNumber(kPhotoSection, kPixels.value, pixels_->Value());
  for (int i : {10, 12, 13, 16}) saveSwitch(i);
  StoreNumber(kPhotoSection, kUpperSize.value, upperSize_->Value());
  StoreNumber(kPhotoSection, kLowerSize.value, lowerSize_->Value());
}

void frmCheckPHOTO::ResetPage(int page) {
  int code = StandardType();
  if (page == 0) {
    SetIfEnabled(contents_, true);
    for (int i : {0, 1, 2, 3, 14}) SetIfEnabled(chkPhoto(i), true);
    SetIfEnabled(chkPhoto(4), false);
    return;
  }
  for (int i : {5, 15}) SetIfEnabled(chkPhoto(i), true);
  for (int i : {6, 7, 8, 11}) SetIfEnabled(chkPhoto(i), false);
  auto set = [this](std::initializer_list<int> on, std::initializer_list<int> off) {
    for (int i : on) SetIfEnabled(chkPhoto(i), true);
    for (int i : off) SetIfEnabled(chkPhoto(i), false);
  };
  if (code == 10)
    set({12, 13}, {9, 10, 16});
  else if (Sewage())
    set({9, 12, 16}, {10, 13});
  else
    set({}, {9, 10, 12, 16, 13});
  pixels_->SetValue(Sewage() ? 100 : 80);
  upperSize_->SetValue(code == 10 ? 500 : OneOf(code, {3, 4}) ? 400 : Sewage() ? 600 : 500);
  lowerSize_->SetValue(300);
}

void frmCheckPHOTO::FillGuidance() {
  int kind = Sewage() ? std::max(workKind_->currentIndex(), 0) : 0;
  guidance_->clear();
  auto* works = new QTreeWidgetItem(guidance_, {Q(check::photo::kWorksClass)});
  for (const check::photo::CategoryRule& rule : check::photo::CategoryRules(StandardType(), kind)) {
    auto* row = new QTreeWidgetItem(works, {Q(rule.category), MarkOf(rule.kosyu),
                                            MarkOf(rule.shubetsu), MarkOf(rule.saibetsu)});
    for (int column = 1; column < 4; ++column) row->setTextAlignment(column, Qt::AlignCenter);
  }
  guidance_->expandAll();
}

QString frmCheckPHOTO::GuidanceHelpText() const {
  int kind = std::max(workKind_->currentIndex(), 0);
  QStringList lines{QStringLiteral("【 工種 】 は、工事設計書の本工事費内訳書に従って必ず記入します。"),
                    QString()};
  lines += kWorkKindHelp[kind];
  lines += QString();
  lines += QStringLiteral("※写真区分ごとの種別･細別の記入範囲は、記入の目安をご覧ください");
  return lines.join('\n');
}

void frmCheckPHOTO::ShowGuidanceHelp() {
  QMessageBox::information(this, windowTitle(), GuidanceHelpText());
}

}  // namespace rv::checkui
