/*
 * Shows a check run's findings in two tables backed by FindingListModel. CreateLog walks the run's
 * findings once: management and supplement findings go to the one-column index list, and photo
 * findings go to the photo list, whose columns come from the stored PhotoColumns. SetRun must come
 * before CreateLog, because the run supplies the findings and the management kind used in captions
 * and counts. Copy and save both read the shown list's selection through SelectionText. Column
 * widths, row heights and placement are read in the constructor and written back in the
 * destructor.
 */
#include "checker/ui/data_check_report.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "checker/engine/findings.h"
#include "checker/ui/run_summary.h"
#include "checker/ui/set_cols.h"
#include "common/error_report.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/replacing_file.h"
#include "platform/settings.h"
#include "widgets/delivery_texts.h"
#include "widgets/file_dialogs.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::checkui {
namespace {

constexpr std::string_view kAppKey = "Rokuvia\\7.0";
constexpr std::string_view kSection = "dtchk";
constexpr int kMinRowHeight = 16;
constexpr int kMaxRowHeight = 96;
constexpr int kYieldEvery = 200;  // findings between two turns of the event loop
constexpr int kManagementList = 0;
constexpr int kPhotoList = 1;
enum WindowState { kNormal = 0, kMinimized = 1, kMaximized = 2 };

// Returns defaultValue whenever the stored text does not parse as an integer, so an unreadable
// setting falls back without error.
int ReadInt(std::string_view name, int defaultValue) {
  bool ok = false;
  int value = Q(settings::ReadSetting(kAppKey, kSection, name)).toInt(&ok);
  return ok ? value : defaultValue;
}

void WriteInt(std::string_view name, int value) {
  settings::WriteSetting(kAppKey, kSection, name, std::to_string(value));
}

// Any alignment other than right or centre maps to left.
Qt::Alignment ToQt(Alignment alignment) {
  switch (alignment) {
    case Alignment::kRight: return Qt::AlignRight;
    case Alignment::kCentre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// "1,234": the count as the status bar shows it.
QString Grouped(int count) { return QLocale(QLocale::English).toString(count); }

}  // namespace

// Order matters here: both tables must exist before BuildPhotoColumns sets their widths and
// SetRowHeight touches their headers, and placement is restored last so the stored state applies
// to the finished window.
frmDataCheckReport::frmDataCheckReport(QWidget* owner)
    // Typed as a dialog, the window is transient for its owner: the window manager keeps it
    // above the wizard, which a click on the wizard would otherwise bring over it. It keeps
    // the caption buttons of an ordinary window.
    : QMainWindow(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                             Qt::WindowCloseButtonHint),
      index_(this),
      photo_(this),
      columns_(ReadPhotoColumns()),
      lists_(new QStackedWidget),
      feature_(new QComboBox) {
  setObjectName("frmDataCheckReport");
  setWindowTitle(QStringLiteral("データチェック結果一覧"));
  lvwIndex_ = NewList(index_, "lvwIndex");
  lvwPhoto_ = NewList(photo_, "lvwPhoto");
  lists_->addWidget(lvwIndex_);
  lists_->addWidget(lvwPhoto_);
  lblNotChecked_ = new QLabel;
  lblNotChecked_->setObjectName("lblNotChecked");
  lblNotChecked_->setWordWrap(true);
  lblNotChecked_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblNotChecked_->setContentsMargins(6, 4, 6, 4);
  lblNotChecked_->hide();
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(lblNotChecked_);
  layout->addWidget(lists_, 1);
  setCentralWidget(central);
  lvwIndex_->horizontalHeader()->setStretchLastSection(true);
  connect(lvwPhoto_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int size) {
            // Maps a header section back to its PhotoColumn by counting visible columns only: with
            // A hidden and B and C shown, section 1 is C. The width lands in columns_, which the
            // destructor stores.
            int shown = 0;
            for (PhotoColumn& column : columns_)
              if (column.visible && shown++ == section) column.width = size;
          });

  QToolBar* tools = addToolBar(QStringLiteral("ツール バー"));
  tools->setObjectName("tbrReport");
  tools->setMovable(false);
  // Each action gets an object name as its key and is returned, so a caller can keep it, as jump_
  // and option_ are kept, or give it a shortcut.
  auto addTool = [&](const char* key, const QString& text, auto slot) {
    QAction* action = tools->addAction(text, this, slot);
    action->setObjectName(key);
    return action;
  };
  // Escape closes the window, which closeEvent turns into hiding it.
  addTool("CLOSE", QStringLiteral("閉じる"), [this] { close(); })->setShortcut(Qt::Key_Escape);
  jump_ = addTool("JUMP", QStringLiteral("ジャンプ"), [this] { JumpToCurrent(); });
  feature_->setObjectName("FEATURE");
  feature_->addItems({QStringLiteral("工事情報"), QStringLiteral("写真情報")});
  tools->addWidget(feature_);
  // activated fires only on a user choice; SetListType sets the combo itself, so the combo and the
  // shown list stay in step when the list changes in code.
  connect(feature_, &QComboBox::activated, this, [this](int list) { SetListType(list); });
  addTool("SAVEDATA", QStringLiteral("保存"), [this] { SaveSelection(); });
  addTool("COPYDATA", QStringLiteral("コピー"), [this] { CopySelection(); });
  option_ = addTool("OPTION", QStringLiteral("表示列の設定"), [this] { EditColumns(); });

  for (QLabel*& panel : panels_) {
    panel = new QLabel;
    // The filter turns a double click on a count panel into a switch to that panel's list.
    panel->installEventFilter(this);
  }
  panels_[0]->setObjectName("pnlMessage");
  panels_[1]->setObjectName("pnlIndexCount");
  panels_[2]->setObjectName("pnlPhotoCount");
  statusBar()->addWidget(panels_[0], 1);
  statusBar()->addPermanentWidget(panels_[1]);
  statusBar()->addPermanentWidget(panels_[2]);
  panels_[0]->setText(QStringLiteral(" リストをダブルクリックすると該当箇所へジャンプします。"));

  index_.Reset({{Q(ColumnCaption(0))}});
  BuildPhotoColumns();
  // A stored height of 0, the default, keeps the table's own row height.
  SetRowHeight(*lvwIndex_, ReadInt("CheckIndexRows", 0));
  SetRowHeight(*lvwPhoto_, ReadInt("CheckPhotoRows", 0));
  SetListType(kPhotoList);
  RestorePlacement();
}

// The heights written are the rowHeight properties, so a list never resized stores 0 and the next
// window keeps the table default.
frmDataCheckReport::~frmDataCheckReport() {
  WritePhotoColumns(columns_);
  WriteInt("CheckIndexRows", lvwIndex_->property("rowHeight").toInt());
  WriteInt("CheckPhotoRows", lvwPhoto_->property("rowHeight").toInt());
  SavePlacement();
}

QTableView* frmDataCheckReport::NewList(FindingListModel& model, const char* objectName) {
  auto* list = new QTableView;
  list->setObjectName(objectName);
  list->setModel(&model);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setWordWrap(true);
  list->setAlternatingRowColors(true);
  list->horizontalHeader()->setHighlightSections(false);
  QHeaderView* rows = list->verticalHeader();
  rows->setMinimumSectionSize(kMinRowHeight);
  rows->setMaximumSectionSize(kMaxRowHeight);
  rows->setSectionResizeMode(QHeaderView::Interactive);
  // rowHeight holds the height chosen for all rows of this list; 0 means none has been chosen yet.
  list->setProperty("rowHeight", 0);
  // A row the user resizes gives its height to every row of the list.
  connect(rows, &QHeaderView::sectionResized, list, [this, list](int, int, int size) {
    // adjusting is set while SetRowHeight changes the default size, so the resizes that change
    // causes are not taken as a new user choice.
    if (!list->property("adjusting").toBool() && size != list->property("rowHeight").toInt())
      SetRowHeight(*list, size);
  });
  connect(list, &QTableView::doubleClicked, this, [this] { JumpToCurrent(); });
  list->installEventFilter(this);
  return list;
}

// Stores the height as given but applies it clamped to the row limits: a stored 120 is kept as 120
// and shows rows 96 high.
void frmDataCheckReport::SetRowHeight(QTableView& list, int height) {
  list.setProperty("rowHeight", height);
  if (height <= 0) return;  // the list's own minimum
  list.setProperty("adjusting", true);
  list.verticalHeader()->setDefaultSectionSize(std::clamp(height, kMinRowHeight, kMaxRowHeight));
  list.setProperty("adjusting", false);
}

// Builds the photo model from the visible columns in their stored order; widths are set after
// Reset because the header has no sections for the new columns before it.
void frmDataCheckReport::BuildPhotoColumns() {
  std::vector<FindingListModel::Column> columns;
  for (const PhotoColumn& column : columns_)
    if (column.visible)
      columns.push_back({Q(ColumnCaption(column.kind)), ToQt(column.alignment), column.multiLine});
  photo_.Reset(std::move(columns));
  int section = 0;
  for (const PhotoColumn& column : columns_)
    if (column.visible) lvwPhoto_->setColumnWidth(section++, column.width);
}

// With checkWizard true, jumping is disabled and the double-click hint is cleared from the message
// panel; otherwise the hint is shown again.
void frmDataCheckReport::SetRun(bool checkWizard, check::CheckUnit& run) {
  checkWizard_ = checkWizard;
  run_ = &run;
  // A service delivery's management part is named 業務 wherever the construction's is 工事.
  kind_ = Q(ManagementKind(run.StandardTypeIndexC == 0 && run.StandardTypeIndexD != 0));
  // The management entry of the list chooser follows the kind, giving 業務情報 for a service delivery.
  feature_->setItemText(kManagementList, kind_ + QStringLiteral("情報"));
  jump_->setEnabled(!checkWizard);
  panels_[0]->setText(checkWizard
                          ? QString()
                          : QStringLiteral(" リストをダブルクリックすると該当箇所へジャンプします。"));
}

void frmDataCheckReport::SetNotCheckedText(const QString& text) {
  lblNotChecked_->setText(text);
  lblNotChecked_->setVisible(!text.isEmpty());
}

void frmDataCheckReport::CreateLog() {
  // Both models are reset first, so a second call, as after EditColumns, rebuilds the lists rather
  // than appending to them.
  index_.Reset({{Q(ColumnCaption(0))}});
  BuildPhotoColumns();
  if (run_ != nullptr) {
    int seen = 0;
    std::optional<records::PicInfo3> photo;
    // photoSerial starts at -1, so the first photo finding looks up its record; later ones look it
    // up again only when the serial changes.
    int photoSerial = -1;
    for (const ErrLog& finding : run_->ErrorLogs()) {
      // Gives the event loop a turn every 200 findings so the window stays responsive: 1,000
      // findings yield five turns.
      if (++seen % kYieldEvery == 0) QApplication::processEvents();
      switch (finding.SrcID1) {
        case check::kManagementFile:
          // The row key is SrcID2, negated for the supplement file: SrcID2 3 gives key 3 for a
          // management finding and -3 for a supplement one, and JumpToCurrent sends the key with
          // its sign.
          index_.AddRow({Q(check::FindingText(finding))}, finding.SrcID2);
          break;
        case check::kSupplementFile:
          index_.AddRow({Q(check::FindingText(finding))}, -finding.SrcID2);
          break;
        case check::kPhotoFile: {
          // A photo's findings come together: its record is expanded once for them.
          if (finding.SrcID2 != photoSerial) {
            photoSerial = finding.SrcID2;
            photo = run_->PicInfos().Item(std::to_string(finding.SrcID2));
          }
          QStringList cells;
          for (const PhotoColumn& column : columns_)
            if (column.visible)
              cells << Q(PhotoColumnText(column.kind, finding, photo ? &*photo : nullptr));
          photo_.AddRow(cells, finding.SrcID2);
          break;
        }
        default:
          break;  // file-level findings have no row
      }
    }
  }
  // The counts are the rows just added. A panel stays blank rather than showing 0; 1234 photo rows
  // show 写真 1,234 件.
  int rows = KojiErrorsCount(), photos = PicErrorsCount();
  panels_[1]->setText(rows > 0 ? kind_ + " " + Grouped(rows) + QStringLiteral(" 件")
                               : QString());
  panels_[2]->setText(photos > 0 ? QStringLiteral("写真 ") + Grouped(photos) + QStringLiteral(" 件")
                                 : QString());
}

void frmDataCheckReport::ShowModeless() {
  // show() alone leaves a minimised window minimised; raise and activateWindow then bring it over
  // its owner with focus.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

int frmDataCheckReport::ListType() const {
  return lists_->currentWidget() == lvwIndex_ ? kManagementList : kPhotoList;
}

void frmDataCheckReport::SetListType(int listType) {
  // Every value other than 0 selects the photo list. The hidden list is disabled as well, and the
  // column settings are offered only for the photo list, whose columns are the only configurable
  // ones.
  bool photo = listType != kManagementList;
  lvwIndex_->setEnabled(!photo);
  lvwPhoto_->setEnabled(photo);
  lists_->setCurrentWidget(photo ? lvwPhoto_ : lvwIndex_);
  feature_->setCurrentIndex(photo ? kPhotoList : kManagementList);
  option_->setEnabled(photo);
}

QTableView* frmDataCheckReport::ShownList() const {
  return ListType() == kManagementList ? lvwIndex_ : lvwPhoto_;
}

QString frmDataCheckReport::SelectionText(QChar separator, const QString& lineBreak) const {
  QTableView* list = ShownList();
  return DelimitedText(*list->model(), list->selectionModel()->selectedIndexes(), separator,
                       lineBreak);
}

void frmDataCheckReport::CopySelection() {
  QString text = SelectionText('\t', "\n");
  QClipboard* clipboard = QApplication::clipboard();
  // The clipboard is cleared even when nothing is selected, so copying an empty selection leaves
  // it empty rather than holding older text.
  clipboard->clear();
  if (!text.isEmpty()) clipboard->setText(text);
}

void frmDataCheckReport::SaveSelection() {
  // The text is built here only to test for an empty selection; SaveSelectionTo builds it again
  // for writing.
  if (SelectionText(',', "\r\n").isEmpty()) {
    QMessageBox::warning(this, QStringLiteral("データがありません"),
                         QStringLiteral("保存するデータがありません。"));
    return;
  }
  QFileDialog dialog(this, ListType() == kManagementList
                               ? kind_ + QStringLiteral("情報のチェックリスト保存")
                               : QStringLiteral("写真情報のチェックリスト保存"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QStringLiteral("CSV ファイル (*.CSV)"),
                         QStringLiteral("すべてのファイル (*.*)")});
  dialog.setDefaultSuffix("CSV");
  // Never inside the delivery, where the report may not go: the last report's folder, or the
  // user's documents.
  dialog.setDirectory(SaveFolder());
  widgets::PrepareFileDialog(dialog);
  // Cancelling, or accepting with no file chosen, saves nothing.
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    SaveSelectionTo(dialog.selectedFiles().first());
}

void frmDataCheckReport::SaveSelectionTo(const QString& path) {
  // The report is never written into the delivery it is about.
  if (run_ != nullptr && files::LiesInside(path.toStdString(), run_->PathRoot)) {
    QMessageBox::warning(this, windowTitle(), Q(widgets::kNotIntoDelivery));
    return;
  }
  // The folder is remembered before the write, so the next dialog opens there even when this write
  // fails.
  lastSaveFolder_ = QFileInfo(path).absolutePath();
  // A spreadsheet on a Japanese desktop reads code page 932 with CR LF line ends.
  std::string bytes = cp932::FromUtf8((SelectionText(',', "\r\n") + "\r\n").toStdString());
  std::string failure;
  // The failure text from WriteFileReplacing goes into the raised error, which ReportPendingError
  // then reports.
  if (!files::WriteFileReplacing(path.toStdString(), bytes, &failure)) {
    RaiseError({error_code::kPathFileAccessError, failure, "RVXMLCHK", "", 0});
    ReportPendingError();
  }
}

QString frmDataCheckReport::SaveFolder() const {
  // Tries in turn: the last save folder while it still exists, then the documents folder unless it
  // is missing or lies inside the delivery, then the home folder.
  if (!lastSaveFolder_.isEmpty() && QFileInfo(lastSaveFolder_).isDir()) return lastSaveFolder_;
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QFileInfo(documents).isDir() ||
      (run_ != nullptr && files::LiesInside(documents.toStdString(), run_->PathRoot)))
    documents = QDir::homePath();
  return documents;
}

void frmDataCheckReport::EditColumns() {
  frmSetCols dialog(columns_, this);
  // Cancelling leaves the columns and lists as they were. After OK the whole log is rebuilt,
  // because each photo row holds one cell per visible column.
  if (dialog.exec() != QDialog::Accepted) return;
  columns_ = dialog.Columns();
  CreateLog();
}

void frmDataCheckReport::JumpToCurrent() {
  // Double-click and Enter both end here, so the disabled action blocks them too when the report
  // belongs to the wizard.
  if (!jump_->isEnabled()) return;
  QTableView* list = ShownList();
  QModelIndex current = list->currentIndex();
  if (!current.isValid()) return;
  panels_[0]->clear();
  const auto& model = static_cast<const FindingListModel&>(*list->model());
  emit Jump({}, {}, {}, QString::number(model.Key(current.row())),
            list == lvwIndex_ ? QStringLiteral("I") : QStringLiteral("P"));
}

void frmDataCheckReport::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The frame's true size is known once the window manager has framed the window.
  QTimer::singleShot(0, this, [this] { widgets::KeepOnScreen(*this); });
}

