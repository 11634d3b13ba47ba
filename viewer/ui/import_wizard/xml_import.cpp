/*
 * Runs the import wizard once and copies the outcome of a successful reading into the importer's
 * members.
 */
#include "viewer/ui/import_wizard/xml_import.h"

#include <QString>
#include <QWidget>

#include <utility>

#include "viewer/ui/import_wizard/frm_import_xml.h"

namespace rv::viewer {

bool CXMLImport::StartWizard(QWidget* owner) {
  // Outputs are cleared first, so a cancelled or empty run leaves them all empty.
  fileName_.clear();
  workFolder_.clear();
  mediaDir_.clear();
  codes_ = {};
  photoFolder_.clear();
  frmImportXML wizard(owner);
  if (!startupFile_.empty()) {
    // std::exchange empties the start-up file, so only this call imports without pages; later
    // calls show the wizard.
    wizard.ReadXMLFilePath(QString::fromStdString(std::exchange(startupFile_, {})));
  } else {
    wizard.exec();
    if (owner != nullptr) owner->repaint();
  }
  const import::ReadingResult& result = wizard.Result();
  // A reading that made no file name counts as nothing imported, even when the user did not
  // cancel.
  if (wizard.Canceled() || result.FileName.empty()) return false;
  fileName_ = result.FileName;
  workFolder_ = result.WorkFolder;
  mediaDir_ = result.MediaDir;
  codes_ = wizard.Codes();
  photoFolder_ = result.PhotoFolder;
  return true;
}

}  // namespace rv::viewer
