/*
 * Builds and drives the photo check settings window: seventeen switch boxes indexed as in
 * kSwitchTable, a contents box, three NumberBoxes for the pixel and file size limits, and a
 * read-only table of guidance marks per category. LoadCheckSetting reads every stored value for a
 * code, applying the dependency rules between boxes as it goes, and ends with ApplyMode, which
 * locks what the standard fixes and then works out the dependent enables again. The toggled
 * connections keep the same rules live while the user edits. Save writes each box and limit back,
 * and ResetPage restores reset states one tab at a time. Every value is looked up in
 * check::kPhotoSwitches under the current standard type.
 */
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
#include <utility>

#include "checker/engine/check_switches.h"
#include "checker/engine/photo/photo_lists.h"
#include "checker/ui/settings/number_box.h"
#include "common/detection/version_codes.h"
#include "common/models/editions.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::checkui {
namespace {

// A stored value with no box of its own; it is read and saved only while Sewage() holds.
constexpr std::string_view kWorkKind = "RulePhotoJSType";

// value is the stored value name used by State, Stored and Box; for indexes 2, 5, 6 and 8,
// code1Caption replaces caption when the window is loaded for code 1.
struct Switch {
  std::string_view value;
  std::string_view caption;
  std::string_view code1Caption = {};  // the old standard of code 1 asks for less
};

// chkPhoto 0 to 16. Boxes 12 and 16 are captioned by the size boxes beside them. Defaults,
// locks and reset states are the photo check's switch table.
constexpr Switch kSwitchTable[frmCheckPHOTO::kSwitches] = {
    {"Bunrui", "写真-大分類を必須記入にする(&B)"},
    {"BunruiData", "名称をチェックする(&N)"},
    {"Kubun", "写真-大分類が「工事」の場合には、写真区分を必須記入にする(&K)",
     "写真区分を必須記入にする(&K)"},
    {"KubunData", "名称をチェックする(&M)"},
    {"FolderData", "工種、種別、細別について、記入が目安にあっているかチェックする(&L)"},
    {"PicTitle", "写真タイトルを必須記入にする(&T)",
     "工事写真帳として提出する場合には、写真タイトルを必須記入にする(&T)"},
    {"Place", "撮影箇所を必須記入にする(&O)",
     "工事写真帳として提出する場合には、撮影箇所を必須記入にする(&O)"},
    {"DateData", "撮影年月日が工期内に収まっているかチェックする(&E)"},
    {"KanriText", "施工管理値を必須記入にする(&V)",
     "工事写真帳として提出する場合には、施工管理値を必須記入にする(&V)"},
    {"PicPixels", "写真ファイルの画素数をチェックする(&P)"},
    {"DraPixels", "参考図ファイルについても画素数をチェックする(&A)"},
    {"DraTitle", "参考図が添付されている場合には、参考図タイトルを必須記入にする(&S)"},
    {"PicFileSize", ""},
    {"DraFileSize", "参考図ファイルについてもファイルサイズをチェックする(&B)"},
    {"FolderData2", "[×] はチェックしない(&U)"},
    {"ShootDate", "撮影年月日を必須記入にする(&D)"},
    {"PicFileSizeLw", ""},
};

// Names of stored values that have no entry in kSwitchTable: Box returns contents_ for kContents
// and nullptr for the three limits.
constexpr std::string_view kContents = "Contents";
constexpr std::string_view kPixels = "PicPixelsData";
constexpr std::string_view kUpperSize = "PicFileSizeData";
constexpr std::string_view kLowerSize = "PicFileSizeDataL";

// The pixel limit runs from 10 to 999 in steps of 10, in a box three characters wide.
constexpr NumberRange kPixelRange{10, 999, 10, 3};
// Each caption is used twice: as the label that follows its size box and as the accessible name of
// box 12 or 16, whose own caption is empty.
const QString kUpperSizeCaption = QStringLiteral("KB 以上 の写真をチェックする");
const QString kLowerSizeCaption = QStringLiteral("KB 以下 の写真をチェックする");
// One range serves both size limits: 100 to 9999 in steps of 50, four characters wide.
constexpr NumberRange kSizeRange{100, 9999, 50, 4};

// Gives the symbols that the legend under the table explains; the empty return after the switch
// covers a value outside the three marks.
QString MarkOf(check::photo::Mark mark) {
  switch (mark) {
    case check::photo::Mark::kRequired: return QStringLiteral("○");
    case check::photo::Mark::kFree: return QStringLiteral("△");
    case check::photo::Mark::kBlank: return QStringLiteral("×");
  }
  return {};
}

// Places the widgets left to right inside a new widget, with a trailing stretch so they keep their
// natural widths; indent becomes the left margin, which sets dependent controls under the box they
// depend on.
QWidget* Row(std::initializer_list<QWidget*> widgets, int indent = 0) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(indent, 0, 0, 0);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  layout->addStretch();
  return row;
}

