// The settings window of the photo management-file check: which items the photo checks
// require, the limits of the pixel count and file size of the photographs, and, for
// information, the filling guidance of the work classification under the major class "工事".
#pragma once

#include <array>
#include <string_view>

#include "checker/engine/check_switches.h"
#include "checker/ui/settings/check_settings_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;
class QTreeWidget;

namespace rv::checkui {

class NumberBox;

class frmCheckPHOTO : public CheckSettingsDialog {
  Q_OBJECT

 public:
  static constexpr int kSwitches = 17;

  explicit frmCheckPHOTO(QWidget* owner = nullptr);
  void LoadCheckSetting(int nType) override;

  QCheckBox* chkPhoto(int index) const { return chkPhoto_[static_cast<std::size_t>(index)]; }
  // The box that writes a value of section "dtchk\\PHOTO"; nullptr for a number.
  QCheckBox* Box(std::string_view value) const;
  NumberBox* PixelBox() const { return pixels_; }
  NumberBox* UpperSizeBox() const { return upperSize_; }
  NumberBox* LowerSizeBox() const { return lowerSize_; }
  QComboBox* WorkKind() const { return workKind_; }
  QToolButton* WorkKindHelp() const { return workKindHelp_; }
  QTreeWidget* Guidance() const { return guidance_; }
  // The text of the guidance help for the selected kind of works.
  QString GuidanceHelpText() const;

 private:
  void ApplyMode() override;
  void Save() override;
  void ResetPage(int page) override;
  QWidget* FirstPage();
  QWidget* SecondPage();
  check::SwitchState State(std::string_view value) const;
  int Stored(std::string_view value) const;
  void Store(std::string_view value, int number) const;
  bool Sewage() const;
  bool Free() const { return !StandardMode(); }
  void ApplyPairRule(int major, int names);
  void ApplyNamesRule(int major, int names);
  void ApplyFolderRule();
  void ApplyPixelRule();
  void ApplySizeRule(int clicked);
  void SetSizeBoxesEnabled();
  void FillGuidance();
  void ShowGuidanceHelp();

  QCheckBox* contents_;
  std::array<QCheckBox*, kSwitches> chkPhoto_{};
  NumberBox* pixels_;
  NumberBox* upperSize_;
  NumberBox* lowerSize_;
  QGroupBox* guidanceFrame_;
  QTreeWidget* guidance_;
  QLabel* workKindLabel_;
  QComboBox* workKind_;
  QToolButton* workKindHelp_;
};

}  // namespace rv::checkui
