/*
 * Builds the options dialog from the option tables: a general tab of flag boxes and a folder-depth
 * list, one ColumnTab per column-tab definition, and the font tab. Nothing is written until OK.
 * accept then writes the general settings and the fonts, has each column tab save, and sets Edit
 * only when every column tab has saved.
 */
#include "viewer/ui/options/frm_option.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "viewer/ui/options/column_tab.h"
#include "viewer/ui/options/font_tab.h"
#include "viewer/ui/options/option_texts.h"
#include "widgets/caption_buttons.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {

frmOption::frmOption(QWidget* owner)
    : QDialog(owner) {
  setObjectName("frmOption");
  widgets::UseCaptionButtons(*this, widgets::CaptionButtons::kCloseOnly);
  setWindowTitle(Q(kOptionCaption));
  tabs_ = new QTabWidget;
  tabs_->setObjectName("tabOption");
  // Caption 0 names the general tab, 1 and 2 name the column tabs in kColumnTabs order, and 3
  // names the font tab.
  tabs_->addTab(GeneralTab(), Q(kOptionTabCaptions[0]));
  for (std::size_t i = 0; i < kColumnTabs.size(); ++i) {
    columnTabs_[i] = new ColumnTab(kColumnTabs[i]);
    tabs_->addTab(columnTabs_[i], Q(kOptionTabCaptions[i + 1]));
  }
  fontTab_ = new FontTab;
  tabs_->addTab(fontTab_, Q(kOptionTabCaptions[3]));

  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(Q(kOkCaption), QDialogButtonBox::AcceptRole);
  ok->setObjectName("cmdOK");
  // OK is the default button, so Enter presses it unless a control keeps the key, as the font
  // tab's boxes do.
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(Q(kCancelCaption), QDialogButtonBox::RejectRole);
  cancel->setObjectName("cmdCancel");  // Escape rejects the dialog
  // With autoDefault off, focus on Cancel does not make Enter press Cancel.
  cancel->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &frmOption::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &frmOption::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons);
  // The size is fixed to the size hint only once every tab has been built.
  widgets::FixDialogSize(*this, sizeHint());
  widgets::PlaceCentred(*this, 3.0);
}

QWidget* frmOption::GeneralTab() {
  auto* frame = new QGroupBox(Q(kDisplayFrame));
  auto* rows = new QVBoxLayout(frame);
  for (std::size_t i = 0; i < kGeneralFlags.size(); ++i) {
    const FlagBoxDef& def = kGeneralFlags[i];
    flags_[i] = new QCheckBox(Q(def.caption));
    flags_[i]->setObjectName(Q(def.objectName));
    flags_[i]->setChecked(ReadViewerFlag(*def.setting));
    rows->addWidget(flags_[i]);
    // Only the box for kAllNodesOpen gets the level row beneath it.
    if (def.setting != &kAllNodesOpen) continue;
    // The depth to which the folders open sits under the box that opens them.
    level_ = new QComboBox;
    level_->setObjectName("cboNodeOpenLevel");
    level_->setAccessibleName(Q(kNodeLevelName));
    for (std::string_view level : kNodeLevels) level_->addItem(Q(level));
    // A stored level that names no level gives index -1, which leaves the list without a
    // selection.
    level_->setCurrentIndex(NodeLevelIndex(ReadViewerSetting(kNodeOpenLevel)));
    auto* levelRow = new QHBoxLayout;
    levelRow->addSpacing(widgets::TwipsToPixels(300));
    levelRow->addWidget(level_);
    levelRow->addWidget(new QLabel(Q(kNodeLevelSuffix)));
    levelRow->addStretch(1);
    rows->addLayout(levelRow);
  }
  rows->addStretch(1);
  auto* tab = new QWidget;
  (new QVBoxLayout(tab))->addWidget(frame);
  return tab;
}

void frmOption::ShowTab(int tab) {
  // Tab numbers are 1-based: 1 selects the general tab and count() the last one; any other number
  // is ignored.
  if (tab >= 1 && tab <= tabs_->count()) tabs_->setCurrentIndex(tab - 1);
}

void frmOption::WriteGeneralOptions() {
  for (std::size_t i = 0; i < kGeneralFlags.size(); ++i)
    WriteViewerSetting(*kGeneralFlags[i].setting, flags_[i]->isChecked() ? "1" : "0");
  // The level is written 1-based and only when one is selected: index 2 is stored as "3".
  if (level_->currentIndex() >= 0) WriteViewerSetting(kNodeOpenLevel, std::to_string(level_->currentIndex() + 1));
}

void frmOption::accept() {
  WriteGeneralOptions();
  // The fonts come from the tab's copy, which holds every change made since the window opened.
  WriteFontSet(fontTab_->Fonts());
  // Each list stops the OK when it has no column; what was written before stays written.
  for (ColumnTab* tab : columnTabs_)
    if (!tab->Save()) return;
  // Reached only after every column tab has saved, so Edit is true only when all the settings were
  // written.
  edit_ = true;
  QDialog::accept();
}

}  // namespace rv::viewer
