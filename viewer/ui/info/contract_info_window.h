// The construction and service information windows (frmKojiInfo, frmKojiInfoC, frmKojiInfoC2,
// frmGyomuInfo2, frmGyomuInfo3): one read-only dialog built from the window's table and the
// code it adjusts its pages to, filled once from the open delivery's database.
#pragma once

#include <QDialog>

#include "platform/database.h"
#include "viewer/ui/info/info_forms.h"

class QTabWidget;

namespace rv::viewer {

class ContractInfoWindow : public QDialog {
  Q_OBJECT

 public:
  ContractInfoWindow(InfoWindowKind kind, int ruleType, sql::Database& database,
                     QWidget* parent = nullptr);

  int RuleType() const { return ruleType_; }
  // The pages; nullptr for a window without tabs.
  QTabWidget* Pages() const { return pages_; }

 private:
  class Builder;

  const InfoForm& form_;
  int ruleType_;
  QTabWidget* pages_ = nullptr;
};

}  // namespace rv::viewer
