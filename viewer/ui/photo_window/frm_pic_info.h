// The photo window: one photograph at full size beside all its attributes, its reference
// drawings on tabs, zoom, drag and rotation, stepping through the main window's photographs
// and folders, and the viewing check. Owned by the main window, which it asks to move and
// tells of a changed check; hidden, never closed, by the user.
#pragma once

#include <QMainWindow>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "viewer/db/open_delivery.h"
#include "viewer/db/photo_record.h"
#include "viewer/ui/photo_window/pic_info_rows.h"
#include "viewer/ui/photo_window/picture_loader.h"
#include "viewer/ui/shared/navigation.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QSplitter;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTabBar;
class QToolBar;
class QTreeView;

namespace rv::viewer {

class PictureView;

class frmPicInfo : public QMainWindow {
  Q_OBJECT

 public:
  // delivery outlives the window (both belong to the main window).
  frmPicInfo(db::OpenDelivery& delivery, QWidget* owner);
  ~frmPicInfo() override;

  // The photo edition of the open delivery: rebuilds the attribute grid for it and applies
  // its stored layout, the window's position included.
  void SetPhotoVersion(int photoCode);
  // Shows the first selected photograph of photoList, or nothing; surely reloads it even when
  // it is the one shown.
  void Update(const std::vector<int>& photoList, const std::vector<int>& selection, bool folderListMode,
              bool surely);
  // Clears the picture and the grid (the delivery was closed).
  void ClearPhoto();

  // Sets the viewing check as the option buttons do (0, 1 or 2).
  void ChooseCheck(int viewflag);
  void SaveLayout(bool withPosition);
  // Draws the values of both grids in the content fonts the options window sets.
  void ApplyItemFonts();

  QAction* Command(std::string_view key) const;
  // What each command of the window's table runs. A check command's handler runs once its
  // new state is set, however it was set, and reads that state.
  using CommandHandler = void (*)(frmPicInfo& window);
  static const std::map<std::string_view, CommandHandler, std::less<>>& CommandHandlers();
  PictureView* Picture() const { return picture_; }
  QTreeView* AttributeGrid() const { return attributeGrid_; }
  QTreeView* DrawingGrid() const { return drawingGrid_; }
  QTabBar* Tabs() const { return tabs_; }
  QString StatusText() const;
  int ShownPhoto() const { return record_ ? record_->picinfoId : 0; }
  // Waits for a picture being read to be shown (tests).
  void WaitForPicture();

 signals:
  void MoveRequested(PhotoStep step);
  void MoveFolderRequested(FolderStep step);
  void PhotoCheck(int picinfoId, int viewflag);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildCommands();
  void BuildLayout();
  void RunCommand(std::string_view key);
  void Move(PhotoStep step);
  void MoveFolder(FolderStep step);
  void Zoom(bool in);
  void SetFitMode(bool on);
  void Rotate(int quarterTurns);
  void CopyPicture();
  void RebuildAttributeGrid();
  void FillGrid(QStandardItemModel& model, const std::vector<GridGroup>& groups, bool structure);
  void UpdateNavigation();
  void UpdateTabs();
  void ShowActiveTab();
  void ShowLoaded(const QString& path, const LoadedPicture& picture);
  void ClearPicture();
  void ResetZoom();
  void SetPictureCommandsEnabled(bool enabled);
  void ApplyLayout(bool withPosition);
  std::vector<bool> Collapsed() const;
  // The grid rows whose heights are kept in the settings store, each with its setting's name.
  struct StoredRow {
    QStandardItem* item;
    std::string setting;
  };
  std::vector<StoredRow> StoredRows() const;

  db::OpenDelivery& delivery_;
  int photoCode_ = -1;
  PhotoGrid grid_ = PhotoGrid::k01;
  std::vector<int> photoList_;
  std::vector<int> selection_;
  bool folderListMode_ = true;
  bool shownSingle_ = false;  // the last update showed exactly one selected photograph
  std::optional<db::PhotoRecord> record_;
  QString loadingPath_;
  bool fitMode_ = true;

  std::map<std::string, QAction*, std::less<>> actions_;
  QToolBar* toolbar_ = nullptr;
  QToolBar* gridToolbar_ = nullptr;
  QGroupBox* checkFrame_ = nullptr;
  QButtonGroup* checkOptions_ = nullptr;
  QTabBar* tabs_ = nullptr;
  PictureView* picture_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QStackedWidget* grids_ = nullptr;
  QTreeView* attributeGrid_ = nullptr;
  QTreeView* drawingGrid_ = nullptr;
  QStandardItemModel* attributeModel_ = nullptr;
  QStandardItemModel* drawingModel_ = nullptr;
  QLabel* status_ = nullptr;
  PictureLoader* loader_ = nullptr;
};

}  // namespace rv::viewer
