// The settings windows of the construction and service management-file checks. All five are
// one form filled from a table: which boxes stand on which tab, which value each writes, and
// in which editions a box is shown, ticked by default, locked by the standard or ticked by a
// reset.
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "checker/ui/settings/check_settings_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace rv::checkui {

// A set of edition codes, one bit per code.
using EditionSet = std::uint32_t;
inline constexpr EditionSet kAllEditions = ~EditionSet{0};
inline constexpr EditionSet kNoEdition = 0;
constexpr EditionSet Editions(std::initializer_list<int> codes) {
  EditionSet set = 0;
  for (int code : codes) set |= EditionSet{1} << code;
  return set;
}
constexpr bool Holds(EditionSet set, int code) {
  return code >= 0 && code < 32 && (set & (EditionSet{1} << code)) != 0;
}

struct BoxRow {
  enum Kind { kBox, kRuleList };
  int tab;
  std::string_view value;
  std::string_view caption;
  EditionSet shown;
  EditionSet tickedByDefault;
  EditionSet locked;  // ticked and disabled in standard mode; the others stay free
  EditionSet tickedByReset;
  std::string_view section = {};  // empty: the window's section
  Kind kind = kBox;
};

struct TabRow {
  std::string_view caption;
  EditionSet shown = kAllEditions;
};

struct FormTable {
  std::string_view caption;
  std::string_view editionLabel;
  std::string_view (*EditionName)(int code);
  std::span<const int> editions;
  int fallback;
  std::string_view modeValue;
  std::string_view section;
  std::span<const TabRow> tabs;
  std::span<const BoxRow> boxes;
  // The 工事番号 rule the standard prescribes: the first in these editions, else the third.
  EditionSet firstRuleIn = kNoEdition;
};

class ManagementCheckSettings : public CheckSettingsDialog {
  Q_OBJECT

 public:
  void LoadCheckSetting(int code) override;

  // The box that writes a value (into the window's section unless section is given); nullptr
  // when the table has none shown in this edition.
  QCheckBox* Box(std::string_view value, std::string_view section = {}) const;
  QComboBox* RuleList() const { return ruleList_; }

 protected:
  ManagementCheckSettings(const FormTable& table, QWidget* owner);

 private:
  void ApplyMode() override;
  void Save() override;
  void ResetPage(int page) override;
  void ApplyKojiNo();
  bool Shown(const BoxRow& box) const { return Holds(box.shown, StandardType()); }
  std::string_view SectionOf(const BoxRow& box) const;
  int StandardRule() const;
  void SelectRule(int rule);

  const FormTable& table_;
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
