#include "widgets/file_dialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include <algorithm>

#include "widgets/window_geometry.h"

namespace rv::widgets {
namespace {

// Room for the name column and the size, type and date columns beside it.
constexpr int kDialogWidthTwips = 11400;
constexpr int kDialogHeightTwips = 7200;
// The detail columns after the name: size, type, date modified (a date and a time).
constexpr int kNameColumnTwips = 3600;
constexpr int kDetailColumnTwips[] = {1200, 1500, 2700};

constexpr int kDateColumn = 3;

// Qt's file list writes the date modified in the system's locale, which on a machine without
// one (the C locale) is English and long ("13 Dec 2026 20:38:02"): here it is written in the
// programs' locale, as the other texts of the dialog are.
class LocalDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || index.column() != kDateColumn || files == nullptr)
      return QIdentityProxyModel::data(index, role);
    QDateTime modified = files->lastModified(mapToSource(index));
    return modified.isValid() ? QLocale().toString(modified, QLocale::ShortFormat) : QString();
  }
};

// Each detail column as wide as its title and its usual entries, so that none is cut short;
// the name column takes what is left. The user can still drag them.
void FitColumns(QFileDialog& dialog) {
  for (QTreeView* details : dialog.findChildren<QTreeView*>()) {
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 1; column < header->count() && column <= 3; ++column) {
      int width = std::max(header->sectionSizeHint(column), TwipsToPixels(kDetailColumnTwips[column - 1]));
      header->resizeSection(column, width);
    }
    header->resizeSection(0, std::max(header->sectionSizeHint(0), TwipsToPixels(kNameColumnTwips)));
  }
}

}  // namespace

void PrepareFileDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setViewMode(QFileDialog::Detail);
  if (dialog.proxyModel() == nullptr) dialog.setProxyModel(new LocalDates(&dialog));
  dialog.resize(TwipsToPixels(kDialogWidthTwips, kDialogHeightTwips).expandedTo(dialog.sizeHint()));
  FitColumns(dialog);
}

QString BrowseForFolder(QWidget* owner, const QString& title, const QString& start) {
  QFileDialog dialog(owner, title, start);
  dialog.setObjectName(QStringLiteral("dlgFolder"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  PrepareFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace rv::widgets