// One help block for each kind of works, indexed by workKind_'s current index, so its order must
// follow the three items that FirstPage adds to the combo.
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
      upperSize_(new NumberBox(kSizeRange, kUpperSizeCaption)),
      lowerSize_(new NumberBox(kSizeRange, kLowerSizeCaption)),
      guidanceFrame_(new QGroupBox(QStringLiteral("記入の目安"))),
      guidance_(new QTreeWidget),
      workKindLabel_(new QLabel(QStringLiteral("工事種類の選択(&J)"))),
      workKind_(new QComboBox),
      workKindHelp_(new QToolButton) {
  // The boxes must exist before FirstPage and SecondPage place them; each starts with its table
  // caption, which LoadCheckSetting may swap for indexes 2, 5, 6 and 8.
  for (std::size_t i = 0; i < chkPhoto_.size(); ++i)
    chkPhoto_[i] = new QCheckBox(Q(kSwitchTable[i].caption));
  Tabs()->addTab(FirstPage(), QStringLiteral("写真情報 1"));
  Tabs()->addTab(SecondPage(), QStringLiteral("写真情報 2"));
  resize(widgets::TwipsToPixels(8085, 6900));

  // Each toggle runs again the rule of its pair or group, so dependent boxes follow the user's
  // clicks; LoadCheckSetting also calls these rules itself, because toggled fires only when a
  // box's state actually changes.
  connect(chkPhoto(0), &QCheckBox::toggled, this, [this] { ApplyPairRule(0, 1); });
  connect(chkPhoto(1), &QCheckBox::toggled, this, [this] { ApplyNamesRule(0, 1); });
  connect(chkPhoto(2), &QCheckBox::toggled, this, [this] { ApplyPairRule(2, 3); });
  connect(chkPhoto(3), &QCheckBox::toggled, this, [this] { ApplyNamesRule(2, 3); });
  connect(chkPhoto(4), &QCheckBox::toggled, this, [this] { ApplyFolderRule(); });
  connect(chkPhoto(9), &QCheckBox::toggled, this, [this] { ApplyPixelRule(); });
  connect(chkPhoto(12), &QCheckBox::toggled, this, [this] { ApplySizeRule(12); });
  connect(chkPhoto(16), &QCheckBox::toggled, this, [this] { ApplySizeRule(16); });
  // The table depends on the kind through CategoryRules, so a new selection rebuilds it.
  connect(workKind_, &QComboBox::currentIndexChanged, this, [this] { FillGuidance(); });
  connect(workKindHelp_, &QToolButton::clicked, this, &frmCheckPHOTO::ShowGuidanceHelp);
  // Loads code 9, the same code LoadCheckSetting falls back to, so the window holds a consistent
  // state before a caller loads its own code.
  LoadCheckSetting(9);
}

