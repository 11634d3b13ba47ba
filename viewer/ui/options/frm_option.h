// The options window: start-up behaviour, the columns of the folder list and of the search
// result, and the fonts of the photo window's values. Made for one use: the caller shows it
// modally and reads Edit afterwards.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QTabWidget;

namespace rv::viewer {

class ColumnTab;
class FontTab;

class frmOption : public QDialog {
  Q_OBJECT

 public:
  explicit frmOption(QWidget* owner = nullptr);
  // Selects tab (1-based) before the window is shown.
  void ShowTab(int tab);
  // True when the user confirmed with OK and the settings were written.
  bool Edit() const { return edit_; }

  void accept() override;

 private:
  QWidget* GeneralTab();
  void WriteGeneralOptions();

  bool edit_ = false;
  QTabWidget* tabs_ = nullptr;
  std::array<QCheckBox*, 3> flags_{};
  QComboBox* level_ = nullptr;
  std::array<ColumnTab*, 2> columnTabs_{};
  FontTab* fontTab_ = nullptr;
};

}  // namespace rv::viewer
