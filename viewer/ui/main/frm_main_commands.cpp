// The main window's commands: the actions, menus, pop-ups and toolbars built from the command
// table, the handler of each key, the states the rules give, and the commands that open other
// windows or programs.
#include "viewer/ui/main/frm_main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "platform/files.h"
#include "viewer/ui/info/info_windows.h"
#include "viewer/ui/main/main_texts.h"
#include "viewer/ui/marks/check_data_commands.h"
#include "viewer/ui/models/photo_list_model.h"
#include "viewer/ui/options/frm_option.h"
#include "viewer/ui/options/option_texts.h"
#include "viewer/ui/photo_window/frm_pic_info.h"
#include "viewer/ui/photo_window/pic_info_rules.h"
#include "viewer/ui/photo_window/picture_loader.h"
#include "viewer/ui/search/search_panel.h"
#include "viewer/ui/shared/checker_launch.h"
#include "viewer/ui/shared/find_photo_file.h"
#include "viewer/ui/standard_version/frm_standard_version.h"
#include "widgets/caption_buttons.h"
#include "widgets/text.h"

namespace rv::viewer {

namespace {

// The version the checker beside the viewer reports for itself; empty when it is not there.
std::string CheckerVersion(const std::string& programFolder) {
  // Runs the checker with --version and waits up to 3 seconds. On a timeout it kills the process
  // and waits up to 1 more second, so the caller can block for about 4 seconds in all. The version
  // is the second space-separated word of the output: "NAME 1.2" gives "1.2". Output with fewer
  // than two words gives an empty string.
  std::string checker = files::Join(programFolder, "RVXMLCHK");
  if (!files::IsFile(checker)) return {};
  QProcess process;
  process.start(QString::fromStdString(checker), {QStringLiteral("--version")});
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(1000);
    return {};
  }
  QStringList words = QString::fromUtf8(process.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
  return words.size() >= 2 ? words[1].trimmed().toStdString() : std::string();
}

}  // namespace

// Each entry is either a command key or kSeparator. A key with no action in actions_ is skipped
// without notice. The menu is owned by parent.
QMenu* frmMain::BuildMenu(const CommandListDef& list, QWidget* parent) {
  auto* menu = new QMenu(Q(list.caption), parent);
  menu->setObjectName(Q(list.key));
  for (std::string_view entry : list.entries) {
    if (entry == kSeparator) {
      menu->addSeparator();
    } else if (QAction* action = Command(entry)) {
      menu->addAction(action);
    }
  }
  return menu;
}

void frmMain::BuildCommands() {
  // Commands that name the same group share one exclusive QActionGroup, created when the first
  // member is met. Commands with an empty group belong to none.
  std::map<std::string_view, QActionGroup*> groups;
  for (const CommandDef& command : Commands()) {
    auto* action = new QAction(Q(command.caption), this);
    action->setObjectName(Q(command.key));
    action->setToolTip(Q(command.tooltip));
    action->setStatusTip(Q(command.tooltip));
    action->setCheckable(command.checkable);
    if (!command.shortcut.empty()) action->setShortcut(QKeySequence(Q(command.shortcut)));
    if (!command.group.empty()) {
      // A reference into the map, so a newly created group is stored for the group's later
      // members.
      QActionGroup*& group = groups[command.group];
      if (group == nullptr) {
        group = new QActionGroup(this);
        group->setObjectName(Q(command.group));
        group->setExclusive(true);
      }
      group->addAction(action);
    }
    // The key is copied into a std::string so that each lambda owns its own text.
    std::string key(command.key);
    // A check command runs on its new state, however it was set; the others when triggered.
    if (command.checkable) {
      connect(action, &QAction::toggled, this, [this, key](bool checked) { CommandToggled(key, checked); });
    } else {
      connect(action, &QAction::triggered, this, [this, key] { RunCommand(key); });
    }
    // Command() looks actions up here, so the menus and toolbars below can only be built after
    // this loop has filled it.
    actions_[key] = action;
  }
  for (const CommandListDef& menu : MenuBar()) menuBar()->addMenu(BuildMenu(menu, this));
  thumbnailPopup_ = BuildMenu(ThumbnailPopup(), this);
  attributePopup_ = BuildMenu(AttributePopup(), this);
  for (const CommandListDef& list : Toolbars()) {
    QToolBar* toolbar = addToolBar(Q(list.caption));
    toolbar->setObjectName(Q(list.key));
    for (std::string_view entry : list.entries) {
      if (entry == kSeparator) {
        toolbar->addSeparator();
      } else if (QAction* action = Command(entry)) {
        toolbar->addAction(action);
      }
    }
    // Toolbars are stored by caption, not by key.
    toolbars_[std::string(list.caption)] = toolbar;
  }
}

// Returns nullptr for an unknown key. BuildMenu and the toolbar loop skip such entries.
QAction* frmMain::Command(std::string_view key) const {
  auto found = actions_.find(key);
  return found == actions_.end() ? nullptr : found->second;
}

// Built once, on the first call. Several keys share one handler; the three copy keys, for example,
// all call CopyCommand. std::less<> lets find() take a string_view. The IDM_DAIHYO and IDM_KANRI
// handlers read their action's checked state, because CommandToggled calls them after the state
// has already changed.
const std::map<std::string_view, frmMain::CommandHandler, std::less<>>& frmMain::CommandHandlers() {
  static const std::map<std::string_view, CommandHandler, std::less<>> handlers{
      {"IDM_DBOPEN", [](frmMain& w) { w.OpenDeliveryCommand(); }},
      {"IDM_DBCLOSE", [](frmMain& w) { w.CloseDeliveryCommand(); }},
      {"IDM_CHECKOPEN", [](frmMain& w) { w.OpenCheckDataCommand(); }},
      {"IDM_CHECKSAVE", [](frmMain& w) { SaveCheckData(&w, w.delivery_); }},
      {"IDM_QUIT", [](frmMain& w) { w.close(); }},
      {"IDM_EDIT_COPY", [](frmMain& w) { w.CopyCommand(); }},
      {"IDM_EDITB_COPY", [](frmMain& w) { w.CopyCommand(); }},
      {"IDM_EDITC_COPY", [](frmMain& w) { w.CopyCommand(); }},
      {"IDM_VIEWCHECK", [](frmMain& w) { w.ViewCheckCommand(); }},
      {"IDM_VIEWCHECKB", [](frmMain& w) { w.ViewCheckCommand(); }},
      {"IDM_EXPAND", [](frmMain& w) { w.ExpandAll(); }},
      {"IDM_COLLAPSE", [](frmMain& w) { w.CollapseAll(); }},
      {"IDM_KOJIINFO", [](frmMain& w) { w.ShowInformation(); }},
      {"IDM_KOJIINFOB", [](frmMain& w) { w.ShowInformation(); }},
      {"IDM_PICINFO", [](frmMain& w) { emit w.PhotoWindowRequested(true); }},
      {"IDM_PICINFOB", [](frmMain& w) { emit w.PhotoWindowRequested(true); }},
      {"IDM_STANDARDVERSION", [](frmMain& w) { w.ShowStandardVersion(); }},
      {"IDM_MODE_LIST", [](frmMain& w) { w.SetShowMode(ShowMode::kFolderList); }},
      {"IDM_MODE_SEARCH", [](frmMain& w) { w.SetShowMode(ShowMode::kSearch); }},
      {"IDM_VIEW_SIZE1", [](frmMain& w) { w.SetViewMode(ViewMode::kOne); }},
      {"IDM_VIEW_SIZE2", [](frmMain& w) { w.SetViewMode(ViewMode::kTwo); }},
      {"IDM_VIEW_SIZE3", [](frmMain& w) { w.SetViewMode(ViewMode::kThree); }},
      {"IDM_VIEW_THUMBNAIL", [](frmMain& w) { w.SetViewMode(ViewMode::kThumbnails); }},
      {"IDM_VIEW_DETAIL", [](frmMain& w) { w.SetViewMode(ViewMode::kDetails); }},
      {"IDM_DAIHYO", [](frmMain& w) { w.SetRepresentativeOnly(w.Command("IDM_DAIHYO")->isChecked()); }},
      {"IDM_KANRI", [](frmMain& w) { w.SetAttributePane(w.Command("IDM_KANRI")->isChecked()); }},
      {"IDM_EDIT_LIST", [](frmMain& w) { w.ShowOptions(kColumnTab); }},
      {"IDM_OPTION", [](frmMain& w) { w.ShowOptions(kGeneralTab); }},
      {"IDM_XMLCHECK", [](frmMain& w) { w.StartChecker(); }},
      {"IDM_CONTENTS", [](frmMain& w) { w.ShowHelpContents(); }},
      {"IDM_DEMO", [](frmMain& w) { w.RunDemo(); }},
      {"IDM_HOMEPAGE", [](frmMain& w) { w.OpenWebPage(kHomePageUrl); }},
      {"IDM_SUPPORT", [](frmMain& w) { w.OpenWebPage(kSupportPageUrl); }},
      {"IDM_VERSION", [](frmMain& w) { w.ShowVersion(); }},
  };
  return handlers;
}

// A key with no handler does nothing.
void frmMain::RunCommand(std::string_view key) {
  auto handler = CommandHandlers().find(key);
  if (handler != CommandHandlers().end()) handler->second(*this);
}

void frmMain::CommandToggled(std::string_view key, bool checked) {
  // The states being set from the window's own state have had their effect already.
  if (applyingStates_) return;
  const CommandDef* command = FindCommand(key);
  // Inside an exclusive group, the unchecking of the old member is ignored, and only the newly
  // checked member runs its handler. If no member is left checked afterwards, UpdateCommandStates
  // puts the checks back from the window's state.
  if (command != nullptr && !command->group.empty() && !checked) {
    // A command of a radio group leaves its state only for another one, which runs then; the
    // one that is on cannot be turned off by itself, so it is set back.
    QActionGroup* group = Command(key)->actionGroup();
    QList<QAction*> members = group != nullptr ? group->actions() : QList<QAction*>();
    if (std::none_of(members.begin(), members.end(), [](QAction* member) { return member->isChecked(); }))
      UpdateCommandStates();
    return;
  }
  RunCommand(key);
}

// The tree's current node is classed as none (invalid), root (no parent) or folder. The rules in
// CommandStates then give each command's enabled, visible, checked, caption and tooltip.
// applyingStates_ and the per-action QSignalBlocker both keep these changes from running commands.
// Keys returned by the rules that have no action are skipped.
void frmMain::UpdateCommandStates() {
  QModelIndex node = CurrentNode();
  SelectedNode selected =
      !node.isValid() ? SelectedNode::kNone : node.parent().isValid() ? SelectedNode::kFolder : SelectedNode::kRoot;
  applyingStates_ = true;
  for (const auto& [key, commandState] : CommandStates(CommandState(selected, attributePaneShown_))) {
    QAction* action = Command(key);
    if (action == nullptr) continue;
    QSignalBlocker quiet(action);
    action->setEnabled(commandState.enabled);
    action->setVisible(commandState.visible);
    if (action->isCheckable()) action->setChecked(commandState.checked);
    action->setText(QString::fromStdString(commandState.caption));
    action->setToolTip(QString::fromStdString(commandState.tooltip));
  }
  applyingStates_ = false;
}

// Column widths are saved first, so the options window sees the widths the user dragged. If Edit()
// reports no change, nothing is rebuilt. Clearing currentFolder_ stops SelectNode from taking its
// same-folder shortcut, so the folder's photographs are read again in the new row format.
void frmMain::ShowOptions(int tab) {
  SaveColumns();
  frmOption options(this);
  options.ShowTab(tab);
  options.exec();
  if (!options.Edit()) return;
  RebuildColumns();
  if (showMode_ == ShowMode::kFolderList) {
    currentFolder_.reset();
    SelectNode(CurrentNode());
  } else {
    searchPanel_->ShowPage();
  }
  if (photoWindow_ != nullptr && photoWindow_->isVisible()) {
    photoWindow_->ApplyItemFonts();
    UpdatePhotoWindow(true);
  }
}

// If the attribute pane was clicked last, the current cell's text is copied and the flag is
// cleared. The next copy then goes to the photographs again. Otherwise, only the first selected
// photograph is copied, and only in folder-list mode.
void frmMain::CopyCommand() {
  if (attributePaneClicked_) {
    attributePaneClicked_ = false;
    QModelIndex cell = vfaPicInfo_->currentIndex();
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(cell.isValid() ? cell.data().toString() : QString());
    return;
  }
  if (showMode_ != ShowMode::kFolderList || selection_.empty()) return;
  int row = photoModel_->RowOf(selection_.front());
  if (row < 0) return;
  const db::PhotoRow& photo = photoModel_->Photos()[static_cast<std::size_t>(row)];
  // May ask the user, for example for another disc. A nullopt result ends the copy silently.
  std::optional<std::string> file = FindPhotoFileAsking(this, delivery_, {photo.picFileName, photo.mediaNo, false});
  if (!file) return;
  // Read off the window thread: a photograph of 100 million pixels takes seconds to decode.
  if (copyLoader_ == nullptr) {
    // Created once and reused; each finished load arrives at CopyLoaded.
    copyLoader_ = new PictureLoader(this);
    connect(copyLoader_, &PictureLoader::Loaded, this, &frmMain::CopyLoaded);
  }
  copyLoader_->Load(QString::fromStdString(*file));
}

void frmMain::CopyLoaded(const QString& path, const LoadedPicture& picture) {
  // A null image means the load failed. The warning names the path and tells a non-regular file
  // apart from any other fault.
  if (picture.image.isNull()) {
    std::string where = path.toStdString();
    QMessageBox::warning(this, Q(kMainCaption),
                         Q(picture.fault == PictureFault::kNotRegular ? NotRegularFileMessage(where)
                                                                      : UnreadableFileMessage(where)));
    return;
  }
  QApplication::clipboard()->setImage(picture.image);
}

// Blocks until the pending load has finished, then delivers the events already posted to the
// loader. A call with no loader yet does nothing.
void frmMain::WaitForCopy() {
  if (copyLoader_ == nullptr) return;
  copyLoader_->Wait();
  QCoreApplication::sendPostedEvents(copyLoader_);
}

void frmMain::ShowInformation() {
  // Does nothing while no delivery is open; ShowStandardVersion below does the same.
  if (!delivery_.IsOpen()) return;
  ShowInfoWindow(this, delivery_.Database(), delivery_.Codes());
}

void frmMain::StartChecker() {
  // Passes the media folder of an open delivery, or an empty string when none is open. A failed
  // start is shown as a warning.
  if (!StartXmlChecker(delivery_.IsOpen() ? delivery_.MediaDir() : std::string()))
    QMessageBox::warning(this, Q(kMainCaption), Q(kCheckerFailed));
}

// A modal dialog on the stack. The layout, label and buttons are parented to it and go with it.
// Building the line calls CheckerVersion, which can hold the window for seconds. SetFixedSize fits
// the dialog to the label.
void frmMain::ShowVersion() {
  QDialog box(this);
  box.setObjectName(QStringLiteral("frmVersion"));
  box.setWindowTitle(Q(kVersionCaption));
  widgets::UseCaptionButtons(box, widgets::CaptionButtons::kCloseOnly);
  auto* layout = new QVBoxLayout(&box);
  auto* line = new QLabel(QString::fromStdString(VersionLine(RV_VIEWER_VERSION, CheckerVersion(programFolder_))));
  line->setObjectName(QStringLiteral("lblVersion"));
  layout->addWidget(line);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  box.exec();
}

void frmMain::ShowStandardVersion() {
  if (!delivery_.IsOpen()) return;
  frmStandardVersion dialog(delivery_.Codes(), this);
  dialog.exec();
}

void frmMain::ShowHelpContents() {
  // The help file is not part of this system; when one lies beside the viewer, the desktop
  // opens it.
  std::string help = files::Join(programFolder_, "RVVW50.chm");
  // When the file is missing or cannot be opened, nothing is shown, unlike OpenWebPage.
  if (files::IsFile(help)) urlOpener_(QUrl::fromLocalFile(QString::fromStdString(help)));
}

void frmMain::OpenWebPage(std::string_view url) {
  QUrl page(Q(url));
  if (!urlOpener_(page)) QMessageBox::warning(this, Q(kMainCaption), Q(NoBrowserMessage(url)));
}

void frmMain::RunDemo() {
  std::string demo = files::Join(programFolder_, "MOVIE/DEMOMOV");
  // A missing program and a failed start give the same warning. startDetached leaves the demo
  // running on its own.
  if (!files::IsFile(demo) || !QProcess::startDetached(QString::fromStdString(demo), {}))
    QMessageBox::warning(this, Q(kDemoMissingTitle), Q(kDemoMissing));
}

}  // namespace rv::viewer
