// The viewer's main window: the folder tree of the open delivery, the photographs of the
// selected folder as a grid or a detail list, the attribute pane of the first selected
// photograph, and the commands of the menus, toolbars and pop-ups (built from the command
// table). It draws what its controller holds (the one open delivery, which it hands to the
// windows it opens, the folder shown, the selection, the modes) and wires the widgets to it.
#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "viewer/db/display_items.h"
#include "viewer/db/open_delivery.h"
#include "viewer/ui/main/commands.h"
#include "viewer/ui/main/main_controller.h"
#include "viewer/ui/shared/list_columns.h"
#include "viewer/ui/shared/navigation.h"
#include "viewer/ui/thumbs/thumbnail_grid.h"

class QAbstractItemView;
class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QListView;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTableView;
class QToolBar;
class QTimer;
class QTreeView;
class QUrl;

namespace rv::viewer {

class AttributeModel;
class FolderTreeModel;
class frmPicInfo;
class PictureLoader;
struct LoadedPicture;
class PhotoListModel;
class PhotoSorter;
class PhotoTitles;
class SearchPanel;

class frmMain : public QMainWindow, public MainController {
  Q_OBJECT

 public:
  // Runs the import for the main window: with a start-up file it imports that file without
  // pages, else it shows the import wizard. Nothing when the user cancelled or nothing was
  // imported.
  using Importer = std::function<std::optional<db::ImportedDelivery>(QWidget* owner, const std::string& startupFile)>;

  // programFolder is the folder of the viewer; the checker is looked for there.
  explicit frmMain(std::string programFolder, QWidget* parent = nullptr);
  ~frmMain() override;

  // The import wizard by default; tests and benchmarks import without windows.
  void SetImporter(Importer importer) { importer_ = std::move(importer); }
  // Opens a web page; false when nothing could open it. The desktop's handler by default.
  using UrlOpener = std::function<bool(const QUrl& url)>;
  void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

  // What each command of the table runs; the commands InertCommands() names have nothing.
  // A check command's handler runs once its new state is set, whatever set it (a click, the
  // keyboard, the accessibility layer), and reads that state.
  using CommandHandler = void (*)(frmMain& window);
  static const std::map<std::string_view, CommandHandler, std::less<>>& CommandHandlers();
  // The file that the first import reads without pages; used once.
  void SetStartupFile(std::string path) { startupFile_ = std::move(path); }

  QAction* Command(std::string_view key) const;
  QString StatusText() const;

  // Opens a delivery (asking first when one is open); the command 提出データ読込み.
  void OpenDeliveryCommand();
  // Closes the open delivery after the question; false when the user answered No.
  bool CloseDeliveryCommand();
  // Selects a tree node as a click does.
  void SelectNode(const QModelIndex& index);
  // Sorts the shown photographs by a column of the detail list, as a click on its header. A list
  // of at least SortOffThreadFrom photographs sorts on a worker and is reordered when it is done.
  void SortByColumn(int column);
  void SetSortOffThreadFrom(std::size_t photos) { sortOffThreadFrom_ = photos; }
  PhotoSorter* Sorter() const { return sorter_; }
  // Steps through the photographs shown or the folders of the tree, for the photo window.
  void Move(PhotoStep step);
  void MoveFolder(FolderStep step);

  QTreeView* FolderTree() const { return tvwFolder_; }
  QTreeView* DetailList() const { return lvwDetails_; }
  thumbs::ThumbnailGrid* ThumbnailGrid() const { return vfaThumbnail_; }
  QTableView* AttributePane() const { return vfaPicInfo_; }
  FolderTreeModel* TreeModel() const { return treeModel_; }
  PhotoListModel* PhotoModel() const { return photoModel_; }
  SearchPanel* Search() const { return searchPanel_; }
  frmPicInfo* PhotoWindow() const { return photoWindow_; }
  // Waits until the photograph コピー reads is on the clipboard (for tests).
  void WaitForCopy();

 signals:
  // The photo window is to be shown (and updated; force: even when nothing changed).
  void PhotoWindowRequested(bool force);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void BuildCommands();
  QMenu* BuildMenu(const CommandListDef& list, QWidget* parent);
  void ConnectCommands();
  void RestoreGeometry();
  void SaveGeometry();