void frmDataCheckReport::closeEvent(QCloseEvent* event) {
  // The window lives as long as its run; closing only hides it.
  event->ignore();
  hide();
  // ListHide tells the owner that the window is no longer shown.
  emit ListHide();
}

bool frmDataCheckReport::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == panels_[1]) SetListType(kManagementList);
    if (watched == panels_[2]) SetListType(kPhotoList);
    // Returning false lets the panel handle the double click as usual.
    return false;
  }
  // Keys are taken only from the two tables; every other event goes on unchanged.
  if (event->type() != QEvent::KeyPress || (watched != lvwIndex_ && watched != lvwPhoto_))
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Ctrl+Insert copies as well as the platform copy keys. Each handled key returns true so the
  // table does not also act on it.
  if (key->matches(QKeySequence::Copy) ||
      key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Insert)) {
    CopySelection();
    return true;
  }
  if (key->matches(QKeySequence::SelectAll)) {
    static_cast<QTableView*>(watched)->selectAll();
    return true;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    JumpToCurrent();
    return true;
  }
  return false;
}

// Left and Top are the frame's corner, title bar included; Width and Height the client area's.
void frmDataCheckReport::RestorePlacement() {
  using widgets::TwipsToPixels;
  // The stored values are converted from twips; with nothing stored, the corner read is 0,0 and
  // the size 9600 by 6000 twips.
  widgets::PlaceStored(*this, {TwipsToPixels(ReadInt("Left", 0)), TwipsToPixels(ReadInt("Top", 0))},
                       TwipsToPixels(ReadInt("Width", 9600), ReadInt("Height", 6000)));
  // The state is applied after the placement, so leaving minimised or maximised returns to the
  // restored normal geometry.
  switch (ReadInt("State", kNormal)) {
    case kMinimized: setWindowState(Qt::WindowMinimized); break;
    case kMaximized: setWindowState(Qt::WindowMaximized); break;
    default: break;
  }
}

void frmDataCheckReport::SavePlacement() {
  using widgets::PixelsToTwips;
  // A minimised window writes nothing, so the last saved state and placement stay. A maximised one
  // writes only its state and keeps the normal placement stored before.
  if (isMinimized()) return;
  WriteInt("State", isMaximized() ? kMaximized : kNormal);
  if (isMaximized()) return;
  WriteInt("Left", PixelsToTwips(frameGeometry().left()));
  WriteInt("Top", PixelsToTwips(frameGeometry().top()));
  WriteInt("Width", PixelsToTwips(width()));
  WriteInt("Height", PixelsToTwips(height()));
}

}  // namespace rv::checkui