QWidget* frmCheckPHOTO::FirstPage() {
  guidance_->setColumnCount(4);
  guidance_->setHeaderLabels({QStringLiteral("写真-大分類 / 写真区分"), QStringLiteral("工種"),
                              QStringLiteral("種別"), QStringLiteral("細別")});
  // Column 0 takes the spare width while the three mark columns keep their size.
  guidance_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  guidance_->header()->setStretchLastSection(false);
  // The table is for information only: nothing can be selected or focused in it.
  guidance_->setSelectionMode(QAbstractItemView::NoSelection);
  guidance_->setFocusPolicy(Qt::NoFocus);
  guidance_->setAccessibleName(guidanceFrame_->title());  // a table reads no frame caption
  workKind_->addItems({QStringLiteral("1. 土木･建築工事 向け"), QStringLiteral("2. 機械設備 工事 向け"),
                       QStringLiteral("3. 電気設備 工事 向け")});
  workKindLabel_->setBuddy(workKind_);
  workKindHelp_->setText(QStringLiteral("?"));

  auto* frame = new QVBoxLayout(guidanceFrame_);
  frame->addWidget(guidance_);
  frame->addWidget(new QLabel(QStringLiteral("○ 記入する　　△ 記入可能な場合は記入する　　"
                                             "× 記入不要、空欄とする")));
  // These three controls are hidden by LoadCheckSetting unless the standard knows kinds of works.
  frame->addWidget(Row({workKindLabel_, workKind_, workKindHelp_}));

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(contents_);
  layout->addWidget(Row({chkPhoto(0), chkPhoto(1)}));
  layout->addWidget(Row({chkPhoto(2), chkPhoto(3)}));
  // Box 14 sits beside box 4, which alone decides whether box 14 is enabled.
  layout->addWidget(Row({chkPhoto(4), chkPhoto(14)}));
  layout->addWidget(guidanceFrame_, 1);
  return page;
}

QWidget* frmCheckPHOTO::SecondPage() {
  constexpr int kIndent = 20;
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  for (int i : {5, 6, 15, 7, 8, 9}) layout->addWidget(chkPhoto(i));
  // Indented under box 9, because ApplyPixelRule and ApplyMode open the pixel box and box 10 only
  // with box 9.
  layout->addWidget(Row({pixels_}, kIndent));
  layout->addWidget(Row({chkPhoto(10)}, kIndent));
  auto* sizeLabel = new QLabel(QStringLiteral("写真ファイルのファイルサイズをチェックする(&Ｚ)"));
  // Box 12 has an empty caption, so this label's mnemonic moves focus to it.
  sizeLabel->setBuddy(chkPhoto(12));
  layout->addWidget(sizeLabel);
  // The two size boxes have no caption of their own; they read as the label beside them.
  chkPhoto(12)->setAccessibleName(kUpperSizeCaption);
  chkPhoto(16)->setAccessibleName(kLowerSizeCaption);
  layout->addWidget(Row({chkPhoto(12), upperSize_}, kIndent));
  layout->addWidget(Row({chkPhoto(16), lowerSize_}, kIndent));
  layout->addWidget(Row({chkPhoto(13)}, kIndent));
  layout->addWidget(chkPhoto(11));
  layout->addStretch();
  return page;
}

// Every read, lock and reset goes through this lookup, so the results change with StandardType.
check::SwitchState frmCheckPHOTO::State(std::string_view value) const {
  return check::StateOf(check::kPhotoSwitches, value, StandardType());
}

// Reads from the section the switch table gives for this value and standard; a value not yet
// stored gives the state's default.
int frmCheckPHOTO::Stored(std::string_view value) const {
  return StoredNumber(check::SectionOf(check::kPhotoSwitches, value, StandardType()), value,
                      State(value).byDefault);
}

void frmCheckPHOTO::Store(std::string_view value, int number) const {
  StoreNumber(check::SectionOf(check::kPhotoSwitches, value, StandardType()), value, number);
}

