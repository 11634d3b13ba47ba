// The report window of a check run: the findings about the management files in one list and
// those about the photo file in another, the latter beside the data of the photo concerned.
// The user switches lists, copies or saves the chosen rows and lays out the photo columns.
// Closing hides the window; placement, row heights and the column layout persist.
#pragma once

#include <QMainWindow>

#include "checker/engine/data_check.h"
#include "checker/ui/finding_list_model.h"
#include "checker/ui/photo_columns.h"

class QAction;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableView;

namespace rv::checkui {

class frmDataCheckReport : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmDataCheckReport(QWidget* owner = nullptr);
  ~frmDataCheckReport() override;

  void SetRun(bool checkWizard, check::CheckUnit& run);
  // What the run did not check, shown above the lists; empty hides it.
  void SetNotCheckedText(const QString& text);
  // Fills both lists from the run's findings.
  void CreateLog();
  // Shows the window without blocking its owner, restored when it was minimised.
  void ShowModeless();
  void SetListType(int listType);  // 0 management-file list, else photo list
  int KojiErrorsCount() const { return index_.rowCount(); }
  int PicErrorsCount() const { return photo_.rowCount(); }

  int ListType() const;
  // The chosen cells of the shown list, cells separated by tabs.
  QString SelectionText(QChar separator, const QString& lineBreak) const;
  void CopySelection();
  // Asks for the file, then saves into it.
  void SaveSelection();
  void SaveSelectionTo(const QString& path);
  // Opens the column dialog and, after OK, rebuilds the photo list.
  void EditColumns();
  const PhotoColumns& Columns() const { return columns_; }

 signals:
  void Jump(const QString& p1, const QString& p2, const QString& p3, const QString& p4,
            const QString& p5);
  void ListHide();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* NewList(FindingListModel& model, const char* objectName);
  QTableView* ShownList() const;
  void BuildPhotoColumns();
  void SetRowHeight(QTableView& list, int height);
  void JumpToCurrent();
  void RestorePlacement();
  void SavePlacement();
  QString SaveFolder() const;

  FindingListModel index_;
  FindingListModel photo_;
  PhotoColumns columns_;
  QTableView* lvwIndex_;
  QTableView* lvwPhoto_;
  QStackedWidget* lists_;
  QComboBox* feature_;
  QAction* jump_;
  QAction* option_;
  QLabel* panels_[3];
  QLabel* lblNotChecked_;
  bool checkWizard_ = false;
  check::CheckUnit* run_ = nullptr;
  QString kind_ = QStringLiteral("工事");  // the management part's kind: 工事 or 業務
  QString lastSaveFolder_;
};

}  // namespace rv::checkui
