// The standards dialog of the open delivery (要領・基準): which edition of the construction or
// service standard and of the photo standard it follows. Shown modally by the main window.
#pragma once

#include <QDialog>

#include "common/detection/version_codes.h"

namespace rv::viewer {

class frmStandardVersion : public QDialog {
  Q_OBJECT

 public:
  // codes.IndexC, IndexD and Photo choose the names shown; the other codes are not used.
  explicit frmStandardVersion(const detection::VersionCodes& codes, QWidget* owner = nullptr);
};

}  // namespace rv::viewer
