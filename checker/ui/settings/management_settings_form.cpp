/*
 * Builds one settings window from a FormTable. The constructor makes one page per tab and one
 * widget per box row. LoadCheckSetting then picks the edition, puts back only that edition's tabs,
 * hides the boxes its switch table does not show and fills the rest from stored values. ApplyMode
 * locks and sets the boxes that standard mode fixes, and enables the rule list only while the
 * KojiNo box is ticked in custom mode. Save writes the mode and every shown box; ResetPage
 * restores one tab. widgets_ runs in step with table_.boxes, so every loop uses one index for
 * both.
 */
#include "checker/ui/settings/management_settings_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "widgets/text.h"

namespace rv::checkui {
namespace {

// A list that cannot be chosen from shows the button face, as the disabled number boxes do.
void ShowEnabled(QComboBox& list, bool enabled) {
  list.setEnabled(enabled);
  // The face colour comes from the application palette, not the list's own, so a colour set by an
  // earlier call never carries over.
  QPalette palette = list.palette();
  palette.setColor(QPalette::Base,
                   QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
  list.setPalette(palette);
}

}  // namespace

ManagementCheckSettings::ManagementCheckSettings(const FormTable& table, QWidget* owner)
    : CheckSettingsDialog(owner, Q(table.caption), Q(table.editionLabel)), table_(table) {
  // The layouts are needed only here, but pages_ keeps the page widgets so that ShowTabsOf can
  // take tabs out and add them back when the edition changes.
  std::vector<QVBoxLayout*> pages;
  for (const TabRow& tab : table.tabs) {
    pages_.push_back(new QWidget);
    pages.push_back(new QVBoxLayout(pages_.back()));
    Tabs()->addTab(pages_.back(), Q(tab.caption));
  }
  for (const BoxRow& box : table.boxes) {
    if (box.kind == BoxRow::kRuleList) {
      // ruleList_ and ruleLabel_ keep the row's list and label, so ApplyKojiNo, SelectRule and
      // Save reach them without searching widgets_.
      auto* row = new QWidget;
      auto* layout = new QHBoxLayout(row);
      layout->setContentsMargins(0, 0, 0, 0);
      ruleLabel_ = new QLabel(Q(box.caption));
      ruleList_ = new QComboBox;
      // An item's position plus one is the number stored, so these three items stand for rules 1
      // to 3.
      ruleList_->addItems({QStringLiteral("1. 半角数字"), QStringLiteral("2. 半角英数大文字"),
                           QStringLiteral("3. 半角英数字")});
      ruleLabel_->setBuddy(ruleList_);
      layout->addWidget(ruleLabel_);
      layout->addWidget(ruleList_);
      layout->addStretch();
      widgets_.push_back(row);
    } else {
      auto* check = new QCheckBox(Q(box.caption));
      // Only a KojiNo row of the window's own switch table drives the rule list; a KojiNo row that
      // names another table is an ordinary box.
      if (box.value == "KojiNo" && box.switches == nullptr) kojiNo_ = check;
      widgets_.push_back(check);
    }
    // box.tab indexes the table's tabs, so it must be below tabs.size(). A row joins its page even
    // when the edition does not show it.
    pages[static_cast<std::size_t>(box.tab)]->addWidget(widgets_.back());
  }
  for (QVBoxLayout* page : pages) page->addStretch();
  if (kojiNo_) connect(kojiNo_, &QCheckBox::toggled, this, [this] { ApplyKojiNo(); });
  // Fills the window for the fallback edition, so it is complete before any caller picks another
  // code.
  LoadCheckSetting(table.fallback);
}

QCheckBox* ManagementCheckSettings::Box(std::string_view value,
                                        const check::SwitchTable* switches) const {
  // Switch tables are compared by address, not by contents, so a caller must pass the very table
  // object that the row names. A row with no table of its own matches only the window's table.
  const check::SwitchTable& wanted = switches ? *switches : table_.switches;
  for (std::size_t i = 0; i < table_.boxes.size(); ++i) {
    const BoxRow& box = table_.boxes[i];
    if (box.kind == BoxRow::kBox && box.value == value && &SwitchesOf(box) == &wanted &&
        Shown(box))
      return static_cast<QCheckBox*>(widgets_[i]);
  }
  return nullptr;
}

const check::SwitchTable& ManagementCheckSettings::SwitchesOf(const BoxRow& box) const {
  return box.switches ? *box.switches : table_.switches;
}

check::SwitchState ManagementCheckSettings::StateOf(const BoxRow& box) const {
  // The state depends on the current StandardType, so one row can give another state after
  // LoadCheckSetting picks another edition.
  return check::StateOf(SwitchesOf(box), box.value, StandardType());
}

std::string_view ManagementCheckSettings::SectionOf(const BoxRow& box) const {
  return check::SectionOf(SwitchesOf(box), box.value, StandardType());
}

void ManagementCheckSettings::SelectRule(int rule) {
  // A stored rule the list does not hold leaves the list as it was.
  if (ruleList_ && rule >= 1 && rule <= ruleList_->count()) ruleList_->setCurrentIndex(rule - 1);
}

void ManagementCheckSettings::LoadCheckSetting(int code) {
  // A code outside the table's editions takes the fallback, and the window then shows and stores
  // that code's settings.
  int edition = table_.editions.Holds(code) ? code : table_.fallback;
  SetStandardTypeShown(edition, table_.EditionName(edition));
  ShowTabsOf(edition);
  for (std::size_t i = 0; i < table_.boxes.size(); ++i) {
    const BoxRow& box = table_.boxes[i];
    // Hidden rows are skipped both here and in Save, so their stored values are left as they were.
    widgets_[i]->setHidden(!Shown(box));
    if (!Shown(box)) continue;
    // The switch state's default is what StoredNumber gives when nothing is stored.
    int stored = StoredNumber(SectionOf(box), box.value, StateOf(box).byDefault);
    if (box.kind == BoxRow::kRuleList)
      SelectRule(stored);
    else
      static_cast<QCheckBox*>(widgets_[i])->setChecked(stored != 0);
  }
  // The box is set without running its behaviour; ApplyMode then runs once, so locked boxes take
  // the standard's values over the stored ones just loaded.
  SetModeBox(check::StandardModeStored(table_.switches));
  ApplyMode();
}

// The tabs of the edition only. A tab of another edition is taken out rather than hidden: a
// hidden tab still reads to a screen reader as a tab that shows, and opens a blank page.
void ManagementCheckSettings::ShowTabsOf(int edition) {
  // The current page is kept so that the same tab stays selected when the new edition still has
  // it.
  QWidget* current = Tabs()->currentWidget();
  while (Tabs()->count() > 0) Tabs()->removeTab(0);
  for (std::size_t i = 0; i < table_.tabs.size(); ++i)
    if (check::Holds(table_.tabs[i].shown, edition)) Tabs()->addTab(pages_[i], Q(table_.tabs[i].caption));
  if (Tabs()->indexOf(current) >= 0) Tabs()->setCurrentWidget(current);
}

// A box standard mode locks takes the standard's value, which the check then uses; a free
// box is enabled in both modes, also when the previous edition had locked it.
void ManagementCheckSettings::ApplyMode() {
  bool standard = StandardMode();
  for (std::size_t i = 0; i < table_.boxes.size(); ++i) {
    const BoxRow& box = table_.boxes[i];
    if (!Shown(box)) continue;
    check::SwitchState state = StateOf(box);
    if (box.kind == BoxRow::kRuleList) {
      // Only the value is set here; whether the list is enabled is left to ApplyKojiNo.
      if (state.LockedIn(standard)) SelectRule(state.standard);
      continue;
    }
    auto* check = static_cast<QCheckBox*>(widgets_[i]);
    // Going from standard to custom mode enables a box but leaves it ticked as the standard had it
    // until the user changes it.
    check->setEnabled(!state.LockedIn(standard));
    if (state.LockedIn(standard)) check->setChecked(state.standard != 0);
  }
  ApplyKojiNo();
}

// The rule of the 工事番号 can be chosen only while the number is required in custom mode.
void ManagementCheckSettings::ApplyKojiNo() {
  if (!ruleList_) return;
  // kojiNo_ is null when the table has no KojiNo row of its own table, and then the list stays
  // disabled.
  bool enabled = !StandardMode() && kojiNo_ && kojiNo_->isChecked();
  ruleLabel_->setEnabled(enabled);
  ShowEnabled(*ruleList_, enabled);
}

void ManagementCheckSettings::Save() {
  // The mode goes into kModeSection under the window's own table's modeValue, whatever sections
  // the boxes write to.
  StoreNumber(kModeSection, table_.switches.modeValue, StandardMode() ? 1 : 0);
  for (std::size_t i = 0; i < table_.boxes.size(); ++i) {
    const BoxRow& box = table_.boxes[i];
    if (!Shown(box)) continue;
    // Locked boxes are saved with the standard's values, which ApplyMode gave them. The list
    // stores its item index plus one, the inverse of SelectRule: the third item stores 3.
    int value = box.kind == BoxRow::kRuleList
                    ? ruleList_->currentIndex() + 1
                    : static_cast<QCheckBox*>(widgets_[i])->isChecked() ? 1 : 0;
    StoreNumber(SectionOf(box), box.value, value);
  }
}

void ManagementCheckSettings::ResetPage(int page) {
  // page counts only the tabs shown now, so it differs from the table's tab index once tabs have
  // been taken out. Finding the page widget in pages_ maps it back: if table tab 1 were taken out,
  // shown page 1 would be table tab 2.
  auto shown = std::find(pages_.begin(), pages_.end(), Tabs()->widget(page));
  if (shown == pages_.end()) return;
  const int tab = static_cast<int>(shown - pages_.begin());
  for (std::size_t i = 0; i < table_.boxes.size(); ++i) {
    const BoxRow& box = table_.boxes[i];
    if (box.tab != tab || !Shown(box)) continue;
    int reset = StateOf(box).reset;
    if (box.kind == BoxRow::kRuleList) {
      // Disabled controls are left alone, so a reset never overrides a value that standard mode
      // has locked.
      if (ruleList_->isEnabled()) SelectRule(reset);
      continue;
    }
    auto* check = static_cast<QCheckBox*>(widgets_[i]);
    if (check->isEnabled()) check->setChecked(reset != 0);
  }
}

}  // namespace rv::checkui
