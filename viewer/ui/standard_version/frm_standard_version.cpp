/*
 * Builds the modal standards dialog from a bold heading, a rule, one read-only line per row from
 * StandardRows and an OK button. Once the contents are laid out, it fixes the dialog to that size
 * and places it centred.
 */
#include "viewer/ui/standard_version/frm_standard_version.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "viewer/ui/standard_version/standard_rows.h"
#include "widgets/caption_buttons.h"
#include "widgets/text.h"
#include "widgets/window_geometry.h"
#include "widgets/wizard_pages.h"

namespace rv::viewer {

frmStandardVersion::frmStandardVersion(const detection::VersionCodes& codes, QWidget* owner)
    : QDialog(owner) {
  setObjectName("frmStandardVersion");
  widgets::UseCaptionButtons(*this, widgets::CaptionButtons::kCloseOnly);
  setWindowTitle(Q(kStandardDialogCaption));
  auto* heading = new QLabel(Q(kStandardDialogHeading));
  heading->setObjectName("lblHeading");
  heading->setStyleSheet("font-weight: bold;");
  auto* rows = new QFormLayout;
  // Object names for the two rows StandardRows returns, in its order: the management standard
  // first, then the photo standard.
  const char* const names[] = {"txtManagement", "txtPhoto"};
  int i = 0;
  for (const StandardRow& row : StandardRows(codes)) {
    auto* box = new QLineEdit(Q(row.name));
    box->setObjectName(names[i++]);
    box->setReadOnly(true);
    // Shows the start of a name that is longer than the box.
    box->setCursorPosition(0);
    box->setMinimumWidth(widgets::TwipsToPixels(5400));
    auto* label = new QLabel(Q(row.label));
    label->setBuddy(box);
    rows->addRow(label, box);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName("cmdOK");
  ok->setText("OK");
  ok->setDefault(true);
  // OK is also what Escape presses.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(widgets::HorizontalRule());
  layout->addLayout(rows);
  layout->addWidget(buttons);
  // This must come after every widget is in the layout; taken earlier, the size would leave out
  // the rows.
  setFixedSize(sizeHint());
  widgets::PlaceCentred(*this, 3.0);
}

}  // namespace rv::viewer