// kContents is matched first, then the table in index order; a number or an unknown name gives
// nullptr.
QCheckBox* frmCheckPHOTO::Box(std::string_view value) const {
  if (value == kContents) return contents_;
  for (std::size_t i = 0; i < chkPhoto_.size(); ++i)
    if (kSwitchTable[i].value == value) return chkPhoto_[i];
  return nullptr;
}

// Only the sewage works standards know kinds of works.
bool frmCheckPHOTO::Sewage() const { return State(kWorkKind).Shown(); }

void frmCheckPHOTO::LoadCheckSetting(int nType) {
  // Codes 1 to 13 and the photo 05 code are taken as given, and any other code loads as 9: for
  // example, 0 or 14 both load code 9's settings.
  bool known = (nType >= 1 && nType <= 13) || nType == models::kPhoto05Code;
  int code = known ? nType : 9;
  SetStandardTypeShown(code, detection::PhotoName(code));
  // For code 1 these four boxes take the old standard's captions; any other code puts the usual
  // captions back, so loading the window again with another code undoes the swap.
  for (int i : {2, 5, 6, 8}) {
    const Switch& s = kSwitchTable[i];
    chkPhoto(i)->setText(Q(code == 1 ? s.code1Caption : s.caption));
  }
  // A stored value other than zero checks the box.
  auto read = [this](int i) { chkPhoto(i)->setChecked(Stored(kSwitchTable[i].value) != 0); };
  contents_->setChecked(Stored(kContents) != 0);
  read(0);
  // Order matters: the pair rule runs after box 0 is read, so box 1's enabled state is settled
  // before ApplyNamesRule asks whether it is checked and enabled, and a checked, enabled box 1
  // then turns box 0 on.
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
    int kind = Stored(kWorkKind);
    // The stored index is used only if the combo holds it: with three items, a stored 5 or -1
    // leaves the selection unchanged.
    if (kind >= 0 && kind < workKind_->count()) workKind_->setCurrentIndex(kind);
  }

  for (int i : {5, 6, 15, 7, 8, 11, 9, 10}) read(i);
  pixels_->SetValue(Stored(kPixels));
  // Runs after box 9, box 10 and the pixel limit are read; if box 9 is off, a checked box 10 that
  // is still enabled is cleared here.
  ApplyPixelRule();
  read(12);
  read(16);
  upperSize_->SetValue(Stored(kUpperSize));
  lowerSize_->SetValue(Stored(kLowerSize));
  read(13);
  // Both rules run after boxes 12, 16 and 13 are read, so a stored checked box 13 is cleared when
  // neither size limit is on.
  ApplySizeRule(12);
  ApplySizeRule(16);

  // Runs after the kind is set, because FillGuidance reads the combo.
  FillGuidance();
  SetModeBox(check::StandardModeStored(check::kPhotoSwitches));
  // Must come last: locking can override the values read above and closes dependent boxes again.
  ApplyMode();
}

