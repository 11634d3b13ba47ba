// What the check settings windows have in common: the standard-mode box over the edition's
// name, the tabs with their reset button, and OK / Cancel. The windows only write settings;
// each checker reads them when its check starts.
#pragma once

#include <QDialog>
#include <QString>

#include <string_view>

#include "checker/engine/check_switches.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace rv::checkui {

using check::kModeSection;

// The leading decimal integer of a text, 0 when it has none.
int LeadingNumber(std::string_view text);
// A stored flag or number of the check settings, read as the checkers read it.
int StoredNumber(std::string_view section, std::string_view name, int byDefault);
void StoreNumber(std::string_view section, std::string_view name, int value);

class CheckSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  // Prepares the window for an edition code; a code the window does not know is replaced
  // by its fallback.
  virtual void LoadCheckSetting(int code) = 0;
  // Applies and saves the standard's settings without showing the window.
  void AutoSetting();

  int StandardType() const { return standardType_; }
  void SetStandardType(int code) { LoadCheckSetting(code); }
  // True when the window was last closed with OK.
  bool Edit() const { return edit_; }

  QCheckBox* ModeBox() const { return modeBox_; }
  QTabWidget* Tabs() const { return tabs_; }
  QPushButton* ResetButton() const { return resetButton_; }
  QPushButton* OkButton() const { return okButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  QLineEdit* EditionText() const { return editionText_; }

  void reject() override;

 protected:
  CheckSettingsDialog(QWidget* owner, const QString& caption, const QString& editionLabel);
  void SetStandardTypeShown(int code, std::string_view editionName);
  bool StandardMode() const;
  // Ticks or clears the mode box without running its behaviour.
  void SetModeBox(bool ticked);
  // The behaviour of the mode box, run on its every change.
  virtual void ApplyMode() = 0;
  virtual void Save() = 0;
  // Gives the enabled controls of one tab their reset states; nothing is saved.
  virtual void ResetPage(int page) = 0;
  void showEvent(QShowEvent* event) override;

 private:
  void Ok();
  void Reset();

  QCheckBox* modeBox_;
  QLineEdit* editionText_;
  QTabWidget* tabs_;
  QPushButton* resetButton_;
  QPushButton* helpButton_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  int standardType_ = 0;
  bool edit_ = false;
  bool placed_ = false;
};

}  // namespace rv::checkui
