// The settings windows of the construction and service management-file checks and of the
// construction information of photo-only deliveries. All five are one form filled from a
// table of boxes (tab and caption of each switch) over the check's switch table.
#pragma once

#include <QString>

#include <span>
#include <string_view>
#include <vector>

#include "checker/engine/check_switches.h"
#include "checker/ui/settings/check_settings_dialog.h"
#include "common/models/editions.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace rv::checkui {

// A box of a window: where it stands and what it says. Which editions show it, its default,
// whether standard mode locks it and what a reset gives it are the check's own switch table.
struct BoxRow {
  enum Kind { kBox, kRuleList };
  int tab;
  std::string_view value;
  std::string_view caption;
  const check::SwitchTable* switches = nullptr;  // nullptr: the window's table
  Kind kind = kBox;
};

struct TabRow {
  std::string_view caption;
  check::EditionSet shown = check::kEveryEdition;
};

struct FormTable {
  std::string_view caption;
  std::string_view editionLabel;
  std::string_view (*EditionName)(int code);
  models::CodeSet editions;
  int fallback;
  const check::SwitchTable& switches;
  std::span<const TabRow> tabs;
  std::span<const BoxRow> boxes;
};

class ManagementCheckSettings : public CheckSettingsDialog {
  Q_OBJECT

 public:
  void LoadCheckSetting(int code) override;

  // The box that writes a value (of the window's switch table unless another is given);
  // nullptr when the window shows none in this edition.
  QCheckBox* Box(std::string_view value, const check::SwitchTable* switches = nullptr) const;
  QComboBox* RuleList() const { return ruleList_; }

 protected:
  ManagementCheckSettings(const FormTable& table, QWidget* owner);

 private:
  void ApplyMode() override;
  void Save() override;
  void ResetPage(int page) override;
  void ApplyKojiNo();
  const check::SwitchTable& SwitchesOf(const BoxRow& box) const;
  check::SwitchState StateOf(const BoxRow& box) const;
  bool Shown(const BoxRow& box) const { return StateOf(box).Shown(); }
  std::string_view SectionOf(const BoxRow& box) const;
  void SelectRule(int rule);
  void ShowTabsOf(int edition);

  const FormTable& table_;
  std::vector<QWidget*> pages_;    // one per tab of the table, shown as a tab or not
  std::vector<QWidget*> widgets_;  // one per box of the table: a check box or the rule row
  QComboBox* ruleList_ = nullptr;
  QLabel* ruleLabel_ = nullptr;
  QCheckBox* kojiNo_ = nullptr;
};

class frmCheckINDEX_C03 : public ManagementCheckSettings {
  Q_OBJECT
 public:
  explicit frmCheckINDEX_C03(QWidget* owner = nullptr);
};

class frmCheckINDEX_C02 : public ManagementCheckSettings {
  Q_OBJECT
 public:
  explicit frmCheckINDEX_C02(QWidget* owner = nullptr);
};

class frmCheckINDEX_D03 : public ManagementCheckSettings {
  Q_OBJECT
 public:
  explicit frmCheckINDEX_D03(QWidget* owner = nullptr);
};

class frmCheckINDEX_D02 : public ManagementCheckSettings {
  Q_OBJECT
 public:
  explicit frmCheckINDEX_D02(QWidget* owner = nullptr);
};

class frmCheckINDEX_P : public ManagementCheckSettings {
  Q_OBJECT
 public:
  explicit frmCheckINDEX_P(QWidget* owner = nullptr);
};

}  // namespace rv::checkui