// What the standard of this code locks takes the standard's value, which the check then uses;
// what was set so stays when the user takes the settings into his own hands. A box the
// standard leaves alone is enabled, also when the window was loaded for another code before.
void frmCheckPHOTO::ApplyMode() {
  bool standard = StandardMode();
  // A box locked in the current mode takes the standard's value and is disabled; any other box is
  // enabled, even if an earlier load had disabled it.
  auto lock = [&](QCheckBox* box, std::string_view value) {
    check::SwitchState state = State(value);
    if (state.LockedIn(standard)) box->setChecked(state.standard != 0);
    box->setEnabled(!state.LockedIn(standard));
  };
  lock(contents_, kContents);
  for (std::size_t i = 0; i < chkPhoto_.size(); ++i) lock(chkPhoto_[i], kSwitchTable[i].value);
  // A locked limit takes the standard's value; whether its box is enabled is decided below from
  // the box it belongs to.
  for (auto [box, value] : {std::pair{pixels_, kPixels}, std::pair{upperSize_, kUpperSize},
                            std::pair{lowerSize_, kLowerSize}})
    if (State(value).LockedIn(standard)) box->SetValue(State(value).standard);

  // Boxes that depend on others.
  chkPhoto(1)->setEnabled(chkPhoto(1)->isEnabled() && chkPhoto(0)->isChecked());
  // As with box 1 above, box 3 stays enabled only if locking left it enabled and its major box is
  // checked.
  chkPhoto(3)->setEnabled(chkPhoto(3)->isEnabled() && chkPhoto(2)->isChecked());
  ApplyFolderRule();
  // The pixel box and box 10 open only while box 9 is both unlocked and checked.
  bool pixelsOpen = chkPhoto(9)->isEnabled() && chkPhoto(9)->isChecked();
  pixels_->setEnabled(pixelsOpen);
  chkPhoto(10)->setEnabled(pixelsOpen);
  upperSize_->setEnabled(chkPhoto(12)->isEnabled() && chkPhoto(12)->isChecked());
  lowerSize_->setEnabled(chkPhoto(16)->isEnabled() && chkPhoto(16)->isChecked());
  // Three cases for box 13: if its own value is locked, it stays open only where locking left it
  // enabled and box 12 is checked; else if the picture size value is locked, it opens while either
  // size box is enabled; otherwise it opens while either size box is checked.
  bool drawingSizeOpen =
      State("DraFileSize").kind == check::SwitchState::kLocked
          ? chkPhoto(13)->isEnabled() && chkPhoto(12)->isChecked()
      : State("PicFileSize").kind == check::SwitchState::kLocked
          ? chkPhoto(12)->isEnabled() || chkPhoto(16)->isEnabled()
          : chkPhoto(12)->isChecked() || chkPhoto(16)->isChecked();
  chkPhoto(13)->setEnabled(drawingSizeOpen);
}

// A major class or category is named only where it is required.
void frmCheckPHOTO::ApplyPairRule(int major, int names) {
  // In standard mode Free() is false, so the names box is then disabled whatever the major box
  // shows.
  chkPhoto(names)->setEnabled(chkPhoto(major)->isChecked() && Free());
}

void frmCheckPHOTO::ApplyNamesRule(int major, int names) {
  // A disabled names box never forces the major box on.
  if (chkPhoto(names)->isChecked() && chkPhoto(names)->isEnabled())
    chkPhoto(major)->setChecked(true);
}

// Box 14 follows box 4's check in either mode.
void frmCheckPHOTO::ApplyFolderRule() { chkPhoto(14)->setEnabled(chkPhoto(4)->isChecked()); }

void frmCheckPHOTO::ApplyPixelRule() {
  bool on = chkPhoto(9)->isChecked();
  // Box 10 is cleared only while it is still enabled, so a box that is already disabled keeps its
  // value.
  if (!on && chkPhoto(10)->isEnabled()) chkPhoto(10)->setChecked(false);
  pixels_->setEnabled(on);
  chkPhoto(10)->setEnabled(on);
}

void frmCheckPHOTO::ApplySizeRule(int clicked) {
  (clicked == 12 ? upperSize_ : lowerSize_)->setEnabled(chkPhoto(clicked)->isChecked());
  bool any = chkPhoto(12)->isChecked() || chkPhoto(16)->isChecked();
  // When both limits are off, an enabled box 13 is cleared before it is disabled.
  if (!any && chkPhoto(13)->isEnabled()) chkPhoto(13)->setChecked(false);
  chkPhoto(13)->setEnabled(any);
}

