// The item-font tab of the options window: the content fonts of the thirty font items, edited
// for every selected item at once.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

#include "viewer/ui/shared/item_fonts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace rv::viewer {

class FontTab : public QWidget {
 public:
  explicit FontTab(QWidget* parent = nullptr);
  const FontSet& Fonts() const { return fonts_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<int> Selected() const;
  void ShowSelection();
  void ShowSample(const CommonFont& common);
  void ForSelected(const std::function<void(CFont&)>& change);
  void ApplyFace();
  void ApplySize();
  void ApplyColor();
  QCheckBox* DecorationBox(const char* name, std::string_view caption, void (CFont::*set)(bool));

  FontSet fonts_;
  QStringList keptFaces_;  // stored faces that are not installed here
  QListWidget* items_ = nullptr;
  QComboBox* face_ = nullptr;
  QComboBox* size_ = nullptr;
  QCheckBox* bold_ = nullptr;
  QCheckBox* italic_ = nullptr;
  QCheckBox* underline_ = nullptr;
  QPushButton* color_ = nullptr;
  QLabel* sample_ = nullptr;
};

}  // namespace rv::viewer
