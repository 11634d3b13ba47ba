// The checkers of the construction and service management files and of the sewage works
// agency's supplements. Each says, for the edition of its StandardType, which tree it
// walks, which settings it reads and which rules judge the values; the walk is shared.
#pragma once

#include "checker/engine/management/management_checker.h"

namespace rv::check {

// Construction editions of 2004 and later (codes 6, 7, 10, 11, 16, 17, 18, 19).
class CheckINDEX_C03 : public management::ManagementChecker {
 protected:
  int Source() const override { return kManagementFile; }
  const SwitchTable& Settings() const override { return kIndexC03Switches; }
  models::Edition TreeEdition() const override;
  bool DtdVersionAdmitted(std::string_view version) const override;
  management::Rules MakeRules() const override;
  std::vector<std::pair<int, std::string>> OwnItemNames() const override;
  std::string_view OtherItemName() const override { return "工事管理項目"; }
  int ContractNumberKind(int setting) const override;
  bool Refused(models::Name name) const override;
};

// Construction editions of 2001 to 2003 and the expressway photo rules (1, 2, 4, 5, 15).
class CheckINDEX_C02 : public management::ManagementChecker {
 protected:
  int Source() const override { return kManagementFile; }
  // A wrong version of these editions is a file-level finding.
  int DtdSource() const override { return kFileLevel; }
  const SwitchTable& Settings() const override { return kIndexC02Switches; }
  models::Edition TreeEdition() const override { return models::Edition::kConstruction02; }
  bool DtdVersionAdmitted(std::string_view version) const override;
  management::Rules MakeRules() const override;
  std::string_view OtherItemName() const override { return "工事管理項目"; }
  int ContractNumberKind(int setting) const override;
};

// "INDEX_CJ.XML" of the sewage works agency's 2007 construction edition.
class CheckINDEX_CJ01 : public management::ManagementChecker {
 protected:
  int Source() const override { return kSupplementFile; }
  const SwitchTable& Settings() const override { return kIndexCJ01Switches; }
  models::Edition TreeEdition() const override {
    return models::Edition::kConstructionSupplement;
  }
  bool DtdVersionAdmitted(std::string_view version) const override;
  management::Rules MakeRules() const override;
  std::vector<std::pair<int, std::string>> OwnItemNames() const override;
  std::string_view OtherItemName() const override { return "工事管理項目(JSファイル)"; }
};

// Service editions of 2004 and later (codes 4, 5, 10, 11, 12, 13, 14).
class CheckINDEX_D03 : public management::ManagementChecker {
 protected:
  int Source() const override { return kManagementFile; }
  const SwitchTable& Settings() const override { return kIndexD03Switches; }
  models::Edition TreeEdition() const override { return models::Edition::kService03; }
  bool DtdVersionAdmitted(std::string_view version) const override;
  management::Rules MakeRules() const override;
  std::string_view OtherItemName() const override { return "工事管理項目"; }
};

// Service editions of 2001 and 2003 (codes 1, 2).
class CheckINDEX_D02 : public management::ManagementChecker {
 protected:
  int Source() const override { return kManagementFile; }
  const SwitchTable& Settings() const override { return kIndexD02Switches; }
  models::Edition TreeEdition() const override { return models::Edition::kService02; }
  bool DtdVersionAdmitted(std::string_view version) const override;
  management::Rules MakeRules() const override;
  std::vector<std::pair<int, std::string>> OwnItemNames() const override;
  std::string_view OtherItemName() const override { return "工事管理項目"; }
};

// "INDEX_DJ.XML" of the sewage works agency's 2007 service edition.
class CheckINDEX_DJ01 : public management::ManagementChecker {
 protected:
  int Source() const override { return kSupplementFile; }
  const SwitchTable& Settings() const override { return kIndexDJ01Switches; }
  models::Edition TreeEdition() const override { return models::Edition::kServiceSupplement; }
  bool DtdVersionAdmitted(std::string_view version) const override;
  management::Rules MakeRules() const override;
  std::vector<std::pair<int, std::string>> OwnItemNames() const override;
  std::string_view OtherItemName() const override { return "業務管理項目(JSファイル)"; }
};

}  // namespace rv::check