void frmCheckPHOTO::Save() {
  auto saveSwitch = [this](int i) { Store(kSwitchTable[i].value, chkPhoto(i)->isChecked()); };
  // The mode is stored in its own section; each check is stored as 0 or 1.
  StoreNumber(kModeSection, check::kPhotoSwitches.modeValue, StandardMode());
  Store(kContents, contents_->isChecked());
  for (int i : {0, 1, 2, 3, 4, 14}) saveSwitch(i);
  // The kind of works is saved only when the standard shows it, so a stored kind for another
  // standard is left alone.
  if (Sewage()) Store(kWorkKind, workKind_->currentIndex());
  for (int i : {5, 6, 15, 7, 8, 11, 9}) saveSwitch(i);
  // NumberBox::Value keeps the limit inside its range, so an out-of-range entry is saved clamped.
  Store(kPixels, pixels_->Value());
  for (int i : {10, 12, 13, 16}) saveSwitch(i);
  Store(kUpperSize, upperSize_->Value());
  Store(kLowerSize, lowerSize_->Value());
}

// Enabled boxes of the page take their reset states, the limits take theirs in any case.
void frmCheckPHOTO::ResetPage(int page) {
  auto reset = [this](QCheckBox* box, std::string_view value) {
    if (box->isEnabled()) box->setChecked(State(value).reset != 0);
  };
  // Page 0 is the first tab; any other page number resets the second tab.
  if (page == 0) {
    reset(contents_, kContents);
    for (int i : {0, 1, 2, 3, 14, 4}) reset(chkPhoto(i), kSwitchTable[i].value);
    return;
  }
  for (int i : {5, 15, 6, 7, 8, 11, 12, 13, 9, 10, 16}) reset(chkPhoto(i), kSwitchTable[i].value);
  // The limits take their reset values even while their boxes are disabled.
  pixels_->SetValue(State(kPixels).reset);
  upperSize_->SetValue(State(kUpperSize).reset);
  lowerSize_->SetValue(State(kLowerSize).reset);
}

void frmCheckPHOTO::FillGuidance() {
  // Kind 0 is used when the standard has no kinds of works, or when the combo has no selection and
  // reports -1.
  int kind = Sewage() ? std::max(workKind_->currentIndex(), 0) : 0;
  guidance_->clear();
  // A single works row holds one child row for each category rule of the standard and kind.
  auto* works = new QTreeWidgetItem(guidance_, {Q(check::photo::kWorksClass)});
  for (const check::photo::CategoryRule& rule : check::photo::CategoryRules(StandardType(), kind)) {
    auto* row = new QTreeWidgetItem(works, {Q(rule.category), MarkOf(rule.kosyu),
                                            MarkOf(rule.shubetsu), MarkOf(rule.saibetsu)});
    for (int column = 1; column < 4; ++column) row->setTextAlignment(column, Qt::AlignCenter);
  }
  guidance_->expandAll();
  // Room for every row without scrolling, and for the longest table (nine categories under
  // the works row) whichever is shown, so that the window keeps its size.
  int rows = std::max(10, 1 + works->childCount());
  // The header, the rows, both frame edges and 2 spare pixels add up to the minimum height.
  guidance_->setMinimumHeight(guidance_->header()->sizeHint().height() +
                              rows * guidance_->sizeHintForRow(0) + 2 * guidance_->frameWidth() + 2);
}

QString frmCheckPHOTO::GuidanceHelpText() const {
  // An empty selection (-1) shows the first kind's help.
  int kind = std::max(workKind_->currentIndex(), 0);
  QStringList lines{QStringLiteral("【 工種 】 は、工事設計書の本工事費内訳書に従って必ず記入します。"),
                    QString()};
  lines += kWorkKindHelp[kind];
  lines += QString();
  lines += QStringLiteral("※写真区分ごとの種別･細別の記入範囲は、記入の目安をご覧ください");
  // The blank entries become empty lines that separate the general rule, the kind's block and the
  // closing note.
  return lines.join('\n');
}

void frmCheckPHOTO::ShowGuidanceHelp() {
  QMessageBox::information(this, windowTitle(), GuidanceHelpText());
}

}  // namespace rv::checkui
