/*
 * Edits the content fonts of the font items, applying each change to every selected item at once.
 * A selection change goes through ShowSelection, which shows the selected fonts' common face, size
 * and decorations and draws a sample. Each edit goes through ForSelected, which changes the
 * selected fonts and then shows the selection again. The face and size boxes apply on activation
 * or on Enter, which an event filter catches so that it does not press OK. The tab writes nothing
 * itself; the window reads Fonts when it is accepted.
 */
#include "viewer/ui/options/font_tab.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "viewer/ui/options/option_labels.h"
#include "viewer/ui/options/option_texts.h"
#include "viewer/ui/shared/qt_font.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"

namespace rv::viewer {
namespace {

// The message box opens over the top-level window rather than over the tab.
void Warn(QWidget* owner, std::string_view text) {
  QMessageBox::warning(owner->window(), Q(kOptionCaption), Q(text));
}

// Maps the selected fonts' shared decoration state to a check state; differing fonts show as
// partially checked.
Qt::CheckState CheckOf(Tick tick) {
  switch (tick) {
    case Tick::kOn: return Qt::Checked;
    case Tick::kMixed: return Qt::PartiallyChecked;
    case Tick::kOff: return Qt::Unchecked;
  }
  // Reached only for a value outside the three named ones.
  return Qt::Unchecked;
}

QComboBox* EditableList(const char* name, const QStringList& entries) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  box->setEditable(true);
  // NoInsert keeps typed text out of the entry list; the text takes effect only through ApplyFace
  // or ApplySize.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(entries);
  return box;
}

bool IsEnter(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  int key = static_cast<QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

FontTab::FontTab(QWidget* parent) : QWidget(parent), fonts_(ReadFontSet()) {
  // Faces of the stored fonts that are not installed are kept, each once, so that ApplyFace still
  // accepts them.
  for (const CFont& font : fonts_.contents)
    if (!IsInstalledFace(Q(font.Name())) && !keptFaces_.contains(Q(font.Name()))) keptFaces_.append(Q(font.Name()));

  items_ = new QListWidget;
  items_->setObjectName("lstFontItems");
  items_->setToolTip(Q(kFontItemListTip));
  // Extended selection lets Shift and Ctrl pick several items, which every edit then changes
  // together.
  items_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (int item = 0; item < kFontItemCount; ++item) items_->addItem(Q(FontItemCaption(item)));
  QLabel* itemsLabel = LabelFor(kFontItemListLabel, items_);

  face_ = EditableList("cboFontName", InstalledFaces());
  face_->setMinimumWidth(widgets::TwipsToPixels(2800));
  QLabel* faceLabel = LabelFor(kFaceLabel, face_);
  QStringList sizes;
  for (std::string_view size : kFontSizes) sizes.append(Q(size));
  size_ = EditableList("cboFontSize", sizes);
  QLabel* sizeLabel = LabelFor(kSizeLabel, size_);

  bold_ = DecorationBox("chkBold", kBoldCaption, &CFont::SetBold);
  italic_ = DecorationBox("chkItalic", kItalicCaption, &CFont::SetItalic);
  underline_ = DecorationBox("chkUnderline", kUnderlineCaption, &CFont::SetUnderline);
  auto* decorations = new QGroupBox(Q(kDecorationFrame));
  auto* decorationLayout = new QVBoxLayout(decorations);
  for (QCheckBox* box : {bold_, italic_, underline_}) decorationLayout->addWidget(box);

  color_ = new QPushButton(Q(kColorCaption));
  color_->setObjectName("cmdColor");
  color_->setToolTip(Q(kColorTip));
  color_->setAutoDefault(false);  // Enter presses OK

  sample_ = new QLabel(Q(kSampleText));
  sample_->setObjectName("lblSample");
  sample_->setAccessibleName(Q(kSampleName));
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setAutoFillBackground(true);
  sample_->setFixedSize(widgets::TwipsToPixels(4000, 1300));
  auto* sampleFrame = new QFrame;
  sampleFrame->setFrameShape(QFrame::StyledPanel);
  // The frame is 4 pixels wider and higher than the sample, which leaves room for the 2-pixel
  // margins set next.
  sampleFrame->setFixedSize(sample_->size() + QSize(4, 4));
  (new QVBoxLayout(sampleFrame))->setContentsMargins(2, 2, 2, 2);
  sampleFrame->layout()->addWidget(sample_);

  auto* grid = new QGridLayout(this);
  grid->addWidget(itemsLabel, 0, 0);
  grid->addWidget(items_, 1, 0, 7, 1);
  grid->addWidget(faceLabel, 0, 1);
  grid->addWidget(face_, 1, 1);
  grid->addWidget(sizeLabel, 2, 1);
  grid->addWidget(size_, 3, 1);
  grid->addWidget(decorations, 4, 1);
  grid->addWidget(color_, 5, 1, Qt::AlignLeft);
  grid->addWidget(sampleFrame, 6, 1);
  grid->setRowStretch(7, 1);

  connect(items_, &QListWidget::itemSelectionChanged, this, &FontTab::ShowSelection);
  connect(face_, &QComboBox::textActivated, this, &FontTab::ApplyFace);
  connect(size_, &QComboBox::textActivated, this, &FontTab::ApplySize);
  connect(color_, &QPushButton::clicked, this, &FontTab::ApplyColor);
  // Enter in a box applies what it holds instead of pressing OK.
  for (QComboBox* box : {face_, size_}) {
    // The filter sits on both the box and its line edit, because key presses in an editable box
    // reach the line edit.
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
  }
  // Selecting the first row emits itemSelectionChanged, connected above, so ShowSelection fills
  // every control.
  items_->setCurrentRow(0);
}

QCheckBox* FontTab::DecorationBox(const char* name, std::string_view caption, void (CFont::*set)(bool)) {
  auto* box = new QCheckBox(Q(caption));
  box->setObjectName(name);
  // The setter is a CFont member pointer, so one lambda serves bold, italic and underline.
  connect(box, &QCheckBox::clicked, this, [this, box, set] {
    // A greyed box becomes ticked: the greyed state only shows that the items differ.
    bool on = box->checkState() != Qt::Unchecked;
    ForSelected([&](CFont& font) { (font.*set)(on); });
  });
  return box;
}

bool FontTab::eventFilter(QObject* watched, QEvent* event) {
  // Every event other than Return or Enter goes on to the default handling.
  if (!IsEnter(event)) return QWidget::eventFilter(watched, event);
  if (watched == face_ || watched == face_->lineEdit()) ApplyFace();
  if (watched == size_ || watched == size_->lineEdit()) ApplySize();
  // Returning true consumes the key, so the dialog's default OK button never receives it.
  return true;
}

std::vector<int> FontTab::Selected() const {
  std::vector<int> rows;
  for (QListWidgetItem* item : items_->selectedItems()) rows.push_back(items_->row(item));
  // The rows are sorted so that changes run in item order, whatever order selectedItems returns
  // them in.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void FontTab::ShowSelection() {
  CommonFont common = CommonOf(fonts_.contents, Selected());
  face_->setEditText(Q(common.face));
  size_->setEditText(Q(common.size));
  // Only a mixed decoration makes its box tristate, so an unmixed box toggles between ticked and
  // unticked; the blocker stops the box from emitting signals while its state is shown.
  const std::pair<QCheckBox*, Tick> decorations[] = {{bold_, common.bold}, {italic_, common.italic}, {underline_, common.underline}};
  for (auto [box, tick] : decorations) {
    QSignalBlocker quiet(box);
    box->setTristate(tick == Tick::kMixed);
    box->setCheckState(CheckOf(tick));
  }
  ShowSample(common);
}

void FontTab::ShowSample(const CommonFont& common) {
  // When Sample() is false the sample is hidden and nothing else is set.
  sample_->setVisible(common.Sample());
  if (!common.Sample()) return;
  CFont font;
  font.SetName(common.face);
  // A size text that ParseFontSize rejects leaves a default CFont's size.
  font.SetSize(ParseFontSize(common.size).value_or(font.Size()));
  font.SetBold(common.bold == Tick::kOn);
  font.SetItalic(common.italic == Tick::kOn);
  font.SetUnderline(common.underline == Tick::kOn);
  sample_->setFont(ToQFont(font));
  QPalette palette = sample_->palette();
  palette.setColor(QPalette::WindowText, ToQColor(common.color));
  // With autoFillBackground set, the sample is drawn on white in the selection's colour.
  palette.setColor(QPalette::Window, Qt::white);
  sample_->setPalette(palette);
}

void FontTab::ForSelected(const std::function<void(CFont&)>& change) {
  for (int item : Selected()) change(fonts_.contents[static_cast<std::size_t>(item)]);
  // Every change ends by showing the selection again, so the boxes and the sample show the fonts
  // as they now are.
  ShowSelection();
}

void FontTab::ApplyFace() {
  QString face = face_->currentText().trimmed();
  // An empty or blank face warns and changes no font.
  if (face.isEmpty()) return Warn(this, kEmptyFaceMessage);
  // A face stored by name keeps being usable where it is not installed.
  if (!IsInstalledFace(face) && !keptFaces_.contains(face)) return Warn(this, kUnusableFaceMessage);
  std::string name = face.toStdString();
  ForSelected([&](CFont& font) { font.SetName(name); });
}

void FontTab::ApplySize() {
  // AcceptedFontSize gives no value for text it does not accept; the message names the range 6 to
  // 72.
  std::optional<double> size = AcceptedFontSize(size_->currentText().toStdString());
  if (!size) {
    // The sample stays hidden after a refused size until the next ShowSelection sets its
    // visibility again.
    sample_->hide();
    return Warn(this, kSizeRangeMessage);
  }
  ForSelected([&](CFont& font) { font.SetSize(*size); });
}

void FontTab::ApplyColor() {
  CommonFont common = CommonOf(fonts_.contents, Selected());
  // The colour dialog starts from the selection's common colour; cancelling returns an invalid
  // colour, and no font changes.
  QColor chosen = QColorDialog::getColor(ToQColor(common.color), window());
  if (!chosen.isValid()) return;
  std::uint32_t rgb = ToRgbNumber(chosen);
  ForSelected([&](CFont& font) { font.SetColor(rgb); });
}

}  // namespace rv::viewer