  // The commands' handlers.
  void RunCommand(std::string_view key);
  void CommandToggled(std::string_view key, bool checked);
  void SetViewMode(ViewMode mode);
  void SetShowMode(ShowMode mode);
  void SetRepresentativeOnly(bool on);
  void SetAttributePane(bool shown);
  void ExpandAll();
  void CollapseAll();
  void CopyCommand();
  void CopyLoaded(const QString& path, const LoadedPicture& picture);
  void ShowInformation();
  void StartChecker();
  void ShowVersion();
  void ShowStandardVersion();
  void ShowHelpContents();
  void OpenWebPage(std::string_view url);
  // The options window, on tab (1-based); what it changed is shown at once.
  void ShowOptions(int tab);
  void RunDemo();

  // Opening and closing.
  void OpenImported(const db::ImportedDelivery& imported);
  void CloseDelivery();
  void RefreshState();
  void BuildTree();
  void ExpandToSetting();

  // The folder and the photographs shown.
  void ShowFolderPhotos(int folderId);
  void ShowSearchPage(const std::vector<int>& picinfoIds);
  void ShowFirstPhotoSelected();
  void RebuildColumns();
  void SaveColumns();
  // The list has been sorted by column: the header and the selection follow.
  void ShowSorted(int column, bool descending);
  void TakeSelectionFromView();
  QAbstractItemView* ActivePhotoView() const;
  void SelectRows(const std::vector<int>& picinfoIds);
  void UpdateStatusBar();
  void UpdateAttributePane();
  // The photo window follows the selection while it is shown.
  void ShowPhotoWindow(bool force);
  void UpdatePhotoWindow(bool surely);
  // The viewing check: the command 閲覧チェック, a photograph's new state wherever it was
  // changed, and reading a check-data file.
  void ViewCheckCommand();
  void ShowPhotoCheck(int picinfoId, int viewflag);
  void OpenCheckDataCommand();
  void UpdateCommandStates();
  void ShowPhotoViews();
  thumbs::LocatedPhoto LocatePhotoFile(const db::PhotoRow& photo);
  QModelIndex CurrentNode() const;

  std::string programFolder_;
  Importer importer_;
  UrlOpener urlOpener_;
  std::string startupFile_;
  bool attributePaneShown_ = true;
  bool attributePaneClicked_ = false;
  bool activated_ = false;
  bool collapsingAll_ = false;  // collapses made by 全て省略 select nothing on their own
  bool applyingStates_ = false;  // the command states are being set from the window's state

  std::map<std::string, QAction*, std::less<>> actions_;
  std::map<std::string, QToolBar*, std::less<>> toolbars_;
  QMenu* thumbnailPopup_ = nullptr;
  QMenu* attributePopup_ = nullptr;

  QSplitter* splitter_ = nullptr;
  QSplitter* leftSplitter_ = nullptr;
  QGroupBox* folderFrame_ = nullptr;
  QGroupBox* searchFrame_ = nullptr;
  SearchPanel* searchPanel_ = nullptr;
  QTreeView* tvwFolder_ = nullptr;
  QTableView* vfaPicInfo_ = nullptr;
  QStackedWidget* photoViews_ = nullptr;
  thumbs::ThumbnailGrid* vfaThumbnail_ = nullptr;
  QTreeView* lvwDetails_ = nullptr;
  QLabel* status_ = nullptr;
  QTimer* tmrSelChk_ = nullptr;
  QTimer* tmrShowPicinfo_ = nullptr;  // a double click in the grid opens the photo window after it

  FolderTreeModel* treeModel_ = nullptr;
  PhotoListModel* photoModel_ = nullptr;
  PhotoTitles* photoTitles_ = nullptr;
  AttributeModel* attributeModel_ = nullptr;
  frmPicInfo* photoWindow_ = nullptr;
  PictureLoader* copyLoader_ = nullptr;  // reads the photograph コピー copies, off this thread
  PhotoSorter* sorter_ = nullptr;
  std::size_t sortOffThreadFrom_ = 2000;  // photographs; a shorter list sorts at once
};

}  // namespace rv::viewer
